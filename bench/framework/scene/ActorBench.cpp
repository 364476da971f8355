#include "engine/navigation/NavMeshComponents.h"
#include "engine/scene/SceneObject.h"
#include "framework/scene/Actor.h"
#include "support/Allocations.h"
#include "support/framework/TestFramework.h"

#include <benchmark/benchmark.h>

namespace BrindleTools {
namespace {

using namespace Testing;

/// A floor of 60 by 60 with a pillar every 6 units, and an actor in its corner.
Actor& ActorOnALevel() {
    TestEngine::Spawn(R"({ "components": [{ "type": "NavMeshSurface" }],
        "children": [{ "position": [30, -0.5, 30], "components": [{ "type": "BoxCollider", "size": [60, 1, 60] }] }] })");
    for (int x = 3; x < 60; x += 6)
        for (int z = 3; z < 60; z += 6)
            TestEngine::Spawn(Format(
                R"({{ "position": [{0}, 1, {1}], "components": [{{ "type": "BoxCollider", "size": [2, 2, 2] }}] }})", x,
                z));
    return *TestEngine::Spawn(R"({ "position": [1, 0, 1], "components": [
        { "type": "Actor", "_navMode": "Transform" }] })")
                .GetComponent<Actor>();
}

/// A move command across the level: both ends sampled, the way found and its corners copied into the actor's own
/// array. What allocates is the search of the mesh itself.
void GoToLocationAcrossALevel(benchmark::State& state) {
    static const TestFramework framework;
    Actor& actor = ActorOnALevel();
    actor.GoToLocation({59, 0, 59}, 2, false, true);
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const std::int64_t before = AllocationCount();
        benchmark::DoNotOptimize(actor.GoToLocation({59, 0, 59}, 2, false, true));
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["corners"] = actor.currentPathCornerCount();
}
BENCHMARK(GoToLocationAcrossALevel)->Unit(benchmark::kMicrosecond);

/// One frame of direct control: turning, speed, and the step projected onto the mesh with its probe ahead.
void DirectControlStep(benchmark::State& state) {
    static const TestFramework framework;
    Actor& actor = ActorOnALevel();
    actor.MoveInDirection({0.7F, 0, 0.7F});
    RunWithoutAllocating(state, [&] { actor.MoveInDirection({0.7F, 0, 0.7F}); });
}
BENCHMARK(DirectControlStep)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace BrindleTools
