#include "framework/core/FollowObject.h"
#include "framework/instancing/CameraService.h"
#include "support/Allocations.h"
#include "support/framework/TestGame.h"

#include <benchmark/benchmark.h>

namespace BrindleTools {
namespace {

using namespace Testing;

/// A frame with 100 speech bubbles that press against the edge of the screen.
void FollowersKeptOnScreen(benchmark::State& state) {
    const TestEngine engine;
    TestGame::Boot();
    TestGame::BeginGame();
    TestGame::services().GetCameraService()->SetMainCamera(
        engine.Spawn(R"({ "position": [0, 0, -10], "components": [ { "type": "Camera" } ] })"));
    Transform& target = engine.Spawn(R"({ "position": [40, 0, 0] })").transform();
    for (int i = 0; i < 100; ++i) {
        const SceneObject& bubble = engine.Spawn(R"({ "children": [ { "name": "Box", "rect": [2, 2] } ], "components": [
            { "type": "FollowObject", "_screenSpaceOffset": [0, 0.1], "_keepOnScreen": true,
              "_transformsToKeepOnScreen": ["./Box"] } ] })");
        bubble.GetComponent<FollowObject>()->setTargetObject(&target);
    }
    engine.Step(200);
    RunWithoutAllocating(state, [] { TestEngine::Step(); });
}
BENCHMARK(FollowersKeptOnScreen)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace BrindleTools
