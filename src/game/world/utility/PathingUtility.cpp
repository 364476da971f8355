/*
 * Answers game questions about the grid: which nodes suit a purpose, where footprints fit, what
 * lies near a point and what can be reached. Lookups fetch the active graph on each call and hand
 * back an empty node when there is none, so callers test the node before using it. The tag masks
 * near the top decide what counts as suitable. Nearby nodes come from the graph or from Walk,
 * while path searches go through StartForQuimble, which sets the mask before the search is queued.
 */
#include "game/world/utility/PathingUtility.h"

#include "engine/math/Random.h"
#include "engine/navigation/GridGraph.h"
#include "engine/navigation/PathFinder.h"

namespace Tarn {

DESCRIBE(BFSPath) {}

BFSPath& BFSPath::Construct(Vector3 start, int maxGScore, Callback callback) {
    return FloodPath::Construct<BFSPath>(start, maxGScore, std::move(callback));
}

void BFSPath::OnVisitNode(const GridNode& node, std::uint32_t cost) {
    // Integer division drops the remainder, so a cost of 2400 is recorded as 2 steps.
    gScoreLookup[node] = static_cast<int>(cost) / PathingUtility::GSCORE_DISTANCE_MULTIPLIER;
}

void BFSPath::OnEnterPool() {
    // A pooled path is used again, and without this the next search would still hold the nodes of
    // the last one.
    gScoreLookup.clear();
    FloodPath::OnEnterPool();
}

namespace PathingUtility {

namespace {

constexpr int kOccupyStrict = CreateTagMaskQuimbleOccupyStrict();
constexpr int kPathingLoose = CreateTagMaskQuimblePathingLoose();
constexpr int kReproduce = AddTag(kOccupyStrict, TAG_PASSABLE_ITEM);
// Unlike kOccupyStrict, this takes nodes tagged with a creature and refuses bridges: bits 0, 2 and
// 5 make 37, against 49 for bits 0, 4 and 5.
constexpr int kItemStrict = CreateTagMask({TAG_GROUND, TAG_PATH, TAG_QUIMBLE});
constexpr int kItemLoose = AddTag(kItemStrict, TAG_PASSABLE_ITEM);

constexpr float kHalfCell = GRID_SIZE / 2.0F;
constexpr float kFarthestStrictItemNode = 5;
constexpr int kCandidatesPerPosition = 8;
constexpr int kCircumferenceSamples = 40;

GridNode NearestInMask(Vector3 worldPoint, int tagMask) {
    GridGraph* graph = PathFinder::activeGraph();
    return graph ? graph->GetNearestWalkable(worldPoint, tagMask) : GridNode();
}

/// The tile-map cell of the graph's first node.
Vector2Int TileMapOrigin(const GridGraph& graph) {
    // Truncation goes towards zero, so a centre of -0.5 counts as 0, not -1. A centre of 0.5 with
    // a width of 21 gives 0 - 10 = -10.
    return {Math::TruncateToInt(graph.center().x) - graph.width() / 2,
            Math::TruncateToInt(graph.center().z) - graph.depth() / 2};
}

/// `center`, moved as little as keeps `extent` on either side of it between the limits.
float KeepInside(float center, float extent, float min, float max) {
    // With limits 0 and 10 and an extent of 2, a centre of 9 becomes 8 and a centre of 1 becomes
    // 2. Both sides can hold only if twice the extent fits between the limits.
    return center + extent > max ? max - extent : std::max(center, min + extent);
}

template <class Draw>
std::vector<Vector3> Spread(int positionCount, float separation, Draw draw) {
    std::vector<Vector3> positions;
    const auto isCrowded = [&](Vector3 candidate) {
        return std::ranges::any_of(positions,
                                   [&](Vector3 taken) { return Vector3::Distance(taken, candidate) < separation; });
    };
    while (std::ssize(positions) < positionCount) {
        Vector3 candidate = draw();
        // The eighth candidate is taken even when crowded, so the loop ends however small the area
        // is, and the separation is a preference rather than a guarantee.
        for (int drawn = 1; drawn < kCandidatesPerPosition && isCrowded(candidate); ++drawn)
            candidate = draw();
        positions.push_back(candidate);
    }
    return positions;
}

/// A breadth-first walk over the walkable nodes within `depth` steps. `visit(node, steps)` hears of each once, and
/// answers whether the walk may end after the other neighbours of the node that led there.
template <class Visit>
void Walk(const GridNode& seed, int depth, Visit visit) {
    if (!seed || !seed.walkable() || visit(seed, 0))
        return;
    GridNodeMap<int> reached;
    reached[seed] = 0;
    bool isOver = false;
    // `reached` is both the visited set and the queue: the index follows the order of insertion
    // while new nodes join at the end. An index also stays valid when the map grows.
    for (std::ptrdiff_t next = 0; next < std::ssize(reached) && !isOver; ++next) {
        // The entry is copied, because the insertions below may move what the map stores.
        const auto [node, steps] = reached.begin()[next];
        // Steps never fall along the queue, so once one entry is at the limit, the rest are too.
        if (steps >= depth)
            return;
        for (const GridNode& neighbour : node.connections()) {
            if (reached.Find(neighbour))
                continue;
            reached[neighbour] = steps + 1;
            // `|=` still calls `visit` when `isOver` is already true, where `||` would skip it.
            // GetNearest's choice among neighbours depends on this.
            isOver |= visit(neighbour, steps + 1);
        }
    }
}

template <std::derived_from<Path> T>
T& StartForQuimble(T& path) {
    // The mask has to be in place before StartPath, since the search may run on a worker from then
    // on.
    path.tagMask = kPathingLoose;
    PathFinder::StartPath(path);
    return path;
}

} // namespace

bool CanQuimbleIdleOnNode(const GridNode& node) {
    return node && IsInMask(node.tag(), kOccupyStrict);
}

bool CanQuimbleReproduceOnNode(const GridNode& node) {
    return node && IsInMask(node.tag(), kReproduce);
}

Vector2Int BoundsToGridSize(const Bounds& bounds) {
    // Rounding absorbs small errors in the bounds, so 1.98 counts as 2 cells. The result's y is
    // the size along z.
    return Vector2Int::RoundToInt(bounds.size().xz());
}

Vector3 GetGridAlignedOffset(Vector3 offset, const Bounds& bounds) {
    // An odd number of cells has its middle on a cell centre, an even number on an edge half a
    // cell away. A footprint of 3 by 2 with no offset gives (0, 0, 0.5).
    const auto shift = [](int cells) { return cells % 2 == 0 ? kHalfCell : 0; };
    const Vector2Int size = BoundsToGridSize(bounds);
    return Vector3(shift(size.x), 0, shift(size.y)) - offset;
}

Vector3 SnapToGrid(Vector3 pos) {
    const auto snap = [](float value, float fromEdge) {
        const float halves = Math::Round(2 * value);
        return (std::fmod(halves, 2.0F) == 0 ? halves + fromEdge : halves) / 2;
    };
    return {snap(pos.x, 1), pos.y, snap(pos.z, -1)};
}

Vector3 SnapToGrid(Vector3 offset, const Bounds& bounds, Vector3 worldPos) {
    GridGraph* graph = PathFinder::activeGraph();
    if (!graph)
        return worldPos;

    const Vector3 aligned = GetGridAlignedOffset(offset, bounds);
    const Bounds& grid = graph->bounds();
    Vector3 inside = worldPos;
    for (const int axis : {0, 2}) {
        const float center = worldPos[axis] + aligned[axis];
        inside[axis] += KeepInside(center, bounds.extents[axis], grid.min()[axis], grid.max()[axis]) - center;
    }
    const Vector3 node = graph->GetNearest(inside).position();
    // Only x and z come from the node; the caller's height is kept.
    return Vector3(node.x, worldPos.y, node.z) + aligned;
}

bool IsInsideBounds(Vector3 worldPoint) {
    const GridGraph* graph = PathFinder::activeGraph();
    return graph && graph->IsInsideBounds(worldPoint);
}

bool IsInsideBounds(const Bounds& bounds) {
    // The grid is a rectangle along the axes, so two corners stand for all four.
    return IsInsideBounds(bounds.min()) && IsInsideBounds(bounds.max());
}

BoundsInt GetBoundsInt(int graphIndex) {
    const GridGraph* graph = PathFinder::activeGraph();
    if (!graph || graphIndex != 0)
        return {};
    return {Vector3Int::RoundToInt(graph->center()), Vector3Int::RoundToInt(graph->bounds().size())};
}

GridNode GetGridNodeByCoordinates(int x, int z) {
    GridGraph* graph = PathFinder::activeGraph();
    return graph ? graph->GetNode(x, z) : GridNode();
}

GridNode GetGridNodeByTileMapIndex(int x, int z) {
    GridGraph* graph = PathFinder::activeGraph();
    if (!graph)
        return {};
    // The reverse of MapGridToTilemap: with an origin of -10, tile index -7 is grid coordinate 3.
    const Vector2Int coordinates = Vector2Int(x, z) - TileMapOrigin(*graph);
    return graph->GetNode(coordinates.x, coordinates.y);
}

Vector3Int MapGridToTilemap(Vector3Int gridPosition, int graphIndex) {
    const GridGraph* graph = PathFinder::activeGraph();
    // Without a graph, or for another index, the origin is zero and the coordinates pass through
    // unchanged.
    const Vector2Int origin = graph && graphIndex == 0 ? TileMapOrigin(*graph) : Vector2Int::zero;
    return {gridPosition.x + origin.x, gridPosition.y + origin.y, 0};
}

bool InitPathingForEditorMode() {
    PathFinder* pathFinder = PathFinder::active() ? PathFinder::active() : FindInScenes<PathFinder>();
    if (pathFinder && !pathFinder->graph())
        pathFinder->Scan();
    return pathFinder != nullptr;
}

GridNode WorldPosToNearestGraphNode(Vector3 worldPoint) {
    GridGraph* graph = PathFinder::activeGraph();
    return graph ? graph->GetNearest(worldPoint) : GridNode();
}

GridNode WorldPosToGraphNode(Vector3 worldPoint) {
    // The bounds are tested first because the nearest-node lookup would answer with an edge node
    // for a point outside.
    return IsInsideBounds(worldPoint) ? WorldPosToNearestGraphNode(worldPoint) : GridNode();
}

GridNode GetNearestQuimbleWalkableNode(Vector3 worldPoint) {
    return NearestInMask(worldPoint, kOccupyStrict);
}

GridNode GetNearestQuimbleWalkableUnoccupiedNode(Vector3 worldPoint) {
    return GetNearestQuimbleWalkableNode(worldPoint);
}

GridNode GetNearestValidWorldInteractableNodeStrict(Vector3 worldPoint) {
    return NearestInMask(worldPoint, kItemStrict);
}

GridNode GetNearestValidWorldInteractableNodeLoose(Vector3 worldPoint) {
    return NearestInMask(worldPoint, kItemLoose);
}

GridNode GetNearestValidWorldInteractableNodeFuzzy(Vector3 worldPoint) {
    const GridNode strict = GetNearestValidWorldInteractableNodeStrict(worldPoint);
    // The distance is measured in three dimensions, so a difference in height uses up part of the
    // five units.
    if (strict && Vector3::Distance(strict.position(), worldPoint) <= kFarthestStrictItemNode)
        return strict;
    return GetNearestValidWorldInteractableNodeLoose(worldPoint);
}

Vector3 GetRandomPointInRange(Vector3 worldPoint, int length) {
    const Vector2 offset = Random::InsideUnitCircle() * static_cast<float>(length);
    // The suitable node is looked for after the point is drawn, so it may lie farther away than
    // `length`.
    const GridNode node = GetNearestQuimbleWalkableNode(worldPoint + Vector3(offset.x, 0, offset.y));
    return node ? node.position() : worldPoint;
}

std::vector<Vector3> GetRandomPositionsInBounds(int positionCount, const Bounds& bounds, float seperationDistance) {
    return Spread(positionCount, seperationDistance, [&] {
        const Vector2 point = bounds.center.xz() + Random::InsideUnitCircle() * bounds.extents.x;
        return Vector3(point.x, 0, point.y);
    });
}

std::vector<Vector3> GetRandomPositionsInSquare(int positionCount, const Bounds& bounds, float seperationDistance) {
    return Spread(positionCount, seperationDistance, [&] {
        const float x = bounds.center.x + Random::Range(-1.0F, 1.0F) * bounds.extents.x;
        const float z = bounds.center.z + Random::Range(-1.0F, 1.0F) * bounds.extents.z;
        return Vector3(x, 0, z);
    });
}

std::vector<GridNode> GetNodesInRange(Vector3 center, int range, int tagMask) {
    const GridNode start = WorldPosToGraphNode(center);
    if (!start)
        return {};
    return range <= 0 ? std::vector{start} : start.graph().GetNodesWithinSteps(start, range, tagMask);
}

std::vector<GridNode> GetNodesInRange(const Bounds& bounds) {
    GridGraph* graph = PathFinder::activeGraph();
    return graph ? graph->GetNodesInRegion(bounds) : std::vector<GridNode>();
}

std::vector<GridNode> GetWalkableNodesInRange(Vector3 center, int range) {
    // Using kOccupyStrict as the mask here would stop the spread at unsuitable nodes and lose the
    // good ones behind them.
    std::vector<GridNode> nodes = GetNodesInRange(center, range, kEveryTag);
    std::erase_if(nodes, std::not_fn(CanQuimbleIdleOnNode));
    return nodes;
}

std::vector<GridNode> GetNodesAtExactTileDistance(Vector3 pos, int depth) {
    std::vector<GridNode> nodes;
    // Steps follow node connections, so they count the way round obstacles, not the straight
    // distance. A depth of 0 gives the start node alone, if it is walkable.
    Walk(WorldPosToGraphNode(pos), depth, [&](const GridNode& node, int steps) {
        if (steps == depth)
            nodes.push_back(node);
        return false;
    });
    return nodes;
}

GridNode GetNearest(const GridNode& seed, int depth, const std::function<bool(const GridNode&)>& filter) {
    GridNode nearest;
    // Walk reports nodes in order of rising steps, beginning with the seed itself, so stopping on
    // a pass yields the fewest steps.
    Walk(seed, depth, [&](const GridNode& node, int) {
        const bool passes = filter(node);
        if (passes)
            nearest = node;
        return passes;
    });
    return nearest;
}

std::vector<GridNode> GetNodesOnCircumference(Vector3 pos, float radius) {
    std::vector<GridNode> nodes;
    // Forty samples stand 9 degrees apart. On a small circle several land in one cell, and the
    // search through `nodes` keeps that cell from being listed twice.
    for (int i = 0; i < kCircumferenceSamples; ++i) {
        const float angle = static_cast<float>(i) * 2 * Math::Pi / kCircumferenceSamples;
        const GridNode node =
            WorldPosToGraphNode({pos.x + Math::Cos(angle) * radius, 0, pos.z + Math::Sin(angle) * radius});
        if (node && std::ranges::find(nodes, node) == nodes.end())
            nodes.push_back(node);
    }
    return nodes;
}

std::vector<Vector3> GetOrthogonallyAdjacentPositions(const Bounds& bounds) {
    // Half a cell inwards from the bounds lies the centre of a corner cell: bounds from 2 to 4
    // give 2.5 and 3.5. A point on the edge itself could resolve to the neighbouring cell.
    const GridNode lowest = WorldPosToGraphNode(bounds.min() + Vector3::one * kHalfCell);
    const GridNode highest = WorldPosToGraphNode(bounds.max() - Vector3::one * kHalfCell);
    if (!lowest || !highest)
        return {};

    const Vector3 low = lowest.position();
    const Vector3 high = highest.position();
    const Vector2Int size = BoundsToGridSize(bounds);
    std::vector<Vector3> positions;
    // This loop covers the two sides along z and the next the two along x, so a footprint of 2 by
    // 1 gives 2 + 4 = 6 positions. They are not checked against the grid and may lie outside it.
    for (int i = 0; i < size.y; ++i) {
        positions.emplace_back(low.x - 1, 0, low.z + static_cast<float>(i));
        positions.emplace_back(high.x + 1, 0, low.z + static_cast<float>(i));
    }
    for (int i = 0; i < size.x; ++i) {
        positions.emplace_back(low.x + static_cast<float>(i), 0, low.z - 1);
        positions.emplace_back(low.x + static_cast<float>(i), 0, high.z + 1);
    }
    return positions;
}

BFSPath& GetReachableNodesAsync(Vector3 pos, int distance, Path::Callback onComplete, const Object* claimedBy) {
    // A distance of 5 gives (5 + 1) * 1000 = 6000. Saturating keeps a huge distance from wrapping
    // round to a negative limit.
    const int maxCost = Math::SaturatingMultiply(Math::SaturatingAdd(distance, 1), GSCORE_DISTANCE_MULTIPLIER);
    BFSPath& path = BFSPath::Construct(pos, maxCost, std::move(onComplete));
    // The claim comes before the start, so the path is already held by the time the search can
    // finish.
    if (claimedBy)
        path.Claim(*claimedBy);
    return StartForQuimble(path);
}

int GetNumResultsMinDistanceAway(const BFSPath& path, int minDistance) {
    // Counted with IS_TRAPPED_DISTANCE_HURISTIC as the minimum, a result of 0 means the creature
    // is trapped.
    return static_cast<int>(
        std::ranges::count_if(path.gScoreLookup, [=](const auto& entry) { return entry.second >= minDistance; }));
}

bool IsPathReachable(Vector3 start, Vector3 end) {
    PointPath& path = StartForQuimble(PointPath::Construct(start, end));
    // This holds up the calling thread; the state read next is not final until the search is done.
    path.BlockUntilCalculated();
    return path.state() == PathState::Complete;
}

void IsPathReachableAsync(Vector3 start, Vector3 end, Action<bool> callback) {
    // The lambda keeps its own copy of the callback, since this function can return before the
    // search ends.
    StartForQuimble(
        PointPath::Construct(start, end, [callback](Path& path) { callback(path.state() == PathState::Complete); }));
}

MultiTargetPath* IsAnyPathReachableAsync(Vector3 start, std::span<const GridNode> ends, Action<Path*> callback) {
    std::vector<Vector3> targets;
    for (const GridNode& end : ends) {
        // Ends the search could not enter are dropped, so positions in `targets` need not match
        // those in `ends`.
        if (end && IsInMask(end.tag(), kPathingLoose))
            targets.push_back(end.position());
    }
    if (targets.empty()) {
        // The callback runs inside this call, before the caller has the return value, so it must
        // not rely on a stored path.
        callback(nullptr);
        return nullptr;
    }
    return &StartForQuimble(
        MultiTargetPath::Construct(start, std::move(targets), [callback](Path& path) { callback(&path); }));
}

} // namespace PathingUtility

} // namespace Tarn
