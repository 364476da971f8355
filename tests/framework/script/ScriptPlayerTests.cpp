/*
 * Exercises a script player component from outside: JSON templates become scene objects, the
 * player on them begins "Played.script", and the tests compare the words gathered by Said() after
 * stepping frames. The script names the object bound to its "door" slot and then pauses for 3
 * frames, so a test can act while it still runs. Bindings, trigger types, conditions, game events
 * and listeners are set through template fields or on the spawned component. The player hands its
 * executions to the shared script service, which several tests query directly.
 */
#include "ScriptTest.h"
#include "engine/scene/Instantiate.h"
#include "framework/scene/LogicConditions.h"
#include "framework/script/BrindleScriptPlayer.h"
#include "framework/script/BrindleScriptSelector.h"
#include "framework/state/ProgressManager.h"
#include "framework/state/ProgressMap.h"

namespace BrindleTools {
namespace {

using namespace Testing;

class ScriptPlayerTest : public ScriptTest {
protected:
    ScriptPlayerTest() {
        // With no "door" bound, SayName says "/Played", which is why that text appears wherever a
        // template gives no bindings.
        Load(R"([{"node": "SayName", "of_object": {"slot": "door"}, "of_asset": "Played.script"},
                 {"node": "Pause", "frames": 3}])",
             "Played");
    }

    // The fields are pasted after a comma inside the component object, so they must hold at least
    // one JSON member without a trailing comma. The "Door" child exists so that "./Door" can be
    // bound.
    static std::string TemplateOf(std::string_view fields) {
        return Format(R"({{"name": "Stage", "children": [{{"name": "Door"}}],
            "components": [{{"type": "BrindleScriptPlayer", "_asset": "Played.script", {0}}}]}})",
                      fields);
    }

    static BrindleScriptPlayer& SpawnPlayer(std::string_view fields) {
        return *Spawn(TemplateOf(fields)).GetComponent<BrindleScriptPlayer>();
    }

    // The words differ from those of SayEvents(), so a test that uses both can tell the player's
    // own events from the caller's callbacks.
    static void Listen(BrindleScriptPlayer& player) {
        player.onBegin.Add([](BTID) { Say("onBegin"); });
        player.onInterrupt.Add([](BTID) { Say("onInterrupt"); });
        player.onResumeFromInterrupt.Add([](BTID) { Say("onResume"); });
        player.onStop.Add([](BTID) { Say("onStop"); });
        player.onComplete.Add([](BTID) { Say("onComplete"); });
    }
};

TEST_F(ScriptPlayerTest, EachCopyBindsItsOwnObjectsAndABindingOutlastsItsExecution) {
    // Three players share one script asset. The first two bind "door" to their own child, and the
    // first still says "Door" although the copy begins before any node has run. The third binds
    // nothing and says "Gate", the value that the copy's begin left behind.
    BrindleScriptPlayer& player = SpawnPlayer(R"("bindings": {"door": "./Door"})");
    SceneObject& copy = Instantiate(player.sceneObject());
    copy.transform().Find("Door")->sceneObject().setName("Gate");
    const BTID id = player.Begin();
    copy.GetComponent<BrindleScriptPlayer>()->Begin();
    SpawnPlayer(R"("_channel": "Ambient")").Begin();
    Step();
    EXPECT_EQ(Said(), "Door/Played Gate/Played Gate/Played");
    EXPECT_EQ(service().GetExecution(id)->GetSceneForContextOwner(), player.sceneObject().scene());
}

TEST_F(ScriptPlayerTest, APlayerAskedToBeginAsTheGameEndsQuietlyDoesNot) {
    BrindleScriptPlayer& player = SpawnPlayer(R"("bindings": {"door": "./Door"}, "_channel": "Story")");
    // The execution has to be alive when the game ends, since its stop is what brings the channel
    // count to 0 and sets off the second begin.
    player.Begin();
    // As one that waits for its channel to clear would be, by the stop of the other.
    service().onChannelExecutionCountChanged.Add([again = Ref(&player)](int, int count) {
        if (count == 0 && again)
            again->Begin();
    });
    // The stop during the shutdown calls the listener above, and the begin it asks for must leave
    // no execution behind.
    EndGame();
    EXPECT_TRUE(service().scriptExecutions().empty());
}

TEST_F(ScriptPlayerTest, AnUnknownSlotOrChannelIsAContentError) {
    // The two faults sit in separate templates, so each load fails for one reason and its error
    // can be matched by its JSON path.
    AddContent({{"Slot.template", TemplateOf(R"("bindings": {"window": "./Door"})")},
                {"Channel.template", TemplateOf(R"("_channel": "Lost")")}});
    EXPECT_EQ(Assets::Load<SceneObject>("Slot.template"), nullptr);
    ExpectError(R"($.components[0].bindings.window: Played has no slot "window")");
    EXPECT_EQ(Assets::Load<SceneObject>("Channel.template"), nullptr);
    ExpectError(R"($.components[0]._channel: there is no channel "Lost")");
}

TEST_F(ScriptPlayerTest, ItsTriggerTypeSaysWhichBeginsItAdmits) {
    struct Case {
        std::string_view fields;
        bool whileRunning;
        bool afterwards;
    };
    // The two flags are what a second begin gives while the first runs, and what a further one
    // gives once the player is idle. "WhenIdle", for example, refuses the second and admits the
    // third, while "OncePerSceneLoad" refuses both.
    const Case cases[] = {
        {R"("_triggerType": "Always")", true, true},
        {R"("_triggerType": "WhenIdle")", false, true},
        {R"("_isTrackedScript": true)", true, true},
        {R"("_triggerType": "OncePerSceneLoad")", false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.fields);
        BrindleScriptPlayer& player = SpawnPlayer(test.fields);
        EXPECT_TRUE(player.Begin().isValid());
        EXPECT_EQ(player.Begin().isValid(), test.whileRunning);
        // Where the second begin was admitted, two executions are under way, so this waits until
        // the player reports none rather than stepping a fixed number of frames.
        ASSERT_TRUE(StepUntil([&] { return !player.isRunning(); }));
        EXPECT_EQ(player.Begin().isValid(), test.afterwards);
    }
}

TEST_F(ScriptPlayerTest, NeedsAScriptAndAnActiveObject) {
    BrindleScriptPlayer& empty = SpawnComponent<BrindleScriptPlayer>();
    EXPECT_FALSE(empty.Begin().isValid());
    // A refused begin does not count as a run.
    EXPECT_FALSE(empty.hasRunSinceStartup());

    BrindleScriptPlayer& player = SpawnPlayer(R"("_channel": "Story")");
    player.Begin();
    Step();
    // Deactivating the object ends the execution already on its channel by the next frame, and
    // further begins are refused while it stays inactive.
    player.SetActive(false);
    Step();
    EXPECT_TRUE(service().scriptExecutions().empty());
    EXPECT_FALSE(player.Begin().isValid());
}

TEST_F(ScriptPlayerTest, AnnouncesItsExecutionsBesideTheCallersListeners) {
    BrindleScriptPlayer& player = SpawnPlayer(R"("_channel": "Default")");
    Listen(player);
    player.Begin(player.sceneContext(), {}, nullptr, SayEvents());
    Step(6);
    // The player's own listeners hear an event before the callbacks passed to Begin().
    EXPECT_EQ(Said(), "onBegin begin /Played onComplete complete");

    // A stop asked for through the player reaches its listeners twice. This begin passes no
    // callbacks, so both words come from Listen().
    player.Stop(player.Begin(), true);
    EXPECT_EQ(Said(), "onBegin onStop onStop");

    // "Played.script" never sets a bookmark, and the stop is heard before the resume, the same
    // order as when a channel resumes a script without one.
    player.Interrupt(player.Begin(), true);
    player.ResumeAllFromInterrupt();
    EXPECT_EQ(Said(), "onBegin onInterrupt onStop onResume");
}

TEST_F(ScriptPlayerTest, AGameEventRunsItWhileItsConditionsHold) {
    Spawn(
        R"({"components": [{"type": "LocalEventRegistry", "_eventRegistry": {"name": "Test", "events": ["knock", "done"]}}]})");
    BrindleScriptPlayer& player = SpawnPlayer(R"("_eventsToFireOnComplete": "Test.done", "_runCondition": {
        "_eventsToTriggerScript": "Test.knock", "_channelConditions": {"_channelConditions": [{"channelClear": "Story"}]}})");
    Step(3);
    GameEventReference("Test.done").StartListening([](Object*, const GameEventArgs&) { Say("done"); });
    const GameEventReference knock("Test.knock");

    // Even a script with no steps occupies its channel until frames are stepped, so the first
    // knock finds "Story" taken and begins nothing.
    const BTID blocker = Begin(Load("[]"), "Story");
    knock.FireEvent();
    EXPECT_FALSE(player.isRunning());
    service().Stop(blocker, true);
    knock.FireEvent();
    Step(6);
    EXPECT_EQ(Said(), "/Played done");

    // A condition handed over at run time counts together with those of the template: "Story" is
    // clear by now, yet the knock is refused.
    player.ReceiveCondition(MakeShared<FalseCondition>());
    knock.FireEvent();
    EXPECT_FALSE(player.isRunning());
}

TEST_F(ScriptPlayerTest, AConditionWatchesForItsFirstBegin) {
    SceneObject& stage = Spawn(R"({"components": [{"type": "BrindleScriptPlayer", "_asset": "Played.script",
        "_condition": {"type": "BrindleScriptPlayerRanCondition", "_bwp": "."}}]})");
    BrindleScriptPlayer& player = *stage.GetComponent<BrindleScriptPlayer>();
    // The value is read before and after the begin with no frame between, so the condition has to
    // change within Begin() itself.
    player.runCondition()->Setup();
    EXPECT_FALSE(player.runCondition()->value());
    player.Begin();
    EXPECT_TRUE(player.runCondition()->value());
}

TEST_F(ScriptPlayerTest, ASelectorPicksItsFirstEntryThatHolds) {
    Load("[]", "Late");
    AddContent({{"Selector", R"({"type": "BrindleScriptSelector", "_entries": [
        {"_brindleScript": "Late.script", "_progressMapConditions": [{"inState": "Tale.progress#Late"}]},
        {"_brindleScript": "Played.script"}]})"}});
    // "Late" comes first but needs the map to be in that state, so the unconditional "Played" is
    // picked at the start. Once the state is set both entries hold, and the earlier one wins.
    const BrindleScriptSelector& selector = *Assets::Load<BrindleScriptSelector>("Selector");
    EXPECT_EQ(selector.selectedBrindleScript()->name(), "Played");
    ProgressManager::current()->SetState(Assets::Load<ProgressMap>("Tale.progress"), BTID::FromHashString("Late"));
    EXPECT_EQ(selector.selectedBrindleScript()->name(), "Late");
}

} // namespace
} // namespace BrindleTools
