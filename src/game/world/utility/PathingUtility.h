#pragma once

#include "engine/math/Geometry.h"
#include "engine/navigation/GridNode.h"
#include "engine/navigation/GridNodeMap.h"
#include "engine/navigation/Path.h"
#include "game/Prelude.h"
#include "game/world/utility/GridTags.h"

#include <functional>
#include <span>
#include <vector>

namespace Tarn {

/// A flood that records how far away each node is.
class BFSPath final : public FloodPath {
    REFLECTED(BFSPath, FloodPath);

public:
    static BFSPath& Construct(Vector3 start, int maxGScore, Callback callback);

    /// In steps. The worker's until the search has called back.
    GridNodeMap<int> gScoreLookup;

private:
    void OnVisitNode(const GridNode& node, std::uint32_t cost) override;
    void OnEnterPool() override;
};

/// How game code talks to the island's grid. Without a grid there are no nodes: answers are none or empty.
namespace PathingUtility {

/// A creature that can reach no cell this many steps away is trapped.
inline constexpr int IS_TRAPPED_DISTANCE_HURISTIC = 5;
/// The cost of one straight step.
inline constexpr int GSCORE_DISTANCE_MULTIPLIER = 1000;
/// The width of a cell, in units.
inline constexpr int GRID_SIZE = 1;

bool CanQuimbleIdleOnNode(const GridNode& node);
bool CanQuimbleReproduceOnNode(const GridNode& node);

/// How many cells a footprint covers along x and z.
Vector2Int BoundsToGridSize(const Bounds& bounds);
/// From a cell's centre to where an item stands whose footprint, `offset` away from it, fills whole cells.
Vector3 GetGridAlignedOffset(Vector3 offset, const Bounds& bounds);
/// The centre of the point's cell. On an edge x goes up and z down.
Vector3 SnapToGrid(Vector3 pos);
/// The nearest place at which an item's footprint fills whole cells inside the grid.
Vector3 SnapToGrid(Vector3 offset, const Bounds& bounds, Vector3 worldPos);
bool IsInsideBounds(Vector3 worldPoint);
bool IsInsideBounds(const Bounds& bounds);
/// The size of a graph in cells, with its centre as the position. Only graph 0 exists; any other is all zero.
BoundsInt GetBoundsInt(int graphIndex);

GridNode GetGridNodeByCoordinates(int x, int z);
GridNode GetGridNodeByTileMapIndex(int x, int z);
/// The tile-map cell of a node's coordinates, which are `gridPosition`'s x and y.
Vector3Int MapGridToTilemap(Vector3Int gridPosition, int graphIndex = 0);
/// Gives the scenes' path finder a graph unless it has one. False when there is no path finder.
bool InitPathingForEditorMode();

/// The node under the point, or the nearest at the edge.
GridNode WorldPosToNearestGraphNode(Vector3 worldPoint);
/// None outside the grid.
GridNode WorldPosToGraphNode(Vector3 worldPoint);
/// The nearest on which a creature may stand. That rules out a node that another has taken, so the two are the same.
GridNode GetNearestQuimbleWalkableNode(Vector3 worldPoint);
GridNode GetNearestQuimbleWalkableUnoccupiedNode(Vector3 worldPoint);
/// The nearest on which an item may lie: alone, or also beside a passable one.
GridNode GetNearestValidWorldInteractableNodeStrict(Vector3 worldPoint);
GridNode GetNearestValidWorldInteractableNodeLoose(Vector3 worldPoint);
/// The strict one within five units, or else the loose one.
GridNode GetNearestValidWorldInteractableNodeFuzzy(Vector3 worldPoint);

/// Where a creature may stand, near a random point of that disc. `worldPoint` when there is no such place.
Vector3 GetRandomPointInRange(Vector3 worldPoint, int length);
/// Points on the ground that try to keep their distance: in the disc of radius `bounds.extents.x`, or in the rectangle.
std::vector<Vector3> GetRandomPositionsInBounds(int positionCount, const Bounds& bounds, float seperationDistance);
std::vector<Vector3> GetRandomPositionsInSquare(int positionCount, const Bounds& bounds, float seperationDistance);

/// Breadth first, over the mask's walkable nodes. A range of 0 gives the centre's node whatever it holds.
std::vector<GridNode> GetNodesInRange(Vector3 center, int range, int tagMask);
std::vector<GridNode> GetNodesInRange(const Bounds& bounds);
/// Those on which a creature may stand, whatever lies between.
std::vector<GridNode> GetWalkableNodesInRange(Vector3 center, int range);
std::vector<GridNode> GetNodesAtExactTileDistance(Vector3 pos, int depth);
/// The nearest within `depth` steps that passes; of several neighbours of one node, the last.
GridNode GetNearest(const GridNode& seed, int depth, const std::function<bool(const GridNode&)>& filter);
std::vector<GridNode> GetNodesOnCircumference(Vector3 pos, float radius);
/// The centres of the cells beside a footprint, without its corners.
std::vector<Vector3> GetOrthogonallyAdjacentPositions(const Bounds& bounds);

/// Floods what a creature can reach within `distance` steps. `claimedBy`, if there is one, releases the search.
BFSPath& GetReachableNodesAsync(Vector3 pos, int distance, Path::Callback onComplete,
                                const Object* claimedBy = nullptr);
int GetNumResultsMinDistanceAway(const BFSPath& path, int minDistance);
/// Whether a creature can walk there. The first waits for the answer.
bool IsPathReachable(Vector3 start, Vector3 end);
void IsPathReachableAsync(Vector3 start, Vector3 end, Action<bool> callback);
/// Searches for the nearest of `ends`. When a creature could enter none, it calls back at once with null, and answers
/// null.
MultiTargetPath* IsAnyPathReachableAsync(Vector3 start, std::span<const GridNode> ends, Action<Path*> callback);

} // namespace PathingUtility

} // namespace Tarn
