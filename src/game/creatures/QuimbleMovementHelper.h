#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/navigation/GridNode.h"
#include "game/Prelude.h"

namespace Engine {
class PathFollower;
class PathSeeker;
class PathSmoother;
} // namespace Engine

namespace Tarn {

class Quimble;
class QuimbleManager;
class WorldManager;

enum class QuimbleMovementPathResult {
    Success = 0,
    /// Cancelled, or replaced by another move.
    Interupted = 1,
    /// It has come as near as it can.
    Partial = 2,
    Failed = 3,
};

/// Moves one creature, along a path or in a straight line, and keeps its claim on the grid. Each move reports exactly
/// once, and a new one first interrupts the one that is running.
class QuimbleMovementHelper final : public Object {
    REFLECTED(QuimbleMovementHelper, Object);

public:
    using Callback = Action<QuimbleMovementPathResult>;

    Event<> onPositionUpdated;
    Event<const GridNode&> onNodeEntered;
    Event<const GridNode&> onNodeExited;

    explicit QuimbleMovementHelper(Quimble& quimble);
    void Teardown() { _quimble = nullptr; }

    bool hasDestination() const { return _hasDestination; }
    Vector3 destination() const { return _destination; }
    /// Zero unless it is under way.
    Vector3 direction() const { return _hasDestination && !_paused ? _lastDir : Vector3::zero; }
    /// Whether its path is still being searched for.
    bool pathPending() const;

    bool paused() const { return _paused; }
    void setPaused(bool paused) { _paused = paused; }
    void Pause(bool doPause);
    /// Units per second.
    void SetSpeed(float speed);
    void EnableSmoothing(bool enable);

    /// To the centre of the destination's node, or of the nearest that it can reach.
    void StartPath(Vector3 destination, Callback onPathComplete = {});
    /// These two fail when there is no way. The second ends at the very point.
    void StartPathNoPartial(Vector3 destination, Callback onPathComplete = {});
    void StartPathNoGridSnapping(Vector3 destination, Callback onPathComplete = {});
    /// `StartPath`, lasting until the move has ended.
    Routine IEStartPath(Vector3 destination);
    /// Straight there at its speed, whatever is in the way. Both answer the seconds that it takes.
    float Lerp(Vector3 destination, bool updateBlockingNodes, Callback onPathComplete = {});
    float JumpLerp(Vector3 destination, Callback onPathComplete = {});
    void CancelPath();
    void Teleport(Vector3 pos, bool updateBlockingNodes);

    void Update(float dt);

private:
    void StartPathInternal(Vector3 destination, bool snapToGrid, bool allowPartialPath, Callback onPathComplete);
    void OnPathUpdatedInternal(Vector3 dest, bool updateBlockingNodes, Callback onPathComplete);
    void OnPathComplete(QuimbleMovementPathResult result);

    void UpdateOccupiedNode();
    void UpdateTimedMove();
    void UpdatePathMove();
    bool IsWaitingForPathCalculation() const;
    bool IsDestinationUnreachable() const;
    bool IsPartialPath() const;

    Ref<Quimble> _quimble;
    Ref<PathFollower> _starAI;
    Ref<PathSeeker> _seeker;
    Ref<PathSmoother> _modifier;
    Ref<QuimbleManager> _quimbleManager;
    Ref<WorldManager> _worldManager;

    bool _paused = false;
    bool _hasDestination = false;
    /// Whether the move is a straight, timed one.
    bool _isUsingCustomPath = false;
    /// Whether the move gives up the creature's node, and claims the one where it ends.
    bool _updateBlockingNodes = false;
    bool _snapToGrid = false;
    Vector3 _destination;
    Vector3 _startPos;
    Vector3 _lastDir;
    float _timer = 0;
    float _customPathDuration = 0;
    Callback _onPathCompleteCallback;
    GridNode _lastOccupiedGraphNode;
};

} // namespace Tarn
