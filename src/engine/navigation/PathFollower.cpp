/*
 * Walks an object along a route, one `Step` at a time. `SetPath` starts a search through the
 * seeker, and the first step that no longer finds it pending fetches the route; from then on steps
 * move `_position` towards `_route[_next]`. The transform is written separately, so `_position`
 * can run ahead of it while `_updatePosition` is off.
 */
#include "engine/navigation/PathFollower.h"

#include "engine/scene/Transform.h"

namespace Engine {

DESCRIBE(PathFollower) {
    type.Attribute(RequiresComponent{&TypeOf<PathSeeker>()}).PublicField("maxSpeed", &PathFollower::maxSpeed);
}

void PathFollower::setUpdatePosition(bool updatePosition) {
    _updatePosition = updatePosition;
    WritePosition();
}

void PathFollower::SetPath(PointPath* path) {
    _route.clear();
    _velocity = Vector3::zero;
    _isTransformBehind = false;
    _awaitsRoute = path != nullptr;
    if (path) {
        _position = transform().position();
        _destination = path->endPoint();
        seeker().StartPath(*path);
    } else if (auto* seeker = GetComponent<PathSeeker>()) {
        seeker->ClearPath();
    }
}

void PathFollower::setDestination(Vector3 destination) {
    _destination = destination;
    if (std::isfinite(destination.sqrMagnitude()))
        SetPath(&PointPath::Construct(transform().position(), destination));
}

void PathFollower::Teleport(Vector3 position, bool clearPath) {
    if (clearPath)
        SetPath(nullptr);
    // Comes after `SetPath`. With the path kept, the next step heads from here to the same route
    // point as before.
    _position = position;
    _isTransformBehind = false;
    transform().setPosition(position);
}

void PathFollower::Step(float seconds) {
    _velocity = Vector3::zero;
    // A failed or missing path is not pending either; `BuildRoute` then leaves the route empty and
    // the follower stays put.
    if (_awaitsRoute && !pathPending()) {
        _awaitsRoute = false;
        seeker().BuildRoute(_route);
        // The first point is the path's start, so walking begins towards the second.
        _next = 1;
    }
    if (!canMove || isStopped || !(seconds > 0) || _route.empty() || reachedEndOfPath())
        return;

    const Vector3 before = _position;
    Advance(std::max(maxSpeed, 0.0F) * seconds);
    _velocity = (_position - before) / seconds;
    _isTransformBehind = true;
    WritePosition();
}

bool PathFollower::pathPending() const {
    return _awaitsRoute && seeker().path() && !seeker().path()->isDone();
}

bool PathFollower::hasPath() const {
    return _awaitsRoute ? seeker().path() && !seeker().path()->nodes().empty() : !_route.empty();
}

PathSeeker& PathFollower::seeker() const {
    return *Ref(GetComponent<PathSeeker>());
}

void PathFollower::Advance(float distance) {
    // With 5 to go and points 2 and then 4 further on, it takes the first, has 3 left and goes 3/4
    // of the way to the second.
    for (; _next < _route.size(); ++_next) {
        const float left = Vector3::Distance(_position, _route[_next]);
        if (left > distance) {
            _position = Vector3::Lerp(_position, _route[_next], distance / left);
            return;
        }
        distance -= left;
        _position = _route[_next];
    }
}

void PathFollower::WritePosition() {
    // The flag is cleared only when the write happens, so it lasts until `setUpdatePosition`
    // switches writing on.
    if (_updatePosition && std::exchange(_isTransformBehind, false))
        transform().setPosition(_position);
}

} // namespace Engine
