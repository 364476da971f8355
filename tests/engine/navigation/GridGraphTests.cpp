/*
 * Checks the layout of a grid graph, the links between its nodes, and its queries by region, by
 * steps and by distance. Nodes are light handles into the graph: changing walkability or a tag
 * through one shows in later queries, and a new scan leaves old handles empty. Expected nodes are
 * written as column and row, in the order in which the graph yields them.
 */
#include "engine/navigation/GridFixture.h"

#include <random>

namespace Engine {
namespace {

using Grid = GridFixture;

TEST_F(Grid, LaysItsNodesOutAroundItsCentre) {
    Spawn(
        R"({ "components": [{ "type": "PathFinder", "width": 4, "depth": 2, "center": [10, 1, 0], "nodeSize": 2 }] })");
    GridGraph& graph = *PathFinder::activeGraph();
    // The grid spans x 6 to 14 and z -2 to 2, so the first node's middle is (7, 1, -1), kept in
    // thousandths.
    EXPECT_EQ(graph.GetNode(0, 0).intPosition(), Vector3Int(7000, 1000, -1000));
    // Height plays no part: (12.1 - 6) / 2 lies in column 3 and (0.1 + 2) / 2 in row 1. Points
    // outside, even infinitely far, are moved to the nearest edge.
    EXPECT_EQ(graph.GetNearest({12.1F, 50, 0.1F}), graph.GetNode(3, 1));
    EXPECT_EQ(graph.GetNearest({-Math::Infinity, 0, 99}), graph.GetNode(0, 1));
    EXPECT_FALSE(graph.GetNode(4, 0));
    EXPECT_TRUE(graph.IsInsideBounds({14, 50, -2}));
    EXPECT_FALSE(graph.IsInsideBounds({14.1F, 1, 0}));
    // Tags run from 0 to 31, because each needs a bit in an int mask.
    EXPECT_THROW(graph.GetNode(0, 0).setTag(32), InvalidArgument);
}

TEST_F(Grid, ConnectsInOrderAndCutsNoCorners) {
    GridGraph& graph = MakeGrid({"...", "...", "..."});
    // The four straight neighbours come first, then the four diagonals.
    EXPECT_EQ(Cells(graph.GetNode(1, 1).connections()), "10 21 12 01 20 22 02 00");
    graph.GetNode(2, 1).setWalkable(false);
    // Blocking 21 also removes 20 and 22, since the diagonals to them would cut its corner.
    EXPECT_EQ(Cells(graph.GetNode(1, 1).connections()), "10 12 01 02 00");
    EXPECT_EQ(Cells(graph.GetNode(2, 0).connections()), "10");
    EXPECT_EQ(Cells(graph.GetNode(2, 1).connections()), "");
}

TEST_F(Grid, ARegionEndingOnAnEdgeLeavesTheNeighbour) {
    GridGraph& graph = MakeGrid(5, 5);
    // The region covers x 1 to 3 and z 1 to 2. It only touches column 3 and row 2, which are left
    // out.
    EXPECT_EQ(Cells(graph.GetNodesInRegion({{2, 0, 1.5F}, {2, 1, 1}})), "11 21");
    // This one reaches from x -0.05 to 1.05, just into column 1. Having no depth, it still selects
    // the row it lies in.
    EXPECT_EQ(Cells(graph.GetNodesInRegion({At(0, 0), {1.1F, 0, 0}})), "00 10");
    EXPECT_EQ(Cells(graph.GetNodesInRegion({At(9, 9), Vector3::one})), "");
}

TEST_F(Grid, WalksByStepsAndMask) {
    GridGraph& graph = MakeGrid({"..~.", "..~.", "#..."});
    EXPECT_EQ(Cells(graph.GetNodesWithinSteps(graph.GetNode(0, 0), 1)), "00 10 01 11");
    // The way goes 00, 11, 12, 22 and uses up three steps. The diagonal from 11 to 22 passes the
    // water at 21 and is not taken, so 32 remains out of reach.
    EXPECT_EQ(Cells(graph.GetNodesWithinSteps(graph.GetNode(0, 0), 3, kDryLand)), "00 10 01 11 12 22");
    // A start that the mask excludes yields nothing, not even itself.
    EXPECT_EQ(Cells(graph.GetNodesWithinSteps(graph.GetNode(2, 0), 3, kDryLand)), "");
}

TEST_F(Grid, FindsTheTrulyNearestOpenNode) {
    GridGraph& graph = MakeGrid(20, 12);
    const std::vector<GridNode> nodes = graph.GetNodesInRegion(graph.bounds());
    std::mt19937 random(3);
    for (const GridNode& node : nodes) {
        // 31 is the highest tag, so its mask is the sign bit of an int and must still work.
        node.setTag(random() % 12 == 0 ? 31 : 0);
        node.setWalkable(random() % 4 != 0);
    }
    // Some points fall outside the 20 by 12 grid, where the nearest node lies on or behind an
    // edge.
    std::uniform_real_distribution<float> anywhere(-5, 25);
    for (int i = 0; i < 200; ++i) {
        const Vector3 point(anywhere(random), 0, anywhere(random));
        float nearest = Math::Infinity;
        for (const GridNode& node : nodes) {
            if (node.walkable() && node.tag() == 31)
                nearest = std::min(nearest, Vector3::Distance(node.position(), point));
        }
        // Distances are compared rather than nodes, because two nodes may be equally near.
        ASSERT_NEAR(Vector3::Distance(graph.GetNearestWalkable(point, 1 << 31).position(), point), nearest, 1e-4F);
    }
    EXPECT_FALSE(graph.GetNearestWalkable(At(3, 3), 1 << 5));
}

TEST_F(Grid, NodesOutliveSwitchingOffButNotAScan) {
    const GridNode node = MakeGrid({"~"}).GetNode(0, 0);
    PathFinder& finder = *PathFinder::active();
    finder.setEnabled(false);
    EXPECT_EQ(PathFinder::activeGraph(), nullptr);
    finder.setEnabled(true);
    EXPECT_EQ(node.tag(), kWater);
    finder.Scan();
    // The scan lays the nodes out afresh, so the old handle turns false and the water tag is gone.
    EXPECT_FALSE(node);
    EXPECT_EQ(finder.graph()->GetNode(0, 0).tag(), 0);
}

} // namespace
} // namespace Engine
