#pragma once

#include "game/story/choices/LocalizedEmaugBoolConfig.h"

namespace Engine {
class Sprite;
}

namespace BrindleTools {
class Achievement;
}

namespace Tarn {

/// Raw points by quality.
using QualityScores = OrderedMap<PersonalityQuality, int>;
/// The strongest first.
using QualityRanking = std::vector<PersonalityQuality>;

/// How one quality is presented and weighed.
class PersonalityQualityData final : public Asset {
    REFLECTED(PersonalityQualityData, Asset);

public:
    PersonalityQuality quality{};
    TextLocalizationReference qualityName;
    TextLocalizationReference qualityDescription;
    TextLocalizationReference abbreviation;
    Ref<Sprite> sprite;
    /// The flags that break a tie in its favour.
    Emaugs criticalEmaugs;
    int minimumCandidacyThreshold = 0;
    /// The raw score that counts as 1.
    int averageMaximum = 100;
    Color qualityColor;

    /// The first in the list that describes `quality`. Throws `InvalidOperation` when none does.
    static PersonalityQualityData& Find(const std::vector<Ref<PersonalityQualityData>>& list,
                                        PersonalityQuality quality);

    /// How many of its critical flags are achieved.
    int GetCriticalEmaugTieBreakerScore() const;
};

/// A verdict on the player: whom it fits, and how the epilogue and the shareable card show it.
class PersonalityProfileData final : public Asset {
    REFLECTED(PersonalityProfileData, Asset);

public:
    /// Of the user setting that records having earned a profile.
    static constexpr std::string_view PERSONALITY_SETTINGS_PREFIX = "personality_";

    /// In raw points.
    PersonalityQualityIntDictionary minimumPointsToQualify;
    /// Masks of the qualities that may rank first, second and third.
    PersonalityQuality topQuality1{};
    PersonalityQuality topQuality2{};
    PersonalityQuality topQuality3{};

    Ref<Achievement> achievement;
    TextLocalizationReference personalityNameLeadingText;
    TextLocalizationReference personalityName;
    TextLocalizationReference personalityNameSubtitle;
    TextLocalizationReference personalityDescription;
    Ref<Sprite> personalityImage;
    /// Its name in telemetry.
    std::string analyticsEventParamName;
    TextLocalizationReference genderedNameFemale;
    TextLocalizationReference genderedNameMale;
    TextLocalizationReference genderedNameNonbinary;

    Color shareableTitleShadowColor;
    Color shareableHalvedraColor;
    Color shareableSubtitleColor;
    Color shareableDescriptionColor;
    Color shareableSpiderGraphColor;
    Color shareableGradientColor;
    Color shareableFrontHexColor;
    Color shareableBackHexColor;
    Ref<Sprite> shareableBanner;
    Ref<Sprite> horizontalShareableBanner;

    /// A ranking of fewer than three qualities fits no profile.
    bool DoesQualify(const QualityRanking& sortedList, const QualityScores& qualities) const;
};

} // namespace Tarn
