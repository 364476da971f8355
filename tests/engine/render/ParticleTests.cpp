/*
 * Runs particle systems made from JSON templates and checks how many particles live, where they
 * are, when a system stops and how it looks. AddEffect puts the given fields into a template,
 * spawns it and returns the root's system. A frame is 0.02 s, so 50 steps make a second, and the
 * expected counts and positions follow from that. Most cases need no drawing and read counts and
 * bounds; the drawing ones read colours from the stage.
 */
#include "StageTest.h"
#include "engine/core/Format.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Testing {
namespace {

/// Does what a pool does: asks for the callback when it starts, and deactivates its object on it.
class Recycler final : public Component, public IParticleStopListener {
    REFLECTED(Recycler, Component, IParticleStopListener);

public:
    int stops = 0;

private:
    // The action is set in Start, so it is in place before the first stop, and it stays set when
    // the object is used again.
    void Start() { GetComponent<ParticleSystem>()->stopAction = ParticleStopAction::Callback; }

    // Deactivating here happens in the middle of the system's own callback, so the system has to
    // bear being switched off by its listener.
    void OnParticleSystemStopped() override {
        ++stops;
        sceneObject().SetActive(false);
    }
};

DESCRIBE(Recycler) {}

// The result is itself a template, so it can be passed as a child of another; several children are
// joined by commas. Doubled braces stand for single ones in Format.
std::string Effect(std::string_view fields, std::string_view children = "") {
    return Format(R"({{ "components": [{{ "type": "ParticleSystem", {0} }}], "children": [{1}] }})", fields, children);
}

ParticleSystem& AddEffect(std::string_view fields, std::string_view children = "") {
    return *TestEngine::Spawn(Effect(fields, children)).GetComponent<ParticleSystem>();
}

using ParticleTest = EngineTest;
using ParticleDrawingTest = StageTest;

TEST_F(ParticleTest, RateBurstsLifetimeAndLimitGiveTheCount) {
    // After 125 steps, 2.5 s, a rate of 10 gives 25 when looping but 10 when it ends after its one
    // second. 0.5 per second gives 1.25, so 1. With a lifetime of 0.5 s a rate of 100 keeps 50
    // alive. The last case has bursts of 3 at 0, 1 and 2 s and of 4 at 0.75 and 1.75 s: 9 + 8 =
    // 17. Negative numbers and a looping duration of 0 must give nothing and not hang.
    const std::pair<std::string_view, int> cases[] = {
        {R"("emissionRate": 10, "lifetime": 9)", 10},
        {R"("emissionRate": 10, "lifetime": 9, "loops": true)", 25},
        {R"("emissionRate": 0.5, "lifetime": 9, "loops": true)", 1},
        {R"("emissionRate": 100, "lifetime": 0.5, "loops": true)", 50},
        {R"("emissionRate": "Infinity", "lifetime": 9, "maxParticles": 7)", 7},
        {R"("emissionRate": -5, "bursts": [-5], "loops": true, "duration": 0)", 0},
        {R"("bursts": [3, { "count": 4, "time": 0.75 }], "lifetime": [8, 9], "loops": true)", 17},
    };
    for (const auto& [fields, count] : cases) {
        const ParticleSystem& effect = AddEffect(fields);
        Step(125);
        EXPECT_EQ(effect.particleCount(), count) << fields;
    }
}

TEST_F(ParticleTest, StopLetsThemLiveOnAndPlayStartsAgain) {
    ParticleSystem& effect = AddEffect(R"("emissionRate": 50, "loops": true, "playsOnEnable": false)");
    Step(10);
    EXPECT_TRUE(effect.isStopped());
    effect.Play();
    Step(10);
    effect.Stop();
    Step(10);
    EXPECT_EQ(effect.particleCount(), 10);
    // A stopped system counts as playing until its last particle has gone.
    EXPECT_TRUE(effect.isPlaying());

    // At a time scale of 0 the frames go on but the particles do not age, so none is lost in 100
    // steps.
    Time::setTimeScale(0);
    Step(100);
    EXPECT_EQ(effect.particleCount(), 10);
    Time::setTimeScale(1);
    Step(50);
    EXPECT_TRUE(effect.isStopped());
    effect.Play();
    Step();
    // One step at 50 per second is exactly one particle, so nothing is left over from the first
    // run.
    EXPECT_EQ(effect.particleCount(), 1);
}

TEST_F(ParticleTest, TheStopActionWaitsForChildrenThatWillEnd) {
    // The first child ends when its particle does, after 2 s. The second loops for ever and must
    // not be waited for, or the action would never come.
    const std::string children =
        Effect(R"("bursts": [1], "lifetime": 2)") + "," + Effect(R"("emissionRate": 9, "loops": true)");
    const Ref<SceneObject> disabled = AddEffect(R"("stopAction": "Disable")", children).sceneObject();
    const Ref<SceneObject> destroyed = AddEffect(R"("stopAction": "Destroy")", children).sceneObject();
    StepSeconds(1.9);
    // 1.9 s is just before the first child's end and 2.1 s, checked below, just after it, so the
    // action must come between them.
    EXPECT_TRUE(disabled->activeSelf() && destroyed);
    StepSeconds(0.2);
    EXPECT_FALSE(disabled->activeSelf());
    EXPECT_FALSE(destroyed);
}

TEST_F(ParticleTest, APooledOneShotReplaysWhereItIsPutAndReportsEachStop) {
    // With no speed the particles stay where they were emitted, and a lifetime of 0.1 s, five
    // steps, is well over after the ten steps below.
    ParticleSystem& effect =
        AddEffect(R"("duration": 0, "bursts": [5], "lifetime": 0.1, "speed": 0, "usesWorldSpace": true)");
    const auto& recycler = effect.sceneObject().AddComponent<Recycler>();
    for (int use = 1; use <= 3; ++use) {
        effect.sceneObject().SetActive(true);
        // Moved after it is activated but before the frame runs: the burst has to come out at the
        // new place, not where the object was when it was switched on.
        effect.transform().setPosition({use, 0, 0});
        Step();
        // In world space the particles stay behind when the object goes back, so their bounds are
        // still centred on the place of this use.
        effect.transform().setPosition({});
        EXPECT_EQ(effect.particleCount(), 5);
        EXPECT_EQ(effect.bounds().center, Vector3(use, 0, 0));
        Step(10);
        EXPECT_EQ(recycler.stops, use);
    }
}

TEST_F(ParticleTest, SimulatingByHandTakesItOutOfTheFrames) {
    ParticleSystem& effect = AddEffect(R"("bursts": [1], "lifetime": 1.5, "speed": 4, "gravity": 2,
        "speedModifier": 0.5, "stopAction": "Disable", "playsOnEnable": false)",
                                       Effect(R"("emissionRate": 10)"));
    effect.Simulate(1);
    Step(100);
    // After 1 s the height is (4 * 1 - 0.5 * 2 * 1 * 1) * 0.5 = 1.5, and the 100 frames in between
    // have not moved the particle on.
    EXPECT_NEAR(effect.bounds().center.y, 1.5, 1e-3);
    // Simulate takes the children along: 10 per second for 1 s.
    EXPECT_EQ(effect.transform().GetChild(0).GetComponent<ParticleSystem>()->particleCount(), 10);

    effect.Simulate(2);
    Step();
    EXPECT_EQ(effect.time(), effect.duration);
    // The system has run to its end, yet the Disable action did not switch the object off:
    // simulating by hand leaves the action out.
    EXPECT_TRUE(effect.isStopped() && effect.sceneObject().activeSelf());
}

TEST_F(ParticleTest, EachShapeFillsItsRoom) {
    // The rooms hold for 1 s of movement. Particles that start on a sphere of radius 1 and fly
    // outwards at 1 unit per second reach a radius of 2, so 4 across. An angle of 90 opens the
    // cone to a half ball, 1 high and 2 wide.
    const std::pair<std::string_view, Bounds> cases[] = {
        {R"("speed": 2, "shape": { "direction": [0, 0, -1] })", {{0, 0, -2}, {}}},
        {R"("shape": { "angle": 90 })", {{0, 0.5, 0}, {2, 1, 2}}},
        {R"("shape": { "kind": "Sphere", "radius": 1 })", {{}, {4, 4, 4}}},
        {R"("shape": { "kind": "Circle" })", {{}, {2, 0, 2}}},
        {R"("speed": 0, "shape": { "kind": "Box", "size": [2, 4, 6] })", {{}, {2, 4, 6}}},
        {R"("speed": 0, "shape": { "scatter": 1 })", {{}, {2, 2, 2}}},
    };
    for (const auto& [fields, room] : cases) {
        // Size 0 makes the bounds those of the positions alone. The particles are spread at random
        // and seldom touch the very edge, hence many of them and a tolerance of 0.25.
        ParticleSystem& effect = AddEffect(Format(R"("bursts": [1000], "lifetime": 9, "size": 0, {0})", fields));
        effect.Simulate(1);
        EXPECT_LT(Vector3::Distance(effect.bounds().min(), room.min()), 0.25) << fields;
        EXPECT_LT(Vector3::Distance(effect.bounds().max(), room.max()), 0.25) << fields;
    }
}

TEST_F(ParticleDrawingTest, TheyFaceTheCameraAndChangeOverLife) {
    // The camera looks along x, so a particle that faces it lies in the plane of y and z, where
    // the colours are read.
    camera.transform().SetPose({-10, 0, 0}, Quaternion::Euler(0, 90, 0));
    AddEffect(R"("bursts": [1], "speed": 0, "size": 2, "sizeOverLife": [[0, 1], [1, 3]], "startColor": "#ff00ff",
                 "colorOverLife": [[0, "#ffff00"], [1, "#00ffff"]])");
    Step();
    // Magenta times the yellow at the start of life is red, with some tolerance because the
    // particle has already aged by one step.
    EXPECT_THAT(ColorAt({0, 0.5, 0.5}), IsColor(Color::red, 8));
    EXPECT_THAT(ColorAt({0, 1.5, 1.5}), IsColor(Color::black));
    Step(24);
    // At half its life the size is 2 * 2 = 4, which now covers 1.5. The colour is (0.5, 1, 0.5)
    // times magenta, so (0.5, 0, 0.5).
    EXPECT_THAT(ColorAt({0, 1.5, 1.5}), IsColor(Color(0.5, 0, 0.5)));
}

TEST_F(ParticleDrawingTest, ASequencePlaysOnceOverLife) {
    const Own<SpriteSequence> sequence = Make<SpriteSequence>();
    // The squares stand far out of view and serve only to provide a sprite of each colour.
    for (const Color color : {Color::red, Color::green})
        sequence->frames.emplace_back(AddSquare(color, {99, 0, 0}).sprite());
    AddEffect(R"("bursts": [1], "speed": 0)").sequence = sequence;
    for (const Color color : {Color::red, Color::green, Color::black}) {
        // The checks fall at 0.4, 0.8 and 1.2 s of a life of one second: in the first frame, in
        // the second, and after the end.
        Step(20);
        EXPECT_THAT(ColorAt({0.8, 0.8, 0}), IsColor(color));
    }
}

TEST_F(ParticleDrawingTest, ATextureShapeDrawsItsPicture) {
    ParticleSystem& effect = AddEffect(R"("emissionRate": 5000, "speed": 0, "size": 0.5,
                                          "shape": { "kind": "Texture", "size": [6, 4, 0] })");
    Step();
    // A texture shape without a texture emits nothing, whatever its rate.
    EXPECT_EQ(effect.particleCount(), 0);

    Image picture({2, 2});
    picture.At(0, 0) = Color::red;
    picture.At(1, 1) = Color::blue;
    const Own<Texture> texture = Make<Texture>(picture);
    effect.shape.texture = texture;
    Step(10);
    // The picture is stretched over 6 by 4 units around the origin, with row 0 at the bottom, so
    // each pixel covers 3 by 2. (-2, 1) falls on a pixel that was never set, and (2, 3) lies above
    // the shape, so both stay black.
    EXPECT_THAT(ColorAt({-2, -1, 0}), IsColor(Color::red));
    EXPECT_THAT(ColorAt({2, 1, 0}), IsColor(Color::blue));
    EXPECT_THAT(ColorAt({-2, 1, 0}), IsColor(Color::black));
    EXPECT_THAT(ColorAt({2, 3, 0}), IsColor(Color::black));
}

} // namespace
} // namespace Testing
