/*
 * Times one update of a camera rig and one step along a spline, with the allocations watched by
 * RunWithoutAllocating. Two rigs are spawned from JSON: one of trivial nodes, which leaves mostly
 * the rig's own overhead, and one of following and smoothing nodes behind a moving target. Setup
 * stays outside the measured lambdas.
 */
#include "framework/scene/CameraNodes.h"
#include "framework/scene/CameraRig.h"
#include "support/Allocations.h"
#include "support/framework/TestFramework.h"

#include <benchmark/benchmark.h>

namespace BrindleTools {
namespace {

using namespace Testing;

class DriftNode final : public CameraNode {
    REFLECTED(DriftNode, CameraNode);

    // Ignores the target and moves the proxy right from the recorded position by delta: at 0.02
    // that is 0.02 units.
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

/// A follow through smoothing kinds that do real work each update.
void UpdateRigOfFollowingNodes(benchmark::State& state) {
    static const TestFramework framework;
    SceneObject& object = TestEngine::Spawn(R"({ "components": [ { "type": "CameraRig", "nodes": [
        "CameraNodeFollowTarget", { "type": "CameraNodeOffset", "offsetZ": -10 }, "CameraNodeLookAt",
        "CameraNodeLerp", "CameraNodeVelocity" ] } ] })");
    CameraRig& rig = *object.GetComponent<CameraRig>();
    Transform& target = SceneObject::Create("Target").transform();
    rig.setTarget(&target);
    float x = 0;
    RunWithoutAllocating(state, [&] {
        // The target moves 0.1 units before each update, so the smoothing nodes have a new
        // distance to close and cannot settle.
        target.setPosition({x += 0.1F, 0, 0});
        rig.UpdateCameraRig(0.02F);
    });
}
BENCHMARK(UpdateRigOfFollowingNodes);

/// Walking along a spline of many nodes in small steps, with its velocity and acceleration.
void WalkAlongASpline(benchmark::State& state) {
    static const TestFramework framework;
    Spline& spline = TestEngine::SpawnComponent<Spline>("Path");
    // The height repeats 0, 1, 2, so the path is a zigzag and not a straight line.
    for (int i = 0; i < 64; ++i)
        spline.AddPoint({static_cast<float>(i), static_cast<float>(i % 3), 0});
    spline.Cache();
    SplinePosition position;
    position.setTrackingDegree(SplineTrackingDegree::Acceleration);
    position.setSpline(&spline);
    float t = 0;
    RunWithoutAllocating(state, [&] {
        // The 64 points have indices 0 to 63. A lap is about 6300 steps of 0.01, after which t
        // starts again from 0.
        t = t >= 63 ? 0 : t + 0.01F;
        position.SetT(t);
        benchmark::DoNotOptimize(position.position());
    });
}
BENCHMARK(WalkAlongASpline);

} // namespace
} // namespace BrindleTools
