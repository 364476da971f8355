/*
 * Times frames in which 2000 animated sprites walk over a map of 128 by 128 tiles. The scene is
 * laid once, and a few frames and a kept picture come before the measurement. Each timed frame
 * then steps the engine and reports its wall time less the driver's share. Processor time, drawing
 * time and allocations are added up over the loop and given per frame, while draw calls and
 * triangles are those of the last frame.
 */
#include "engine/assets/Assets.h"
#include "engine/math/Random.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileMap.h"
#include "support/Allocations.h"
#include "support/TestDrawing.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Engine {
namespace {

using Testing::TestEngine;

constexpr int kSpriteCount = 2000;
constexpr int kMapSide = 128;
// Distance from the map's centre at which grass gives way to sea. It is less than half of
// kMapSide, so water surrounds the island.
constexpr int kIslandRadius = 48;

/// Plays a sequence while it walks in a circle.
class Walker final : public Component {
    REFLECTED(Walker, Component);

public:
    Ref<SpriteSequence> sequence;
    Ref<SpriteRenderer> renderer;
    // Centre of the walker's circle, which has a radius of 1. Its x also shifts the walker's time,
    // so that the crowd doesn't move in step.
    Vector3 home;

private:
    void Update() {
        // Adding kMapSide keeps the time positive: home.x is no less than -30, so the sum starts
        // at 98 or more.
        const float time = Time::time() + home.x + kMapSide;
        renderer->setSprite(sequence->FrameAt(time));
        transform().setLocalPosition(home + Vector3(Math::Cos(time), 0, Math::Sin(time)));
    }
};

DESCRIBE(Walker) {}

void LayIsland() {
    Testing::AddContent({
        {"Grass", R"({ "type": "Tile", "sprite": "art/world/tiles.sheet#green_ground_0" })"},
        {"Sea", R"({ "type": "Tile", "sprite": "art/world/tiles.sheet#green_water_0",
                     "edges": "art/world/tiles.sheet#green_shore" })"},
    });
    auto& map = TestEngine::SpawnComponent<TileMap>();
    map.setSortingLayer(-1);
    for (int y = -kMapSide / 2; y < kMapSide / 2; ++y) {
        // The tile at (30, 30) is 42.4 from the centre and becomes grass; the one at (40, 30) is
        // 50 away and becomes sea. A distance of exactly 48 is sea.
        for (int x = -kMapSide / 2; x < kMapSide / 2; ++x)
            map.SetTile({x, y, 0}, Assets::Load<Tile>(Vector2(x, y).magnitude() < kIslandRadius ? "Grass" : "Sea"));
    }
}

// Takes the camera's rotation, so that the flat sprites are parallel to the picture. Walkers take
// the two sequences in turn, which come from different sheets, a thousand each.
void AddWalkers(Quaternion facing) {
    const std::array sequences{Assets::Load<SpriteSequence>("art/creature/quimble.sheet#Static S"),
                               Assets::Load<SpriteSequence>("art/world/items.sheet#egg_idle")};
    for (int i = 0; i < kSpriteCount; ++i) {
        auto& walker = TestEngine::SpawnComponent<Walker>();
        walker.sequence = sequences[i % 2];
        walker.renderer = walker.sceneObject().AddComponent<SpriteRenderer>();
        walker.home = {Random::Range(-30.0F, 30.0F), 0, Random::Range(-30.0F, 30.0F)};
        walker.transform().setRotation(facing);
    }
}

/// The time is the frame's without the driver's share. Budget: 1 ms and 10 draw calls.
void SpritesOverATileMap(benchmark::State& state) {
    TestEngine engine;
    Testing::MountContent("content");
    Testing::StartDrawing({1280, 720});
    // Tilted down by 30 degrees and turned by 45, the view sinks 0.5 per unit. From a height of 50
    // it meets the ground after 100 units, about 61 further on in both x and z, which is the
    // middle of the map.
    const SceneObject& camera = TestEngine::Spawn(R"({ "position": [-61, 50, -61], "rotation": [30, 45, 0],
        "components": [{ "type": "Camera", "isOrthographic": true, "orthographicSize": 28 }] })");
    LayIsland();
    AddWalkers(camera.transform().rotation());
    Testing::AddContent({{"Graphics", R"({ "type": "GraphicsSettings" })"}});
    TestEngine::Step(3);
    Testing::KeepPicture("SpritesOverATileMap");

    // Read after the scene, the first frames and the picture are done, so that their allocations
    // aren't counted.
    const std::int64_t allocations = Testing::AllocationCount();
    double ownSeconds = 0;
    double drawingSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double threadStart = Platform::threadSeconds();
        TestEngine::Step();
        const std::chrono::duration<double> whole = std::chrono::steady_clock::now() - start;
        // The statistics are read after the step, so they belong to the frame just timed: 3 ms in
        // all with 1 ms in the driver counts as 2 ms.
        state.SetIterationTime(whole.count() - Graphics::statistics().driverSeconds);
        ownSeconds += Platform::threadSeconds() - threadStart - Graphics::statistics().driverThreadSeconds;
        drawingSeconds += Graphics::statistics().ownSeconds;
    }
    // Before the counters, whose entries are allocated too.
    const auto allocated = static_cast<double>(Testing::AllocationCount() - allocations);
    // The main thread's processor time outside the driver's calls, which does not grow while it waits for a core, and
    // the part of it in drawing.
    state.counters["own_cpu_ms"] = ownSeconds * 1000 / static_cast<double>(state.iterations());
    state.counters["draw_ms"] = drawingSeconds * 1000 / static_cast<double>(state.iterations());
    state.counters["drawCalls"] = Graphics::statistics().drawCalls;
    state.counters["triangles"] = Graphics::statistics().triangles;
    // The flag divides the sum by the iterations: 400 allocations in 200 frames would show as 2.
    state.counters["allocations"] = {allocated, benchmark::Counter::kAvgIterations};
}
// Manual time makes the benchmark use the value set in the loop instead of its own clock.
BENCHMARK(SpritesOverATileMap)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine
