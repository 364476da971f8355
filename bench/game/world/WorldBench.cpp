/*
 * Times the world's bookkeeping on a crowded island: moving a blocking item between cells, asking
 * what is reachable, recalculating the floods and stepping a frame at rest. The four benchmarks
 * share one island, which the first to run builds, so changes such as the walker's position carry
 * over to the next.
 */
#include "game/world/core/WorldLocationCacheManager.h"
#include "game/world/structures/WorldStructure.h"
#include "game/world/utility/PathingUtility.h"
#include "support/game/TestIsland.h"

#include <benchmark/benchmark.h>

namespace Tarn {

namespace {

using Testing::TestEngine;
using Testing::TestIsland;

constexpr int kSide = 80;
constexpr int kTreeCount = 450;
constexpr int kBuildingCount = 80;

/// A building that every creature knows of.
class Landmark final : public WorldStructure {
    REFLECTED(Landmark, WorldStructure);

public:
    bool isGloballyVisible() const override { return true; }
};

DESCRIBE(Landmark) {}

/// A full late island, with eight free places round each building.
void BeginCrowdedIsland() {
    if (Game::doesInstanceExist())
        return;
    TestIsland::BeginIsland(
        {.content = {{"Landmark.template",
                      R"({ "extends": "world/templates/Structure.template", "components": [{ "type": "Landmark" }] })"},
                     {"Wide.scene",
                      TestIsland::OpenMeadowScene(kSide, R"("threadCount": "None", "maxFrameTime": 1000)")}},
         .scene = "Wide.scene"});

    // Ten columns and eight rows: x runs from -32 to 31 in steps of 7, z from -30 to 26 in steps
    // of 8.
    for (int i = 0; i < kBuildingCount; ++i) {
        const Ref<WorldInteractable> building =
            TestIsland::SpawnItem("Landmark.template", {i % 10 * 7 - 32, 0, i / 10 * 8 - 30});
        for (const Vector3 place : PathingUtility::GetOrthogonallyAdjacentPositions(building->GetBounds()))
            TestIsland::world().locationCache()->RegisterInteractionPosition(PathingUtility::WorldPosToGraphNode(place),
                                                                             building);
    }
    // Six rows of 75 trees, one unit apart, at z from -25.5 to 14.5. They run between the rows of
    // buildings: the first lies 4.5 past the buildings at -30.
    for (int i = 0; i < kTreeCount; ++i)
        TestIsland::SpawnItem("world/templates/Item.template", {i % 75 - 37.5F, 0, i / 75 * 8 - 25.5F});
    TestEngine::Step(10);
}

/// What a creature costs the world each time that it leaves a cell.
void StepToNextCell(benchmark::State& state) {
    BeginCrowdedIsland();
    WorldManager& world = TestIsland::world();
    WorldInteractable& walker = *world.GetAllWorldInteractables().back();
    int step = 0;
    for (auto _ : state) {
        world.RecordTileTraversed(PathingUtility::WorldPosToGraphNode(walker.transform().position()));
        // The nodes are released before the move and claimed again after it, so that none stay
        // blocked at the place the walker has left.
        world.RemoveBlockingNodes(walker);
        // Goes one unit along x each time, from -30.5 to 31.5, then jumps back to -31.5. The row
        // at z 36.5 lies beyond the trees and buildings placed above.
        walker.transform().setPosition({++step % 64 - 31.5F, 0, 36.5F});
        world.AddBlockingNodes(walker);
    }
}

void AskWhatIsReachable(benchmark::State& state) {
    BeginCrowdedIsland();
    std::vector<WorldInteractablePathResult> results;
    int step = 0;
    for (auto _ : state) {
        // Clearing keeps the vector's capacity, so later queries can reuse its storage.
        results.clear();
        TestIsland::world().locationCache()->GetReachableNodesFromPosition({++step % 64 - 31.5F, 0, 5.5F}, results);
    }
    // Counts the places found by the last query alone, not a sum over the run.
    state.counters["places"] = static_cast<double>(results.size());
}

/// With the searches, which the game leaves to workers.
void RecalculateEveryFlood(benchmark::State& state) {
    BeginCrowdedIsland();
    for (auto _ : state) {
        TestIsland::world().locationCache()->RequestRecalculateAll();
        // The request is followed by four frames in the same iteration, so the work it causes is
        // timed with it.
        TestEngine::Step(4);
    }
}

void FrameOfRestingItems(benchmark::State& state) {
    BeginCrowdedIsland();
    for (auto _ : state)
        TestEngine::Step();
}

BENCHMARK(StepToNextCell);
BENCHMARK(AskWhatIsReachable);
BENCHMARK(RecalculateEveryFlood);
BENCHMARK(FrameOfRestingItems);

} // namespace

} // namespace Tarn
