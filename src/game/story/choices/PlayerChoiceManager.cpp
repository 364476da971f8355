/*
 * Turns the flags that the player has achieved into quality scores, a ranking and a profile, picks
 * those that the epilogue talks about, and compares them with counts from the cloud. Scores are
 * summed from the flags and handed to the configuration, which ranks them and finds the profile.
 * The epilogue's picks are random, so they are drawn once and kept. The counters arrive some time
 * after a zone has loaded, and until then the shares are random. The configuration lists a flag
 * once for each group that holds it, so code that must count it once drops repeats.
 */
#include "game/story/choices/PlayerChoiceManager.h"

#include "engine/core/OrderedSet.h"
#include "engine/localization/Culture.h"
#include "engine/math/Random.h"
#include "engine/ui/DebugGui.h"
#include "framework/core/RandomHelper.h"
#include "game/debug/TarnDebugCheats.h"
#include "game/services/AwsDataBridge.h"

#include <algorithm>

namespace Tarn {
namespace {

constexpr const char* kFakePercentageMessage = "Remote data cache is null. Fake emaug percentage data will be returned";

// A whole of 0 gives 0 instead of a division by zero.
float Share(int part, int whole) {
    return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
}

/// Moves up to `count` flags from `pool` to `picked`, each drawn by weight.
void Pick(Emaugs& pool, int count, Emaugs& picked) {
    // Core asks for the largest int, so there it is the null draw that ends the loop, once the
    // pool is used up.
    for (int i = 0; i < count; ++i) {
        const Ref<LocalizedEmaugBoolConfig> emaug = MathUtility::GetWeightedRandom(pool);
        if (!emaug)
            return;
        picked.push_back(emaug);
        std::erase(pool, emaug);
    }
}

void SortByDisplayOrder(Emaugs& emaugs) {
    std::ranges::stable_sort(emaugs, {}, [](const auto& emaug) { return emaug->epilogueReflectionDisplayOrder; });
}

} // namespace

DESCRIBE(PlayerChoiceManager) {}

void PlayerChoiceManager::InitializeInternal(Action<bool> onComplete) {
    for (const Ref<LocalizedEmaugBoolConfig>& emaug : _config->emaugs()) {
        const SharedBoolReference& flag = emaug->sharedBoolReference();
        if (!flag.isValid())
            continue;
        flag.Init();
        flag.onValueChanged().Add(Bind(this, [this, name = emaug->name()](const bool& isAchieved) {
            if (isAchieved)
                _latestEmaugs.push_back(name);
        }));
    }
    // Comes last, so that the listeners are in place before `onComplete` is handed on.
    TarnManager::InitializeInternal(std::move(onComplete));
}

QualityScores PlayerChoiceManager::GatherPersonalityQualityScores() const {
    return TarnDebugCheats::OVERWRITE_PERSONALITY_QUALITY_SCORES ? TarnDebugCheats::PERSONALITY_QUALITY_SCORES
                                                                 : SumAchievedPoints();
}

QualityScores PlayerChoiceManager::SumAchievedPoints() const {
    QualityScores scores;
    // Each quality gets an entry, even one without points, so that `at` below finds it and the
    // ranking covers all six.
    for (const PersonalityQuality quality : kPersonalityQualities)
        scores[quality] = 0;

    for (const Ref<LocalizedEmaugBoolConfig>& emaug : _config->emaugs()) {
        if (!emaug->HasPlayerAchieved())
            continue;
        // A flag worth 2 that stands in two groups adds 4. The sum stops at the limit of int
        // instead of wrapping round.
        for (const auto& [quality, points] : emaug->pointsEarned)
            scores.at(quality) = Math::SaturatingAdd(scores.at(quality), points);
    }
    return scores;
}

QualityRanking PlayerChoiceManager::CalculateTopQualities(const QualityScores& scores) const {
    return _config->CalculateTopQualities(scores);
}

Ref<PersonalityProfileData> PlayerChoiceManager::CalculatePersonalityProfile() const {
    const QualityScores scores = GatherPersonalityQualityScores();
    return CalculatePersonalityProfile(CalculateTopQualities(scores), scores);
}

Ref<PersonalityProfileData> PlayerChoiceManager::CalculatePersonalityProfile(const QualityRanking& sortedList,
                                                                             const QualityScores& scores) const {
    return _config->CalculatePersonalityProfile(sortedList, scores);
}

int PlayerChoiceManager::GetQualityThreshold(PersonalityQuality quality) const {
    return _config->GetDataForQuality(quality).minimumCandidacyThreshold;
}

const Emaugs& PlayerChoiceManager::GetCachedTalkingPointsForEpilogue() {
    // Tests for a value and not for an empty list, so an empty result is kept too. The debug
    // switch counts only at this first call.
    if (!_cachedEpilogueDataPoints) {
        _cachedEpilogueDataPoints = TarnDebugCheats::SHOW_RANDOM_EMAUGS_IN_EPILOGUE ? GatherRandomTalkingPoints()
                                                                                    : GatherTalkingPointsForEpilogue();
    }
    return *_cachedEpilogueDataPoints;
}

Emaugs PlayerChoiceManager::GatherTalkingPointsForEpilogue() const {
    OrderedMap<EmaugEpilogueGroup, Emaugs> pools;
    OrderedSet<Ref<LocalizedEmaugBoolConfig>> seen;
    for (const Ref<LocalizedEmaugBoolConfig>& emaug : _config->emaugs()) {
        // A flag in several groups enters its pool once; a second entry would give it a second
        // chance to be drawn.
        if (emaug->HasPlayerAchieved() && seen.insert(emaug).second)
            pools[emaug->epilogueReflectionGroup].push_back(emaug);
    }

    Emaugs picked;
    for (auto& [group, pool] : pools)
        Pick(pool, GetPickCount(group), picked);

    // The names settle equal display orders, because the stable sort that follows keeps them as
    // they stand. With orders 2, 1, 1 for A, C, B the result is B, C, A.
    std::ranges::stable_sort(picked,
                             [](const auto& a, const auto& b) { return Culture::Compare(a->name(), b->name()) < 0; });
    SortByDisplayOrder(picked);
    return picked;
}

Emaugs PlayerChoiceManager::GatherRandomTalkingPoints() const {
    const Emaugs all = _config->emaugs();
    Emaugs picked;
    // Integer division makes this draw twice the amusing count: with 5 it stops at ten, as 9 / 2
    // is still 4. Nothing leaves the list, so a flag may come up more than once.
    while (!all.empty() && std::ssize(picked) / 2 < _config->epilogueEmaugAmusingChoiceCount)
        picked.push_back(RandomHelper::GetRandomElement(all));
    SortByDisplayOrder(picked);
    return picked;
}

int PlayerChoiceManager::GetPickCount(EmaugEpilogueGroup group) const {
    switch (group) {
    case EmaugEpilogueGroup::Core: return std::numeric_limits<int>::max();
    case EmaugEpilogueGroup::Normal: return _config->epilogueEmaugNormalChoiceCount;
    case EmaugEpilogueGroup::Amusing: return _config->epilogueEmaugAmusingChoiceCount;
    case EmaugEpilogueGroup::NeverDisplay: break;
    }
    return 0;
}

Emaugs PlayerChoiceManager::GetDistinctEmaugs() const {
    OrderedMap<std::string, Ref<LocalizedEmaugBoolConfig>> byName;
    for (const Ref<LocalizedEmaugBoolConfig>& emaug : _config->emaugs())
        byName.try_emplace(emaug->name(), emaug);
    return byName.Values();
}

const EmaugGroup* PlayerChoiceManager::GetEmaugGroup(const LocalizedEmaugBoolConfig& emaug) const {
    for (const EmaugGroup& group : _config->emaugGroups) {
        // These are the group's raw entries, which may be empty. The pointer returned leads into
        // the configuration's vector and lasts only while that is unchanged.
        if (std::ranges::any_of(group.emaugs(), [&](const auto& held) { return held && held->name() == emaug.name(); }))
            return &group;
    }
    return nullptr;
}

void PlayerChoiceManager::GetRemoteDataAsync() {
    const Ref<DataBridge::AwsDataBridge> bridge = DataBridge::AwsDataBridge::instance();
    if (!bridge)
        return;
    // The manager may be gone when the answer comes, so the callback tests its reference before
    // use.
    bridge->GetPlayerChoiceData().ThenOnMainThread([manager = Ref<PlayerChoiceManager>(this)](const auto& done) {
        if (manager)
            manager->OnRemoteDataFetched(done.Get());
    });
}

float PlayerChoiceManager::GetPercentageOfTotal(const LocalizedEmaugBoolConfig& emaug, bool isClamped) const {
    if (!_remoteDataCache)
        Log::Warning(kFakePercentageMessage, this);

    // Without counters this is 0 as well, so a missing cache and a count of no finished games both
    // end in a random share.
    const int completed = GetCounter(COMPLETED_GAME_COUNT_KEY);
    if (completed <= 0)
        return GetRandomPercentage();

    const float share = Share(GetCounter(emaug.name()), completed);
    // The two counts are separate entries, so the share can pass 1: 12 of 10 is 1.2, or 1 when
    // clamped.
    return isClamped ? Math::Clamp01(share) : share;
}

float PlayerChoiceManager::GetPercentageOfGroup(const LocalizedEmaugBoolConfig& emaug) const {
    if (!_remoteDataCache) {
        Log::Error(kFakePercentageMessage, this);
        return GetRandomPercentage();
    }
    const EmaugGroup* group = GetEmaugGroup(emaug);
    // Counts of 30 and 10 in a group give the first flag 0.75. A flag without a group, or a group
    // whose counts are all 0, gives 0.
    return group ? Share(GetCounter(emaug.name()), GetEmaugGroupTotal(*group)) : 0;
}

float PlayerChoiceManager::GetRandomPercentage() {
    // 0.4567 becomes 45.67, then 46, then 0.46.
    return Math::Round(Random::Value() * 100) / 100;
}

int PlayerChoiceManager::GetCompletedGameUserCount() const {
    return GetCounterOrReport(COMPLETED_GAME_COUNT_KEY);
}

int PlayerChoiceManager::GetEmaugCount(const LocalizedEmaugBoolConfig& emaug) const {
    return GetCounterOrReport(emaug.name());
}

int PlayerChoiceManager::GetEmaugGroupTotal(const EmaugGroup& group) const {
    int total = 0;
    for (const Ref<LocalizedEmaugBoolConfig>& emaug : group.emaugs()) {
        // Reads through `GetCounter`, where a missing value is 0; the -1 of `GetCounterOrReport`
        // would spoil the sum.
        if (emaug)
            total = Math::SaturatingAdd(total, GetCounter(emaug->name()));
    }
    return total;
}

int PlayerChoiceManager::GetCounter(std::string_view key) const {
    return _remoteDataCache ? _remoteDataCache->GetOr(key) : 0;
}

int PlayerChoiceManager::GetCounterOrReport(std::string_view key) const {
    if (_remoteDataCache)
        return GetCounter(key);
    Log::Error("Remote data cache is null. Returning -1", this);
    return -1;
}

void PlayerChoiceManager::IncrementTrueEmaugCountsInDatabase() {
    if (std::exchange(_isIncrementingEmaugs, true)) {
        Log::Error("Already incrementing emaugs in the database. This should not be called more than once per game "
                   "session.",
                   this);
        return;
    }

    OrderedSet<std::string> seen;
    for (const Ref<LocalizedEmaugBoolConfig>& emaug : _config->emaugs()) {
        // The name is noted before the flag is tested, so a counter goes up at most once a call,
        // however many groups hold the flag.
        if (!seen.insert(emaug->name()).second) {
            Log::Info("Skipping duplicate emaug: " + emaug->name(), this);
        } else if (emaug->HasPlayerAchieved()) {
            Log::Info(Format("Increment {0} in the database", emaug->name()), this);
            if (const Ref<DataBridge::AwsDataBridge> bridge = DataBridge::AwsDataBridge::instance())
                bridge->IncrementValue(emaug->name(), 1);
        }
    }
    _isIncrementingEmaugs = false;
}

void PlayerChoiceManager::ShowStatGUI() const {
    const GuiStyle style{.fontSize = 30};
    const auto boldLabel = [&](std::string_view text) { DebugGui::Label(Format("<b>{0}</b>", text), style); };

    DebugGui::BeginHorizontal();
    DebugGui::Space(1000);
    DebugGui::BeginVertical();
    DebugGui::Space(20);
    // Takes the sum itself, so the real scores show even while the debug scores are in force.
    for (const auto& [quality, points] : SumAchievedPoints())
        boldLabel(Format("{0}: {1}", quality, points));
    boldLabel("RECENT:");
    std::ranges::for_each(_latestEmaugs, boldLabel);
    DebugGui::EndGroup();
    DebugGui::EndGroup();
}

} // namespace Tarn
