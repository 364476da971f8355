#include "framework/scene/CameraRig.h"
#include "support/Allocations.h"
#include "support/framework/TestFramework.h"

#include <benchmark/benchmark.h>

namespace BrindleTools {
namespace {

using namespace Testing;

class DriftNode final : public CameraNode {
    REFLECTED(DriftNode, CameraNode);

    void UpdatePosition(Transform& proxy, float delta, Transform*, float&) override {
        proxy.setPosition(recordedPosition() + Vector3::right * delta);
    }
};
DESCRIBE(DriftNode) {}

void UpdateRigOfFourNodes(benchmark::State& state) {
    static const TestFramework framework;
    SceneObject& object = TestEngine::Spawn(R"({ "components": [
        { "type": "CameraRig", "nodes": ["DriftNode", "DriftNode", "DriftNode", "DriftNode"] } ] })");
    CameraRig& rig = *object.GetComponent<CameraRig>();
    RunWithoutAllocating(state, [&] { rig.UpdateCameraRig(0.02F); });
}
BENCHMARK(UpdateRigOfFourNodes);

} // namespace
} // namespace BrindleTools
