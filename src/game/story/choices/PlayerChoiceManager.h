#pragma once

#include "game/story/choices/PlayerChoicesManagerConfig.h"
#include "game/world/utility/TarnManager.h"

namespace Tarn {

/// Makes a personality of the flags that the player has achieved, and compares them with all players'. It saves
/// nothing: the flags are shared variables.
class PlayerChoiceManager final : public TarnManager {
    REFLECTED(PlayerChoiceManager, TarnManager);

public:
    /// What it takes from the game instance's configuration, which cannot do without it.
    using Configuration = PlayerChoicesManagerConfig;

    /// The cloud's counts: one under each flag's name, and `COMPLETED_GAME_COUNT_KEY`.
    using Counters = OrderedMap<std::string, int>;

    static constexpr std::string_view COMPLETED_GAME_COUNT_KEY = "users_completed_game_count";

    explicit PlayerChoiceManager(Ref<Configuration> config) : _config(config) {}

    /// Of all six qualities. A flag scores once for each group that it is in.
    QualityScores GatherPersonalityQualityScores() const;
    QualityRanking CalculateTopQualities(const QualityScores& scores) const;
    Ref<PersonalityProfileData> CalculatePersonalityProfile() const;
    Ref<PersonalityProfileData> CalculatePersonalityProfile(const QualityRanking& sortedList,
                                                            const QualityScores& scores) const;
    const std::vector<Ref<PersonalityQualityData>>& GetAllQualitiesData() const { return _config->qualities; }
    int GetQualityThreshold(PersonalityQuality quality) const;

    /// Achieved flags for the epilogue to talk about, in their order. They are drawn at the first call, and then stay.
    const Emaugs& GetCachedTalkingPointsForEpilogue();
    /// One flag of each name.
    Emaugs GetDistinctEmaugs() const;
    /// The first that has a flag of that name, or null.
    const EmaugGroup* GetEmaugGroup(const LocalizedEmaugBoolConfig& emaug) const;

    /// Fetches the counters. A failure leaves those that it has.
    void GetRemoteDataAsync();
    /// The answer to a fetch.
    void OnRemoteDataFetched(Counters counters) { _remoteDataCache = std::move(counters); }

    /// Shares, as fractions: of the players who finished, and of the answers in its group. Random without counters.
    float GetPercentageOfTotal(const LocalizedEmaugBoolConfig& emaug, bool isClamped) const;
    float GetPercentageOfGroup(const LocalizedEmaugBoolConfig& emaug) const;
    /// In whole hundredths.
    static float GetRandomPercentage();
    /// Both are -1, with an error, without counters.
    int GetCompletedGameUserCount() const;
    int GetEmaugCount(const LocalizedEmaugBoolConfig& emaug) const;
    int GetEmaugGroupTotal(const EmaugGroup& group) const;
    /// Adds this player to the counter of each achieved flag.
    void IncrementTrueEmaugCountsInDatabase();

    /// Draws the scores and the recent flags. Call it from `DebugGui::onDraw`.
    void ShowStatGUI() const;

    void OnZoneLoaded(Ref<Zone>) override { GetRemoteDataAsync(); }

private:
    /// Starts noting the flags that become true.
    void InitializeInternal(Action<bool> onComplete) override;

    QualityScores SumAchievedPoints() const;
    Emaugs GatherTalkingPointsForEpilogue() const;
    Emaugs GatherRandomTalkingPoints() const;
    int GetPickCount(EmaugEpilogueGroup group) const;
    /// 0 for one that the cloud lacks.
    int GetCounter(std::string_view key) const;
    int GetCounterOrReport(std::string_view key) const;

    Ref<PlayerChoicesManagerConfig> _config;
    std::optional<Counters> _remoteDataCache;
    std::optional<Emaugs> _cachedEpilogueDataPoints;
    /// The names of the flags that have become true in this game instance.
    std::vector<std::string> _latestEmaugs;
    bool _isIncrementingEmaugs = false;
};

} // namespace Tarn
