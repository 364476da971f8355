/*
 * Runs trigger components, trigger actions and stage directions in a small simulated game and
 * checks what they leave behind. The fixtures register the managers a group of tests needs and
 * build scene objects from inline JSON. A test then moves a character or begins an object, steps
 * the game, and compares the fired events with TakeFired, which also empties the list, so a later
 * check sees new events alone. Because effects show up through stepping, the order of move, step
 * and check matters, as does the moment at which a condition variable is set.
 */
#include "engine/animation/Animator.h"
#include "framework/core/PlayerControlManager.h"
#include "framework/instancing/CameraRigService.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/runtime/BWBehaviourRegistry.h"
#include "framework/scene/CameraRig.h"
#include "framework/scene/CameraTriggers.h"
#include "framework/scene/CharacterInstanceManager.h"
#include "framework/scene/ExplicitTrigger.h"
#include "framework/script/families/ExecutionAction.h"
#include "framework/state/ProgressManager.h"
#include "support/framework/TestStory.h"
#include "support/framework/TestStoryState.h"

namespace BrindleTools::TriggerTests {

using namespace Testing;
using Texts = std::vector<std::string>;

class AvatarManager final : public PlayerControlManager {
    REFLECTED(AvatarManager, PlayerControlManager);

    // The avatar is looked up by name on each call and no pointer is kept, so a destroyed avatar
    // is simply no longer found. The "(Clone)" suffix is what a spawned object's name ends in, so
    // this must match the name given in TriggerTest's JSON.
    SceneObject* GetPlayableAvatarGameObject() const override { return SceneObject::Find("Avatar(Clone)"); }
};

DESCRIBE(AvatarManager) {}

// Gives the tests a game with one avatar that starts outside the boxes and is moved by hand.
class TriggerTest : public StoryStateTest {
protected:
    // Must lie beyond the boxes used here, and equals the avatar's start position in the JSON
    // below, so that a first MoveTo to a box counts as an entry.
    static constexpr Vector3 kOutside{50, 0, 0};

    TriggerTest()
        : StoryStateTest({.registerManagers = [](TestGameInstance& game) { game.RegisterManager<AvatarManager>(); }}) {}

    // The steps after the move give the triggers time to notice the new position, so a check can
    // follow directly.
    void MoveTo(Vector3 position) {
        avatar.transform().setPosition(position);
        Step(2);
    }

    // MoveTo writes through this reference, so a test that destroys the avatar must not move it
    // afterwards. The collider is what the collider-based volumes react to.
    SceneObject& avatar = Spawn(R"({ "name": "Avatar", "position": [50, 0, 0],
                                     "components": [ { "type": "SphereCollider" } ] })");
};

TEST_F(TriggerTest, ABoxInASceneFiresOnceWhenItsConditionComesTrue) {
    AddContent({{"Gate.scene", R"({ "objects": [ { "name": "Gate", "position": [3, 0, 0], "components": [
        { "type": "PlayerExplicitTrigger", "_conditionBehavior": "WaitUntilConditionSuccess",
          "_triggerCondition": "Story.day >= 2", "_enterEvents": "Story.ping", "_enterActions": ["Story.a = true"] }
        ] } ] })"}});
    TestStory::EnterScene("Gate.scene");

    // The avatar enters while the day is still too low, so the entry has to be remembered and not
    // dropped.
    MoveTo({3, 0, 0});
    EXPECT_EQ(TakeFired(), Texts{});
    SetDay(2);
    // Ten steps with the condition true would show a repeated firing as extra entries in the list;
    // a single "ping" is expected.
    Step(10);
    EXPECT_EQ(TakeFired(), Texts{"ping"});
    EXPECT_TRUE(IsSet("Story.a"));
}

TEST_F(TriggerTest, EachBehaviourDecidesOnEntriesAndExitsInItsOwnWay) {
    struct Case {
        const char* behaviour;
        bool holdsOnEntry;
        Texts fired;
    };
    // The condition flips while the avatar is inside.
    const Case cases[] = {
        {"AlwaysIgnoreOnConditionFailure", false, {"pong"}},
        {"AlwaysIgnoreOnConditionFailure", true, {"ping"}},
        {"DecideConditionOnEnter", false, {}},
        {"DecideConditionOnEnter", true, {"ping", "pong"}},
        {"WaitUntilConditionSuccess", false, {"ping", "pong"}},
        {"WaitUntilConditionSuccess", true, {"ping"}},
    };
    for (const Case& test : cases) {
        Set("Story.a", test.holdsOnEntry);
        SceneObject& box = SpawnAndBegin(std::string(R"({ "components": [ { "type": "PlayerExplicitTrigger",
            "_genericCondition": { "_variables": { "_variables": ["Story.a"] } },
            "_enterEvents": "Story.ping", "_exitEvents": "Story.pong", "_conditionBehavior": ")") +
                                         test.behaviour + R"(" } ] })");
        MoveTo({});
        Set("Story.a", !test.holdsOnEntry);
        // Steps once while the avatar is still inside, so that a waiting trigger can see the
        // flipped condition before the exit.
        Step();
        MoveTo(kOutside);
        EXPECT_EQ(TakeFired(), test.fired) << test.behaviour << ' ' << test.holdsOnEntry;
        // The box has to go before the next case, or it would react to the next walk and add its
        // own events.
        DestroyNow(box);
    }
}

TEST_F(TriggerTest, ABoxCanTurnWithItsObjectAndIsLeftWhenTheAvatarGoes) {
    // The scale makes the box ten long on its own x axis, and the quarter turn about y lays that
    // length along z. So z = 4 is inside and x = 4 is outside; without the transform applied,
    // neither result would hold together.
    auto& box = *SpawnAndBegin(R"({ "rotation": [0, 90, 0], "scale": [10, 1, 1],
        "components": [ { "type": "PlayerExplicitTrigger", "_applyTransform": true } ] })")
                     .GetComponent<ExplicitTrigger>();
    const auto isTriggered = MakeShared<TriggerActivatedCondition>(box);
    isTriggered->Setup();

    MoveTo({4, 0, 0});
    EXPECT_FALSE(isTriggered->value());
    MoveTo({0, 0, 4});
    EXPECT_TRUE(isTriggered->value());
    // The avatar vanishes while inside, without ever moving out, and this has to end the triggered
    // state just as an exit does.
    DestroyNow(avatar);
    Step();
    EXPECT_FALSE(isTriggered->value());
}

TEST_F(TriggerTest, ACompoundFiresOnTheFirstEntryAndTheLastExitDespiteAStrayExit) {
    SpawnAndBegin(R"({
        "components": [ { "type": "CompoundExplicitTrigger", "_enterEvents": "Story.ping", "_exitEvents": "Story.pong" } ],
        "children": [
            { "name": "West", "components": [ { "type": "PlayerExplicitTrigger", "_triggerCondition": "Story.a" } ] },
            { "name": "East", "position": [0.8, 0, 0], "components": [ { "type": "PlayerExplicitTrigger" } ] } ] })");
    // West refuses this entry because Story.a is false, but the condition is true by the time the
    // avatar leaves. An exit without a matching entry can therefore reach the compound, which must
    // neither fire for it nor count below zero.
    MoveTo({});
    Set("Story.a", true);
    MoveTo(kOutside);
    EXPECT_EQ(TakeFired(), Texts{});

    // The walk goes from West through the overlap into East. The compound stays occupied
    // throughout, so changing from one child to the other gives no second ping and no early pong.
    for (const float x : {0.0F, 0.4F, 1.0F})
        MoveTo({x, 0, 0});
    EXPECT_EQ(TakeFired(), Texts{"ping"});
    MoveTo(kOutside);
    EXPECT_EQ(TakeFired(), Texts{"pong"});
}

TEST_F(TriggerTest, ACharacterTriggerWithoutItsManagerSwitchesItselfOff) {
    // TriggerTest registers no CharacterInstanceManager, so this component finds none when it
    // begins.
    SceneObject& box = SpawnAndBegin(R"({ "name": "Box", "components": [ { "type": "CharacterExplicitTrigger" } ] })");
    ExpectError("CharacterInstanceManager does not exist! Disabling Box(Clone) - CharacterExplicitTrigger");
    EXPECT_FALSE(box.GetComponent<ExplicitTrigger>()->enabled());
}

TEST_F(TriggerTest, AVolumeHoldsMessagesBackUntilItsSceneBegins) {
    const Scene scene = Scenes::Create("Later");
    // The scene is tracked but not yet begun, and made active so that Spawn puts the volume into
    // it. Plain Spawn is used because SpawnAndBegin would begin the object at once.
    Game::instance()->bwBehaviourRegistry()->TrackScene(scene);
    Scenes::SetActive(scene);
    Spawn(R"({ "components": [ { "type": "BoxCollider", "isTrigger": true }, { "type": "TriggerVolume",
        "_condition": "Story.a", "_eventsToTriggerOnEnter": "Story.ping", "_eventsToTriggerOnExit": "Story.pong" } ] })");
    MoveTo({});
    MoveTo(kOutside);
    // Story.a was false during the whole walk and turns true only now. That both events still fire
    // later shows that the condition is read when the held messages are delivered, not when they
    // arrived.
    Set("Story.a", true);
    EXPECT_EQ(TakeFired(), Texts{});

    Game::instance()->bwBehaviourRegistry()->BeginScenes({scene});
    Step(3);
    EXPECT_EQ(TakeFired(), (Texts{"ping", "pong"}));
}

TEST_F(TriggerTest, CameraTriggersShowTheRigOfTheHighestPriorityThatTheAvatarIsIn) {
    // Builds a camera trigger with its rig as a child, reached by the relative path "./Rig".
    // Braces are doubled because the text passes through Format, and only the x coordinate of the
    // position is used.
    const auto box = [](Vector3 position, float width, int priority) -> SceneObject& {
        SceneObject& object = SpawnAndBegin(Format(R"({{ "position": [{0}, 0, 0], "components": [
            {{ "type": "CameraExplicitTrigger", "_size": [{1}, 4, 4], "_priority": {2}, "_cameraRig": "./Rig" }} ],
            "children": [ {{ "name": "Rig", "components": [ {{ "type": "CameraRig" }} ] }} ] }})",
                                                   position.x, width, priority));
        Step(3);
        return object;
    };
    const auto rigOf = [](SceneObject& trigger) { return trigger.transform().Find("Rig")->GetComponent<CameraRig>(); };
    ICameraRigService& rigs = *services().GetCameraRigService();
    // The wide box spans x from -10 to 10 and the narrow one from 3 to 7. At x = 5 the avatar is
    // in both and priority 5 beats 1; at x = -5 it is in the wide one alone.
    SceneObject& wide = box({0, 0, 0}, 20, 1);
    SceneObject& narrow = box({5, 0, 0}, 4, 5);

    MoveTo({5, 0, 0});
    EXPECT_EQ(rigs.currentEnvironment(), rigOf(narrow));
    MoveTo({-5, 0, 0});
    EXPECT_EQ(rigs.currentEnvironment(), rigOf(wide));
    MoveTo(kOutside);
    EXPECT_FALSE(rigs.currentEnvironment());

    // A trigger that goes withdraws its rig, with the priority that it last added it with.
    MoveTo({5, 0, 0});
    DestroyNow(narrow);
    EXPECT_EQ(rigs.currentEnvironment(), rigOf(wide));
    DestroyNow(wide);
    EXPECT_FALSE(rigs.currentEnvironment());
}

TEST_F(TriggerTest, AVolumeHearsItsChildrenOnItsLayersOnly) {
    SceneObject& volume = SpawnAndBegin(R"({
        "components": [ { "type": "TriggerVolume", "_includeChildren": true, "_triggerLayer": ["Default"],
                          "_enterActions": [ { "fire": "Story.ping" } ] } ],
        "children": [ { "name": "Part", "components": [ { "type": "BoxCollider", "isTrigger": true } ] } ] })");
    // Switching the volume off and on again must leave it listening to its child exactly once: a
    // lost link would give no ping, a doubled one two.
    volume.SetActive(false);
    volume.SetActive(true);
    MoveTo({});
    EXPECT_EQ(TakeFired(), Texts{"ping"});

    MoveTo(kOutside);
    // The layer changes while the avatar is outside, so the next entry is the first to be judged
    // by it. Layer 5 is not among the volume's trigger layers.
    avatar.setLayer(5);
    MoveTo({});
    EXPECT_EQ(TakeFired(), Texts{});
}

// A script step that raises the day by one, so the tests can use the day to count how often a
// script ran.
class NextDay final : public ExecutionAction<> {
    REFLECTED(NextDay, ExecutionAction);

    void Execute(Execution*) override {
        const SharedIntReference day("Story.day");
        day.setValue(day.value() + 1);
    }
};

DESCRIBE(NextDay) {}

class TriggerActionTest : public StoryStateTest {
protected:
    TriggerActionTest() : StoryStateTest(SetupWithAMap()) {}

    // Static because it runs as the argument of the base constructor, before the fixture exists.
    // The map is therefore in place before the ProgressManager is registered.
    static GameSetup SetupWithAMap() {
        AddContent({{"Main.progress", R"({ "$labels": ["bt_core"], "states": { "Night": ["Dawn"], "Dawn": [] } })"}});
        return {.registerManagers = [](TestGameInstance& game) { game.RegisterManager<ProgressManager>(); }};
    }

    /// Runs the actions from an object with a child "Door" and the further components.
    static SceneObject& Run(const std::string& actions, const std::string& components = "") {
        return SpawnAndBegin(
            R"({ "children": [ { "name": "Door" } ], "components": [ )" + components +
            R"({ "type": "ConditionActionResponder", "_triggerOnBeginScene": true, "_actionsOnTrue": )" + actions +
            " } ] }");
    }
};

TEST_F(TriggerActionTest, AListRunsInOrderAndPassesOverEmptyEntries) {
    // The order shows in the door: deactivate, then toggle, leaves it active, while the reverse
    // would leave it inactive. The rename stands last, so the name "Done" proves that the null,
    // unconfigured and empty entries before it did not stop the list.
    SceneObject& object = Run(R"([ "Story.day = 4", null, "SetBoolTriggerAction", { "deactivate": "./Door" },
        { "toggle": "./Door" }, { "camera": null }, { "call": [ { "target": ".", "method": "name", "argument": "Done" } ] } ])");
    EXPECT_EQ(day(), 4);
    EXPECT_TRUE(object.transform().Find("Door")->sceneObject().activeSelf());
    EXPECT_EQ(object.name(), "Done");
}

TEST_F(TriggerActionTest, DelayedActionsOutliveTheirHolderButNotTheGame) {
    // The holder is destroyed before either delay has passed. The game ends after one second,
    // between the two delays, and the further three seconds go well past the second one, so a
    // surviving timer would show as "pong".
    DestroyNow(Run(R"([ { "after": 1, "_actions": [ { "fire": "Story.ping" } ] },
                        { "after": 3, "_actions": [ { "fire": "Story.pong" } ] } ])"));
    EXPECT_EQ(TakeFired(), Texts{});
    StepSeconds(1);
    EndGame();
    StepSeconds(3);
    EXPECT_EQ(TakeFired(), Texts{"ping"});
}

TEST_F(TriggerActionTest, ScriptsArePlayedAloneOrThroughAPlayer) {
    AddContent({{"Dawn.script", R"({ "steps": ["NextDay"] })"}});
    Run(R"([ { "play": "Dawn.script" }, { "play": "Dawn.script" }, { "loadAndPlay": "Dawn.script" }, { "play": null } ])");
    EXPECT_EQ(day(), 3);

    // The player's own condition is false, so it starts only where begin does not ask for
    // conditions. The trailing comma is needed by Run.
    const std::string player = R"({ "type": "BrindleScriptPlayer", "_asset": "Dawn.script", "_condition": false },)";
    Run(R"([ { "begin": ".", "_useConditions": true } ])", player);
    // The stop follows in the same list, before the script has reached its step, so the day stays
    // at 3.
    Run(R"([ { "begin": "." }, { "stop": "." } ])", player);
    EXPECT_EQ(day(), 3);
    Run(R"([ { "begin": "." } ])", player);
    EXPECT_EQ(day(), 4);
}

TEST_F(TriggerActionTest, AdvancingAMapReachesItsConditions) {
    // The second responder has no begin trigger of its own; it fires because the advance makes its
    // condition true.
    Run(R"([ { "advance": "Main.progress#Dawn" } ])", R"({ "type": "ConditionActionResponder",
        "_condition": { "inState": "Main.progress#Dawn" }, "_actionsOnTrue": [ { "fire": "Story.ping" } ] },)");
    EXPECT_EQ(TakeFired(), Texts{"ping"});
}

/// A box round the origin that follows Ava, whom the character manager spawns and despawns.
class CharacterTriggerTest : public StoryStateTest {
protected:
    CharacterTriggerTest()
        : StoryStateTest({.registerManagers = [](TestGameInstance& game) {
              AddContent({{"SingletonAssets/SingletonCharacterDatabase", R"({ "type": "SingletonCharacterDatabase",
                            "characters": { "Ava": { "_avatarPrefab": "test/Ava.template" } } })"},
                          {"test/Ava.template", R"({ "components": [ { "type": "CharacterInstance",
                            "_characterReference": "Ava" }, { "type": "SphereCollider" } ] })"}});
              game.RegisterManager<CharacterInstanceManager>();
          }}) {
        // A character has to be loaded before it can be spawned, and the steps let the loading
        // coroutine finish. The member ava is already initialised when the constructor body runs.
        AsyncHelper::StartBWCoroutine(characters().IELoadCharacter(ava), CoroutineType::Gameplay);
        Step(4);
    }

    static CharacterInstanceManager& characters() { return manager<CharacterInstanceManager>(); }

    const CharacterReference ava{BTID::FromHashString("Ava")};
};

TEST_F(CharacterTriggerTest, ABoxFollowsItsCharacterFromItsSpawnToItsDespawn) {
    SpawnAndBegin(R"({ "components": [ { "type": "CharacterExplicitTrigger", "_character": "Ava",
        "_enterEvents": "Story.ping", "_exitEvents": "Story.pong" } ] })");
    Step(2);
    EXPECT_EQ(TakeFired(), Texts{});

    const Ref<CharacterInstance> spawned = characters().SpawnCharacter(ava, {});
    ASSERT_TRUE(spawned);
    Step(2);
    EXPECT_EQ(TakeFired(), Texts{"ping"});
    spawned->transform().setPosition({50, 0, 0});
    Step(2);
    EXPECT_EQ(TakeFired(), Texts{"pong"});
    spawned->transform().setPosition({});
    Step(2);
    EXPECT_EQ(TakeFired(), Texts{"ping"});
    // Ava is despawned while inside the box, and this must count as an exit.
    characters().DespawnCharacter(ava);
    Step(2);
    EXPECT_EQ(TakeFired(), Texts{"pong"});

    // One that is there already when a box begins counts from the start.
    characters().SpawnCharacter(ava, {});
    Step(2);
    // Throws away the ping of the first box, which is still in the scene and also sees the new
    // Ava. The next ping can then come only from the second box.
    TakeFired();
    SpawnAndBegin(R"({ "components": [ { "type": "CharacterExplicitTrigger", "_character": "Ava",
        "_enterEvents": "Story.ping" } ] })");
    Step(2);
    EXPECT_EQ(TakeFired(), Texts{"ping"});
}

/// Ava stands in the scene with an animator; Bo has no instance. "Light" sets "Lit", waits half a second, then sets
/// "Stage".
class StageDirectionActionTest : public StoryStateTest {
protected:
    StageDirectionActionTest() : StoryStateTest(WithCharacters()) {
        // The animator is kept so that the tests can read the parameters that the stage direction
        // sets on it.
        _ava = Spawn(R"({ "components": [ { "type": "CharacterInstance", "_characterReference": "Ava" },
            { "type": "Animator", "controller": "Lit.animator" } ] })")
                   .GetComponent<Animator>();
        Step(2);
    }

    static GameSetup WithCharacters() {
        AddContent(
            {{"SingletonAssets/SingletonCharacterDatabase",
              R"({ "type": "SingletonCharacterDatabase", "characters": { "Ava": {}, "Bo": {} } })"},
             {"Lit.animator", R"({ "parameters": { "Lit": "Bool", "Stage": "Int" }, "states": { "Idle": {} } })"},
             {"Light.stagedirection", R"({ "_directions": [
                        { "type": "SetBoolAnimationDirection", "_param": "Lit", "_waitDuration": 0.5 },
                        { "type": "SetIntAnimationDirection", "_param": "Stage", "_value": 2 } ] })"}});
        return {.registerManagers = [](TestGameInstance& game) { game.RegisterManager<CharacterInstanceManager>(); }};
    }

    // The character name is put in quotes here, but the direction is inserted as raw JSON, so
    // callers pass either a quoted path or null. The ping after the action shows that the list
    // went on.
    static void Run(std::string_view character, std::string_view direction) {
        SpawnAndBegin(Format(R"({{ "components": [ {{ "type": "ConditionActionResponder", "_triggerOnBeginScene": true,
            "_actionsOnTrue": [ {{ "type": "PlayStageDirectionTriggerAction", "_character": "{0}",
                                   "_stageDirection": {1} }}, {{ "fire": "Story.ping" }} ] }} ] }})",
                             character, direction));
    }

    Animator& ava() const { return *_ava; }

    Ref<Animator> _ava;
};

TEST_F(StageDirectionActionTest, PlaysOnTheCharactersAnimatorWithoutWaitingAndStopsWithTheGame) {
    // Without an instance or a stage direction nothing plays, and the list goes on.
    Run("Bo", R"("Light.stagedirection")");
    Run("Ava", "null");
    EXPECT_EQ(TakeFired(), (Texts{"ping", "ping"}));
    EXPECT_FALSE(ava().GetBool("Lit"));

    Run("Ava", R"("Light.stagedirection")");
    // Checked without a step in between: the first direction takes effect at once, and the ping is
    // not held back by the half-second wait. Stage stays 0 until 0.6 seconds have passed.
    EXPECT_TRUE(ava().GetBool("Lit"));
    EXPECT_EQ(TakeFired(), Texts{"ping"});
    EXPECT_EQ(ava().GetInt("Stage"), 0);
    StepSeconds(0.6);
    EXPECT_EQ(ava().GetInt("Stage"), 2);

    // It is a routine of the game instance.
    ava().SetInt("Stage", 0);
    Run("Ava", R"("Light.stagedirection")");
    // The game ends during the half-second wait, so the direction that would set Stage is not
    // reached, even after a full second.
    EndGame();
    StepSeconds(1);
    EXPECT_EQ(ava().GetInt("Stage"), 0);
}

} // namespace BrindleTools::TriggerTests
