#pragma once

#include "engine/navigation/PathSeeker.h"

namespace Engine {

/// Moves its object along the route of its seeker at a steady speed, but only when it is stepped.
class PathFollower final : public Component {
    REFLECTED(PathFollower, Component);

public:
    /// The destination of one that is going nowhere.
    static constexpr Vector3 kNoDestination{Math::Infinity, Math::Infinity, Math::Infinity};

    /// Units per second.
    float maxSpeed = 3;
    /// Steps do nothing while it is stopped or may not move. It keeps its path.
    bool isStopped = false;
    bool canMove = true;

    /// While this is off it moves on by itself and the transform stays; switching it on has the transform catch up.
    bool updatePosition() const { return _updatePosition; }
    void setUpdatePosition(bool updatePosition);

    /// Drops its route and has the seeker start `path`, which must be unstarted. Null leaves it without a path.
    void SetPath(PointPath* path);
    /// The end point of its last path, unless it was set since.
    Vector3 destination() const { return _destination; }
    /// A finite one starts a path there; `kNoDestination` leaves its path as it is.
    void setDestination(Vector3 destination);

    /// Puts it and its transform there.
    void Teleport(Vector3 position, bool clearPath = true);
    void Step(float seconds);

    /// Over the last step.
    Vector3 velocity() const { return _velocity; }
    bool pathPending() const;
    /// Whether its search has ended well, however far it has walked since.
    bool hasPath() const;
    bool reachedEndOfPath() const { return !_route.empty() && _next == _route.size(); }

private:
    void OnDisable() { SetPath(nullptr); }

    PathSeeker& seeker() const;
    void Advance(float distance);
    void WritePosition();

    bool _updatePosition = true;
    Vector3 _destination = kNoDestination;
    Vector3 _position;
    Vector3 _velocity;
    bool _isTransformBehind = false;
    /// From `SetPath` until a step takes the result.
    bool _awaitsRoute = false;
    std::vector<Vector3> _route;
    std::size_t _next = 0;
};

} // namespace Engine
