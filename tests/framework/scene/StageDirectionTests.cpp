/*
 * Checks scripted animation on a test character: stage directions that run step by step, clips
 * laid over the animator, clips swapped into its states, and layer weights held down by a state. A
 * direction is loaded from JSON and played as a coroutine, whose steps act on the animator and
 * then wait. Clips are told apart by the height they give the character, so tests read the
 * transform to learn what is really playing. Time advances only through Step, Seconds or Advance,
 * and many checks sit just before and just after the moment a wait or fade should end. Components
 * that build a graph or swap controllers need some frames after the spawn before they can be used.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/scene/AnimationOverrider.h"
#include "framework/scene/SetLayerWeight.h"
#include "framework/scene/SimpleAnimator.h"
#include "framework/scene/StageDirection.h"
#include "support/TestLog.h"
#include "support/framework/TestFramework.h"

namespace BrindleTools {
namespace {

using namespace Testing;

/// A character whose animator stands in "Idle" at height 1; "Ping" sends it to "Slot" (height 2, 1 second) and back.
/// Each clip sets a height of its own.
class StageDirections : public FrameworkTest {
protected:
    StageDirections() {
        // Both slot states return to "Idle" by themselves once their clip of one second has played
        // to its end. The parameters cover the trigger, bool and int types, so that each kind of
        // step has something to act on.
        AddContent({
            {"Idle.clip", R"({ "curves": { "position.y": 1 } })"},
            {"Slot.clip", R"({ "length": 1, "curves": { "position.y": 2 } })"},
            {"OtherSlot.clip", R"({ "length": 1, "curves": { "position.y": 3 } })"},
            {"Wave.clip", R"({ "length": 2, "curves": { "position.y": 5 } })"},
            {"Clap.clip", R"({ "length": 1, "curves": { "position.y": 7 } })"},
            {"Test.animator",
             R"({ "parameters": { "Ping": "Trigger", "Pong": "Trigger", "Lit": "Bool", "Stage": "Int" },
                "states": { "Idle": "Idle.clip",
                            "Slot": { "clip": "Slot.clip", "transitions": [ { "to": "Idle", "exitTime": 1 } ] },
                            "OtherSlot": { "clip": "OtherSlot.clip",
                                           "transitions": [ { "to": "Idle", "exitTime": 1 } ] } },
                "transitions": [ { "to": "Slot", "when": "Ping" }, { "to": "OtherSlot", "when": "Pong" } ] })"},
        });
    }

    // Further components are appended to the list as raw JSON, so the text must begin with a
    // comma. Braces meant for the JSON are doubled because Format reads single ones as
    // placeholders.
    static SceneObject& Character(std::string_view more = "") {
        return Spawn(
            Format(R"({{ "components": [ {{ "type": "Animator", "controller": "Test.animator" }} {0} ] }})", more));
    }

    static StageDirection& Direction(std::string_view json) {
        // The counter gives each direction a key of its own, so a load cannot return one made
        // earlier under the same name.
        static int count = 0;
        const std::string key = Format("Test{0}.stagedirection", ++count);
        AddContent({{key, std::string(json)}});
        return *Assets::Load<StageDirection>(key);
    }

    static Shared<BWCoroutine> Play(StageDirection& direction, Animator& animator, int variant = 0) {
        // The coroutine runs at once up to its first wait. What the first step sets can thus be
        // checked right after this call, before any frame.
        return AsyncHelper::StartBWCoroutine(direction.IEPlay({&animator, variant, 0}), CoroutineType::Gameplay);
    }

    static AnimationClip& Clip(const char* key) { return *Assets::Load<AnimationClip>(key); }
    static float Height(const Animator& animator) { return animator.transform().localPosition().y; }
    // Rounding matters: 0.15 / 0.05 comes out just below 3 in floating point, and a plain cast
    // would step two frames instead of three.
    static void Seconds(double seconds) { Step(static_cast<int>(std::lround(seconds / 0.05)), 0.05); }
};

TEST_F(StageDirections, PlayInOrderAndWaitForEachStep) {
    Animator& animator = *Character().GetComponent<Animator>();
    // The null entry between the steps is passed over without taking any time of its own.
    StageDirection& direction = Direction(R"({ "_directions": [
        { "type": "SetTriggerAnimationDirection", "_trigger": "Ping", "_waitDuration": 1 }, null,
        { "type": "SetBoolAnimationDirection", "_param": "Lit", "_waitDuration": 0.5 } ] })");
    const Shared<BWCoroutine> playing = Play(direction, animator);
    Step();
    EXPECT_TRUE(animator.CurrentState().IsName("Slot"));
    // The first step waits 1 second, so "Lit" is still unset after 0.9 and set 0.15 later. The
    // second waits another 0.5, which the last 0.55 covers.
    Seconds(0.9);
    EXPECT_FALSE(animator.GetBool("Lit"));
    Seconds(0.15);
    EXPECT_TRUE(animator.GetBool("Lit"));
    EXPECT_TRUE(playing->isRunning());
    Seconds(0.55);
    EXPECT_FALSE(playing->isRunning());
}

TEST_F(StageDirections, EachStepBeginsInTheFrameInWhichThePreviousEnds) {
    Animator& animator = *Character().GetComponent<Animator>();
    StageDirection& steps = Direction(R"({ "_directions": [
        { "type": "SetIntAnimationDirection", "_param": "Stage", "_value": 1 },
        { "type": "SetIntAnimationDirection", "_param": "Stage", "_value": 2 } ] })");
    StageDirection& direction = Direction(Format(R"({{ "_directions": [
        {{ "type": "SetBoolAnimationDirection", "_param": "Lit" }},
        {{ "type": "NestedAnimationDirection", "_direction": "{0}" }},
        {{ "type": "SetBoolAnimationDirection", "_param": "Lit", "_value": false }} ] }})",
                                                 steps.key()));
    const Shared<BWCoroutine> playing = Play(direction, animator);
    EXPECT_TRUE(animator.GetBool("Lit"));
    EXPECT_EQ(animator.GetInt("Stage"), 0);
    // A wait of nothing lasts until the next frame, and the next step, nested or not, begins in that frame.
    for (const int stage : {1, 2}) {
        Step();
        EXPECT_EQ(animator.GetInt("Stage"), stage);
        EXPECT_TRUE(animator.GetBool("Lit"));
    }
    // The third frame after the start ends the nested direction and clears "Lit". That last step
    // has a wait of nothing too, so the play is still running and ends a frame later.
    Step();
    EXPECT_FALSE(animator.GetBool("Lit"));
    EXPECT_TRUE(playing->isRunning());
    Step();
    EXPECT_FALSE(playing->isRunning());
}

TEST_F(StageDirections, ChooseOneByVariantOrAtRandom) {
    Animator& animator = *Character().GetComponent<Animator>();
    StageDirection& direction = Direction(R"({ "_order": "Variants", "_directions": [
        { "type": "SetIntAnimationDirection", "_param": "Stage", "_value": 1 },
        { "type": "SetIntAnimationDirection", "_param": "Stage", "_value": 2 },
        { "type": "SetIntAnimationDirection", "_param": "Stage", "_value": 3 } ] })");
    // Variants count from zero and are clamped to the list: -3 picks the first step, 1 the second
    // and 99 the last. The value is there at once, and the two frames after it let the play end
    // before the next one starts.
    for (const auto& [variant, stage] : {std::pair{-3, 1}, {1, 2}, {99, 3}}) {
        Play(direction, animator, variant);
        EXPECT_EQ(animator.GetInt("Stage"), stage) << variant;
        Step(2);
    }
    direction.setOrder(AnimationTriggerOrder::Random);
    for (int i = 0; i < 5; ++i) {
        // Resetting to 0 makes it visible if a play sets nothing, since the steps set only 1 to 3.
        animator.SetInt("Stage", 0);
        Play(direction, animator);
        EXPECT_THAT(animator.GetInt("Stage"), testing::AllOf(testing::Ge(1), testing::Le(3)));
        Step(2);
    }
    // Nothing to choose from ends the play at once.
    EXPECT_FALSE(Play(Direction(R"({ "_order": "Random" })"), animator)->isRunning());
    // A list that holds nothing but null counts as empty, so there is no variant to clamp to.
    EXPECT_FALSE(Play(Direction(R"({ "_order": "Variants", "_directions": [null] })"), animator)->isRunning());
}

TEST_F(StageDirections, ConvertOldStepsOnce) {
    SceneObject& character = Character(R"(, { "type": "SimpleAnimator" })");
    Animator& animator = *character.GetComponent<Animator>();
    // The SimpleAnimator needs these frames to get ready before a clip can be played through it.
    Step(2);
    StageDirection& direction = Direction(R"({ "_animations": [
        { "triggerType": "PlayState", "animString": "Slot", "fadeTime": 0.5, "postDelay": 0.3 },
        { "triggerType": "None" },
        { "triggerType": "PlayClip", "animClip": "Wave.clip", "fadeTime": 0.8, "postDelay": -1.5 } ] })");
    const Shared<BWCoroutine> playing = Play(direction, animator);
    // Playing converts the old entries and empties their list, so a second play finds nothing to
    // convert. The "None" entry becomes a null step, which keeps the others at their positions.
    EXPECT_TRUE(direction.animations().empty());
    ASSERT_EQ(direction.directions().size(), 3U);
    EXPECT_FALSE(direction.directions()[1]);
    EXPECT_TRUE(animator.IsInTransition());
    // The state lasts a second, but the converted step waits only its delay.
    Seconds(0.25);
    // The clip waits for the 0.3 seconds of delay after the state, so nothing overlays the
    // animator at 0.25.
    SimpleAnimator& simple = *character.GetComponent<SimpleAnimator>();
    EXPECT_EQ(simple.overlayWeight(), 0);
    Seconds(0.1);
    // The clip fades in over the default quarter second, not the entry's fade time.
    Seconds(0.1);
    // The clip began at about 0.3 and it is now 0.45, so the weight is near 0.15 / 0.25 = 0.6. A
    // fade of 0.8 would have given about 0.2.
    EXPECT_NEAR(simple.overlayWeight(), 0.6, 0.1);
    Seconds(0.2);
    EXPECT_EQ(simple.overlayWeight(), 1);
    // Two seconds of clip less one and a half.
    Seconds(0.3);
    EXPECT_FALSE(playing->isRunning());
    // The step ended after half a second, but the clip itself lasts two and plays on without it.
    EXPECT_GT(simple.overlayWeight(), 0);
}

TEST_F(StageDirections, ANestedDirectionMayLetTheOuterGoOn) {
    Animator& animator = *Character().GetComponent<Animator>();
    // The inner direction takes two seconds before it sets "Stage", so that value tells whether it
    // has run to its end.
    StageDirection& inner = Direction(R"({ "_directions": [
        { "type": "SetBoolAnimationDirection", "_param": "Lit", "_waitDuration": 2 },
        { "type": "SetIntAnimationDirection", "_param": "Stage", "_value": 4 } ] })");
    StageDirection& outer = Direction(Format(R"({{ "_directions": [
        {{ "type": "NestedAnimationDirection", "_direction": "{0}", "_overrideDuration": true, "_duration": 0.2 }},
        {{ "type": "SetTriggerAnimationDirection", "_trigger": "Pong" }} ] }})",
                                             inner.key()));
    const Shared<BWCoroutine> playing = Play(outer, animator);
    // After 0.2 seconds the outer direction goes on to its trigger and then ends. The inner one is
    // not stopped by this: it sets "Stage" later, when no outer play is left.
    Seconds(0.4);
    EXPECT_FALSE(playing->isRunning());
    EXPECT_TRUE(animator.CurrentState().IsName("OtherSlot"));
    EXPECT_EQ(animator.GetInt("Stage"), 0);
    Seconds(2);
    EXPECT_EQ(animator.GetInt("Stage"), 4);

    // Without the override it waits for the nested one; without a direction, for its duration.
    StageDirection& waiting = Direction(Format(R"({{ "_directions": [
        {{ "type": "NestedAnimationDirection", "_direction": "{0}" }},
        {{ "type": "NestedAnimationDirection", "_duration": 0.5 }} ] }})",
                                               inner.key()));
    const Shared<BWCoroutine> nested = Play(waiting, animator);
    // The nested steps need two seconds and the one without a direction another 0.5. The play is
    // therefore running at 2.3 and has ended at 2.8.
    Seconds(2.3);
    EXPECT_TRUE(nested->isRunning());
    Seconds(0.5);
    EXPECT_FALSE(nested->isRunning());
}

TEST_F(StageDirections, AClipWithoutASimpleAnimatorPlaysNothingButWaits) {
    Animator& animator = *Character().GetComponent<Animator>();
    Step();
    StageDirection& direction = Direction(R"({ "_directions": [
        { "type": "PlayClipAnimationDirection", "_clip": "Clap.clip", "_addDuration": 0.5 } ] })");
    const Shared<BWCoroutine> playing = Play(direction, animator);
    Seconds(0.2);
    EXPECT_EQ(Height(animator), 1);
    // The wait is the clip's one second plus 0.5, although nothing plays. It is still going at 1.4
    // seconds and over at 1.6, so the timing of later steps does not depend on the component.
    Seconds(1.2);
    EXPECT_TRUE(playing->isRunning());
    Seconds(0.2);
    EXPECT_FALSE(playing->isRunning());
}

TEST_F(StageDirections, AnOverlayClipsWeightFollowsItsFades) {
    SceneObject& character = Character(R"(, { "type": "SimpleAnimator" })");
    Animator& animator = *character.GetComponent<Animator>();
    SimpleAnimator& simple = *character.GetComponent<SimpleAnimator>();
    Step(2);
    ASSERT_TRUE(simple.isInitialized());

    ASSERT_TRUE(simple.Play(&Clip("Wave.clip"), nullptr, 0.5F, 0.5F));
    EXPECT_EQ(simple.overlayWeight(), 0);
    // Weight, time and height: the overlay sets 5 over the state's 1.
    for (const auto& [seconds, weight] : {std::pair{0.25, 0.5F}, {0.25, 1.0F}, {0.75, 1.0F}, {0.5, 0.5F}}) {
        Seconds(seconds);
        EXPECT_NEAR(simple.overlayWeight(), weight, 1e-3);
        EXPECT_NEAR(Height(animator), 1 + 4 * weight, 1e-3);
    }
    Seconds(0.3);
    // Once the clip has run out, its input is taken off the graph, so the animator alone decides
    // the height again.
    EXPECT_FALSE(simple.graph()->IsConnected(1));
    EXPECT_EQ(Height(animator), 1);

    // Without fades it has all its weight from the first frame; a new one replaces it at once.
    simple.Play(&Clip("Wave.clip"), nullptr, 0, 0);
    EXPECT_EQ(simple.overlayWeight(), 1);
    Step();
    EXPECT_EQ(Height(animator), 5);
    simple.Crossfade(&Clip("Clap.clip"), 0, 0);
    Step();
    EXPECT_EQ(Height(animator), 7);
    // Playing no clip reports false but still has an effect: it ends the overlay that is there,
    // and after a frame the state's own height is back.
    EXPECT_FALSE(simple.Play(nullptr));
    Step();
    EXPECT_EQ(simple.overlayWeight(), 0);
    EXPECT_EQ(Height(animator), 1);
}

TEST_F(StageDirections, ASimpleAnimatorPutsTheAnimatorBackAFrameLater) {
    // The component starts disabled so that the animator can first be given a state and parameters
    // worth keeping.
    SceneObject& character = Character(R"(, { "type": "SimpleAnimator", "enabled": false })");
    Animator& animator = *character.GetComponent<Animator>();
    Step();
    animator.Play("Slot", 0, 0.5F);
    animator.SetBool("Lit", true);
    animator.SetInt("Stage", 2);
    character.GetComponent<SimpleAnimator>()->setEnabled(true);
    // Building the graph started the animator afresh.
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
    EXPECT_FALSE(animator.GetBool("Lit"));
    Step();
    EXPECT_TRUE(animator.CurrentState().IsName("Slot"));
    // The state resumes from the saved 0.5 and has moved on by about one frame, hence the margin.
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.52, 0.03);
    EXPECT_TRUE(animator.GetBool("Lit"));
    EXPECT_EQ(animator.GetInt("Stage"), 2);
    // Bringing back the parameters must not leave a trigger set, which would send the animator to
    // "Slot" anew.
    EXPECT_FALSE(animator.GetBool("Ping"));
}

// The base constructor runs first, so the clips and the animator named by the configurations are
// already there when this one adds its own content and spawns the character.
class Overriders : public StageDirections {
protected:
    /// The character's overrider, started, and a configuration of two one-shot slots: "Slot" by "Ping" and
    /// "OtherSlot" by "Pong".
    Overriders() {
        // The state configuration spreads one state over three clips: entering uses "Slot",
        // looping "Idle" and leaving "OtherSlot". Entering sets "Lit", while leaving clears it and
        // pulls "Pong", which leads to the leaving clip.
        AddContent({{"Two.oneshotconfig", R"({ "_overrideInfo": [
            { "_referenceClip": "Slot.clip", "_parameterOperations": [ { "type": "SetTrigger", "_triggerName": "Ping" } ] },
            { "_referenceClip": "OtherSlot.clip",
              "_parameterOperations": [ { "type": "SetTrigger", "_triggerName": "Pong" } ] } ] })"},
                    {"Sit.stateconfig", R"({ "_overrideInfo": [
            { "_enterReferenceClip": "Slot.clip", "_loopReferenceClip": "Idle.clip", "_exitReferenceClip": "OtherSlot.clip",
              "_enterParameterOperations": [ { "type": "SetBool", "_boolName": "Lit" } ],
              "_exitParameterOperations": [ { "type": "SetBool", "_boolName": "Lit", "_operation": "SetToFalse" },
                                            { "type": "SetTrigger", "_triggerName": "Pong" } ] } ] })"}});
        SceneObject& character = Character(R"(, { "type": "AnimationOverrider" })");
        animator = character.GetComponent<Animator>();
        overrider = character.GetComponent<AnimationOverrider>();
        // The overrider is ready only some frames after the spawn, and the tests play through it
        // straight away.
        Step(3);
    }

    Ref<Animator> animator;
    Ref<AnimationOverrider> overrider;
};

TEST_F(Overriders, AStageDirectionSwapsAndRestoresClips) {
    ASSERT_TRUE(overrider->isReady());
    EXPECT_EQ(animator->overrideController()->name(), "OVERRIDABLE Test");
    // The first step waits for its clip, one second. The second does not use the clip's length, so
    // it waits only the added 0.5 and ends while the wave is still playing.
    StageDirection& claps = Direction(R"({ "_directions": [
        { "type": "OverriderOneshotAnimationDirection", "_clip": "Clap.clip", "_config": "Two.oneshotconfig" },
        { "type": "OverriderOneshotAnimationDirection", "_clip": "Wave.clip", "_config": "Two.oneshotconfig",
          "_useClipDuration": false, "_addDuration": 0.5 } ] })");
    const Shared<BWCoroutine> playing = Play(claps, *animator);
    // The first takes slot 1, "OtherSlot", and plays the clap in its place.
    Step();
    EXPECT_TRUE(animator->CurrentState().IsName("OtherSlot"));
    EXPECT_EQ(Height(*animator), 7);
    EXPECT_EQ(animator->overrideController()->GetOverride("OtherSlot"), &Clip("Clap.clip"));
    // After the clap's second the next takes slot 0, while the first keeps its clip.
    Seconds(1.1);
    EXPECT_TRUE(animator->CurrentState().IsName("Slot"));
    EXPECT_EQ(Height(*animator), 5);
    EXPECT_EQ(animator->overrideController()->GetOverride("OtherSlot"), &Clip("Clap.clip"));
    // By now the wave has taken slot 0, and the index reports that slot. The slots are used in
    // turn so that a new clip does not replace the one still shown by the other.
    EXPECT_EQ(overrider->GetOverrideIndex(*Assets::Load<AnimationOverriderOneshotConfig>("Two.oneshotconfig")), 0);
    Seconds(0.6);
    EXPECT_FALSE(playing->isRunning());
    // The wave lasts four seconds, and then the animator is back in its own state and clip.
    Seconds(4);
    EXPECT_TRUE(animator->CurrentState().IsName("Idle"));
    EXPECT_EQ(Height(*animator), 1);
}

TEST_F(Overriders, AStateEndsInTheSlotThatItBeganIn) {
    StageDirection& end = Direction(R"({ "_directions": [
        { "type": "OverriderEndStateAnimationDirection", "_config": "Sit.stateconfig", "_extraDuration": -1 } ] })");
    // An end without a begin uses slot 0, and ends on the next frame.
    animator->SetBool("Lit", true);
    const Shared<BWCoroutine> ending = Play(end, *animator);
    EXPECT_FALSE(animator->GetBool("Lit"));
    Step(2);
    EXPECT_FALSE(ending->isRunning());

    // The wait is one second of clap and two of wave less 2.5, so half a second. The checks after
    // 0.45 and 0.55 lie on either side of it.
    StageDirection& begin = Direction(R"({ "_directions": [
        { "type": "OverriderBeginStateAnimationDirection", "_enterClip": "Clap.clip", "_loopClip": "Wave.clip",
          "_exitClip": "Wave.clip", "_useClipDuration": true, "_addDuration": -2.5, "_config": "Sit.stateconfig" } ] })");
    const Shared<BWCoroutine> beginning = Play(begin, *animator);
    EXPECT_TRUE(animator->GetBool("Lit"));
    // The clips are swapped as the step begins, before any frame has passed, so the states already
    // hold them when the animator enters.
    EXPECT_EQ(animator->overrideController()->GetOverride("Slot"), &Clip("Clap.clip"));
    EXPECT_EQ(animator->overrideController()->GetOverride("Idle"), &Clip("Wave.clip"));
    Seconds(0.45);
    EXPECT_TRUE(beginning->isRunning());
    Seconds(0.1);
    EXPECT_FALSE(beginning->isRunning());
    // The end clears "Lit" at once and pulls "Pong". The height of 5 shows that "OtherSlot" plays
    // the exit clip given at the beginning and not its own.
    Play(end, *animator);
    EXPECT_FALSE(animator->GetBool("Lit"));
    Step();
    EXPECT_TRUE(animator->CurrentState().IsName("OtherSlot"));
    EXPECT_EQ(Height(*animator), 5);

    // Without a configuration, or a clip, a step ends at once.
    EXPECT_FALSE(Play(Direction(R"({ "_directions": [ { "type": "OverriderOneshotAnimationDirection",
        "_clip": "Clap.clip" } ] })"),
                      *animator)
                     ->isRunning());
}

// Two clips share a name here, so a search by name can reach only the first pair, while a search
// by clip tells them apart. A null replacement means that the pair has none yet.
TEST(AnimationClipOverrides, FindTheFirstPairByNameOrClip) {
    AnimationClip first;
    first.setName("Wave");
    AnimationClip second;
    second.setName("Wave");
    AnimationClip replacement;
    AnimationClipOverrides overrides(2);
    overrides.pairs() = {{&first, nullptr}, {&second, nullptr}};
    overrides.Set("Wave", &replacement);
    EXPECT_EQ(overrides.Get("Wave"), &replacement);
    EXPECT_EQ(overrides.Get(&second), nullptr);
    overrides.Set(&second, &replacement);
    EXPECT_EQ(overrides.Get(&second), &replacement);
    // An unknown name changes nothing and adds no pair. Names are compared with their case, so
    // "wave" does not find "Wave".
    overrides.Set("Nothing", &first);
    EXPECT_EQ(overrides.Get("Nothing"), nullptr);
    EXPECT_EQ(overrides.Get("wave"), nullptr);
}

class LayerWeights : public FrameworkTest {
protected:
    /// "Quiet" silences the layer "Upper", which has a weight of 1 of its own.
    LayerWeights() {
        // The top states form layer 0, which makes "Upper" layer 1. Index 5 names no layer and
        // must be passed over without harm to the entry beside it.
        AddContent({{"Layers.animator", R"({ "states": { "Idle": { "length": 10 },
            "Quiet": { "length": 10, "behaviours": [ { "type": "SetLayerWeightStateBehaviour",
                "_layers": [ { "_index": 1 }, { "_index": 5 } ], "_layerWeight": 0 } ] } },
            "layers": [ { "name": "Upper", "states": { "Up": {} } } ] })"}});
        animator = Spawn(R"({ "components": [ { "type": "Animator", "controller": "Layers.animator" } ] })")
                       .GetComponent<Animator>();
    }

    Ref<Animator> animator;
};

TEST_F(LayerWeights, AStateHoldsALayerDownWhileItPlays) {
    animator->Play("Quiet");
    animator->Advance(0.1F);
    EXPECT_EQ(animator->GetLayerWeight(1), 0);
    // The character was spawned with an animator alone, so the state's behaviour must have added
    // this component itself.
    ASSERT_TRUE(animator->GetComponent<SetLayerWeightComponent>());

    // The fade length is a share of the ten-second state, so 0.04 means 0.4 seconds. Starting the
    // fade does not change the weight yet.
    animator->CrossFade("Idle", 0.04F);
    EXPECT_EQ(animator->GetLayerWeight(1), 0);
    animator->Advance(0.1F);
    // The weight rises from the held 0 to the layer's own 1 along with the transition. After 0.1
    // of 0.4 seconds it is 0.25, and after 0.3 it is 0.75.
    EXPECT_NEAR(animator->GetLayerWeight(1), animator->TransitionProgress(), 1e-4);
    EXPECT_NEAR(animator->GetLayerWeight(1), 0.25, 1e-4);
    animator->Advance(0.2F);
    EXPECT_NEAR(animator->GetLayerWeight(1), 0.75, 1e-4);
    animator->Advance(0.2F);
    // At 0.5 seconds the transition is over, and the layer must have exactly its own weight back,
    // with nothing of the hold left.
    EXPECT_EQ(animator->GetLayerWeight(1), 1);
    EXPECT_FALSE(animator->IsInTransition());
}

} // namespace
} // namespace BrindleTools
