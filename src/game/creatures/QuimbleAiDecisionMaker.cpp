/*
 * Looks for the best thing near a creature to interact with, one search at a time.
 * SearchNearbyAsync starts a flood over the reachable nodes; when that answers, the rest runs in
 * one go: globally visible items are gathered, items on the flooded nodes are listed and the two
 * are merged, then scored, sorted and tried until one is acceptable. A search ends in Finish,
 * which calls back, or silently in TearDown. Both go through ReleaseSearch, which undoes what the
 * start took: the running count, the flood and the busy status.
 */
#include "game/creatures/QuimbleAiDecisionMaker.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "framework/runtime/ActionHelper.h"
#include "game/creatures/PerformanceStatsManager.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleGroupCoordinator.h"
#include "game/creatures/QuimbleManager.h"
#include "game/debug/TarnDebugCheats.h"
#include "game/world/core/WorldLocationCacheManager.h"
#include "game/world/core/WorldManager.h"
#include "game/world/utility/PathingUtility.h"

namespace Tarn {

namespace {

using Candidate = WorldInteractablePathResult;

Candidate CandidateAt(const Ref<IWorldInteractable>& item, const GridNode& node, bool isReachable, int distance) {
    const Ref<QuimbleGroupCoordinator> coordinator = item->activityCoodinator();
    return {.interactable = item,
            .interactionPositionIndex = coordinator ? coordinator->GetPositionIndex(node.position()) : -1,
            .interactionPosition = node,
            .isReachable = isReachable,
            .distance = distance};
}

void CountSearches(PerformanceStatsManager& stats, int change) {
    stats.setNumAiCalculationsRunning(stats.numAiCalculationsRunning() + change);
}

} // namespace

DESCRIBE_ENUM(AiStatus, Idle, FindingGlobalItems, FindingLocalItems, Finalizing);
DESCRIBE_ENUM(AiResultType, Unknown, Success, IsTrapped, Canceled);
DESCRIBE(QuimbleAiDecisionMaker) {}

QuimbleAiDecisionMaker::QuimbleAiDecisionMaker(WorldManager& worldManager, QuimbleManager& quimbleManager,
                                               PerformanceStatsManager& performanceStatsManager, Quimble& quimble)
    : _quimble(quimble),
      _worldManager(worldManager),
      _quimbleManager(quimbleManager),
      _performanceStatsManager(performanceStatsManager) {}

void QuimbleAiDecisionMaker::TearDown() {
    // The flood's answer will find nobody here.
    if (_status == AiStatus::Idle)
        return;
    // Cancel acts only while the status is FindingLocalItems, so it has to come before
    // ReleaseSearch drops the flood and sets Idle.
    Cancel();
    ReleaseSearch();
}

void QuimbleAiDecisionMaker::ClearLastResultsData() {
    _resultPick.reset();
    _resultType = AiResultType::Unknown;
    _results.clear();
}

void QuimbleAiDecisionMaker::SearchNearbyAsync(Vector3 point, Action<const Pick&> callback) {
    // A refused call never reaches its callback; the running search keeps its own.
    if (_status != AiStatus::Idle)
        return Log::Error("Cannot start new query while one is in progress", _quimble.Get());

    _startTime = Time::time();
    CountSearches(*_performanceStatsManager, 1);
    ClearLastResultsData();
    _isCanceled = false;
    _startPoint = point;
    _callback = std::move(callback);
    _status = AiStatus::FindingLocalItems;
    _locallyReachableNodes =
        PathingUtility::GetReachableNodesAsync(point, _quimbleManager->GetActivitySearchRange(),
                                               {this, &QuimbleAiDecisionMaker::OnFindLocalItemsComplete}, this);
}

// The status stays busy until the flood answers and OnFindLocalItemsComplete finishes with
// Canceled and an empty pick, so no new search can start before that.
void QuimbleAiDecisionMaker::Cancel() {
    if (_status != AiStatus::FindingLocalItems)
        return;
    _isCanceled = true;
    if (_locallyReachableNodes)
        _locallyReachableNodes->Cancel();
}

void QuimbleAiDecisionMaker::OnFindLocalItemsComplete(Path&) {
    using namespace PathingUtility;
    if (_isCanceled)
        return Finish(AiResultType::Canceled);
    // A trapped creature gets no pick, even if there are items right beside it.
    if (GetNumResultsMinDistanceAway(*_locallyReachableNodes, IS_TRAPPED_DISTANCE_HURISTIC) == 0)
        return Finish(AiResultType::IsTrapped);
    FindGlobalItems();
    OnFindGlobalItemsComplete();
}

void QuimbleAiDecisionMaker::FindGlobalItems() {
    _status = AiStatus::FindingGlobalItems;
    const WorldLocationCacheManager& cache = *_worldManager->locationCache();
    if (cache.itemsGlobalyVisible().empty() || TarnDebugCheats::IGNORE_GLOBALY_VISIBLE_ITEMS)
        return;

    Results& found = _globalyReachableItems;
    cache.GetReachableNodesFromPosition(_startPoint, found);
    const int farthest = Math::TruncateToInt(_quimble->defaults().maxDistanceValue);
    for (const auto& [item, nodes] : cache.itemsGlobalyVisible()) {
        if (!item || !item->attemptInteractionIfNoPath() ||
            std::ranges::find(found, item, &Candidate::interactable) != found.end())
            continue;
        // No path was found to this item, so its nodes are entered as unreachable and at the
        // greatest distance, cut to a whole number: 12.7 becomes 12.
        for (const GridNode& node : nodes)
            found.push_back(CandidateAt(item, node, false, farthest));
    }
}

void QuimbleAiDecisionMaker::OnFindGlobalItemsComplete() {
    _status = AiStatus::Finalizing;
    // Local items go in first because MergeGlobalItems keeps what is already listed, and their
    // distances were measured by the flood.
    AddLocalItems();
    MergeGlobalItems();
    for (Candidate& candidate : _results)
        candidate.CalculateScore(_quimble->defaults());
    std::ranges::sort(_results, std::greater(), &Candidate::cachedScore);
    PickBest();
    // Success means that the search ran to its end; the pick is still empty when no candidate was
    // acceptable.
    Finish(AiResultType::Success);
}

void QuimbleAiDecisionMaker::AddLocalItems() {
    const WorldLocationCacheManager& cache = *_worldManager->locationCache();
    std::vector<Ref<IWorldInteractable>> items;
    for (const auto& [node, distance] : _locallyReachableNodes->gScoreLookup) {
        items.clear();
        cache.GetInteractionsAtLocation(node, items);
        for (const Ref<IWorldInteractable>& item : items) {
            if (item)
                _results.push_back(CandidateAt(item, node, true, distance));
        }
    }
}

// Candidates are the same when item and position index agree; the node is not compared.
// CandidateAt gives items without a coordinator the index -1 at every node, so of three
// unreachable nodes of such an item at most the first gets in, and the others match it.
void QuimbleAiDecisionMaker::MergeGlobalItems() {
    for (const Candidate& global : _globalyReachableItems) {
        const bool isKnown = std::ranges::any_of(_results, [&global](const Candidate& known) {
            return known.interactable == global.interactable &&
                   known.interactionPositionIndex == global.interactionPositionIndex;
        });
        if (!isKnown)
            _results.push_back(global);
    }
    _globalyReachableItems.clear();
}

void QuimbleAiDecisionMaker::PickBest() {
    for (Candidate& candidate : _results) {
        // WhyNot's answer goes nowhere else, so this call is more than logging and has to stay
        // ahead of the isFiltered test.
        candidate.DebugLogFiltered(WhyNot(candidate));
        if (!candidate.isFiltered && !_resultPick)
            _resultPick = candidate;
        // The list is sorted from the highest score down, so the first fit is the best. Only the
        // debug view needs a verdict on the rest, and the pick stays the first one.
        if (_resultPick && !TarnDebugCheats::SHOW_AI_DEBUG_UI)
            return;
    }
}

// An empty answer means acceptable. The null test comes first because the last one calls the item.
std::string_view QuimbleAiDecisionMaker::WhyNot(const Candidate& candidate) const {
    if (!candidate.interactable)
        return "destroyed";
    if (_quimble->HasFailedToInteractWithRecently(candidate.interactable))
        return "recently failed";
    return candidate.interactable->CanQuimbleInteractWith(*_quimble) ? "" : "refused";
}

void QuimbleAiDecisionMaker::Finish(AiResultType resultType) {
    _resultType = resultType;
    if (_performanceStatsManager)
        _performanceStatsManager->RegisterQuimbleAiCalculationDuration(Time::time() - _startTime);
    // Releasing first makes the status Idle, so the callback may start the next search at once.
    // The field is emptied before the call, so the new search's callback is not lost.
    ReleaseSearch();
    ActionHelper::FireAction(std::exchange(_callback, nullptr), _resultPick);
}

void QuimbleAiDecisionMaker::ReleaseSearch() {
    if (_performanceStatsManager)
        CountSearches(*_performanceStatsManager, -1);
    if (const Ref<BFSPath> search = std::exchange(_locallyReachableNodes, nullptr))
        search->Release(*this);
    _status = AiStatus::Idle;
}

} // namespace Tarn
