/*
 * Times frames in which a thousand objects move at once, driven by endless tween sequences in one
 * benchmark and by keyframed animators in the other. Each benchmark hangs its objects under one
 * root and hands that root to a shared helper, which steps, measures and then destroys it. The
 * root must not be used after that call.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Instantiate.h"
#include "support/Allocations.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

using Testing::TestEngine;

constexpr int kObjectCount = 1000;

/// Times frames once all is under way, and then destroys `root`.
void MeasureFrames(benchmark::State& state, SceneObject& root) {
    TestEngine::Step(2);
    Testing::RunWithoutAllocating(state, [] { TestEngine::Step(); });
    Destroy(root);
    TestEngine::Step(2);
}

void AThousandSequences(benchmark::State& state) {
    SceneObject& root = SceneObject::Create("Hoppers");
    for (int i = 0; i < kObjectCount; ++i) {
        // One round lasts 0.4 s, 0.2 s up to 1 and 0.2 s back to 0. The sequence is endless, so it
        // can't run out however many frames are timed.
        Transform& hopper = SceneObject::Create("Hopper", &root.transform()).transform();
        Sequence::Create(kEndless)
            .Chain(Tweens::LocalY(hopper, 1, {0.2F, Ease::OutQuad}))
            .Chain(Tweens::LocalY(hopper, 0, {0.2F, Ease::InQuad}))
            .ChainCallback([] {});
    }
    MeasureFrames(state, root);
}
BENCHMARK(AThousandSequences)->Unit(benchmark::kMicrosecond);

void AThousandAnimators(benchmark::State& state) {
    Testing::AddContent({{"Bob.animator", R"({ "states": { "Bob": { "loop": true, "curves": {
        "position.y": [[0, 0], [0.5, 1, "OutSine"], [1, 0, "InSine"]],
        "scale": [[0, [1, 1, 1]], [1, [2, 2, 2]]], "active": true } } } })"}});
    SceneObject& root = TestEngine::Spawn(R"({ "children": [
        { "name": "Buoy", "components": [ { "type": "Animator", "controller": "Bob.animator" } ] } ] })");
    // Counts from 1 because the spawned root already holds the first Buoy; 999 copies of that
    // child make the thousand.
    for (int i = 1; i < kObjectCount; ++i)
        Instantiate(root.transform().GetChild(0).sceneObject(), &root.transform());
    MeasureFrames(state, root);
}
BENCHMARK(AThousandAnimators)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine
