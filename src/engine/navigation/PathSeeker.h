#pragma once

#include "engine/navigation/Path.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Asks for the paths of one object, one at a time, and turns the result into points to walk through.
class PathSeeker final : public Component {
    REFLECTED(PathSeeker, Component);

public:
    /// Where a route ends: at its last node's centre, or at that node's nearest point to where it was asked to end.
    enum class Exactness { SnapToNode, ClosestOnNode };

    /// The tags that its paths may cross; every tag when it is empty.
    std::vector<int> traversableTags;
    Exactness exactEndPoint = Exactness::SnapToNode;

    /// Narrows the path to its tags and starts it, in place of the last one.
    void StartPath(PointPath& path);
    /// Cancels and forgets its path.
    void ClearPath();

    /// The latest, done or not; null when there is none.
    const PointPath* path() const { return _path.Get(); }
    /// `Pending` also when there is none.
    PathState lastPathState() const { return _path ? _path->state() : PathState::Pending; }

    /// From the path's start point to its end, through the object's enabled `PathSmoother` if it has one. Empty unless
    /// the path has ended well.
    void BuildRoute(std::vector<Vector3>& route) const;

private:
    void OnDestroy() { ClearPath(); }

    Ref<PointPath> _path;
};

/// Rounds the corners of the routes of its object's seeker. They stay on the cells that they crossed.
class PathSmoother final : public Component {
    REFLECTED(PathSmoother, Component);

public:
    /// Each doubles the number of points. At most 5 count.
    int iterations = 2;

    void Smooth(std::vector<Vector3>& route) const;
};

} // namespace Engine
