/*
 * Checks three small scene components by their visible effect: the rotation of an object, a vector
 * shared with the shaders, and the state of a video player. The first two have exact results,
 * while the third is random and is tested by its ranges and its variety.
 */
#include "engine/render/Properties.h"
#include "engine/scene/Transform.h"
#include "engine/video/VideoPlayer.h"
#include "game/flow/effects/SceneEffects.h"
#include "support/TestEngine.h"

#include <set>

namespace Testing {
namespace {

using namespace Tarn;

TEST_F(EngineTest, ARotatorTurnsAtItsSpeedAboutItsDirection) {
    SceneObject& wheel = Spawn(
        R"({ "rotation": [0, 0, 10], "components": [ { "type": "Rotator", "speed": 45, "direction": [0, 2, 0] } ] })");
    StepSeconds(1);
    // The direction is not normalised: 45 degrees a second times a length of 2 turns 90 degrees in
    // one second. The turn is multiplied on the right, so it goes about the object's own tilted
    // axis.
    const Quaternion expected = Quaternion::Euler({0, 0, 10}) * Quaternion::Euler({0, 90, 0});
    EXPECT_LT(Quaternion::Angle(wheel.transform().localRotation(), expected), 0.5F);
}

TEST_F(EngineTest, AnObjectGivesEveryShaderItsPositionAndItsWidth) {
    SceneObject& probe =
        Spawn(R"({ "position": [1, 2, 3], "scale": [4, 1, 1], "components": [ { "type": "ObjectPosScript" } ] })");
    Step();
    EXPECT_EQ(Properties::global().GetVector("objectPos"), Vector4(1, 2, 3, 4));
    probe.transform().setPosition({-1, 0, 5});
    Step();
    EXPECT_EQ(Properties::global().GetVector("objectPos"), Vector4(-1, 0, 5, 4));
}

TEST_F(EngineTest, AnEpilogueVideoPlaysFromARandomFrameAtARandomSpeedAtEachEnable) {
    MountContent("content");
    SceneObject& screen = Spawn(R"({ "components": [
        { "type": "VideoPlayer", "clip": "video/chorus.webm", "audioOutput": "None" },
        { "type": "EpilogueVideoPlayController", "_videoPlayer": "." } ] })");
    const VideoPlayer& video = *screen.GetComponent<VideoPlayer>();
    ASSERT_GT(video.frameCount(), 1);
    // One repeated value proves nothing, so eight enables are collected and at least two different
    // frames and speeds are asked for.
    std::set<int> frames;
    std::set<float> speeds;
    for (int enable = 0; enable < 8; ++enable) {
        EXPECT_TRUE(video.isPlaying());
        EXPECT_GE(video.playbackSpeed(), 0.7F);
        EXPECT_LE(video.playbackSpeed(), 1.7F);
        EXPECT_LT(video.frame(), video.frameCount());
        frames.insert(video.frame());
        speeds.insert(video.playbackSpeed());
        screen.SetActive(false);
        screen.SetActive(true);
    }
    EXPECT_GT(frames.size(), 1U);
    EXPECT_GT(speeds.size(), 1U);
}

} // namespace
} // namespace Testing
