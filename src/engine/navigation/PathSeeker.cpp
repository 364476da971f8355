/*
 * Keeps one path at a time for its object and turns the finished nodes into points. `StartPath`
 * swaps the old path for a new one and claims it, which keeps it out of the pool until
 * `ClearPath`. `BuildRoute` puts the asked start and the chosen end around the inner nodes and
 * lets the smoother cut the corners.
 */
#include "engine/navigation/PathSeeker.h"

#include "engine/navigation/PathFinder.h"

namespace Engine {
namespace {

int MaskOf(const std::vector<int>& tags) {
    std::uint32_t bits = 0;
    // Tags 0 and 2 give 1 | 4 = 5. The modulo wraps tags that are out of range.
    for (const int tag : tags)
        bits |= 1U << (static_cast<std::uint32_t>(tag) % GridCells::kTagCount);
    return tags.empty() ? kEveryTag : static_cast<int>(bits);
}

/// Replaces each inner point by two, a quarter of the way towards either neighbour.
std::vector<Vector3> CutCorners(const std::vector<Vector3>& route) {
    // The ends stay: (0,0), (4,0), (4,4) becomes (0,0), (3,0), (4,1), (4,4). It needs at least one
    // point.
    std::vector<Vector3> cut{route.front()};
    cut.reserve(route.size() * 2);
    for (std::size_t i = 1; i + 1 < route.size(); ++i) {
        cut.push_back(Vector3::Lerp(route[i], route[i - 1], 0.25F));
        cut.push_back(Vector3::Lerp(route[i], route[i + 1], 0.25F));
    }
    cut.push_back(route.back());
    return cut;
}

} // namespace

DESCRIBE_ENUM(PathSeeker::Exactness, SnapToNode, ClosestOnNode);

DESCRIBE(PathSeeker) {
    type.PublicField("traversableTags", &PathSeeker::traversableTags)
        .PublicField("exactEndPoint", &PathSeeker::exactEndPoint);
}

void PathSeeker::StartPath(PointPath& path) {
    path.tagMask &= MaskOf(traversableTags);
    // Throws for a path that was started before, and so comes before `ClearPath`: the last path is
    // then still in place.
    PathFinder::StartPath(path);
    ClearPath();
    path.Claim(*this);
    _path = path;
}

void PathSeeker::ClearPath() {
    if (PointPath* path = std::exchange(_path, nullptr).Get()) {
        // Cancel first, as the release may retire the path.
        path->Cancel();
        path->Release(*this);
    }
}

void PathSeeker::BuildRoute(std::vector<Vector3>& route) const {
    route.clear();
    if (!_path || _path->nodes().empty() || !_path->nodes().front())
        return;
    const std::vector<GridNode>& nodes = _path->nodes();

    // From anywhere on the first cell the way to the second is clear, so there is no need to go to its centre.
    const bool startsOnFirst = nodes.front().graph().GetNearest(_path->startPoint()) == nodes.front();
    route.push_back(_path->startPoint());
    // The last node is left to the end point below. Nodes A, B, C give start, B, end, with A's
    // centre after the start only if the start lies off A's cell.
    for (std::size_t i = startsOnFirst ? 1 : 0; i + 1 < nodes.size(); ++i)
        route.push_back(nodes[i].position());
    const GridNode& last = nodes.back();
    route.push_back(exactEndPoint == Exactness::SnapToNode ? last.position() : last.ClosestPoint(_path->endPoint()));

    if (const auto* smoother = GetComponent<PathSmoother>(); smoother && smoother->enabled())
        smoother->Smooth(route);
}

DESCRIBE(PathSmoother) {
    type.PublicField("iterations", &PathSmoother::iterations);
}

void PathSmoother::Smooth(std::vector<Vector3>& route) const {
    constexpr int kMostIterations = 5;
    // Two points have no corner to cut. Three grow to 4, 6, 10, 18 and at most 34.
    for (int i = 0; i < std::min(iterations, kMostIterations) && route.size() > 2; ++i)
        route = CutCorners(route);
}

} // namespace Engine
