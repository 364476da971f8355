/*
 * Checks path searches on grids, from their costs and ends to their callbacks, pooling and
 * threads. Costs are compared with those of a slow search written here, which takes nothing but
 * the nodes from the engine. Tests that need just a result block on the search, while those about
 * order step the engine, as callbacks come out of later steps. Stepping also lets finished paths
 * that nobody claimed go away, so results are read before it.
 */
#include "engine/core/Tasks.h"
#include "engine/navigation/GridFixture.h"
#include "engine/navigation/GridNodeMap.h"

#include <deque>
#include <map>
#include <random>

namespace Engine {
namespace {

class CostFlood final : public FloodPath {
    REFLECTED(CostFlood, FloodPath);

public:
    GridNodeMap<std::uint32_t> costs;

private:
    void OnVisitNode(const GridNode& node, std::uint32_t cost) override { costs[node] = cost; }
    // A pooled path is handed out again, so the costs of the last search must go here; otherwise a
    // later flood would count cells that it never visited.
    void OnEnterPool() override {
        costs.clear();
        FloodPath::OnEnterPool();
    }
};

DESCRIBE(CostFlood) {}

class Paths : public GridFixture {
protected:
    template <class T>
    static T& Calculated(T& path) {
        path.tagMask = kDryLand;
        PathFinder::StartPath(path);
        path.BlockUntilCalculated();
        return path;
    }

    /// Relaxes every step until nothing improves.
    static std::map<Vector2Int, std::uint32_t> ReferenceCosts(GridGraph& graph, Vector2Int start) {
        const auto isOpen = [&graph](int x, int z) {
            const GridNode node = graph.GetNode(x, z);
            return node && node.walkable() && node.tag() != kWater;
        };
        std::map<Vector2Int, std::uint32_t> costs{{start, 0}};
        for (std::deque<Vector2Int> changed{start}; !changed.empty(); changed.pop_front()) {
            const Vector2Int from = changed.front();
            for (int i = 0; i < 9; ++i) {
                const Vector2Int to = from + Vector2Int(i % 3 - 1, i / 3 - 1);
                const std::uint32_t cost = costs[from] + (to.x == from.x || to.y == from.y ? 1000 : 1414);
                // A diagonal needs both cells beside it open; for a straight step those two are
                // just its ends. The call of contains comes first because costs[to] would insert a
                // 0 that no cost can beat.
                if (isOpen(to.x, to.y) && isOpen(to.x, from.y) && isOpen(from.x, to.y) &&
                    (!costs.contains(to) || cost < costs[to])) {
                    costs[to] = cost;
                    changed.push_back(to);
                }
            }
        }
        return costs;
    }

    /// Adds the state that a path calls back with to `_reports`.
    Path::Callback Report() {
        return [this](const Path& path) { _reports.push_back(path.state()); };
    }

    std::vector<PathState> _reports;
};

TEST_F(Paths, CostWhatAPlainSearchFinds) {
    GridGraph& graph = MakeGrid(16, 12);
    const std::vector<GridNode> nodes = graph.GetNodesInRegion(graph.bounds());
    std::mt19937 random(11);
    for (int round = 0; round < 20; ++round) {
        for (const GridNode& node : nodes) {
            node.setTag(random() % 6 == 0 ? kWater : 0);
            node.setWalkable(random() % 6 != 0);
        }
        const GridNode start = graph.GetNearestWalkable(At(8, 6), kDryLand);
        const auto reference = ReferenceCosts(graph, start.coordinates());

        constexpr std::uint32_t kLimit = 7000;
        const CostFlood& flood = Calculated(FloodPath::Construct<CostFlood>(start.position(), kLimit));
        EXPECT_EQ(flood.nodes().size(), flood.costs.size());
        for (const GridNode& node : nodes) {
            const auto expected = reference.find(node.coordinates());
            // Cells out of reach and cells too far away both count as kLimit: seven straight steps
            // cost 7000 and stay out, five and a diagonal cost 6414 and are in.
            const std::uint32_t cost = expected == reference.end() ? kLimit : std::min(expected->second, kLimit);
            ASSERT_EQ(flood.costs.Find(node) != nullptr, cost < kLimit);
            ASSERT_TRUE(cost == kLimit || *flood.costs.Find(node) == cost);

            if (!node.walkable() || node.tag() == kWater)
                continue;
            const PointPath& path = Calculated(PointPath::Construct(start.position(), node.position()));
            ASSERT_EQ(path.error(), expected == reference.end());
            // The check above has shown that a path without an error has an entry in the
            // reference, so expected can be read.
            ASSERT_TRUE(path.error() || path.cost() == expected->second);
        }
        Step();
    }
}

TEST_F(Paths, EndPartlyOrFailBeforeAnIsland) {
    MakeGrid({"..~.", "#.~."});
    const PointPath& whole = Calculated(PointPath::Construct(At(0, 0), At(3, 1)));
    EXPECT_TRUE(whole.error());
    EXPECT_FALSE(whole.errorLog().empty());

    PointPath& partial = PointPath::Construct(At(0, 0), At(3, 1));
    partial.allowPartial = true;
    EXPECT_EQ(Calculated(partial).state(), PathState::Partial);
    // 11 is the reachable cell nearest to the goal. The diagonal from 00 is barred by the closed
    // cell 01, so the path goes round by 10.
    EXPECT_EQ(Cells(partial.nodes()), "00 10 11");
    EXPECT_TRUE(Calculated(PointPath::Construct(At(0, 0), {std::nanf(""), 0, 0})).error());
}

TEST_F(Paths, GoToTheCheapestOfSeveralTargets) {
    MakeGrid({"....~.", "~~~.~~", "......"});
    const MultiTargetPath& path = Calculated(MultiTargetPath::Construct(At(0, 0), {At(5, 0), At(0, 2), At(4, 2)}));
    // (5, 0) is cut off by water, (0, 2) is 8 steps away and costs 8000, and (4, 2) costs 6000 for
    // 6 steps.
    EXPECT_EQ(Cells(path.nodes()), "00 10 20 30 31 32 42");
    EXPECT_TRUE(Calculated(MultiTargetPath::Construct(At(0, 0), {At(5, 0)})).error());
}

TEST_F(Paths, CallBackOnceAndLaterWhateverHappens) {
    using enum PathState;
    PathFinder::StartPath(PointPath::Construct({}, {}, Report()));
    MakeGrid({"..."});
    PathFinder::StartPath(PointPath::Construct(At(0, 0), At(2, 0), Report()));
    PointPath& canceled = PointPath::Construct(At(0, 0), At(2, 0), Report());
    canceled.Claim(*PathFinder::active());
    PathFinder::StartPath(canceled);
    EXPECT_THROW(PathFinder::StartPath(canceled), InvalidOperation);
    Step();
    // The cancel falls after the first step but before the callbacks, and still turns the report
    // into an error.
    canceled.Cancel();
    EXPECT_THAT(_reports, testing::IsEmpty());
    Step();
    EXPECT_EQ(canceled.errorLog(), "");

    PathFinder::StartPath(PointPath::Construct(At(0, 0), At(2, 0), Report()));
    Destroy(PathFinder::active());
    Step(3);
    EXPECT_THAT(_reports, testing::ElementsAre(Error, Complete, Error, Error));
}

TEST_F(Paths, LiveWhileClaimedAndAreThenUsedAgain) {
    const GridGraph& owner = MakeGrid({"..."});
    const Ref<Path> unclaimed = FloodPath::Construct(At(0, 0), 9000);
    PathFinder::StartPath(*unclaimed);
    CostFlood& claimed = FloodPath::Construct<CostFlood>(At(0, 0), 9000);
    claimed.Claim(owner);
    PathFinder::StartPath(claimed);
    Step(3);
    EXPECT_FALSE(unclaimed);
    EXPECT_EQ(claimed.costs.size(), 3U);

    claimed.Release(owner);
    // The path is back in the pool by now; releasing or canceling it again must not put it in
    // twice.
    claimed.Release(owner);
    claimed.Cancel();
    EXPECT_EQ(PathFinder::PoolSize(TypeOf<CostFlood>()), 1);
    EXPECT_EQ(&Calculated(FloodPath::Construct<CostFlood>(At(2, 0), 2000)), &claimed);
    EXPECT_EQ(Cells(claimed.nodes()), "20 10");
    // Cell 00 costs exactly 2000 and is left out, and the three costs of the first flood are gone.
    EXPECT_EQ(claimed.costs.size(), 2U);
    EXPECT_EQ(PathFinder::TotalCreated(TypeOf<CostFlood>()), 1);
}

TEST_F(Paths, RunOnTheMainThreadWithinItsBudget) {
    MakeGrid({"..."});
    PathFinder& finder = *PathFinder::active();
    finder.setEnabled(false);
    finder.threadCount = PathfindingThreadCount::None;
    // Even with no time to spend the finder does one search a step, so two steps give two of the
    // three reports.
    finder.setMaxFrameTime(-1);
    finder.setEnabled(true);
    for (int i = 0; i < 3; ++i)
        PathFinder::StartPath(FloodPath::Construct(At(0, 0), 9000, Report()));
    Step(2);
    EXPECT_EQ(_reports.size(), 2U);
}

TEST_F(Paths, SeeTheGridOfTheirStartWhileTagsChange) {
    Tasks::SetLockStep(false);
    constexpr int kSide = 40;
    GridGraph& graph = MakeGrid(kSide, kSide);
    int finished = 0;
    for (int i = 0; i < 200; ++i) {
        const int shore = 1 + i % (kSide - 1);
        // The region is centred on row 0 and reaches 40 to either side, so it takes the whole
        // column x = shore.
        const std::vector<GridNode> river = graph.GetNodesInRegion({At(shore, 0), {1, 0, 2 * kSide}});
        for (const GridNode& node : river)
            node.setTag(kWater);
        FloodPath& flood = FloodPath::Construct(At(0, 0), Math::MaxInt, [&finished, shore, i](const Path& path) {
            EXPECT_TRUE(Tasks::IsMainThread());
            // Columns 0 to shore - 1 are flooded, for example 2 * 40 = 80 cells when i is 1. A
            // search that read the tags after they are set back below would get past the river.
            EXPECT_EQ(std::ssize(path.nodes()), i % 7 == 0 ? 0 : shore * kSide);
            ++finished;
        });
        flood.tagMask = kDryLand;
        PathFinder::StartPath(flood);
        for (const GridNode& node : river)
            node.setTag(0);
        if (i % 7 == 0)
            flood.Cancel();
        if (i % 31 == 0)
            flood.BlockUntilCalculated();
        if (i % 20 == 0)
            Step();
    }
    // The callbacks write to finished, a local, so all of them have to run before the test ends.
    Tasks::WaitUntilIdle();
    Step();
    EXPECT_EQ(finished, 200);
    PathFinder::StartPath(FloodPath::Construct(At(0, 0), Math::MaxInt));
}

} // namespace
} // namespace Engine
