/*
 * Gathers the flags of all groups and turns raw scores into a ranking and a profile. A score is
 * first measured against its quality's average maximum, so that a quality with more points on
 * offer does not lead by that alone; ties go to a tie-breaker score. The ranking and the raw
 * scores then choose the first profile that qualifies.
 */
#include "game/story/choices/PlayerChoicesManagerConfig.h"

#include <algorithm>

namespace Tarn {

DESCRIBE(EmaugGroup) {
    type.Field("_groupName", &EmaugGroup::_groupName).Field("_emaugs", &EmaugGroup::_emaugs);
}

DESCRIBE(PlayerChoicesManagerConfig) {
    using Config = PlayerChoicesManagerConfig;
    type.PublicField("epilogueEmaugNormalChoiceCount", &Config::epilogueEmaugNormalChoiceCount)
        .PublicField("epilogueEmaugAmusingChoiceCount", &Config::epilogueEmaugAmusingChoiceCount)
        .PublicField("emaugGroups", &Config::emaugGroups)
        .PublicField("personalities", &Config::personalities)
        .PublicField("qualities", &Config::qualities)
        .PublicField("defaultFallbackPersonality", &Config::defaultFallbackPersonality);
}

Emaugs PlayerChoicesManagerConfig::emaugs() const {
    Emaugs all;
    for (const EmaugGroup& group : emaugGroups)
        all.insert(all.end(), group.emaugs().begin(), group.emaugs().end());
    // `logical_not` is true for an empty reference, so callers can use each entry untested.
    std::erase_if(all, std::logical_not());
    return all;
}

PersonalityQualityData& PlayerChoicesManagerConfig::GetDataForQuality(PersonalityQuality quality) const {
    return PersonalityQualityData::Find(qualities, quality);
}

float PlayerChoicesManagerConfig::GetNormalizedScoreFromRawScore(int score, PersonalityQuality quality) const {
    // A maximum of 0 would give no number, which cannot be ranked.
    const int maximum = GetDataForQuality(quality).averageMaximum;
    // 6 with a maximum of 12 gives 0.5; without the casts the integers would give 0.
    return maximum == 0 ? 0 : static_cast<float>(score) / static_cast<float>(maximum);
}

int PlayerChoicesManagerConfig::GetTieBreakerScore(PersonalityQuality quality) const {
    return GetDataForQuality(quality).GetCriticalEmaugTieBreakerScore();
}

QualityRanking
PlayerChoicesManagerConfig::CalculateTopQualities(const QualityScores& scores,
                                                  const GetTieBreakerScoreDelegate& tieBreakerFunction) const {
    // Worked out once for each quality, so that a given tie-breaker is not called anew at each
    // comparison.
    OrderedMap<PersonalityQuality, std::pair<float, int>> standings;
    for (const auto& [quality, score] : scores) {
        standings[quality] = {GetNormalizedScoreFromRawScore(score, quality),
                              tieBreakerFunction ? tieBreakerFunction(quality) : GetTieBreakerScore(quality)};
    }

    QualityRanking ranking = standings.Keys();
    // Pairs compare by their first part, then by the second: (0.5, 3) comes before (0.5, 1), and
    // (0.6, 0) before both. Stable sorting keeps full ties in the order of `standings`.
    std::ranges::stable_sort(ranking, std::greater(),
                             [&](PersonalityQuality quality) { return standings.at(quality); });
    return ranking;
}

Ref<PersonalityProfileData> PlayerChoicesManagerConfig::CalculatePersonalityProfile(const QualityRanking& orderedList,
                                                                                    const QualityScores& scores) const {
    for (const Ref<PersonalityProfileData>& profile : personalities) {
        if (profile && profile->DoesQualify(orderedList, scores))
            return profile;
    }
    // Null if no fallback is set.
    return defaultFallbackPersonality;
}

} // namespace Tarn
