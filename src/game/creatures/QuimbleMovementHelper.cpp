/*
 * Moves one creature either with a path follower or by interpolating along a straight line against
 * a timer. Both kinds start in OnPathUpdatedInternal, which interrupts the running move and can
 * give up the grid claim. Update advances them, and OnPathComplete closes them, renews the claim
 * and calls back. `_hasDestination` tells whether there is a move to advance, and
 * `_isUsingCustomPath` which kind it is. A new move sets its own flags only after the old one is
 * closed, because closing reads and resets the same fields.
 */
#include "game/creatures/QuimbleMovementHelper.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Pending.h"
#include "engine/navigation/PathFollower.h"
#include "engine/render/DebugShapes.h"
#include "framework/instancing/IGameInstance.h"
#include "framework/instancing/RunningGame.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/creatures/QuimbleManager.h"
#include "game/world/core/WorldManager.h"
#include "game/world/utility/PathingUtility.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

using Result = QuimbleMovementPathResult;

namespace {

/// A path that ends farther than this from its destination is a partial one.
constexpr float kArrivalDistance = 0.25F;

// False without a game instance as well as while one is ending. OnPathComplete then leaves
// everything as it is: no claim is made and no callback runs.
bool IsGameRunning() {
    const Ref<IGameInstance> instance = RunningGame::gameInstance();
    return instance && instance->gameInstanceState() != GameInstanceStates::Ending;
}

} // namespace

DESCRIBE_ENUM(QuimbleMovementPathResult, Success, Interupted, Partial, Failed);
DESCRIBE(QuimbleMovementHelper) {}

QuimbleMovementHelper::QuimbleMovementHelper(Quimble& quimble)
    : _quimble(quimble),
      _starAI(quimble.GetComponent<PathFollower>()),
      _seeker(quimble.GetComponent<PathSeeker>()),
      _modifier(quimble.GetComponent<PathSmoother>()),
      _quimbleManager(ServiceLocator::Get<QuimbleManager>()),
      _worldManager(ServiceLocator::Get<WorldManager>()) {}

bool QuimbleMovementHelper::pathPending() const {
    return _starAI->pathPending();
}

// The follower's own stop flag halts a path move, and `_paused` halts the timer of a straight one.
// `setPaused` changes only the second.
void QuimbleMovementHelper::Pause(bool doPause) {
    _paused = doPause;
    _starAI->isStopped = doPause;
}

void QuimbleMovementHelper::SetSpeed(float speed) {
    _starAI->maxSpeed = speed;
}

void QuimbleMovementHelper::EnableSmoothing(bool enable) {
    if (_modifier)
        _modifier->setEnabled(enable);
}

void QuimbleMovementHelper::StartPath(Vector3 destination, Callback onPathComplete) {
    StartPathInternal(destination, true, true, std::move(onPathComplete));
}

void QuimbleMovementHelper::StartPathNoPartial(Vector3 destination, Callback onPathComplete) {
    StartPathInternal(destination, true, false, std::move(onPathComplete));
}

void QuimbleMovementHelper::StartPathNoGridSnapping(Vector3 destination, Callback onPathComplete) {
    StartPathInternal(destination, false, false, std::move(onPathComplete));
}

// Ends on any result, so a failed or interrupted move also lets the caller go on.
Routine QuimbleMovementHelper::IEStartPath(Vector3 destination) {
    const Pending<Result> ended;
    StartPath(destination, ended.Callback());
    // A creature that goes to its pool never ends its move.
    co_yield Until([ended, quimble = _quimble] { return ended.isDone() || !quimble || quimble->isInPool(); });
}

void QuimbleMovementHelper::StartPathInternal(Vector3 destination, bool snapToGrid, bool allowPartialPath,
                                              Callback onPathComplete) {
    // Must come first: it closes the old move, which still needs its own `_snapToGrid` and would
    // clear flags set earlier.
    OnPathUpdatedInternal(destination, true, std::move(onPathComplete));
    _isUsingCustomPath = false;
    _snapToGrid = snapToGrid;

    const Vector3 position = _quimble->transform().position();
    PointPath& path = PointPath::Construct(position, destination);
    path.allowPartial = allowPartialPath;
    _seeker->exactEndPoint = snapToGrid ? PathSeeker::Exactness::SnapToNode : PathSeeker::Exactness::ClosestOnNode;
    // The follower takes up the creature's actual position before it gets the path, since a
    // straight move shifts the transform without it.
    _starAI->Teleport(position, false);
    _starAI->SetPath(&path);
}

float QuimbleMovementHelper::Lerp(Vector3 destination, bool updateBlockingNodes, Callback onPathComplete) {
    OnPathUpdatedInternal(destination, updateBlockingNodes, std::move(onPathComplete));
    _isUsingCustomPath = true;
    _starAI->SetPath(nullptr);
    // OnPathUpdatedInternal has just allowed the follower to move; here UpdateTimedMove writes the
    // position instead.
    _starAI->canMove = false;

    _timer = 0;
    _startPos = _quimble->transform().position();
    const Vector3 way = destination - _startPos;
    _lastDir = way.normalized();
    // Fixed at the start, so a later SetSpeed does not change it: 6 units at speed 3 take 2
    // seconds. Without speed it is 0, and the creature arrives at the first update that writes
    // positions.
    _customPathDuration = _starAI->maxSpeed > 0 ? way.magnitude() / _starAI->maxSpeed : 0;
    if (DebugShapes::isEnabled())
        DebugShapes::DrawLine(_startPos, destination, Color::white, _customPathDuration);
    return _customPathDuration;
}

float QuimbleMovementHelper::JumpLerp(Vector3 destination, Callback onPathComplete) {
    const Ref<QuimbleAnimationHelper> animation = _quimble->animationHelper();
    const float duration = Lerp(destination, true, [animation, onPathComplete](Result result) {
        animation->ResetPosition();
        onPathComplete(result);
    });
    // The jump starts after Lerp, because Lerp may interrupt an earlier jump whose callback resets
    // the animation's position.
    if (duration > 0)
        animation->DoJump(duration);
    return duration;
}

void QuimbleMovementHelper::OnPathUpdatedInternal(Vector3 dest, bool updateBlockingNodes, Callback onPathComplete) {
    // Cancelling may claim nodes for the old move, so the claim is removed only afterwards.
    CancelPath();
    _updateBlockingNodes = updateBlockingNodes;
    if (updateBlockingNodes)
        _worldManager->RemoveBlockingNodes(*_quimble);
    _onPathCompleteCallback = std::move(onPathComplete);
    _hasDestination = true;
    _destination = dest;
    _starAI->canMove = true;
}

void QuimbleMovementHelper::CancelPath() {
    if (!_hasDestination)
        return;
    _timer = 0;
    OnPathComplete(Result::Interupted);
}

void QuimbleMovementHelper::OnPathComplete(Result result) {
    if (!IsGameRunning())
        return;

    _isUsingCustomPath = false;
    _hasDestination = false;
    _starAI->setDestination(PathFollower::kNoDestination);
    _starAI->canMove = false;
    // Taken out before it is called, so that a callback can start the next move without losing
    // that move's own callback. For the same reason the call comes last.
    const Callback callback = std::exchange(_onPathCompleteCallback, nullptr);

    // An interrupted move still claims the node where it stopped, but does not announce a position
    // or expel idle creatures from it.
    const bool ranItsCourse = result != Result::Interupted;
    if (ranItsCourse && _updateBlockingNodes)
        onPositionUpdated.Fire();
    _quimble->characteristics().cachedPosition.setValue(_quimble->transform().position());
    if (_updateBlockingNodes) {
        _worldManager->AddBlockingNodes(*_quimble);
        if (ranItsCourse && _snapToGrid)
            _worldManager->ExpelDuplicateIdleQuimbles(*_quimble);
    }
    callback(result);
}

// Does not end a move that is under way. The claim is shifted here only when there is none, as a
// running move deals with its claim itself.
void QuimbleMovementHelper::Teleport(Vector3 pos, bool updateBlockingNodes) {
    const bool movesClaim = updateBlockingNodes && !_hasDestination;
    if (movesClaim)
        _worldManager->RemoveBlockingNodes(*_quimble);

    _quimble->transform().setPosition(pos);
    _quimble->characteristics().cachedPosition.setValue(pos);
    if (_worldManager->allWorldInteractablesLoaded()) {
        _starAI->setUpdatePosition(true);
        _starAI->Teleport(pos);
    } else {
        Log::Warning("cannot update starAi, world not ready", _quimble.Get());
    }
    onPositionUpdated.Fire();

    if (movesClaim)
        _worldManager->AddBlockingNodes(*_quimble);
}

// The timer and the follower advance on every call, but positions are written only on the
// manager's frames or for a speedy creature. A straight move therefore covers the skipped time in
// one larger step.
void QuimbleMovementHelper::Update(float dt) {
    if (!_hasDestination || IsWaitingForPathCalculation())
        return;
    if (_isUsingCustomPath) {
        if (_paused)
            return;
        _timer += dt;
    }
    _starAI->Step(dt);

    const bool writesPosition = _quimbleManager->isUpdatePositionFrame() || _quimble->isSpeedy();
    _starAI->setUpdatePosition(writesPosition);
    if (!writesPosition)
        return _quimble->RefreshCachedPosition();

    UpdateOccupiedNode();
    if (_isUsingCustomPath)
        UpdateTimedMove();
    else
        UpdatePathMove();
}

// Fires the exit before the entry, and nothing while the node stays the same. Off the grid the
// last node is kept, so its exit fires once another node is reached.
void QuimbleMovementHelper::UpdateOccupiedNode() {
    const GridNode node = PathingUtility::WorldPosToGraphNode(_quimble->transform().position());
    if (!node || node == _lastOccupiedGraphNode)
        return;
    if (_lastOccupiedGraphNode)
        onNodeExited.Fire(_lastOccupiedGraphNode);
    _lastOccupiedGraphNode = node;
    onNodeEntered.Fire(node);
}

void QuimbleMovementHelper::UpdateTimedMove() {
    // With a duration of 2 seconds and the timer at 0.5, progress is 0.25, a quarter of the way.
    const float progress = _customPathDuration > 0 ? _timer / _customPathDuration : 1;
    _quimble->transform().setPosition(Vector3::Lerp(_startPos, _destination, progress));
    onPositionUpdated.Fire();
    if (progress >= 1) {
        _timer -= _customPathDuration;
        OnPathComplete(Result::Success);
    }
}

void QuimbleMovementHelper::UpdatePathMove() {
    // A standstill keeps the last direction instead of replacing it with zero.
    if (const Vector3 direction = _starAI->velocity().normalized(); direction != Vector3::zero)
        _lastDir = direction;
    onPositionUpdated.Fire();

    // Tested before the end of the path, since a failed search that leaves no path would otherwise
    // count as an arrival.
    if (IsDestinationUnreachable())
        OnPathComplete(Result::Failed);
    else if (_starAI->reachedEndOfPath() || !_starAI->hasPath())
        OnPathComplete(IsPartialPath() ? Result::Partial : Result::Success);
}

bool QuimbleMovementHelper::IsWaitingForPathCalculation() const {
    return !_isUsingCustomPath && pathPending();
}

bool QuimbleMovementHelper::IsDestinationUnreachable() const {
    return !_isUsingCustomPath && _seeker->lastPathState() == PathState::Error;
}

bool QuimbleMovementHelper::IsPartialPath() const {
    if (_isUsingCustomPath)
        return false;
    return _seeker->lastPathState() == PathState::Partial ||
           Vector3::Distance(_quimble->transform().position(), _destination) > kArrivalDistance;
}

} // namespace Tarn
