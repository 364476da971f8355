/*
 * Times a path from corner to corner, a search for the nearest point, and the same search after an
 * obstacle has moved. Each benchmark builds the same level, and destroys it after its loop. The
 * first two make one query before timing starts, which keeps the first bake out of the result,
 * while the third moves its crate in each iteration to bring the bake in.
 */
#include "engine/core/Format.h"
#include "engine/navigation/NavMeshComponents.h"
#include "engine/scene/SceneObject.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

using Testing::TestEngine;

/// A floor of 60 by 60 with a pillar every 6 units, which a way across has to go round.
SceneObject& Level() {
    // The floor's box is centred on (30, -0.5, 30), so it spans 0 to 60 in x and z and its top
    // lies at y = 0.
    SceneObject& level = TestEngine::Spawn(R"({ "components": [{ "type": "NavMeshSurface" }],
        "children": [{ "position": [30, -0.5, 30], "components": [{ "type": "BoxCollider", "size": [60, 1, 60] }] }] })");
    // Both loops run over 3, 9, ... 57, which makes 10 by 10 pillars. Every second row, at z = 3,
    // 15, 27, 39 and 51, is shifted by 1.5: the first pillar stands at x = 4.5 for z = 3 but at x
    // = 3 for z = 9.
    for (int x = 3; x < 60; x += 6) {
        for (int z = 3; z < 60; z += 6) {
            SceneObject& pillar = TestEngine::Spawn(Format(
                R"({{ "position": [{0}, 1, {1}], "components": [{{ "type": "BoxCollider", "size": [2, 2, 2] }}] }})",
                x + (z % 12 == 3 ? 1.5 : 0), z));
            pillar.transform().SetParent(&level.transform());
        }
    }
    return level;
}

/// Each iteration a way from one corner to the other, with its corners.
void WayAcrossAMesh(benchmark::State& state) {
    SceneObject& level = Level();
    NavMeshPath path;
    NavMesh::CalculatePath({1, 0, 1}, {59, 0, 59}, NavMeshAreas::kAllAreas, path);
    for (auto _ : state) {
        NavMesh::CalculatePath({1, 0, 1}, {59, 0, 59}, NavMeshAreas::kAllAreas, path);
        benchmark::DoNotOptimize(path.corners().data());
    }
    state.counters["corners"] = static_cast<double>(path.corners().size());
    Destroy(level);
    TestEngine::Step();
}
BENCHMARK(WayAcrossAMesh)->Unit(benchmark::kMicrosecond);

void NearestPointOnAMesh(benchmark::State& state) {
    SceneObject& level = Level();
    NavMeshHit hit;
    NavMesh::SamplePosition({30, 2, 30}, hit, 5, NavMeshAreas::kAllAreas);
    float x = 0;
    for (auto _ : state) {
        // Moves the point on by 0.37 each time and goes back to 1 once past 58, so the queries
        // differ but stay above the floor, which ends at 60.
        x = x > 58 ? 1 : x + 0.37F;
        benchmark::DoNotOptimize(NavMesh::SamplePosition({x, 2, 31.3F}, hit, 5, NavMeshAreas::kAllAreas));
    }
    Destroy(level);
    TestEngine::Step();
}
BENCHMARK(NearestPointOnAMesh)->Unit(benchmark::kMicrosecond);

/// What an obstacle's move costs: the mesh is baked again at the next query.
void BakeAfterAnObstacleMoves(benchmark::State& state) {
    SceneObject& level = Level();
    SceneObject& crate =
        TestEngine::Spawn(R"({ "position": [10, 0, 10], "components": [{ "type": "NavMeshObstacle" }] })");
    NavMeshHit hit;
    float z = 10;
    for (auto _ : state) {
        // Runs up to 51 and then starts again at 10. The value differs from the last one in each
        // iteration, so the crate has really moved before the query.
        z = z > 50 ? 10 : z + 1;
        crate.transform().setPosition({10, 0, z});
        benchmark::DoNotOptimize(NavMesh::SamplePosition({30, 0, 30}, hit, 5, NavMeshAreas::kAllAreas));
    }
    Destroy(level);
    // The crate isn't a child of the level, so it has to be destroyed on its own.
    Destroy(crate);
    TestEngine::Step();
}
BENCHMARK(BakeAfterAnObstacleMoves)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine
