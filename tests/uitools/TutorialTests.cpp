/*
 * Checks which tutorial hint is shown for a config asset, how it is exchanged when the input type
 * changes, and when a hidden hint's object goes inactive. The fixture adds templates and configs
 * as content, then registers the manager through a hook of the game setup, which loads its config,
 * so the content has to exist first. Tests show and hide a config, switch the input type, and look
 * at the hint that the manager currently holds.
 */
#include "UIToolsTest.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "uitools/tutorials/TutorialManager.h"
#include "uitools/tutorials/TutorialNodes.h"

namespace BT::Packages::UITools::Tutorials {
namespace {

using namespace Testing;

class TutorialTest : public UIToolsTest {
protected:
    TutorialTest() {
        AddContent({
            {"test/Marker.animator", R"({ "parameters": { "show": "Bool", "type": "Int" }, "states": {
            "Hidden": { "transitions": [ { "to": "Shown", "when": "show" } ] },
            "Shown": { "transitions": [ { "to": "Hidden", "when": "!show", "duration": 0.5 } ] } } })"},
            {"test/Plain.template", R"({ "name": "Plain", "components": [ { "type": "EmptyTutorialBehaviour" } ] })"},
            {"test/Finger.template", R"({ "name": "Finger", "extends": "test/Plain.template" })"},
            {"test/Marker.template", R"({ "name": "Marker", "components": [ { "type": "FollowObject" },
                { "type": "Animator", "controller": "test/Marker.animator" },
                { "type": "OverheadReactiveTutorialBehaviour",
                  "_inputTypeStates": [ { "animIntValue": 4, "validTypes": ["Xbox"] } ] } ] })"},
            {"test/Feed", R"({ "type": "TutorialConfigAsset", "_tutorialConfig": {
                "_defaultTutorial": "test/Plain.template", "_controlConfigs": [
                    { "_superControlType": "Switch", "_defaultTutorial": "test/Finger.template" },
                    { "_superControlType": "Touchscreen", "_defaultTutorial": "test/Finger.template",
                      "_controlConfigOverrides": [
                          { "_overrideControlType": "AndroidTouchscreen",
                    "_overrideTutorial": "test/Marker.template" } ] } ] } })"},
            {"test/Look",
             R"({ "type": "TutorialConfigAsset", "_tutorialConfig": { "_defaultTutorial": "test/Marker.template" } })"},
            {"test/Tutorials", R"({ "type": "BT.Packages.UITools.Tutorials.TutorialManagerConfig",
                                    "_database": { "_entries": [ { "_tutorialConfigAsset": "test/Feed" }, {} ] } })"},
        });
        Play({.registerManagers = [](TestGameInstance& game) {
            game.RegisterManager<TutorialManager>(Assets::Load<TutorialManagerConfig>("test/Tutorials"), input());
        }});
    }

    static TutorialManager& tutorials() { return manager<TutorialManager>(); }
    static Ref<TutorialConfigAsset> feed() { return Assets::Load<TutorialConfigAsset>("test/Feed"); }
    static Ref<TutorialBehaviour> hint() { return tutorials().GetCurrentTutorialBehaviour<TutorialBehaviour>(); }
};

TEST_F(TutorialTest, TheHintFollowsTheInputType) {
    const Transform& parent = *Game::instance()->transform().Find("Tutorials");
    // One object for each template, Plain, Finger and Marker: Finger is named twice but made once,
    // and the empty database entry adds none.
    EXPECT_EQ(parent.childCount(), 3);
    int shows = 0;
    tutorials().onShow.Add([&](TutorialBehaviour*) { ++shows; });
    Make<ShowTutorialNode>()->Execute(nullptr, feed());
    // A config that is showing already is not shown again, so the node and this call give one
    // onShow.
    tutorials().Show(feed());
    EXPECT_EQ(shows, 1);

    // Marker comes from the Android override, Finger from the touchscreen entry around it, and
    // Plain from the overall default, as the Switch entry does not cover SwitchPro.
    for (const auto& [type, name] : {std::pair{InputType::AndroidTouchscreen, "Marker(Clone)"},
                                     {InputType::iOSTouchscreen, "Finger(Clone)"},
                                     {InputType::SwitchPro, "Plain(Clone)"}}) {
        const Ref<TutorialBehaviour> previous = hint();
        input().setInputType(type);
        EXPECT_EQ(hint()->name(), name);
        EXPECT_TRUE(hint()->isShowing() && hint()->sceneObject().activeSelf());
        EXPECT_FALSE(previous->isShowing());
    }

    Make<HideTutorialNode>()->Execute(nullptr, feed());
    EXPECT_FALSE(tutorials().isShowingTutorial());
    EndGame();
    Step();
    EXPECT_EQ(parent.childCount(), 0);
}

TEST_F(TutorialTest, AHintThatIsShownAgainSurvivesItsEarlierHide) {
    tutorials().Show(feed());
    const SceneObject& object = hint()->sceneObject();
    tutorials().Hide(feed());
    StepSeconds(2);
    tutorials().Show(feed());
    // Counted from the first hide this is 6 seconds, past the 5-second wait that the later checks
    // bracket between 4.9 and 5.1. The second Show() has to cancel that wait, or the object would
    // be inactive here.
    StepSeconds(4);
    EXPECT_TRUE(object.activeSelf());

    tutorials().Hide(feed());
    StepSeconds(4.9);
    EXPECT_TRUE(object.activeSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(object.activeSelf());
}

TEST_F(TutorialTest, AnOverheadMarkerTellsItsAnimatorAndGoesWithIt) {
    // This config is not in the manager's database and can still be shown.
    const Ref<TutorialConfigAsset> look = Assets::Load<TutorialConfigAsset>("test/Look");
    tutorials().Show(look);
    const Animator& animator = *hint()->GetComponent<Animator>();
    Step(5);
    EXPECT_TRUE(animator.CurrentState().IsName("Shown"));
    input().setInputType(InputType::XboxOne);
    // Xbox is the one type in the marker's list, with value 4; an input type that matches no entry
    // gives -1.
    EXPECT_EQ(animator.GetInt("type"), 4);
    input().setInputType(InputType::DualSense);
    EXPECT_EQ(animator.GetInt("type"), -1);

    tutorials().Hide(look);
    // The animator's way out takes 0.5 seconds, so the object is still active at 0.4 and inactive
    // at 0.7, without the 5-second wait of the test above.
    StepSeconds(0.4);
    EXPECT_TRUE(animator.sceneObject().activeSelf());
    StepSeconds(0.3);
    EXPECT_FALSE(animator.sceneObject().activeSelf());
}

} // namespace
} // namespace BT::Packages::UITools::Tutorials
