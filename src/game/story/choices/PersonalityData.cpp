/*
 * Looks up the data of a quality, counts the achieved flags that speak for it and decides whether
 * a profile fits the player. A profile has to pass two tests: the first three places of the
 * ranking must lie within its masks, and the raw scores must reach its minimums. Neither the
 * ranking nor the scores are worked out here; the caller passes in both, and they should come from
 * the same state of the choices.
 */
#include "game/story/choices/PersonalityData.h"

#include "engine/render/Sprite.h"
#include "framework/social/Achievement.h"

#include <algorithm>

namespace Tarn {
namespace {

// True when the mask has every bit that the quality has. With mask 6, a quality of 2 is inside,
// while 1 leaves a bit over and is not. An empty mask admits no quality that has a bit set.
bool IsInside(PersonalityQuality quality, PersonalityQuality mask) {
    return (static_cast<int>(quality) & ~static_cast<int>(mask)) == 0;
}

} // namespace

DESCRIBE_ENUM(PersonalityQuality, Volatile, Efficient, Caring, Inquiring, Protective, Creative);

DESCRIBE(PersonalityQualityData) {
    using Data = PersonalityQualityData;
    type.PublicField("quality", &Data::quality)
        .PublicField("qualityName", &Data::qualityName)
        .PublicField("qualityDescription", &Data::qualityDescription)
        .PublicField("abbreviation", &Data::abbreviation)
        .PublicField("sprite", &Data::sprite)
        .PublicField("criticalEmaugs", &Data::criticalEmaugs)
        .PublicField("minimumCandidacyThreshold", &Data::minimumCandidacyThreshold)
        .PublicField("averageMaximum", &Data::averageMaximum)
        .PublicField("qualityColor", &Data::qualityColor);
}

DESCRIBE(PersonalityProfileData) {
    using Data = PersonalityProfileData;
    type.PublicField("minimumPointsToQualify", &Data::minimumPointsToQualify)
        .PublicField("topQuality1", &Data::topQuality1)
        .PublicField("topQuality2", &Data::topQuality2)
        .PublicField("topQuality3", &Data::topQuality3)
        .PublicField("achievement", &Data::achievement)
        .PublicField("personalityNameLeadingText", &Data::personalityNameLeadingText)
        .PublicField("personalityName", &Data::personalityName)
        .PublicField("personalityNameSubtitle", &Data::personalityNameSubtitle)
        .PublicField("personalityDescription", &Data::personalityDescription)
        .PublicField("personalityImage", &Data::personalityImage)
        .PublicField("analyticsEventParamName", &Data::analyticsEventParamName)
        .PublicField("genderedNameFemale", &Data::genderedNameFemale)
        .PublicField("genderedNameMale", &Data::genderedNameMale)
        .PublicField("genderedNameNonbinary", &Data::genderedNameNonbinary)
        .PublicField("shareableTitleShadowColor", &Data::shareableTitleShadowColor)
        .PublicField("shareableHalvedraColor", &Data::shareableHalvedraColor)
        .PublicField("shareableSubtitleColor", &Data::shareableSubtitleColor)
        .PublicField("shareableDescriptionColor", &Data::shareableDescriptionColor)
        .PublicField("shareableSpiderGraphColor", &Data::shareableSpiderGraphColor)
        .PublicField("shareableGradientColor", &Data::shareableGradientColor)
        .PublicField("shareableFrontHexColor", &Data::shareableFrontHexColor)
        .PublicField("shareableBackHexColor", &Data::shareableBackHexColor)
        .PublicField("shareableBanner", &Data::shareableBanner)
        .PublicField("horizontalShareableBanner", &Data::horizontalShareableBanner);
}

PersonalityQualityData& PersonalityQualityData::Find(const std::vector<Ref<PersonalityQualityData>>& list,
                                                     PersonalityQuality quality) {
    for (const Ref<PersonalityQualityData>& data : list) {
        // Empty entries in the list are skipped. The values must be equal, so a mask of several
        // qualities does not find the data of one of them.
        if (data && data->quality == quality)
            return *data;
    }
    throw InvalidOperation(Format("no quality data defined for {0}", quality));
}

int PersonalityQualityData::GetCriticalEmaugTieBreakerScore() const {
    // Counted afresh at each call, so it follows the flags as they change. Empty entries add
    // nothing, and a flag listed twice counts twice.
    return static_cast<int>(
        std::ranges::count_if(criticalEmaugs, [](const auto& emaug) { return emaug && emaug->HasPlayerAchieved(); }));
}

bool PersonalityProfileData::DoesQualify(const QualityRanking& sortedList, const QualityScores& qualities) const {
    // The size is tested first because the places are indexed right after it. Each place has its
    // own mask, so the right three qualities in the wrong order can still fail; the fourth place
    // and below are not looked at.
    if (sortedList.size() < 3 || !IsInside(sortedList[0], topQuality1) || !IsInside(sortedList[1], topQuality2) ||
        !IsInside(sortedList[2], topQuality3))
        return false;

    for (const auto& [quality, minimum] : minimumPointsToQualify) {
        const int* score = qualities.TryGet(quality);
        // A quality without a score fails even a minimum of 0. Reaching the minimum is enough:
        // with 10 required, 10 passes and 9 does not. A profile without minimums is decided by the
        // ranking alone.
        if (!score || *score < minimum)
            return false;
    }
    return true;
}

} // namespace Tarn
