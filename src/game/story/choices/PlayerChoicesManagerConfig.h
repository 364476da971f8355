#pragma once

#include "game/story/choices/PersonalityData.h"

#include <functional>

namespace Tarn {

/// Flags that belong together, such as the answers to one question. A flag may be in several groups.
class EmaugGroup {
    REFLECTED(EmaugGroup);

public:
    const std::string& groupName() const { return _groupName; }
    const Emaugs& emaugs() const { return _emaugs; }

private:
    std::string _groupName;
    Emaugs _emaugs;
};

/// All flags, qualities and profiles, and the rules that rank them.
class PlayerChoicesManagerConfig final : public Asset {
    REFLECTED(PlayerChoicesManagerConfig, Asset);

public:
    using GetTieBreakerScoreDelegate = std::function<int(PersonalityQuality)>;

    /// How many talking points the epilogue takes from each of these groups.
    int epilogueEmaugNormalChoiceCount = 5;
    int epilogueEmaugAmusingChoiceCount = 5;
    std::vector<EmaugGroup> emaugGroups;
    /// The first that fits is the player's.
    std::vector<Ref<PersonalityProfileData>> personalities;
    std::vector<Ref<PersonalityQualityData>> qualities;
    Ref<PersonalityProfileData> defaultFallbackPersonality;

    /// Those of all groups in order, with repeats but without empty entries.
    Emaugs emaugs() const;

    /// These throw `InvalidOperation` for a quality that has no data.
    PersonalityQualityData& GetDataForQuality(PersonalityQuality quality) const;
    float GetNormalizedScoreFromRawScore(int score, PersonalityQuality quality) const;
    int GetTieBreakerScore(PersonalityQuality quality) const;
    /// By normalized score, then by the tie-breaker (`GetTieBreakerScore` unless one is given), then as they come.
    QualityRanking CalculateTopQualities(const QualityScores& scores,
                                         const GetTieBreakerScoreDelegate& tieBreakerFunction = {}) const;

    Ref<PersonalityProfileData> CalculatePersonalityProfile(const QualityRanking& orderedList,
                                                            const QualityScores& scores) const;
};

} // namespace Tarn
