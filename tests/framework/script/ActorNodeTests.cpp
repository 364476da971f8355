/*
 * Runs the script nodes that move, turn, teleport, spawn and re-speed a character, and checks both
 * the script and the actor. The fixture lays a floor with a navigation mesh, puts Fern on it and
 * wraps each piece of script in a player whose slots point at two marker objects. Say nodes leave
 * words that Said returns and clears, so the words show how far a script has come, while the
 * actor's navigation state shows whether it is still under way. The two can differ: a script may
 * stop waiting while its actor walks on.
 */
#include "ScriptTest.h"
#include "engine/navigation/NavMeshComponents.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/scene/Actor.h"
#include "framework/scene/CharacterInstance.h"
#include "framework/scene/CharacterInstanceManager.h"
#include "framework/script/BrindleScriptPlayer.h"

namespace BrindleTools {
namespace {

using namespace Testing;
using State = Actor::ActorNavigationState;

// A base class of its own, listed ahead of ScriptTest, because bases are constructed in the order
// they are listed: the characters and the template are added before ScriptTest's constructor runs.
// Moss has no prefab, so the tests that use Moss spawn an object for it themselves.
struct WithFern {
    WithFern() {
        AddContent({{"SingletonAssets/SingletonCharacterDatabase", R"({ "type": "SingletonCharacterDatabase",
                        "characters": { "Fern": { "_avatarPrefab": "test/Fern.template" }, "Moss": {} } })"},
                    {"test/Fern.template", R"({ "components": [
                        { "type": "CharacterInstance", "_characterReference": "Fern" },
                        { "type": "Actor", "_navMode": "Transform" } ] })"}});
    }
};

/// On the L of floor of the actor tests, with Fern's actor at its start. Its player binds "goal" to a child at the
/// far end of the L, facing back along it, and "near" to one close by.
class ActorNodeTest : private WithFern, public ScriptTest {
protected:
    // The first box covers x 0 to 10 and z 0 to 2, the second x 8 to 10 and z 2 to 10, both with
    // their top at y = 0. The straight line from Fern at (1, 1) to the goal at (9, 9) leaves this
    // floor, so a walk there has to go round the corner.
    ActorNodeTest() : ScriptTest([](TestGameInstance& game) { game.RegisterManager<CharacterInstanceManager>(); }) {
        Spawn(R"({ "components": [{ "type": "NavMeshSurface" }] })");
        Spawn(R"({ "position": [5, -0.5, 1], "components": [{ "type": "BoxCollider", "size": [10, 1, 2] }] })");
        Spawn(R"({ "position": [9, -0.5, 6], "components": [{ "type": "BoxCollider", "size": [2, 1, 8] }] })");
        fern = Spawn(R"({ "extends": "test/Fern.template", "position": [1, 0, 1] })").GetComponent<Actor>();
        Step();
    }

    // Saves the steps as a script and spawns a player for it, without starting it. A slot is bound
    // only if the steps mention it, and it is found by its exact text, with one space after the
    // colon: written without that space, it would stay unbound.
    BrindleScriptPlayer& Stage(std::string_view steps) {
        // Counts across tests, so that a test which stages several scripts gives each a name of
        // its own.
        static int count = 0;
        const std::string name = Format("Stage{0}", ++count);
        Load(steps, name);
        std::string bindings;
        for (const auto& [slot, path] : {std::pair{"goal", "./Goal"}, std::pair{"near", "./Near"}})
            if (steps.find(Format(R"("slot": "{0}")", slot)) != std::string_view::npos)
                bindings += Format(R"({0}"{1}": "{2}")", bindings.empty() ? "" : ", ", slot, path);
        // Doubled braces come out of Format as single ones. With both slots in use, the bindings
        // read {"goal": "./Goal", "near": "./Near"}.
        return *Spawn(Format(R"({{"name": "Stage", "children": [
            {{"name": "Goal", "position": [9, 0, 9], "rotation": [0, 180, 0]}},
            {{"name": "Near", "position": [3, 0, 1], "rotation": [0, 90, 0]}}],
            "components": [{{"type": "BrindleScriptPlayer", "_asset": "{0}.script", "bindings": {{{1}}}}}]}})",
                             name, bindings))
                    .GetComponent<BrindleScriptPlayer>();
    }

    Actor* fern = nullptr;
};

TEST_F(ActorNodeTest, MovingAnActorRoundTheCornerCompletesOnceItHasArrivedAndTurned) {
    BrindleScriptPlayer& player =
        Stage(R"([{"node": "MoveActor", "actor": {"node": "GetActorFromCharacter", "character": "Fern"},
        "position": {"slot": "goal"}, "speed": 2, "includeRotation": true, "exactMovement": true,
        "Begin": {"node": "Say", "text": "begin"}}, {"node": "Say", "text": "done"}])");
    player.Begin();
    Step();
    EXPECT_EQ(Said(), "begin");
    EXPECT_EQ(fern->navigationState(), State::Navigating);
    // Gathered over all frames, so that one step off the floor is not forgotten by the time the
    // walk ends. Only the horizontal gap to the nearest point of the mesh counts, with 0.01
    // allowed, and a point with no mesh within 0.3 counts as off.
    bool offTheFloor = false;
    ASSERT_TRUE(StepUntil([&] {
        const Vector3 at = fern->transform().position();
        NavMeshHit hit;
        offTheFloor = offTheFloor || !NavMesh::SamplePosition(at, hit, 0.3F, NavMeshAreas::kAllAreas) ||
                      (hit.position - at).xz().magnitude() > 0.01F;
        return !player.isRunning();
    }));
    EXPECT_FALSE(offTheFloor);
    EXPECT_EQ(Said(), "done");
    EXPECT_LT(Vector2::Distance(fern->transform().position().xz(), Vector2(9, 9)), 0.05);
    // The goal is turned by 180 degrees, so the actor must end up facing back along z. A product
    // above 0.9 allows about 26 degrees of error.
    EXPECT_GT(Vector3::Dot(fern->transform().forward(), Vector3::back), 0.9);
}

TEST_F(ActorNodeTest, AMoveEndsSilentlyWhenTheActorIsDestroyedOrStationary) {
    const std::string move = R"([{"node": "MoveCharacter", "character": "Fern", "position": {"slot": "goal"},
        "speed": 1, "includeRotation": true}, {"node": "Say", "text": "done"}])";
    BrindleScriptPlayer& player = Stage(move);
    player.Begin();
    Step(10);
    // The walk is well short of its goal after ten steps. With the actor gone the wait ends as if
    // it were complete, and the script goes on to its next node.
    Destroy(fern->sceneObject());
    Step(3);
    EXPECT_FALSE(player.isRunning());
    EXPECT_EQ(Said(), "done");
}

// This actor takes the order to move but never gets anywhere, so a node that waited for its
// arrival or its turn would hold the script for good. Both waits must end within three steps.
TEST_F(ActorNodeTest, AStationaryActorEndsTheWaitsThatItWouldNeverEnd) {
    SceneObject& still = Spawn(R"({ "position": [2, 0, 1], "components": [
        { "type": "CharacterInstance", "_characterReference": "Moss" },
        { "type": "Actor", "_navMode": "Transform", "_stationary": true } ] })");
    Step();
    BrindleScriptPlayer& player = Stage(R"([{"node": "MoveCharacter", "character": "Moss",
        "position": {"slot": "goal"}, "speed": 1}, {"node": "Say", "text": "moved"},
        {"node": "FaceCharacterTowardsNode", "character": "Moss", "target": {"slot": "goal"},
         "waitForRotationEnd": true}, {"node": "Say", "text": "faced"}])");
    player.Begin();
    Step(3);
    EXPECT_EQ(Said(), "moved faced");
    EXPECT_FALSE(player.isRunning());
    // Only the wait was given up: the actor's own state still says that it is on its way.
    EXPECT_EQ(still.GetComponent<Actor>()->navigationState(), State::Navigating);
}

TEST_F(ActorNodeTest, AWaitEndsSilentlyWhenTheActorIsSwitchedOffOrItsTargetIsGone) {
    // Switched off, the actor gets no update of its own and would never arrive.
    BrindleScriptPlayer& move = Stage(R"([{"node": "MoveCharacter", "character": "Fern",
        "position": {"slot": "goal"}, "speed": 1}, {"node": "Say", "text": "moved"}])");
    move.Begin();
    Step(3);
    fern->setEnabled(false);
    Step(2);
    EXPECT_EQ(Said(), "moved");
    EXPECT_FALSE(move.isRunning());
    // Switched on again because the second half needs Fern to walk.
    fern->setEnabled(true);

    // A character walked towards that is destroyed on the way ends the wait; the walk goes on to where it was.
    SceneObject& moss = Spawn(R"({ "position": [9, 0, 9], "components": [
        { "type": "CharacterInstance", "_characterReference": "Moss" },
        { "type": "Actor", "_navMode": "Transform", "_stationary": true } ] })");
    Step();
    // Neither limit can end this walk early: moveDist is longer than the whole way, and after
    // three steps at speed 1 Fern is far more than 1 away from Moss. So the end of the script must
    // come from the destruction.
    BrindleScriptPlayer& towards = Stage(R"([{"node": "MoveCharacterTowardsCharacterNode", "character": "Fern",
        "target": "Moss", "speed": 1, "moveDist": 30, "limitDist": 1}, {"node": "Say", "text": "near"}])");
    towards.Begin();
    Step(3);
    EXPECT_TRUE(towards.isRunning());
    Destroy(moss);
    Step(3);
    EXPECT_EQ(Said(), "near");
    EXPECT_FALSE(towards.isRunning());
    EXPECT_EQ(fern->navigationState(), State::Navigating);
}

TEST_F(ActorNodeTest, MovingTowardsStopsAfterTheDistanceAndAnInterruptionLeavesTheActorGoing) {
    BrindleScriptPlayer& player = Stage(R"([{"node": "MoveCharacterTowardsNode", "character": "Fern",
        "position": {"slot": "goal"}, "speed": 2, "moveDist": 3, "limitDist": 0}, {"node": "Say", "text": "done"}])");
    player.Begin();
    ASSERT_TRUE(StepUntil([&] { return !player.isRunning(); }));
    EXPECT_EQ(Said(), "done");
    EXPECT_EQ(fern->navigationState(), State::Off);
    // The first three units lie on the straight stretch before the corner, so the distance from
    // the start at (1, 1) equals the distance walked.
    EXPECT_NEAR(Vector2::Distance(fern->transform().position().xz(), Vector2(1, 1)), 3, 0.1);

    BrindleScriptPlayer& interrupted = Stage(R"([{"node": "MoveCharacterTowardsNode", "character": "Fern",
        "position": {"slot": "goal"}, "speed": 2, "moveDist": 30, "limitDist": 0},
        {"node": "Say", "text": "done"}])");
    interrupted.Begin();
    Step(5);
    // A soft interruption, made while the walk still has most of its 30 units left. It ends the
    // script's part and gives the actor no order to stop.
    interrupted.InterruptAll(false);
    Step(3);
    EXPECT_EQ(fern->navigationState(), State::Navigating);
}

// Fern starts facing along z and the near marker faces along x, so there is a quarter turn to
// make. The first script goes on in the same step in which it asks for the turn, with more than 2
// degrees left. The second one stays silent until the angle has fallen below 2.
TEST_F(ActorNodeTest, FacingWaitsForTheTurnOnlyWhenAsked) {
    BrindleScriptPlayer& quick = Stage(R"([{"node": "FaceCharacterTowardsNode", "character": "Fern",
        "target": {"slot": "near"}, "mimicRotationInstead": true}, {"node": "Say", "text": "asked"}])");
    quick.Begin();
    Step();
    EXPECT_EQ(Said(), "asked");
    EXPECT_GT(fern->angleToTargetRotation(), 2);

    BrindleScriptPlayer& waiting = Stage(R"([{"node": "FaceCharacterTowardsNode", "character": "Fern",
        "target": {"slot": "near"}, "mimicRotationInstead": true, "waitForRotationEnd": true},
        {"node": "Say", "text": "turned"}])");
    waiting.Begin();
    Step();
    EXPECT_EQ(Said(), "");
    ASSERT_TRUE(StepUntil([&] { return !waiting.isRunning(); }));
    EXPECT_EQ(Said(), "turned");
    EXPECT_LT(fern->angleToTargetRotation(), 2);
}

// Zero and negative numbers both count as not given. A follow distance of 0 becomes 4, a speed of
// -1 becomes 2, and a lead distance of 0 becomes 6. Leading then takes over from following on the
// same actor.
TEST_F(ActorNodeTest, FollowingAndLeadingTakeTheirDefaultsForDistancesThatAreNotPositive) {
    BrindleScriptPlayer& follow =
        Stage(R"([{"node": "ActorFollowNode", "actor": {"node": "GetActorFromCharacter", "character": "Fern"},
        "followObject": {"slot": "near"}, "followDistance": 0, "targetSpeed": -1}])");
    follow.Begin();
    Step();
    EXPECT_EQ(fern->navigationState(), State::Following);
    EXPECT_EQ(fern->followConfig().targetDist, 4);
    EXPECT_EQ(fern->followConfig().targetSpeed, 2);

    BrindleScriptPlayer& lead =
        Stage(R"([{"node": "ActorLeadNode", "actor": {"node": "GetActorFromCharacter", "character": "Fern"},
        "destination": {"slot": "goal"}, "targetObject": {"slot": "near"}, "leadDistance": 0}])");
    lead.Begin();
    Step();
    EXPECT_EQ(fern->navigationState(), State::Leading);
    EXPECT_EQ(fern->leadConfig().leadPathDistance, 6);
}

TEST_F(ActorNodeTest, AnOverrideOfTheSpeedReplacesTheOldNodesEntry) {
    Run(R"([{"node": "SetCharacterSpeedNode", "character": "Fern", "speed": 3}])");
    // Lists the tags in the order of the stack, so the comparisons below check both which entries
    // there are and how they are ordered.
    const auto tags = [&] {
        std::vector<std::string> found;
        for (const ValueStackItem& item : fern->speedStack())
            found.push_back(item.tag);
        return found;
    };
    EXPECT_EQ(tags(), (std::vector<std::string>{"__default", "node-old"}));
    // The entry "node-old" left by the plain speed node has to go, or both speeds would stay on
    // the stack. Clearing by tag afterwards leaves only the default.
    Run(R"([{"node": "OverrideCharacterSpeedNode", "character": "Fern", "speed": 2, "priority": 50,
             "type": "Multiply", "tag": "talk"}])");
    EXPECT_EQ(tags(), (std::vector<std::string>{"__default", "talk"}));
    Run(R"([{"node": "ClearCharacterSpeedNode", "character": "Fern", "tag": "talk"}])");
    EXPECT_EQ(tags(), (std::vector<std::string>{"__default"}));
}

TEST_F(ActorNodeTest, AMoveWithoutFlagsCompletesOnTheStepAfterTheActorStops) {
    BrindleScriptPlayer& player = Stage(R"([{"node": "MoveCharacter", "character": "Fern",
        "position": {"slot": "near"}, "speed": 2}, {"node": "Say", "text": "done"}])");
    player.Begin();
    // The actor is Off before it starts as well, so the test must first see it navigating.
    // Otherwise the next wait would be over at once, before the walk had begun.
    ASSERT_TRUE(StepUntil([&] { return fern->navigationState() == State::Navigating; }));
    ASSERT_TRUE(StepUntil([&] { return fern->navigationState() == State::Off; }));
    // The routine steps after the actor's update, in the frame of the arrival.
    EXPECT_EQ(fern->navigationState(), State::Off);
    EXPECT_EQ(Said(), "done");
    // The end of the script takes a frame of its own.
    Step();
    EXPECT_FALSE(player.isRunning());
}

TEST_F(ActorNodeTest, TeleportingKeepsTheStateOnlyWhenAsked) {
    BrindleScriptPlayer& player = Stage(R"([
        {"node": "MoveActor", "actor": {"node": "GetActorFromCharacter", "character": "Fern"},
         "position": {"slot": "goal"}, "speed": 1},
        {"node": "TeleportCharacter", "character": "Fern", "position": {"slot": "near"},
         "keepPreviousNavigationState": true}])");
    player.Begin();
    Step(3);
    EXPECT_EQ(fern->navigationState(), State::Navigating);
    // Without the flag a teleport ends the walk that is under way. The actor takes both the
    // position and the rotation of the marker, which is turned by 90 degrees and so faces along x.
    BrindleScriptPlayer& again = Stage(R"([{"node": "TeleportActor",
        "actor": {"node": "GetActorFromCharacter", "character": "Fern"}, "position": {"slot": "near"}}])");
    again.Begin();
    Step();
    EXPECT_EQ(fern->navigationState(), State::Off);
    EXPECT_LT(Vector2::Distance(fern->transform().position().xz(), Vector2(3, 1)), 0.05);
    EXPECT_GT(Vector3::Dot(fern->transform().forward(), Vector3::right), 0.99);
}

TEST_F(ActorNodeTest, ACharacterIsLoadedBeforeItSpawnsAndParentedToAPlatformOrToTheGame) {
    // Fern from the fixture goes first, so that the instance found later can only be the one that
    // the script spawned.
    Destroy(fern->sceneObject());
    Step();
    BrindleScriptPlayer& early = Stage(R"([{"node": "SpawnCharacterNode", "character": "Fern",
        "location": {"slot": "near"}}, {"node": "Say", "text": "on"}])");
    // Spawning a character that has not been loaded is reported, but it does not stop the script:
    // the next node still runs.
    early.Begin();
    Step();
    ExpectError("Could not spawn Character Fern. Characters must be loaded first before spawning.");
    EXPECT_EQ(Said(), "on");

    BrindleScriptPlayer& player = Stage(R"([{"node": "LoadCharacterNode", "character": "Fern"},
        {"node": "SpawnCharacterNode", "character": "Fern", "location": {"slot": "near"}},
        {"node": "Say", "text": "spawned"}])");
    player.Begin();
    // Loading may take several frames, and the spawn node must not run until it is over, hence a
    // wait and not a fixed number of steps.
    ASSERT_TRUE(StepUntil([&] { return !player.isRunning(); }));
    EXPECT_EQ(Said(), "spawned");
    const Ref<CharacterInstance> spawned =
        manager<CharacterInstanceManager>().GetCharacterInstance(CharacterReference(BTID::FromHashString("Fern")));
    ASSERT_TRUE(spawned);
    EXPECT_TRUE(spawned->GetComponent<Actor>());

    SceneObject& platform = Spawn(R"({ "name": "Raft", "position": [4, 0, 1],
        "components": [{ "type": "NavMeshSurface", "collectObjects": "Children" }] })");
    // With no platform named, the node takes the character off its parent and keeps its place in
    // the world. The raft stands at (4, 0, 1), so keeping the local position instead would move
    // the character by that much.
    spawned->SetParent(&platform.transform());
    const Vector3 before = spawned->transform().position();
    Run(R"([{"node": "ParentCharacterNode", "character": "Fern"}])");
    EXPECT_EQ(spawned->transform().parent(), nullptr);
    EXPECT_EQ(spawned->transform().position(), before);

    Run(R"([{"node": "DespawnCharacterNode", "character": "Fern"}])");
    // The manager is asked a step after the despawn, and by then it must have forgotten the
    // character.
    Step();
    EXPECT_FALSE(
        manager<CharacterInstanceManager>().GetCharacterInstance(CharacterReference(BTID::FromHashString("Fern"))));
}

} // namespace
} // namespace BrindleTools
