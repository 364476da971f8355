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
    TestGame::Boot();
    TestGame::BeginGame();
    TestGame::services().GetCameraService()->SetMainCamera(
        TestEngine::Spawn(R"({ "position": [0, 0, -10], "components": [ { "type": "Camera" } ] })"));
    Transform& target = TestEngine::Spawn(R"({ "position": [40, 0, 0] })").transform();
    for (int i = 0; i < 100; ++i) {
        const SceneObject& bubble =
            TestEngine::Spawn(R"({ "children": [ { "name": "Box", "rect": [2, 2] } ], "components": [
            { "type": "FollowObject", "_screenSpaceOffset": [0, 0.1], "_keepOnScreen": true,
              "_transformsToKeepOnScreen": ["./Box"] } ] })");
        bubble.GetComponent<FollowObject>()->setTargetObject(&target);
    }
    TestEngine::Step(200);
    RunWithoutAllocating(state, [] { TestEngine::Step(); });
}
// A fixed count has it run once, as a game boots only once.
BENCHMARK(FollowersKeptOnScreen)->Iterations(5000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace BrindleTools
