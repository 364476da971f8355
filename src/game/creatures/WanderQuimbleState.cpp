/*
 * Walks a creature over the grid one neighbouring cell at a time, without planning a route.
 * Entering resets the visit records and takes the first step; from then on each finished step
 * calls back into TryMoveToNext, which picks another or ends the stroll. The stroll ends on a cell
 * fit for idling once enough cells have been visited, or anywhere when it has gone on too long or
 * is stuck.
 */
#include "game/creatures/WanderQuimbleState.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/navigation/GridGraph.h"
#include "game/creatures/Quimble.h"
#include "game/world/core/WorldManager.h"
#include "game/world/utility/PathingUtility.h"

#include <algorithm>
#include <array>

namespace Tarn {

namespace {

constexpr int kDirectionCount = 4;

/// South, east, north or west of it. None where nobody can walk.
GridNode NeighbourOf(const GridNode& node, int direction) {
    // The order is a rotation, so adding 1 modulo 4 to an index makes a quarter turn: after west,
    // 3, comes south, 0.
    static constexpr std::array<Vector2Int, kDirectionCount> kSteps{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    const Vector2Int cell = node.coordinates() + kSteps[direction];
    const GridNode neighbour = node.graph().GetNode(cell.x, cell.y);
    return neighbour && neighbour.walkable() ? neighbour : GridNode();
}

bool CanCross(const GridNode& node) {
    return PathingUtility::IsInMask(node.tag(), PathingUtility::CreateTagMaskQuimblePathingLoose());
}

} // namespace

DESCRIBE(WanderQuimbleState) {}

WanderQuimbleState::WanderQuimbleState(Ref<WorldManager> worldManager, Quimble& quimble)
    : BaseQuimbleState(quimble), _worldManager(worldManager) {}

void WanderQuimbleState::OnEnter() {
    _worldManager->RemoveBlockingNodes(*_quimble);
    _visitCount = 0;
    _lastNode = PathingUtility::WorldPosToGraphNode(_quimble->transform().position());
    // The starting cell is known ground, but does not add to _visitCount. Assigning also drops the
    // cells of the last stroll.
    _visitedNodes.assign(1, _lastNode);
    TryMoveToNext();
}

void WanderQuimbleState::OnExit() {
    _quimble->movementHelper().CancelPath();
    _quimble->Teleport(_quimble->transform().position());
}

void WanderQuimbleState::TryMoveToNext() {
    if (MeetsExitConditions())
        return ChangeToIdleState();

    // With nowhere to go, a creature on a cell that it may not cross walks back to a legal one;
    // one that is merely enclosed, or off the grid, goes idle where it is.
    if (const GridNode next = PickAdjacentNode(_lastNode))
        StepTo(next);
    else if (_lastNode && !CanCross(_lastNode))
        ReturnToLegalNode();
    else
        ChangeToIdleState();
}

// Below 10 visits the stroll goes on. From 10 to 50 it ends as soon as the cell allows idling, and
// at 51 it ends on whatever cell it has reached.
bool WanderQuimbleState::MeetsExitConditions() const {
    if (_visitCount < DESIRED_VISIT_COUNT)
        return false;
    return _visitCount > MAX_VISIT_COUNT || !_lastNode || PathingUtility::CanQuimbleIdleOnNode(_lastNode);
}

// Tries the four sides in rotation and takes the first that is both new and fit for idling.
// Failing that, the fallback is the last new cell seen, or the first visited one if none is new:
// with south visited, east and north new and west visited, it is north.
GridNode WanderQuimbleState::PickAdjacentNode(const GridNode& current) {
    if (!current)
        return {};

    const bool keepsDirection = _preferredDirection && _preferredDirectionChainCount < PREFER_SAME_DIRECTION_TILE_COUNT;
    const int first = keepsDirection ? *_preferredDirection : Random::Range(0, kDirectionCount);
    GridNode fallback;
    for (int i = 0; i < kDirectionCount; ++i) {
        const int direction = (first + i) % kDirectionCount;
        const GridNode neighbour = NeighbourOf(current, direction);
        if (!neighbour || !CanCross(neighbour)) {
            // This forgets the preference but not the order of the present scan, which `first` has
            // fixed. A side accepted later in the same scan starts a new chain at 1.
            _preferredDirection.reset();
            _preferredDirectionChainCount = 0;
            continue;
        }

        const bool isNew = !HasVisited(neighbour);
        if (isNew && PathingUtility::CanQuimbleIdleOnNode(neighbour)) {
            _preferredDirection = direction;
            ++_preferredDirectionChainCount;
            return neighbour;
        }
        if (isNew || !fallback)
            fallback = neighbour;
    }
    return fallback;
}

bool WanderQuimbleState::HasVisited(const GridNode& node) const {
    return std::ranges::find(_visitedNodes, node) != _visitedNodes.end();
}

// The target becomes _lastNode on departure, so the records are complete before the callback can
// ask for the next step.
void WanderQuimbleState::StepTo(const GridNode& node) {
    _lastNode = node;
    ++_visitCount;
    _visitedNodes.push_back(node);
    _quimble->movementHelper().Lerp(node.position(), false, {this, &WanderQuimbleState::OnPathComplete});
}

// An interrupted step must not choose another, or the creature would set off again after something
// else had stopped it.
void WanderQuimbleState::OnPathComplete(QuimbleMovementPathResult result) {
    if (result != QuimbleMovementPathResult::Interupted)
        TryMoveToNext();
}

void WanderQuimbleState::ReturnToLegalNode() {
    // The search starts from where the creature really stands, not from _lastNode.
    const GridNode legal = PathingUtility::GetNearestQuimbleWalkableNode(_quimble->transform().position());
    if (!legal) {
        Log::Warning("Current node is illegal, but can't find any legal node, abort now", _quimble.Get());
        return ChangeToIdleState();
    }
    _quimble->movementHelper().StartPathNoGridSnapping(legal.position(), {this, &WanderQuimbleState::OnReturnComplete});
}

void WanderQuimbleState::OnReturnComplete(QuimbleMovementPathResult result) {
    if (result != QuimbleMovementPathResult::Interupted)
        ChangeToIdleState();
}

} // namespace Tarn
