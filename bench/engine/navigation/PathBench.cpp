#include "engine/navigation/GridNodeMap.h"
#include "engine/navigation/PathFinder.h"
#include "engine/navigation/PathQueue.h"
#include "support/Allocations.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

using Testing::TestEngine;

/// Keeps each node's distance, as the game's flood does.
class DistanceFlood final : public FloodPath {
    REFLECTED(DistanceFlood, FloodPath);

    void OnVisitNode(const GridNode& node, std::uint32_t cost) override { _steps[node] = cost / 1000; }
    void OnEnterPool() override {
        _steps.clear();
        FloodPath::OnEnterPool();
    }

    GridNodeMap<std::uint32_t> _steps;
};

DESCRIBE(DistanceFlood) {}

/// Times whole searches on this thread, from taking the path to its return to the pool, each after a change of tag.
/// `search_us` is the calculation alone, without the frame that delivers it.
template <class Construct>
void TimeSearches(benchmark::State& state, Construct construct) {
    SceneObject& object = TestEngine::Spawn(
        R"({ "components": [{ "type": "PathFinder", "width": 100, "depth": 100, "threadCount": "None" }] })");
    GridGraph& graph = *PathFinder::activeGraph();
    for (int i = 0; i < 500; ++i)
        graph.GetNode(i * 37 % 100, i * i % 97).setWalkable(false);

    std::size_t nodeCount = 0;
    const auto search = [&] {
        const GridNode changing = graph.GetNode(1, 1);
        changing.setTag(1 - changing.tag());
        Path& path = construct();
        path.Claim(object);
        PathFinder::StartPath(path);
        TestEngine::Step();
        nodeCount = path.nodes().size();
        path.Release(object);
    };
    for (int i = 0; i < 3; ++i)
        search();

    const std::int64_t before = Testing::AllocationCount();
    const PathQueue::Statistics start = GetSystem<PathQueue>().statistics();
    for (auto _ : state)
        search();
    const auto allocations = static_cast<double>(Testing::AllocationCount() - before);
    const PathQueue::Statistics end = GetSystem<PathQueue>().statistics();
    state.counters["search_us"] = (end.seconds - start.seconds) * 1e6 / (end.delivered - start.delivered);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    state.counters["nodes"] = static_cast<double>(nodeCount);
    DestroyNow(object);
}

/// The budget is 40 µs and no allocation.
void FloodOfRange20(benchmark::State& state) {
    TimeSearches(state, []() -> Path& { return FloodPath::Construct<DistanceFlood>({}, 21'000); });
}
BENCHMARK(FloodOfRange20)->Unit(benchmark::kMicrosecond);

void WayAcrossTheIsland(benchmark::State& state) {
    TimeSearches(state, []() -> Path& { return PointPath::Construct({-40, 0, -20}, {40, 0, 30}); });
}
BENCHMARK(WayAcrossTheIsland)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine
