/*
 * Runs an Animator on small controllers written as JSON in each test, and checks what its curves,
 * transitions, events and callbacks do to a Dial on the same object. Build registers the text and
 * spawns the object; a test then moves time with Step, which runs frames of 0.02 seconds unless
 * told otherwise, or with Advance, which moves the animator by an exact number of seconds. State
 * behaviours and event methods write to the same list, heard, so its order is the order of the
 * calls.
 */
#include "Dial.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "support/TestEngine.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class Herald final : public StateBehaviour {
    REFLECTED(Herald, StateBehaviour);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int layer) override {
        // A cross-fade is already running when the state it leads to is told, while the start
        // state is entered with none; that tells the two ways in apart.
        Say(animator, animator.IsInTransition(layer) ? "fades in" : "enters");
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++_updates; }
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int) override {
        EXPECT_TRUE(state.IsName("Base." + _name));
        // Sets the count back to zero, so a state that is entered again counts afresh.
        Say(animator, Format("exits after {0}", std::exchange(_updates, 0)));
    }

    void Say(Animator& animator, const std::string& news) {
        animator.GetComponent<Dial>()->heard.push_back(_name + ' ' + news);
    }

    std::string _name;
    int _updates = 0;
};

DESCRIBE(Herald) {
    type.Field("name", &Herald::_name);
}

/// Plays its state again as it is entered, a few times.
class Encore final : public StateBehaviour {
    REFLECTED(Encore, StateBehaviour);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override {
        std::vector<std::string>& heard = animator.GetComponent<Dial>()->heard;
        heard.emplace_back("bow");
        // Bounds a failure: if Play told the behaviour within the same update, the calls would end
        // at ten bows instead of running on.
        if (heard.size() < 10)
            animator.Play(state.nameHash, layer);
    }
};

DESCRIBE(Encore) {}

class AnimatorTest : public Testing::EngineTest {
protected:
    // Must come first in a test, as both references are null until then. The content is added
    // before Spawn, whose object names it.
    void Build(const std::string& controller) {
        Testing::AddContent({{"Test.animator", controller}});
        SceneObject& root = Spawn(R"({ "components": [ { "type": "Animator", "controller": "Test.animator" },
            { "type": "Dial" } ], "children": [ { "name": "Arm", "position": [1, 2, 3] } ] })");
        animator = root.GetComponent<Animator>();
        dial = root.GetComponent<Dial>();
    }

    bool IsIn(const char* state) const { return animator->CurrentState().IsName(state); }

    Ref<Animator> animator;
    Ref<Dial> dial;
};

TEST_F(AnimatorTest, OpensAndClosesAPanelWhileTimeStandsStill) {
    Build(R"({ "states": { "Open": { "curves": { "CanvasGroup.alpha": [[0, 0], [0.2, 1]] } },
                           "Close": { "curves": { "CanvasGroup.alpha": [[0, 1], [0.1, 0]] } } } })");
    const auto& group = animator->sceneObject().AddComponent<CanvasGroup>();
    animator->setUpdateMode(AnimatorUpdateMode::Unscaled);
    Time::setTimeScale(0);

    animator->Play("Open");
    // Play writes the state's first values at once, before a frame has run.
    EXPECT_EQ(group.alpha(), 0);
    Step(5);
    // Five steps are 0.1 of the 0.2 seconds.
    EXPECT_NEAR(group.alpha(), 0.5, 1e-4);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.5, 1e-4);
    animator->Play("Open", 0, 1);
    EXPECT_EQ(group.alpha(), 1);

    // The hash is that of the full path, with the layer's name in front, where the calls above
    // give the short name.
    animator->Play(Animator::Hash("Base.Close"));
    Step(5);
    EXPECT_EQ(group.alpha(), 0);
    EXPECT_GE(animator->CurrentState().normalizedTime, 0.99);
}

TEST_F(AnimatorTest, ACopiedClipKeepsItsCurves) {
    Testing::AddContent({{"Rise.clip", R"({ "curves": { "position.y": [[0, 0], [2, 4]] } })"}});
    const AnimationClip& copy = Assets::Copy(*Assets::Load<AnimationClip>("Rise.clip"));
    ASSERT_EQ(copy.curves().size(), 1U);
    EXPECT_EQ(copy.curves().front().property.address(), "position.y");
    EXPECT_EQ(copy.curves().front().NumbersAt(1).x, 2);
}

TEST_F(AnimatorTest, AnimatesEveryKindOfValue) {
    // The part before a colon is the path of a child, and a component's class may be written with
    // or without its namespace. The last keys stand at 1, so a loop takes one second.
    Testing::AddContent({{"Face.clip", "{}"}, {"Wave.clip", R"({ "loop": true, "curves": {
        "Arm:position.y": [[0, 0], [1, 8, "InQuad"]], "Arm:scale": [2, 2, 2], "Arm:rotation": [[0, [0, 0, 0]], [1, [0, 0, 360]]],
        "Arm:active": [[0, true], [0.5, false]], "Dial.tint": [[0, "#ff0000"], [1, "#0000ff"]],
        "Engine.Dial.notch": [[0, 1], [0.25, 7], [1, 9]], "Dial.face": [[0, null], [0.5, "Face.clip"]] } })"}});
    Build(R"({ "states": { "Wave": "Wave.clip" } })");
    const Transform& arm = *animator->transform().Find("Arm");

    // InQuad squares the share of time, so y is 8 * 0.5 * 0.5 = 2. The rotation runs through the
    // angles, since 0 and 360 are the same rotation and a blend of the two would not turn. Colours
    // mix, but notch, active and face hold the last key reached: notch is 7 from 0.25 on and does
    // not drift towards 9.
    animator->Advance(0.5F);
    EXPECT_EQ(arm.localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(arm.localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(arm.localRotation(), Quaternion::Euler(0, 0, 180));
    EXPECT_FALSE(arm.sceneObject().activeSelf());
    EXPECT_EQ(dial->tint, Color(0.5, 0, 0.5));
    EXPECT_EQ(dial->notch, 7);
    EXPECT_EQ(dial->face, Assets::Load<AnimationClip>("Face.clip"));

    // The time is now 1.25, which the loop folds to 0.25: y is 8 * 0.0625 = 0.5, and the keys at
    // 0.5 for active and face lie ahead again.
    animator->Advance(0.75F);
    EXPECT_EQ(arm.localPosition(), Vector3(1, 0.5, 3));
    EXPECT_TRUE(arm.sceneObject().activeSelf());
    EXPECT_FALSE(dial->face);
}

TEST_F(AnimatorTest, TransitionsFollowParameters) {
    // The state written first is the one that starts. speed stands exactly on its bound of 0.1, so
    // both sides of the comparison need the same precision for it to hold.
    Build(
        R"({ "parameters": { "IsOn": "Bool", "Ping": "Trigger", "Stage": "Int", "speed": { "type": "Float", "value": 0.1 } },
        "states": { "Off": { "transitions": [ { "to": "On", "when": "IsOn && Stage >= 2 && speed <= 0.1" } ] },
                    "On": { "transitions": [ { "to": "Off", "when": "!IsOn" } ] },
                    "Pinged": { "length": 0.1, "next": "On" } },
        "transitions": [ { "to": "Pinged", "when": "Ping" } ] })");
    animator->SetBool("IsOn", true);
    // An update of zero seconds still weighs the conditions; Stage is 0 here, so On has to wait.
    animator->Advance(0);
    EXPECT_TRUE(IsIn("Off"));
    animator->SetInt(Animator::Hash("Stage"), 2);
    animator->Advance(0);
    EXPECT_TRUE(IsIn("On"));

    // A trigger reads as true until a transition uses it up. Four steps are 0.08 of the 0.1
    // seconds of Pinged and eight would be 0.16, so the second round finds Pinged only if the
    // trigger entered it anew from itself.
    for (int ping = 0; ping < 2; ++ping) {
        animator->SetTrigger("Ping");
        EXPECT_TRUE(animator->GetBool("Ping"));
        Step(4);
        EXPECT_FALSE(animator->GetBool("Ping"));
        EXPECT_TRUE(IsIn("Pinged"));
    }
    // On may be left as soon as it is reached, yet an update ends in it: one update does not run
    // through both transitions.
    animator->SetBool("IsOn", false);
    Step(2);
    EXPECT_TRUE(IsIn("On"));
    Step();
    EXPECT_TRUE(IsIn("Off"));
    EXPECT_EQ(animator->parameters()[1].type, AnimatorParameterType::Trigger);
}

TEST_F(AnimatorTest, UnknownNamesAreHarmless) {
    Build(R"({ "parameters": { "IsOn": "Bool" }, "states": { "Idle": {} } })");
    // The second animator has no controller, so the same calls meet no states, layers or
    // parameters at all. On the first, SetFloat must leave the Bool as it was.
    for (Animator* tried : {animator.Get(), &SpawnComponent<Animator>()}) {
        tried->SetFloat("IsOn", 1);
        tried->SetTrigger("Missing");
        tried->Play("Missing");
        tried->CrossFade("Idle", 1, 3);
        tried->SetLayerWeight(3, 1);
        tried->Advance(1);
        EXPECT_FALSE(tried->GetBool("IsOn") || tried->HasState(0, "Missing") || tried->IsInTransition());
        EXPECT_EQ(tried->GetLayerIndex("Missing"), -1);
        EXPECT_EQ(tried->CurrentState(3).fullPathHash, 0);
    }
    EXPECT_TRUE(IsIn("Idle"));
    EXPECT_EQ(animator->CurrentState().normalizedTime, 1);
}

TEST_F(AnimatorTest, ALoopIsLeftOnlyAsItPassesItsExitTime) {
    Build(R"({ "parameters": { "Done": "Bool" }, "states": {
        "Spin": { "length": 2, "speed": 2, "loop": true, "transitions": [ { "to": "Rest", "when": "Done", "exitTime": 1 } ] },
        "Rest": { "length": 1 } } })");
    // Spin takes 2 / 2 = 1 second a loop. It passes the end of a loop at 1 while Done is still
    // false, and at 1.75 Done is true but no end has been passed since.
    animator->Advance(1.25F);
    animator->SetBool("Done", true);
    animator->Advance(0.5F);
    EXPECT_TRUE(IsIn("Spin"));
    // At 2.25 the end at 2 has been passed, and the 0.25 seconds left over are spent in Rest,
    // which lasts one second.
    animator->Advance(0.5F);
    EXPECT_TRUE(IsIn("Rest"));
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.25, 1e-4);
}

TEST_F(AnimatorTest, CrossFadesAndTellsStateBehaviours) {
    Build(R"({ "states": {
        "Low": { "curves": { "Dial.level": 2 }, "behaviours": [ { "type": "Herald", "name": "Low" } ] },
        "High": { "length": 2, "curves": { "Dial.level": 6, "Dial.glow": 5 },
                  "behaviours": [ { "type": "Herald", "name": "High" } ] } } })");
    // Set before the first update, so the animator falls back on 1 where a state has no curve for
    // glow.
    dial->glow = 1;
    animator->Advance(0);
    animator->CrossFade("High", 0.5F);
    EXPECT_EQ(animator->NextState().length, 2);

    animator->Advance(0.125F);
    animator->Advance(0.125F);
    EXPECT_TRUE(IsIn("Low"));
    EXPECT_EQ(animator->TransitionProgress(), 0.25);
    // A quarter of the way from 2 to 6 is 3. Low has no curve for glow, so that goes from the
    // dial's own 1 towards 5 and reaches 1 + 0.25 * 4 = 2.
    EXPECT_EQ(dial->level, 3);
    EXPECT_EQ(dial->glow, 2);

    animator->Advance(0.75F);
    EXPECT_TRUE(IsIn("High") && !animator->IsInTransition());
    EXPECT_EQ(dial->level, 6);
    // Switching the object off exits the current state, which gives the last note.
    dial->sceneObject().SetActive(false);
    EXPECT_THAT(dial->heard, ElementsAre("Low enters", "High fades in", "Low exits after 3", "High exits after 3"));
}

TEST_F(AnimatorTest, AStateThatPlaysItselfAsItIsEnteredIsToldAgainAtTheNextUpdate) {
    Build(R"({ "states": { "Bow": { "behaviours": [ { "type": "Encore" } ] } } })");
    Step(3);
    EXPECT_EQ(dial->heard.size(), 3U);
}

TEST_F(AnimatorTest, LayersLieOverEachOtherByWeight) {
    Build(R"({ "states": { "Idle": { "curves": { "Dial.level": 2 } } }, "layers": [ { "name": "Top", "weight": 0.25,
        "states": { "Lit": { "curves": { "Dial.level": 10, "Dial.glow": 4, "Dial.notch": 3 } } } } ] })");
    EXPECT_TRUE(animator->HasState(1, "Lit") && !animator->HasState(0, "Lit"));
    Step(3);
    // level is 2 + 0.25 * (10 - 2) = 4. Idle has no curve for glow, so the layer lies over the
    // dial's own 0 and gives 0.25 * 4 = 1, while notch does not change at this weight.
    EXPECT_EQ(std::tuple(dial->level, dial->glow, dial->notch), std::tuple(4, 1, 0));
    animator->SetLayerWeight(animator->GetLayerIndex("Top"), 1);
    Step();
    EXPECT_EQ(std::tuple(dial->level, dial->glow, dial->notch), std::tuple(10, 4, 3));
    animator->SetLayerWeight(1, 0);
    Step();
    EXPECT_EQ(std::tuple(dial->level, dial->glow, dial->notch), std::tuple(2, 0, 0));
}

TEST_F(AnimatorTest, SendsEachEventOncePerLoop) {
    // With no length and no curves, the last event sets the length: a loop ends at 0.1, the moment
    // at which the next one sends its event at 0.
    Build(R"({ "states": { "Tick": { "loop": true, "events": [ { "time": 0, "method": "Say", "argument": "in" },
        { "time": 0.05, "method": "SetGlow", "argument": 3 }, { "time": 0.1, "method": "Say", "argument": "out" } ] } } })");
    Step(4);
    EXPECT_THAT(dial->heard, ElementsAre("in"));
    EXPECT_EQ(dial->glow, 3);
    // Two steps lead to 0.12, past one end. The advance leads to 0.32, past the ends at 0.2 and
    // 0.3 in a single update, and each end gives an "out" and then an "in".
    Step(2);
    animator->Advance(0.2F);
    EXPECT_THAT(dial->heard, ElementsAre("in", "out", "in", "out", "in", "out", "in"));
}

TEST_F(AnimatorTest, SendsAnEventOnlyToTheMethodsThatCanTakeItsArgument) {
    // Both components have a method Play: the number fits the dial's, the name fits the
    // animator's. An event without a time comes at 0.
    Build(R"({ "states": { "Ring": { "events": [ { "method": "Play", "argument": 2 },
        { "time": 0.05, "method": "Play", "argument": "Rest" } ] }, "Rest": {} } })");
    Step(4);
    EXPECT_EQ(dial->notch, 2) << "the animator's own Play wants a state's name, and errs on none";
    EXPECT_TRUE(IsIn("Rest")) << "a dial cannot play a name";
}

TEST_F(AnimatorTest, SurvivesEventsThatEndIt) {
    // Vanish and Die switch off or destroy the object from within an event, while another event of
    // the same moment still waits in the list.
    Build(R"({ "states": {
        "Vanish": { "events": [ { "method": "Vanish" }, { "method": "Say", "argument": "late" } ] },
        "Broken": { "curves": { "Leg:active": true }, "events": [ { "method": "Nobody" } ] },
        "Die": { "events": [ { "method": "Die" }, { "method": "Nobody" } ] } } })");
    Step(2);
    EXPECT_FALSE(animator->isInitialized());

    dial->sceneObject().SetActive(true);
    // There is no child Leg and no method Nobody, which costs a warning and an error but does not
    // stop the animator.
    animator->Play("Broken");
    Step(3);
    Testing::ExpectWarning("Leg:active");
    Testing::ExpectError("Nobody");

    animator->Play("Die");
    Step(2);
    EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, KeepsItsStateWhileDisabledAndIfAskedWhileInactive) {
    Build(
        R"({ "parameters": { "IsOn": "Bool" }, "states": { "Rise": { "curves": { "Dial.level": [[0, 0], [1, 50]] } } } })");
    // Two steps on, five off, one on. The curve climbs by 1 a step, so the rounded level counts
    // the steps since the state began. The parameter is set during the break and has to outlast
    // it.
    const auto levelAfterBreak = [this](const auto& setOn) {
        Step(2);
        setOn(false);
        Step(5);
        animator->SetBool("IsOn", true);
        setOn(true);
        Step();
        EXPECT_TRUE(animator->GetBool("IsOn"));
        return Math::RoundToInt(dial->level);
    };
    const auto setActive = [this](bool isOn) { dial->sceneObject().SetActive(isOn); };

    // A disabled animator goes on where it was, 2 + 1 = 3. An inactive object starts its state
    // again, so just the last step counts, unless the state is kept: then 1 + 2 + 1 = 4.
    EXPECT_EQ(levelAfterBreak([this](bool isOn) { animator->setEnabled(isOn); }), 3);
    EXPECT_EQ(levelAfterBreak(setActive), 1);
    animator->setKeepsStateWhileInactive(true);
    EXPECT_EQ(levelAfterBreak(setActive), 4);
}

TEST_F(AnimatorTest, ModesDecideWhenItMoves) {
    Build(R"({ "states": { "Rise": { "curves": { "Dial.level": [[0, 0], [1, 50]] } } } })");
    animator->setUpdateMode(AnimatorUpdateMode::Physics);
    // One frame of 0.05 seconds has room for two physics steps of 0.02, so level is 0.04 * 50 = 2
    // and not 2.5.
    Step(1, 0.05);
    EXPECT_NEAR(dial->level, 2, 1e-3);

    // No camera sees it.
    animator->sceneObject().AddComponent<SpriteRenderer>();
    // Pause stops the time, so these five steps add nothing. SkipWriting lets it run on to 0.04 +
    // 0.06 = 0.1 but leaves the dial at 2.
    animator->setCullingMode(AnimatorCullingMode::Pause);
    Step(5);
    animator->setCullingMode(AnimatorCullingMode::SkipWriting);
    Step(3);
    EXPECT_NEAR(dial->level, 2, 1e-3);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.1, 1e-3);
}

TEST_F(AnimatorTest, ABadControllerGivesOneErrorWithItsPlace) {
    // Each text holds one mistake, and several of the expected messages give its place as a path.
    // "next" is read as a transition, so its error is reported at transitions[0].
    const std::pair<std::string, std::string> cases[]{
        {R"({})", "expected some \"states\""},
        {R"({ "states": { "A": {} }, "start": "B" })", "start: there is no state \"B\""},
        {R"({ "states": { "A": { "next": "B" } } })", "states.A.transitions[0]: there is no state"},
        {R"({ "states": { "A": {} }, "transitions": [ { "to": "A", "when": "x > 1" } ] })", "no parameter \"x\""},
        {R"({ "states": { "A": { "speed": 0 } } })", "speed"},
        {R"({ "states": { "A": { "curves": { "Dail.level": 1 } } } })", "names no component class"},
        {R"({ "states": { "A": { "curves": { "Dial.depth": 1 } } } })", "Dial has no \"depth\""},
        {R"({ "states": { "A": { "curves": { "scale.w": 1 } } } })", "has no part \"w\""},
        {R"({ "states": { "A": { "curves": { "Dial.level": [[1, 0], [0, 1]] } } } })", "level[1]: the times of keys"},
        {R"({ "states": { "A": { "curves": { "Dial.level": [[0, true]] } } } })", "curves.Dial.level[0]"},
        {R"({ "states": { "A": { "length": 1, "events": [ { "time": 2 } ] } } })", "the times of events"},
    };
    for (int number = 0; const auto& [text, error] : cases) {
        const std::string key = Format("Bad{0}.animator", ++number);
        Testing::AddContent({{key, text}});
        EXPECT_FALSE(Assets::Load<AnimatorController>(key)) << text;
        Testing::ExpectError(error);
    }
}

} // namespace
} // namespace Engine
