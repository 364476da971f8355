/*
 * Follows rumble from its values to the motors of a gamepad, set by a direct call, by a timeline
 * track or by script nodes. A rumble has an overall strength that scales two body motors and two
 * trigger motors, and a mode that says which body motors stand in for triggers the gamepad lacks.
 * The tests add gamepads to the input system, run one of these routes and read back the motor
 * speeds.
 */
#include "engine/animation/PlayableDirector.h"
#include "engine/assets/Asset.h"
#include "engine/input/Input.h"
#include "framework/core/Haptics.h"
#include "framework/script/library/HapticsNodes.h"
#include "support/TestEngine.h"

namespace BrindleTools {
namespace {

using namespace Testing;
using Mode = RumbleStrengh::TriggerRumbleFallbackMode;

RumbleStrengh RumbleOf(float strength, float low, float high, float left, float right, Mode mode = Mode::None) {
    RumbleStrengh rumble(strength, low, high, left, right);
    rumble.triggerFallbackMode = mode;
    return rumble;
}

// Compares with a small tolerance, because the speeds are products of floats such as 0.5F * 0.3F,
// and prints the actual speeds when they differ.
MATCHER_P4(Speeds, low, high, left, right, "") {
    const MotorSpeeds speeds = arg.motorSpeeds();
    const auto near = [](float a, float b) { return std::abs(a - b) < 1e-5F; };
    *result_listener << "speeds " << speeds.low << ' ' << speeds.high << ' ' << speeds.leftTrigger << ' '
                     << speeds.rightTrigger;
    return near(speeds.low, low) && near(speeds.high, high) && near(speeds.leftTrigger, left) &&
           near(speeds.rightTrigger, right);
}

TEST(RumbleTest, ArithmeticKeepsTheLeftOperandsMode) {
    const RumbleStrengh a = RumbleOf(1, 2, 3, 4, 5, Mode::SendToBoth);
    // The order of the operands counts: zero is on the left, so its mode None wins over
    // SendToBoth.
    const RumbleStrengh sum = RumbleStrengh::zero + a;
    EXPECT_EQ(sum.triggerFallbackMode, Mode::None);
    EXPECT_EQ(sum.rightTrigger, 5);
    // Worked through: strength (1 - 1) * 2 / 4 = 0 and left trigger (4 - 1) * 2 / 4 = 1.5.
    const RumbleStrengh scaled = (a - RumbleOf(1, 1, 1, 1, 1)) * 2 / 4;
    EXPECT_EQ(scaled.triggerFallbackMode, Mode::SendToBoth);
    EXPECT_EQ(scaled.strength, 0);
    EXPECT_EQ(scaled.leftTrigger, 1.5F);
    // The argument tells whether the gamepad has trigger motors. Without them the result is the
    // largest of 3, 4 and 5; with them the motor keeps its own 3.
    EXPECT_FLOAT_EQ(a.GetHighFreq(false), 5) << "the triggers raise both body motors";
    EXPECT_FLOAT_EQ(a.GetHighFreq(true), 3);
    EXPECT_FLOAT_EQ(a.GetLeftTrigger(), 4);
}

class HapticsTest : public EngineTest {
protected:
    Gamepad& pad = Input::AddGamepad("Pad");
};

TEST_F(HapticsTest, AGamepadWithoutTriggerMotorsMayTakeTheTriggersOnItsBodyMotors) {
    struct Case {
        Mode mode;
        float low;
        float high;
    };
    // The stronger trigger replaces a weaker body value and is not added to it: with
    // SendToLowFreq, low becomes max(0.3, 0.8, 0.1) = 0.8, and the strength of 0.5 then makes it
    // 0.4.
    for (const Case test : {Case{Mode::None, 0.3F, 0.2F}, Case{Mode::SendToLowFreq, 0.8F, 0.2F},
                            Case{Mode::SendToHighFreq, 0.3F, 0.8F}, Case{Mode::SendToBoth, 0.8F, 0.8F}}) {
        HapticsHelper::SetRumble(&pad, RumbleOf(0.5F, 0.3F, 0.2F, 0.8F, 0.1F, test.mode));
        EXPECT_THAT(pad, Speeds(0.5F * test.low, 0.5F * test.high, 0, 0)) << static_cast<int>(test.mode);
    }
    Gamepad& fourMotors = Input::AddGamepad("Four", GamepadKind::Generic, true);
    // With trigger motors present the mode has no effect, so both modes must give the same four
    // speeds.
    for (const Mode mode : {Mode::None, Mode::SendToBoth}) {
        HapticsHelper::SetRumble(&fourMotors, RumbleOf(0.5F, 0.3F, 0.2F, 0.8F, 0.1F, mode));
        EXPECT_THAT(fourMotors, Speeds(0.15F, 0.1F, 0.4F, 0.05F));
    }
    // No gamepad at all must be accepted without a crash.
    HapticsHelper::SetRumble(nullptr, RumbleOf(1, 1, 1, 1, 1));
}

TEST_F(HapticsTest, ATrackDrivesTheCurrentGamepadWithItsWeightedClips) {
    Gamepad& fourMotors = Input::AddGamepad("Four", GamepadKind::Generic, true);
    // The gamepad added last is the current one, so the track drives this one and not the
    // fixture's.
    ASSERT_EQ(Input::gamepad(), &fourMotors);
    AddContent({{"Buzz.timeline", R"({ "tracks": [ { "type": "HapticsTrack", "name": "Buzz", "clips": [
        { "start": 0, "duration": 2, "fadeIn": 1 },
        { "start": 1.5, "duration": 2, "template": { "strength": { "strength": 1, "lowFreq": 0.2, "highFreq": 0,
          "leftTrigger": 0.6, "triggerFallbackMode": "SendToBoth" } } },
        { "start": 5, "duration": 1 } ] } ] })"}});
    auto& director = *Spawn(R"({ "components": [ { "type": "PlayableDirector", "timeline": "Buzz.timeline" } ] })")
                          .GetComponent<PlayableDirector>();
    const auto show = [&](double seconds) {
        // Evaluate applies the mix for the time just set, so no frame has to pass.
        director.setTime(seconds);
        director.Evaluate();
    };
    director.Play();
    show(0.5);
    // Halfway through the fade the weight is 0.5. The default clip has strength 0.5 and both body
    // motors at 1, which gives (0.5 * 0.5) * (1 * 0.5) = 0.125.
    EXPECT_THAT(fourMotors, Speeds(0.125F, 0.125F, 0, 0)) << "the strength and the motors are both weighted";
    show(1.75);
    // The clips overlap from 1.5 to 2, so each weighs 0.5 here. Strength is 0.5 * 0.5 + 1 * 0.5 =
    // 0.75, low is 0.5 + 0.1 = 0.6, and the left trigger is 0.3.
    EXPECT_THAT(fourMotors, Speeds(0.75F * 0.6F, 0.75F * 0.5F, 0.75F * 0.3F, 0)) << "half of each";
    show(3);
    EXPECT_THAT(fourMotors, Speeds(0.2F, 0, 0.6F, 0)) << "the second clip alone";
    show(4.5);
    EXPECT_THAT(fourMotors, Speeds(0, 0, 0, 0)) << "between clips";

    // A gamepad without trigger motors never gets the triggers of a timeline: the sum has no fallback.
    Gamepad& twoMotors = Input::AddGamepad("Two");
    show(3);
    EXPECT_THAT(twoMotors, Speeds(0.2F, 0, 0, 0));
    director.Stop();
    EXPECT_THAT(twoMotors, Speeds(0, 0, 0, 0));
}

TEST_F(HapticsTest, AClipLastsAsLongAsItsSequence) {
    HapticsClip clip;
    EXPECT_EQ(clip.duration(), PlayableAsset::kDefaultDuration);
    const Own<TextAsset> bytes = Make<TextAsset>(std::string(250, 'x'));
    clip.templateBehaviour->hdRumbleSequence = bytes;
    // The length follows from the size of the data, 100 bytes to the second. Without a sequence
    // the default duration applies.
    EXPECT_DOUBLE_EQ(clip.duration(), 2.5);
    EXPECT_EQ(clip.templateBehaviour->strength.strength, 0.5F);
}

TEST_F(HapticsTest, RumbleNodesStartAndStopTheMotors) {
    SetRumbleNode start;
    start.Execute(nullptr, 0.2F, 0.4F, 0.9F, 0, Mode::SendToLowFreq);
    // Low takes the trigger's 0.9 over its own 0.2, and high is left alone.
    EXPECT_THAT(pad, Speeds(0.9F, 0.4F, 0, 0));
    StopRumbleNode().Execute(nullptr);
    EXPECT_THAT(pad, Speeds(0, 0, 0, 0));

    Component& driver = Spawn("{}").transform();
    const Own<RumbleNode> rumble = Make<RumbleNode>();
    // The routine runs up to its first wait as it is started, so the motors turn before any frame
    // has passed.
    driver.StartRoutine(rumble->IEExecute(nullptr, 0.3F, 0.6F, 0, 0, Mode::None, 0.1F));
    EXPECT_THAT(pad, Speeds(0.3F, 0.6F, 0, 0));
    // 3 * 0.02 = 0.06 seconds is still within the 0.1 asked for. The five further frames bring it
    // to 0.16, past the end.
    Step(3, 0.02);
    EXPECT_THAT(pad, Speeds(0.3F, 0.6F, 0, 0));
    Step(5, 0.02);
    EXPECT_THAT(pad, Speeds(0, 0, 0, 0));

    // Sets the motors going first. Otherwise the zeros below would also appear if the routine did
    // nothing.
    start.Execute(nullptr, 0.5F, 0.5F, 0, 0, Mode::None);
    driver.StartRoutine(rumble->IEExecute(nullptr, 0.3F, 0.6F, 0, 0, Mode::None, 0));
    EXPECT_THAT(pad, Speeds(0, 0, 0, 0)) << "no time at all ends at once";
}

} // namespace
} // namespace BrindleTools
