#pragma once

#include "engine/core/Action.h"
#include "game/creatures/WorldInteractablePathResult.h"

#include <optional>
#include <vector>

namespace Engine {
class Path;
}

namespace Tarn {

class BFSPath;
class PerformanceStatsManager;
class Quimble;
class QuimbleManager;
class WorldManager;

enum class AiStatus { Idle = 0, FindingGlobalItems = 1, FindingLocalItems = 2, Finalizing = 3 };
enum class AiResultType { Unknown = 0, Success = 1, IsTrapped = 2, Canceled = 3 };

/// Finds the best thing for one creature to use: among those that a flood from it reaches, and those that the whole
/// island knows of.
class QuimbleAiDecisionMaker final : public Object {
    REFLECTED(QuimbleAiDecisionMaker, Object);

public:
    using Results = std::vector<WorldInteractablePathResult>;
    using Pick = std::optional<WorldInteractablePathResult>;

    QuimbleAiDecisionMaker(WorldManager& worldManager, QuimbleManager& quimbleManager,
                           PerformanceStatsManager& performanceStatsManager, Quimble& quimble);

    AiStatus status() const { return _status; }
    /// Of the last search. One that has succeeded need not have a pick.
    AiResultType resultType() const { return _resultType; }
    const Pick& resultPick() const { return _resultPick; }
    /// Every candidate, the best first.
    Results GetCopyOfLastResults() const { return _results; }
    void ClearLastResultsData();

    /// One at a time. It ends in a later frame, also when it is cancelled.
    void SearchNearbyAsync(Vector3 point, Action<const Pick&> callback = {});
    void Cancel();

private:
    void TearDown() override;

    void OnFindLocalItemsComplete(Path&);
    void FindGlobalItems();
    void OnFindGlobalItemsComplete();
    void AddLocalItems();
    void MergeGlobalItems();
    void PickBest();
    /// Empty when the creature may use it.
    std::string_view WhyNot(const WorldInteractablePathResult& candidate) const;
    void Finish(AiResultType resultType);
    void ReleaseSearch();

    Ref<Quimble> _quimble;
    Ref<WorldManager> _worldManager;
    Ref<QuimbleManager> _quimbleManager;
    Ref<PerformanceStatsManager> _performanceStatsManager;

    AiStatus _status = AiStatus::Idle;
    AiResultType _resultType = AiResultType::Unknown;
    Pick _resultPick;
    /// Both keep their memory from search to search.
    Results _globalyReachableItems;
    Results _results;
    Action<const Pick&> _callback;
    Vector3 _startPoint;
    Ref<BFSPath> _locallyReachableNodes;
    float _startTime = 0;
    bool _isCanceled = false;
};

} // namespace Tarn
