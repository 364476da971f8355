/*
 * Times a frame of the engine with a thousand looping sprite animators in the scene. Prepare sets
 * up the framework and the content once, while the sprites are made anew in each call of the
 * benchmark and destroyed at its end.
 */
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/flow/sprites/SpriteAnimator.h"
#include "support/Allocations.h"
#include "support/framework/TestFramework.h"

#include <benchmark/benchmark.h>

namespace Tarn {
namespace {

using Testing::TestEngine;

constexpr int kAnimatorCount = 1000;

void Prepare() {
    [[maybe_unused]] static const bool isPrepared = [] {
        static const Testing::TestFramework framework;
        Testing::MountContent("content");
        Testing::AddContent({{"Bench.sprites", R"({ "animations": {
            "Walk": { "FPS": 12, "LoopStart": 1, "Frames": [
                "art/world/items.sheet#egg", "art/world/items.sheet#apple", "art/world/items.sheet#ball",
                "art/world/items.sheet#gem"] } } })"}});
        return true;
    }();
}

/// A colony's worth of sprites that play a loop, each advanced by the behaviour runtime every frame.
void AThousandSpriteAnimators(benchmark::State& state) {
    Prepare();
    SceneObject& root = TestEngine::Spawn(R"({ "children": [{ "components": [{ "type": "SpriteRenderer" },
        { "type": "SpriteAnimator", "_spriteAnimationObject": "Bench.sprites", "_playAutomatically": true }] }] })");
    // Starts at 1 because the spawned root already has the first animator as its child; 999 copies
    // bring the number to 1000.
    for (int i = 1; i < kAnimatorCount; ++i)
        Instantiate(root.transform().GetChild(0).sceneObject(), &root.transform());
    // Gives the new components two frames to start, so their setup falls outside the part that is
    // watched for allocations.
    TestEngine::Step(2);
    Testing::RunWithoutAllocating(state, [] { TestEngine::Step(); });
    // The library may call this function again with another iteration count; sprites left behind
    // would then be stepped along with the new thousand.
    Destroy(root);
    TestEngine::Step(2);
}
BENCHMARK(AThousandSpriteAnimators)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Tarn
