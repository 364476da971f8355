/*
 * Lets a creature split in two where there is room for both children. The state looks for a spot,
 * walks there unless it is near enough, checks the conditions again and plays the animation, at
 * whose end the manager makes the children. While the animation plays, the creature is also
 * counted in a number that all splitting creatures share through the manager. That count must be
 * given back exactly once, however the state ends.
 */
#include "game/creatures/activities/QuimbleReproductionAction.h"

#include "engine/core/Describe.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/creatures/QuimbleAudioHelper.h"
#include "game/creatures/QuimbleManager.h"
#include "game/creatures/activities/Diagonal.h"
#include "game/world/utility/PathingUtility.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

constexpr int kSpotSearchSteps = 10;
/// Nearer than this to its spot, it does not walk.
constexpr float kAtSpotDistance = 0.5F;
constexpr float kChildDistance = 0.7F;

bool AllowsReproduction(const GridNode& node) {
    return node && PathingUtility::CanQuimbleReproduceOnNode(node);
}

/// Whether the two cells towards which the children go will have them.
bool HasRoomToSplit(const GridNode& node) {
    if (!node)
        return false;
    // The two cells lie on opposite corners: for (5, 5) they are (6, 4) and (4, 6).
    const Vector2Int cell = node.coordinates();
    return AllowsReproduction(PathingUtility::GetGridNodeByCoordinates(cell.x + 1, cell.y - 1)) &&
           AllowsReproduction(PathingUtility::GetGridNodeByCoordinates(cell.x - 1, cell.y + 1));
}

GridNode FindSpot(Vector3 from) {
    return PathingUtility::GetNearest(
        PathingUtility::WorldPosToGraphNode(from), kSpotSearchSteps,
        [](const GridNode& node) { return AllowsReproduction(node) && HasRoomToSplit(node); });
}

void CountSplits(QuimbleManager& manager, int change) {
    // The count never falls below zero: at 0, a change of -1 leaves 0.
    manager.setNumQuimblesPlayingReproduceAnim(std::max(0, manager.numQuimblesPlayingReproduceAnim() + change));
}

void Face(Quimble& child, Vector2 direction) {
    child.animationHelper().SetStaticDirection(direction);
    child.animationHelper().TickAnimation(0);
}

} // namespace

DESCRIBE(QuimbleReproductionAction) {}
DESCRIBE(QuimbleReproductionState) {}

Own<BaseQuimbleState> QuimbleReproductionAction::CreateQuimbleState(Quimble& quimble) {
    return Make<QuimbleReproductionState>(*this, quimble);
}

void QuimbleReproductionState::OnEnter() {
    _quimbleManager = ServiceLocator::Get<QuimbleManager>();
    _success = false;
    const Vector3 here = _quimble->transform().position();
    // At full population the search is skipped, and the empty node sends the creature back to
    // idle.
    const GridNode spot = _quimbleManager->IsAtPopulationCapacity() ? GridNode() : FindSpot(here);
    if (!spot)
        ChangeToIdleState();
    else if (Vector3::Distance(here, spot.position()) > kAtSpotDistance)
        _quimble->movementHelper().StartPath(spot.position(), {this, &QuimbleReproductionState::OnArrived});
    else
        TryStartSplit();
}

void QuimbleReproductionState::OnArrived(QuimbleMovementPathResult result) {
    // After an interruption the state does nothing more, not even a change to idle. A walk that
    // merely failed does go to idle.
    if (result == QuimbleMovementPathResult::Interupted || !isActive())
        return;
    if (result == QuimbleMovementPathResult::Success)
        TryStartSplit();
    else
        ChangeToIdleState();
}

void QuimbleReproductionState::TryStartSplit() {
    const Vector3 here = _quimble->transform().position();
    // Others may have filled the population or the ground during the walk, so both are checked
    // again. The test uses the cell where the creature really stands, which may not be that of the
    // spot it chose.
    if (_quimbleManager->IsAtPopulationCapacity() || !HasRoomToSplit(PathingUtility::WorldPosToGraphNode(here)))
        return ChangeToIdleState();

    _childPositions = {here + Diagonal(kChildDistance), here - Diagonal(kChildDistance)};
    _quimble->animationHelper().SetStaticDirection(QuimbleAnimationHelper::DEFAULT_DIRECTION_INDEX);
    _quimble->audioHelper().PlayMitosisAudio();
    // Set before the animation starts, because OnSplit ignores a callback that finds the flag
    // unset. Flag and count change together, so that StopCounting knows whether there is something
    // to give back.
    _isSplitting = true;
    CountSplits(*_quimbleManager, 1);
    _quimble->animationHelper().SetMitosisAnimation({this, &QuimbleReproductionState::OnSplit});
}

void QuimbleReproductionState::OnSplit() {
    if (!_isSplitting)
        return;
    _success = true;
    // The exit work is done by hand while the parent is still there, and gives back the count
    // before the children are made. After Reproduce only the children are touched, not this state
    // or its creature.
    OnExit();
    const QuimbleManager::Quimbles children = _quimbleManager->Reproduce(*_quimble, _childPositions);
    Face(*children.front(), {1, 0});
    Face(*children.back(), {-1, 0});
}

void QuimbleReproductionState::OnExit() {
    StopCounting();
    _quimble->animationHelper().ResetPosition();
}

void QuimbleReproductionState::StopCounting() {
    // The exchange clears the flag and returns its old value, so a second call changes nothing.
    // OnSplit, OnExit and OnSendToPool can thus all lead here.
    if (std::exchange(_isSplitting, false))
        CountSplits(*_quimbleManager, -1);
}

} // namespace Tarn
