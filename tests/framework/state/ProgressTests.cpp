/*
 * Drives progress maps through a booted story game and checks how moves between states, saved
 * paths, conditions, responders and conditionals affect one another. The story tests mostly move a
 * map with the manager's SetState and then look at three kinds of evidence: the path as text, a
 * shared log of events and actions, and whether an object called Door can be found. Content is
 * added before the game boots, and the log is hooked on after it has begun. A second, lighter
 * fixture loads maps directly as assets, to check the short form, the ports and the stored text.
 */
#include "engine/assets/Serialization.h"
#include "engine/core/Strings.h"
#include "framework/instancing/CheckpointService.h"
#include "framework/scene/GameEventReference.h"
#include "framework/scene/TriggerAction.h"
#include "framework/state/Checkpoint.h"
#include "framework/state/GameData.h"
#include "framework/state/ProgressManager.h"
#include "framework/state/ProgressMap.h"
#include "framework/state/ProgressMapBehaviours.h"
#include "framework/state/ProgressStateCondition.h"
#include "support/framework/TestStory.h"

namespace Testing {
namespace {

using namespace BrindleTools;
using Lines = std::vector<std::string>;

// Shared log that Jot, the fixture's map listeners and the listeners of single tests append to.
// Tests compare it whole and in order, so an extra, missing or misplaced entry fails them.
Lines happened;

// A probe: its line reaches the log only when a responder really executes it, which shows whose
// actions ran and in what order.
struct Jot final : TriggerAction {
    REFLECTED(Jot, TriggerAction);

    void OnExecute() override { happened.push_back(line); }

    std::string line;
};

// The keyword lets content write { "jot": "A" } for a Jot whose line is "A".
DESCRIBE(Jot) {
    type.Attribute(Keyword{"jot", "line"}).Field("line", &Jot::line);
}

class ProgressTest : public StoryTest {
protected:
    // The content has to be there before BootStory. The manager's events are hooked only after
    // BeginGame, so whatever is raised while the game starts stays out of the log.
    void SetUp() override {
        // Tale is a straight line on which nothing leads back. Maze forks at A, has dead ends at
        // Pit and T, and returns to A through X and through Loop. A null marks a state that leads
        // nowhere.
        AddContent({{"Tale.progress", Labelled(R"("states": { "Start": "A", "A": "B", "B": "C", "C": null })")},
                    {"Maze.progress", Labelled(R"("states": { "Start": "A", "A": ["X", "Z"], "X": ["Pit", "A"],
                                                             "Pit": null, "Z": ["X", "Loop", "T"], "Loop": "A",
                                                             "T": null })")},
                    {"Camp.checkpoint", Labelled()},
                    {"SingletonAssets/GlobalEventRegistry", R"({ "type": "GlobalEventRegistry",
                        "_eventRegistries": [{ "name": "Bell", "events": ["rung", "echoed"] }] })"}});
        BootStory();
        BeginGame();
        progress().onAnyMapStateExited.Add([](const auto& state) { happened.push_back("exit " + NameOf(state)); });
        progress().onAnyMapStateEntered.Add([](const auto& state) { happened.push_back("enter " + NameOf(state)); });
    }

    static ProgressManager& progress() { return manager<ProgressManager>(); }
    static std::string NameOf(const ProgressStateReference& state) { return *state.GetProgressStateName(); }
    static ProgressStateReference Tale(std::string_view state) { return State("Tale.progress", state); }

    // Gives the visited states in order, for example "Start A B", including those that a move
    // skipped. The map must be a running one, since the lookup's result is used directly.
    static std::string PathOf(const std::string& mapId) {
        const Shared<ProgressPath> path = progress().TryGetRuntimeMap(mapId)->GetPathCopy();
        return Strings::Join(path->stateList() | std::views::transform(NameOf), " ");
    }

    // Fills a default-made T from JSON. When T is a Shared pointer the reader also creates the
    // object, so a test can write a condition just as content would.
    template <class T>
    static T Read(std::string_view json) {
        T value;
        Serialization::FromJson(Json::Parse(json), Instance::Of(value));
        return value;
    }

    /// A scene with a "Door", and a "Host" that has these components.
    static void EnterSceneWith(std::string_view components) {
        // The doubled braces are Format's escapes for single ones; only {0} is replaced. It stands
        // inside square brackets, so several components are passed as one comma-separated text.
        AddContent({{"Room.scene", Format(R"({{ "objects": [ {{ "name": "Door" }},
                                                             {{ "name": "Host", "components": [{0}] }} ] }})",
                                          components)}});
        EnterScene("Room.scene");
        // Moves between states are no longer logged from here on, which leaves the log to the
        // responders and the test's own listeners.
        progress().onAnyMapStateExited.Clear();
        progress().onAnyMapStateEntered.Clear();
    }

    // Relies on Find passing over inactive objects, so a Door that is switched off counts as
    // absent.
    static bool IsDoorActive() { return SceneObject::Find("Door"); }
};

// Going from A straight to C passes over B. B still enters the path but raises neither exit nor
// enter. Setting the current state again returns false and logs nothing.
TEST_F(ProgressTest, VisitsTheStatesThatAreSkippedWithoutEvents) {
    EXPECT_TRUE(Tale("Start").IsInState());
    EXPECT_TRUE(progress().SetState(Tale("A")));
    EXPECT_FALSE(progress().SetState(Tale("A")));
    EXPECT_TRUE(progress().SetState(Tale("C")));

    ExpectWarning("1 states were skipped when transitioning from A to C.Progress Map: Tale.");
    EXPECT_EQ(PathOf("Tale.progress"), "Start A B C");
    EXPECT_EQ(happened, (Lines{"exit Start", "enter A", "exit A", "enter C"}));
}

// Three refusals: a state behind the current one, a state that the map lacks, and a map that does
// not exist. Each returns false with its own message and leaves path and log as they were.
TEST_F(ProgressTest, RefusesWhatIsOutOfReach) {
    progress().SetState(Tale("B"));
    // The move to B has logged events of its own, which would spoil the check for an empty log
    // below.
    happened.clear();
    EXPECT_FALSE(progress().SetState(Tale("A")));
    ExpectError("Advancing progress from B to A is impossible");
    EXPECT_FALSE(progress().SetState(Tale("Unheard of")));
    ExpectWarning("Could not find node");
    EXPECT_FALSE(progress().SetState(State("lost", "A")));
    ExpectError("The progress map with ID lost does not exist.");
    EXPECT_EQ(PathOf("Tale.progress"), "Start A B");
    EXPECT_TRUE(happened.empty());
}

TEST_F(ProgressTest, SearchesDepthFirstPastDeadEndsAndLoops) {
    // X leads back to A, and a way never passes the state that it starts from again.
    progress().SetState(State("Maze.progress", "A"));
    // X is tried first but leads only to Pit and back to A. Z comes next; its X and Loop lead
    // nowhere new either, and then T is found. The abandoned tries leave no trace in the path.
    progress().SetState(State("Maze.progress", "T"));
    EXPECT_EQ(PathOf("Maze.progress"), "Start A Z T");
}

// The path holds A twice, and each step follows a direct edge, so nothing is filled in. Saving
// only a set of visited states, or only the latest one, would lose the second A.
TEST_F(ProgressTest, ComesBackFromASaveRoundItsLoops) {
    for (const char* state : {"A", "Z", "Loop", "A", "X"})
        progress().SetState(State("Maze.progress", state));
    ASSERT_TRUE(SaveGame());
    EndGame();
    LoadGame();
    EXPECT_EQ(PathOf("Maze.progress"), "Start A Z Loop A X");
}

TEST_F(ProgressTest, FitsASavedPathToAMapThatHasChanged) {
    // Builds a path as a load would, from an array under "path", and hands it to the manager.
    const auto inject = [](std::vector<ProgressStateReference> states) {
        const Shared<GameData> data = GameData::Claim();
        data->AddArray(std::move(states), "path");
        const Shared<ProgressPath> path = MakeShared<ProgressPath>();
        path->LoadFromGameData(*GameData::Claim(*data));
        progress().InjectData(path);
    };
    // Tale has no state Cut, so it is dropped. That leaves A followed by C, which are not
    // neighbours, and B is put in between.
    inject({Tale("Start"), Tale("A"), Tale("Cut"), Tale("C")});
    EXPECT_EQ(PathOf("Tale.progress"), "Start A B C");
    // Four injected states raise just one exit and one enter. Both name C, where the path ends,
    // and not Start, which was current before.
    EXPECT_EQ(happened, (Lines{"exit C", "enter C"}));

    // With no map to ask for its name, the message falls back on "Unknown Progress Map". The
    // second error is checked for being there, not for how often it comes.
    inject({State("lost", "A")});
    ExpectError("Progress path contains an invalid progress map path for Unknown Progress Map.");
    EXPECT_FALSE(TakeErrors("Could not locate progress map").empty());
}

// canProgressTo holds in A alone: from Start, B is reached only by way of A, and that does not
// count. beenTo stays true in C, where inState is false again.
TEST_F(ProgressTest, ConditionsFollowTheMap) {
    // What each answers in Start, A, B and C.
    const std::pair<const char*, std::string> table[] = {
        {"inState", "0010"},   {"notInState", "1101"},    {"beenTo", "0011"},
        {"notBeenTo", "1100"}, {"canProgressTo", "0100"}, {"cannotProgressTo", "1011"},
    };
    for (const auto& [word, expected] : table) {
        // Tale cannot go back, so each row needs a fresh path. The first SetState then asks for
        // the state that is already current and changes nothing.
        progress().ResetPath(Tale("A").GetProgressMap());
        const auto condition = Read<Shared<Condition>>(Format(R"({{ "{0}": "Tale.progress#B" }})", word));
        condition->Setup();
        std::string followed;
        for (const char* state : {"Start", "A", "B", "C"}) {
            progress().SetState(Tale(state));
            followed += condition->value() ? '1' : '0';
            // The value followed since Setup must agree with one worked out on the spot.
            EXPECT_EQ(condition->value(), condition->Evaluate()) << word << " in " << state;
        }
        EXPECT_EQ(followed, expected) << word;
        condition->Teardown();
    }
}

// The listener answers the entry into A by moving to B, so the second move happens while the first
// is still being announced. The condition must settle on where the map really is, whichever change
// it hears of last.
TEST_F(ProgressTest, AConditionEndsUpRightWhenAListenerMovesTheMapOn) {
    progress().onAnyMapStateEntered.Add([](const ProgressStateReference& state) {
        if (state == Tale("A"))
            progress().SetState(Tale("B"));
    });
    const auto inB = Read<Shared<Condition>>(R"({ "inState": "Tale.progress#B" })");
    inB->Setup();
    progress().SetState(Tale("A"));
    EXPECT_TRUE(inB->value());

    // The injected path names A alone. Start is put in front of it, and entering A sets off the
    // listener again, which adds B.
    progress().InjectData(Read<Shared<ProgressPath>>(R"({ "_path": ["Tale.progress#A"] })"));
    EXPECT_EQ(PathOf("Tale.progress"), "Start A B");
    EXPECT_TRUE(inB->value());
}

// The callback is about the result of the Or, not its parts. Entering A turns it true; entering B
// makes the second condition true too, but the whole stays as it is and nothing is told. Setup
// does not report the initial false either.
TEST_F(ProgressTest, ACollectionTellsOfChangesToTheWhole) {
    const auto either = Read<Shared<ProgressStateConditionCollection>>(R"({ "_evaluationType": "Or",
        "_conditions": [{ "beenTo": "Tale.progress#A" }, { "beenTo": "Tale.progress#B" }] })");
    std::vector<bool> changes;
    either->Setup([&changes](bool value) { changes.push_back(value); });
    progress().SetState(Tale("A"));
    progress().SetState(Tale("B"));
    EXPECT_EQ(changes, std::vector{true});

    // With nothing to check the answer is true, even for Or, and the same goes for a default-made
    // condition.
    EXPECT_TRUE(Read<Shared<ProgressStateConditionCollection>>(R"({ "_evaluationType": "Or" })")->Evaluate());
    EXPECT_TRUE(MakeShared<ProgressStateCondition>()->Evaluate());
    // An unknown map makes even a negative condition false, so IsNotInState does not hold merely
    // because the map is missing.
    EXPECT_FALSE(
        MakeShared<ProgressStateCondition>(ProgressStateConditionType::IsNotInState, State("lost", "A"))->Evaluate());
    ExpectError("Could not locate progress map with id lost.");
}

// Start's record switches Door off, A changes nothing, B switches Door on, and C's record would
// switch it off but is marked as unused. SetState to Start is no change, so the first 0 comes from
// OnBeginScene alone.
TEST_F(ProgressTest, AResponderSwitchesAnObjectAtTheBeginningAndOnChanges) {
    EnterSceneWith(R"({ "type": "ActivationProgressMapResponder", "_asset": "Tale.progress",
                        "_triggerType": ["OnBeginScene", "OnProgressMapStateChange"],
                        "states": { "Start": ["!/Door"], "B": ["/Door"],
                                    "C": { "_isUsed": false, "_activationData": ["!/Door"] } } })");
    std::string seen;
    for (const char* state : {"Start", "A", "B", "C"}) {
        progress().SetState(Tale(state));
        seen += IsDoorActive() ? '1' : '0';
    }
    EXPECT_EQ(seen, "0011");
}

// With two records for A neither is used, not even the first, which would have switched Door off.
// B has no record at all and ends in the same last message.
TEST_F(ProgressTest, AResponderWithTwoRecordsForAStateActsOnNone) {
    EnterSceneWith(R"({ "type": "ActivationProgressMapResponder", "_asset": "Tale.progress",
                        "_triggerType": "OnProgressMapStateChange",
                        "_responderData": [{ "_progressStateId": "A", "_activationData": ["!/Door"] },
                                           { "_progressStateId": "A" }] })");
    progress().SetState(Tale("A"));
    ExpectError("found in Progress Map Tale. Please fix to continue.");
    ExpectError("No responder data found for progress state");
    progress().SetState(Tale("B"));
    ExpectError("No responder data found for progress state");
    EXPECT_TRUE(IsDoorActive());
}

// Only B's jot runs. Start is never entered by a change, A is entered while Host is inactive and
// is not made up for later, and C comes after Maze has been to its A, which ends the additional
// condition.
TEST_F(ProgressTest, AResponderActsOnceWhileEnabledAndItsConditionsHold) {
    EnterSceneWith(R"({ "type": "ProgressMapActionResponder", "_asset": "Tale.progress",
                        "_triggerType": "OnProgressMapStateChange",
                        "_additionalProgressConditions": [{ "notBeenTo": "Maze.progress#A" }],
                        "states": { "Start": [{ "jot": "Start" }], "A": [{ "jot": "A" }], "B": [{ "jot": "B" }],
                                    "C": [{ "jot": "C" }] } })");
    // Taken while Host is active, since Find would not return it once it is switched off, and it
    // has to be switched on again.
    const Ref<SceneObject> host = SceneObject::Find("Host");
    host->SetActive(false);
    progress().SetState(Tale("A"));
    host->SetActive(true);
    progress().SetState(Tale("B"));
    progress().SetState(State("Maze.progress", "A"));
    progress().SetState(Tale("C"));
    EXPECT_EQ(happened, Lines{"B"});
}

// Only Bell.rung sets this responder off; entering A does not. A ring in Start finds no record and
// does nothing, while each ring in A acts anew although the state is the same.
TEST_F(ProgressTest, AnEventMakesAResponderActOnTheCurrentStateAgain) {
    EnterSceneWith(R"({ "type": "EventProgressMapResponder", "_asset": "Tale.progress", "_triggerType": "OnEvent",
                        "_events": "Bell.rung", "states": { "A": "Bell.echoed" } })");
    GameEventReference("Bell.echoed").StartListening([](Object*, const auto&) { happened.emplace_back("echo"); });
    const GameEventReference bell("Bell.rung");
    bell.FireEvent();
    progress().SetState(Tale("A"));
    EXPECT_TRUE(happened.empty());
    bell.FireEvent();
    bell.FireEvent();
    EXPECT_EQ(happened, (Lines{"echo", "echo"}));
}

// Each link depends on the one before: the scene begins in Start, the responder plays the script
// on its own object ("."), slot "wanted" is bound to the ContextualBool beside it, the branch
// reads true and jumps to the end, and completion fires Bell.echoed. No trigger type is given, so
// the responder's default must cover the beginning of a scene.
TEST_F(ProgressTest, AResponderBeginsAScriptThatReadsAContextualValue) {
    AddContent({{"Check.script", R"({ "steps": [ { "node": "Branch",
        "Condition": { "node": "GetContextualBool", "contextualInt": { "slot": "wanted" } },
        "True": { "goto": "end" }, "then": [] } ] })"}});
    GameEventReference("Bell.echoed").StartListening([](Object*, const auto&) { happened.emplace_back("completed"); });
    EnterSceneWith(R"({ "type": "ContextualBool", "_value": true },
                      { "type": "BrindleScriptPlayer", "_asset": "Check.script",
                        "bindings": { "wanted": ".:ContextualBool" }, "_eventsToFireOnComplete": "Bell.echoed" },
                      { "type": "BrindleScriptProgressMapResponder", "_asset": "Tale.progress",
                        "states": { "Start": ["."] } })");
    Step(10);
    EXPECT_EQ(happened, Lines{"completed"});
}

// OnBeginScene is refused with a warning, while OnProgressMapStateChange from the same list still
// works.
TEST_F(ProgressTest, ASaveResponderSavesOnAChangeButNeverAtTheBeginning) {
    session().onSaveGameInstance.Add([](Object*, const auto&) { happened.emplace_back("saved"); });
    EnterSceneWith(R"({ "type": "CheckpointBehaviour", "_checkpoint": "Camp.checkpoint" },
                      { "type": "SaveProgressMapResponder", "_asset": "Tale.progress",
                        "_triggerType": ["OnBeginScene", "OnProgressMapStateChange"],
                        "states": { "Start": ".", "A": "." } })");
    ExpectWarning("cannot have the OnBeginScene trigger type");
    // Gives an unwanted save in Start time to show up. The log is compared only at the end, where
    // a single entry has to account for both waits.
    Step(20);
    progress().SetState(Tale("A"));
    Step(20);
    EXPECT_EQ(happened, Lines{"saved"});
    EXPECT_EQ(services().GetCheckpointService()->GetCurrentCheckpoint()->name(), "Camp");
}

// The condition holds in A alone. EnableAndDisable follows it, EnableOnly leaves Door on as it was
// spawned, and DisableOnly puts it off in Start and cannot bring it back in A. Door is off in
// Start before the state has changed, so the conditional also applies itself on being spawned.
TEST_F(ProgressTest, AConditionalSwitchesInTheDirectionsThatItMay) {
    const std::pair<const char*, std::string> table[] = {
        {"EnableAndDisable", "0100"}, {"EnableOnly", "1111"}, {"DisableOnly", "0000"}};
    for (const auto& [activationType, expected] : table) {
        progress().ResetPath(Tale("A").GetProgressMap());
        SceneObject& host = Spawn(Format(R"({{ "children": [{{ "name": "Door" }}], "components": [
            {{ "type": "ActivationProgressMapConditional", "_triggerType": "OnProgressMapStateChange",
               "_progressConditions": [{{ "inState": "Tale.progress#A" }}], "_targetObject": "./Door",
               "_activationType": "{0}" }} ] }})",
                                         activationType));
        std::string seen;
        for (const char* state : {"Start", "A", "B", "C"}) {
            progress().SetState(Tale(state));
            seen += IsDoorActive() ? '1' : '0';
        }
        EXPECT_EQ(seen, expected) << activationType;
        // Otherwise the next round could find this round's Door by its name.
        DestroyNow(host);
    }
}

class ProgressMapTest : public EngineTest {
protected:
    // Gives null when the text cannot be turned into a map, which the tests of faulty content
    // check for.
    static ProgressMap* Load(const std::string& key, const std::string& text) {
        AddContent({{key, text}});
        return Assets::Load<ProgressMap>(key);
    }

    static ProgressMap& Fork() {
        return *Load("Fork.progress", R"({ "states": { "Start": "A", "A": ["B", "C"], "B": null, "C": null } })");
    }

    // In the short form a state's id is the hash of its name, so A can be looked up directly. Each
    // port ends in a space, which the expected texts include.
    static std::string PortsOfA(const ProgressMap& map) {
        std::string text;
        for (const Ref<GraphNodePort>& port : map.GetState(BTID::FromHashString("A"))->ports())
            text += Format("{0}:{1} ", port->name(), port->connectionCount());
        return text;
    }
};

TEST_F(ProgressMapTest, SaysWhatIsWrongWithAShortForm) {
    const std::pair<const char*, const char*> table[] = {
        {R"({})", "$.states: a map needs at least its entry"},
        {R"({ "Start": "Nowhere" })", R"($.states.Start: there is no "Nowhere")"},
        {R"({ "Start": "A", "A": "Start" })", "$.states.A: nothing can lead back to the entry"},
        {R"({ "Start": "A", "A": "A" })", "cannot be connected to itself"},
    };
    for (int number = 0; const auto& [states, error] : table) {
        // Keys run from Bad0 to Bad3, so that no row can be answered with an earlier row's asset.
        EXPECT_FALSE(Load(Format("Bad{0}.progress", number++), Format(R"({{ "states": {0} }})", states)));
        ExpectError(error);
    }
    // Fork has to load properly first; the scenario then fails over state D and not over a missing
    // map.
    Fork();
    AddContent({{"Typo.scenario", R"({ "_progressPaths": ["Fork.progress#D"] })"}});
    EXPECT_FALSE(Assets::Load<Asset>("Typo.scenario"));
    ExpectError(R"(Fork has no state "D")");
}

TEST_F(ProgressMapTest, LoadsFromItsStoredTextAndDropsPortsBeyondTheCount) {
    ProgressMap& copy = Assets::Copy(Fork());
    EXPECT_EQ(PortsOfA(copy), "In:1 Out_1:1 Out_2:1 ");

    IProgressMapNode& state = *copy.GetState(BTID::FromHashString("A"));
    // Port names are compared without regard to case, so OUT_1 collides with the existing Out_1.
    EXPECT_FALSE(state.AddProgressionOutputPort("OUT_1"));
    ExpectError("Port with name OUT_1 already exists");
    dynamic_cast<ProgressMaps::ProgressBranch&>(*state.internalNode()).setOutputPortCount(1);
    // The copy is made from the stored text, so the new count has to be written there first. Out_2
    // and its connection are then left out.
    copy.SerializeNodes();
    EXPECT_EQ(PortsOfA(Assets::Copy(copy)), "In:1 Out_1:1 ");
}

// The changed class name cannot be resolved, yet the map loads and still counts Start, A, B and C,
// so an unreadable node keeps its place.
TEST_F(ProgressMapTest, ANodeOfAnUnknownClassDoesNotStopTheMap) {
    const std::string stored = Serialization::ToJson(Instance(Fork())).ToString();
    const ProgressMap* map = Load("Odd.progress", Strings::Replace(stored, "_prgbranch", "_unknown"));
    ASSERT_TRUE(map);
    EXPECT_EQ(map->nodeCount(), 4);
    ExpectError("Occured on node [UNKNOWN NODE]");
    ExpectError("Could not convert string _unknown to a valid type.");
}

} // namespace
} // namespace Testing
