/*
 * Checks baking a navigation mesh from scene geometry and the queries on it: nearest points,
 * paths, rays and edges. The fixture spawns a surface and an L of floor, and the tests then add
 * floors, links or obstacles. Nobody has to ask for a bake after such a change, as the next query
 * already sees it; only data removed by hand stays away until it is built again. The heights and
 * edges in the expectations are loose, since a baked mesh only approximates its geometry.
 */
#include "engine/navigation/NavMeshComponents.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

class NavMeshes : public Testing::EngineTest {
protected:
    /// An L of floor, 2 wide: along x from 0 to 10 at z 0 to 2, then along z from 2 to 10 at x 8 to 10. Its top is
    /// at y 0.
    NavMeshes() {
        // The surface is spawned before any floor exists, so what it bakes must include objects
        // added later.
        Spawn(R"({ "components": [{ "type": "NavMeshSurface" }] })");
        Floor({5, -0.5, 1}, {10, 1, 2});
        Floor({9, -0.5, 6}, {2, 1, 8});
    }

    static SceneObject& Floor(Vector3 center, Vector3 size) {
        // Doubled braces are literal ones, since Format() takes single braces as places for the
        // numbers.
        return Spawn(Format(R"({{ "position": [{}, {}, {}], "components": [{{ "type": "BoxCollider",
            "size": [{}, {}, {}] }}] }})",
                            center.x, center.y, center.z, size.x, size.y, size.z));
    }

    // Drops the path and keeps the status, which also tells a partial way from none; the result of
    // CalculatePath() is true for both.
    static NavMeshPathStatus StatusOf(Vector3 from, Vector3 to, int areaMask = NavMeshAreas::kAllAreas) {
        NavMeshPath path;
        NavMesh::CalculatePath(from, to, areaMask, path);
        return path.status();
    }

    /// Whether every point along the corners lies on the mesh.
    static bool StaysOnMesh(const NavMeshPath& path) {
        const std::span<const Vector3> corners = path.corners();
        // Writing i + 1 avoids the wrap of size() - 1 on an empty path. With fewer than two
        // corners there is nothing to sample and the answer is true, so callers check the number
        // of corners first.
        for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
            for (float t = 0; t <= 1; t += 0.05F) {
                NavMeshHit hit;
                // The small reach of 0.05 lets a point count only when the mesh is practically
                // under it.
                if (!NavMesh::SamplePosition(Vector3::Lerp(corners[i], corners[i + 1], t), hit, 0.05F,
                                             NavMeshAreas::kAllAreas))
                    return false;
            }
        }
        return true;
    }

    static constexpr Vector3 kStart = {1, 0, 1};
    static constexpr Vector3 kEnd = {9, 0, 9};
};

TEST_F(NavMeshes, SampleTheNearestPointUnderTheFilter) {
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({5, 3, 1}, hit, 5, NavMeshAreas::kAllAreas));
    EXPECT_NEAR(hit.position.x, 5, 0.01);
    EXPECT_NEAR(hit.position.y, 0, 0.2);
    EXPECT_NEAR(hit.position.z, 1, 0.01);
    EXPECT_NEAR(hit.distance, 3, 0.2);
    // The hit reports its area as a bit, ready to compare with a filter's mask.
    EXPECT_EQ(hit.mask, 1 << NavMeshAreas::kWalkable);
    EXPECT_GT(hit.normal.y, 0.99);
    EXPECT_TRUE(hit.hit);

    // Beyond the reach, or in an area that the filter leaves out, there is nothing.
    EXPECT_FALSE(NavMesh::SamplePosition({5, 3, 1}, hit, 2, NavMeshAreas::kAllAreas));
    // A failed query also resets the result, which still held the hit from before.
    EXPECT_FALSE(hit.hit);
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 1}, hit, 5, 1 << NavMeshAreas::kJump));
    // The inner corner of the L is filled; the outer, far from both arms, is not.
    EXPECT_TRUE(NavMesh::SamplePosition({9, 0, 1}, hit, 0.1F, NavMeshAreas::kAllAreas));
    // The point is 7 away from one arm and 6 from the other, both beyond the reach of 3.
    EXPECT_FALSE(NavMesh::SamplePosition({2, 0, 9}, hit, 3, NavMeshAreas::kAllAreas));
    // An agent type without a surface has no mesh.
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 1}, hit, 5, NavMeshQueryFilter(7, NavMeshAreas::kAllAreas)));
}

TEST_F(NavMeshes, FindAWayRoundTheCornerThatStaysOnTheMesh) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(kStart, kEnd, NavMeshAreas::kAllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::Complete);
    const std::span<const Vector3> corners = path.corners();
    // Must stop the test on failure, because corners[1] is read below.
    ASSERT_GE(corners.size(), 3U);
    EXPECT_LT(Vector3::Distance(corners.front(), kStart), 0.3);
    EXPECT_LT(Vector3::Distance(corners.back(), kEnd), 0.3);
    // It turns at the inner corner, kept clear of the walls by the agent's radius.
    EXPECT_NEAR(corners[1].x, 8.5, 0.4);
    EXPECT_NEAR(corners[1].z, 1.5, 0.4);
    EXPECT_TRUE(StaysOnMesh(path));

    std::array<Vector3, 2> firstTwo;
    // Only as many corners are copied as the array holds, and their number is returned, although
    // the path has at least three.
    EXPECT_EQ(path.GetCornersNonAlloc(firstTwo), 2);
    EXPECT_EQ(firstTwo[1], corners[1]);
    path.ClearCorners();
    EXPECT_EQ(path.status(), NavMeshPathStatus::Invalid);
    EXPECT_TRUE(path.corners().empty());
}

TEST_F(NavMeshes, EndNearestToATargetThatCannotBeReached) {
    // An island from x 19 to 23, with a gap of 9 after the end of the first floor.
    Floor({21, -0.5, 1}, {4, 1, 4});
    NavMeshPath path;
    // A partial path still counts as found. It stops at the edge of the first floor, hence an end
    // below x 10.
    EXPECT_TRUE(NavMesh::CalculatePath(kStart, {21, 0, 1}, NavMeshAreas::kAllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::Partial);
    EXPECT_LT(path.corners().back().x, 10);

    // Nowhere near a mesh, at either end, there is no way at all.
    EXPECT_FALSE(NavMesh::CalculatePath(kStart, {50, 0, 50}, NavMeshAreas::kAllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::Invalid);
    // The path object held the partial way, and a failed calculation must empty it.
    EXPECT_TRUE(path.corners().empty());
    EXPECT_EQ(StatusOf({50, 0, 50}, kStart), NavMeshPathStatus::Invalid);
}

TEST_F(NavMeshes, CrossALinkWhileItIsEnabled) {
    Floor({21, -0.5, 1}, {4, 1, 4});
    // The ends are relative to the object, so the link runs from x 9 on the first floor to x 20 on
    // the island.
    SceneObject& jump = Spawn(R"({ "position": [15, 0, 1], "components": [{ "type": "NavMeshLink",
        "startPoint": [-6, 0, 0], "endPoint": [5, 0, 0] }] })");
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(kStart, {21, 0, 1}, NavMeshAreas::kAllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::Complete);
    // A filter that leaves out the link's area leaves out the way.
    EXPECT_EQ(StatusOf(kStart, {21, 0, 1}, 1 << NavMeshAreas::kWalkable), NavMeshPathStatus::Partial);

    // Disabling the component is enough to close the way; the object itself stays.
    jump.GetComponent<NavMeshLink>()->setEnabled(false);
    EXPECT_EQ(StatusOf(kStart, {21, 0, 1}), NavMeshPathStatus::Partial);
}

TEST_F(NavMeshes, LeaveOutWhatAnObstacleCoversUntilItMoves) {
    EXPECT_EQ(StatusOf(kStart, kEnd), NavMeshPathStatus::Complete);
    // Read after a query, so that the first bake is already counted.
    const int bakes = NavMesh::bakeCount();
    // The obstacle reaches from z -0.5 to 2.5 and so blocks the whole width of the arm, which ends
    // at 2.
    SceneObject& crate = Spawn(R"({ "position": [5, 0, 1], "components": [{ "type": "NavMeshObstacle",
        "size": [1, 2, 3] }] })");
    EXPECT_EQ(StatusOf(kStart, kEnd), NavMeshPathStatus::Partial);
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 1}, hit, 0.5F, NavMeshAreas::kAllAreas));

    // At z 20 it no longer touches the floor.
    crate.transform().setPosition({5, 0, 20});
    EXPECT_EQ(StatusOf(kStart, kEnd), NavMeshPathStatus::Complete);
    // Queries without a change bake nothing.
    const int afterMove = NavMesh::bakeCount();
    EXPECT_EQ(StatusOf(kStart, kEnd), NavMeshPathStatus::Complete);
    EXPECT_EQ(NavMesh::bakeCount(), afterMove);
    // One bake for the crate's arrival and one for its move, however many queries came in between.
    EXPECT_EQ(afterMove, bakes + 2);
}

TEST_F(NavMeshes, RunIntoTheEdgeAlongTheMesh) {
    NavMeshHit hit;
    // True means that the ray was stopped. The floor ends at z 2, but the mesh already ends near
    // 1.5, as it keeps the agent's radius away from the edge.
    EXPECT_TRUE(NavMesh::Raycast({1, 0, 1}, {1, 0, 9}, hit, {}));
    EXPECT_NEAR(hit.position.z, 1.5, 0.2);
    // The normal points back from the edge into the mesh.
    EXPECT_LT(hit.normal.z, -0.9);
    EXPECT_FALSE(NavMesh::Raycast({1, 0, 1}, {7, 0, 1}, hit, {}));

    ASSERT_TRUE(NavMesh::FindClosestEdge({3, 0, 1.2F}, hit, {}));
    EXPECT_NEAR(hit.position.z, 1.5, 0.2);
    // From z 1.2 to the edge at 1.5.
    EXPECT_NEAR(hit.distance, 0.3, 0.2);
}

TEST_F(NavMeshes, BakeOnlyWhatTheSurfaceCollects) {
    // A second agent type, baked from the quads below its surface alone.
    NavMesh::SetAgentType({.id = 3, .name = "Small", .radius = 0.25F});
    // The child's position is relative, so its quad lies around (2, 5, 0).
    Spawn(R"({ "position": [0, 5, 0], "components": [{ "type": "NavMeshSurface", "agentTypeID": 3,
        "collectObjects": "Children", "useGeometry": "Meshes" }],
        "children": [{ "position": [2, 0, 0], "components": [{ "type": "NavMeshSource", "size": [3, 3] }] }] })");
    // A quad of the same kind, but not a child of the surface, so it must not be collected.
    Spawn(R"({ "position": [20, 5, 0], "components": [{ "type": "NavMeshSource", "size": [3, 3] }] })");
    const NavMeshQueryFilter small(3, NavMeshAreas::kAllAreas);
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({2, 5, 0}, hit, 0.2F, small));
    EXPECT_FALSE(NavMesh::SamplePosition({20, 5, 0}, hit, 0.5F, small));
    // The floors are colliders outside the surface's children, so this agent has no mesh there
    // although the default agent does.
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 1}, hit, 0.5F, small));
    EXPECT_EQ(NavMesh::GetAgentType(3)->name, "Small");
    EXPECT_EQ(NavMesh::GetAreaFromName("Jump"), NavMeshAreas::kJump);
    EXPECT_EQ(NavMesh::GetAreaFromName("Lava"), -1);
}

TEST_F(NavMeshes, RemoveTheDataUntilTheNextBuild) {
    NavMeshSurface& surface = *FindInScenes<NavMeshSurface>();
    EXPECT_EQ(StatusOf(kStart, kEnd), NavMeshPathStatus::Complete);
    EXPECT_TRUE(surface.hasData());
    // The next query finds no mesh and does not bake one by itself; BuildNavMesh() brings it back.
    surface.RemoveData();
    EXPECT_FALSE(surface.hasData());
    EXPECT_EQ(StatusOf(kStart, kEnd), NavMeshPathStatus::Invalid);
    surface.BuildNavMesh();
    EXPECT_EQ(StatusOf(kStart, kEnd), NavMeshPathStatus::Complete);
    EXPECT_TRUE(surface.hasData());
}

TEST(NavMeshFilters, CostOneUnlessSet) {
    NavMeshQueryFilter filter;
    EXPECT_EQ(filter.GetAreaCost(2), 1);
    filter.SetAreaCost(2, 4);
    EXPECT_EQ(filter.GetAreaCost(2), 4);
    // There is no area 99, so setting its cost changes nothing and reading it gives the default 1.
    filter.SetAreaCost(99, 4);
    EXPECT_EQ(filter.GetAreaCost(99), 1);
}

} // namespace
} // namespace Engine
