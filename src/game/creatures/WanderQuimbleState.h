#pragma once

#include "game/creatures/BaseQuimbleState.h"
#include "game/creatures/QuimbleMovementHelper.h"

#include <optional>
#include <vector>

namespace Tarn {

/// A stroll from cell to cell that needs no search. It prefers new ground, and keeping its direction for a few steps.
class WanderQuimbleState final : public BaseQuimbleState {
    REFLECTED(WanderQuimbleState, BaseQuimbleState);

public:
    WanderQuimbleState(Ref<WorldManager> worldManager, Quimble& quimble);

    void OnEnter() override;
    void OnExit() override;

private:
    static constexpr int DESIRED_VISIT_COUNT = 10;
    static constexpr int MAX_VISIT_COUNT = 50;
    static constexpr int PREFER_SAME_DIRECTION_TILE_COUNT = 4;

    void TryMoveToNext();
    bool MeetsExitConditions() const;
    GridNode PickAdjacentNode(const GridNode& current);
    bool HasVisited(const GridNode& node) const;
    void StepTo(const GridNode& node);
    void OnPathComplete(QuimbleMovementPathResult result);
    void ReturnToLegalNode();
    void OnReturnComplete(QuimbleMovementPathResult result);

    Ref<WorldManager> _worldManager;
    /// Few enough to search in order.
    std::vector<GridNode> _visitedNodes;
    GridNode _lastNode;
    int _visitCount = 0;
    /// These two carry over to the next stroll.
    std::optional<int> _preferredDirection;
    int _preferredDirectionChainCount = 0;
};

} // namespace Tarn
