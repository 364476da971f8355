/*
 * Plays dialogue lines and choices through script nodes, and checks when their branches run and
 * what an interruption leaves behind. The node templates under test are made concrete by small
 * classes that pass their inputs on to the shared implementation. The fixture adds a package of
 * three lines and three choices, a speaker, a chooser and a screen, and waits until the package
 * has loaded. A test then runs a script, steps through time and reads the words that Say nodes
 * left, which Said clears as it returns them.
 */
#include "ScriptTest.h"
#include "framework/core/PlayerControlManager.h"
#include "framework/dialogue/ChoiceManager.h"
#include "framework/dialogue/ChoiceUI.h"
#include "framework/dialogue/Chooser.h"
#include "framework/dialogue/Speaker.h"
#include "framework/instancing/DialogueService.h"
#include "framework/script/families/ComputeNode.h"
#include "framework/script/library/DialogueLineNodes.h"

namespace BrindleTools {
namespace DialogueTestNodes {

// The name given to the base is that of the list parameter of IEExecute, and also the key under
// which scripts give the list. The three have to agree.
class Lines final : public PlayDialogueLinesBase<DialogueLineReference> {
    REFLECTED(Lines, PlayDialogueLinesBase);

public:
    Lines() : PlayDialogueLinesBase("line") {}
    Routine IEExecute(Shared<Execution> execution, std::vector<DialogueLineReference> line) override {
        return IEExecuteInternal(std::move(execution), std::move(line));
    }
};
DESCRIBE(Lines) {}

// Takes its list under "line" as Lines does, but plays one entry in each run.
class RandomLine final : public PlayRandomLineBase<DialogueLineReference> {
    REFLECTED(RandomLine, PlayRandomLineBase);

public:
    RandomLine() : PlayRandomLineBase("line") {}
    Routine IEExecute(Shared<Execution> execution, std::vector<DialogueLineReference> line) override {
        return IEExecuteInternal(std::move(execution), std::move(line));
    }
};
DESCRIBE(RandomLine) {}

// The two names follow the order of the parameters of IEExecute. The list is called "lines" here,
// where the other two nodes say "line".
class SelectedLine final : public PlayLineFromSelectionBase<DialogueLineReference> {
    REFLECTED(SelectedLine, PlayLineFromSelectionBase);

public:
    SelectedLine() : PlayLineFromSelectionBase("selectionType", "lines") {}
    Routine IEExecute(Shared<Execution> execution, SelectionType selectionType,
                      std::vector<DialogueLineReference> lines) override {
        return IEExecuteInternal(std::move(execution), selectionType, std::move(lines));
    }
};
DESCRIBE(SelectedLine) {}

// Takes a single reference and not a list. Its branches, such as "Idle", "Option 1" and "Silent",
// are named in the scripts.
class Choice final : public ShowDialogueChoiceBase<DialogueChoiceReference> {
    REFLECTED(Choice, ShowDialogueChoiceBase);

public:
    Choice() : ShowDialogueChoiceBase("dialogueChoice") {}
    Routine IEExecute(Shared<Execution> execution, DialogueChoiceReference dialogueChoice) override {
        return IEExecuteInternal(std::move(execution), std::move(dialogueChoice));
    }
};
DESCRIBE(Choice) {}

/// "TEST.TALK#one" and "TEST.TALK#two".
class TalkLines final : public ComputeNode<std::vector<DialogueLineReference>> {
    REFLECTED(TalkLines, ComputeNode);

public:
    std::vector<DialogueLineReference> Execute(Execution&) override {
        return {{"", "TEST.TALK", "one"}, {"", "TEST.TALK", "two"}};
    }
};
DESCRIBE(TalkLines) {}

// Adds nothing to the template except a type name that Screen.template can refer to.
class TalkScreen final : public ChoiceUI<OptionUI> {
    REFLECTED(TalkScreen, ChoiceUI<OptionUI>);
};
DESCRIBE(TalkScreen) {}

class Avatar final : public PlayerControlManager {
    REFLECTED(Avatar, PlayerControlManager);

    // Looked up by name on each call and not stored, so the manager can be registered before the
    // fixture has spawned the object.
    SceneObject* GetPlayableAvatarGameObject() const override { return SceneObject::Find("Avatar"); }
};
DESCRIBE(Avatar) {}

} // namespace DialogueTestNodes

namespace {

using namespace Testing;

/// With a speaker for Fern, a chooser, and the package "TEST.TALK", loaded.
class DialogueNodeTest : public ScriptTest {
protected:
    DialogueNodeTest() : ScriptTest(Managers()) {
        SpawnComponent<Chooser>("Avatar");
        SceneObject& fern = Spawn(R"({ "components": [ { "type": "CharacterInstance", "_characterReference": "Fern" },
                                                       { "type": "AudioSource" }, { "type": "Speaker" } ] })");
        fern.setName("Fern");
        services().GetDialogueService()->LoadPackage("TEST.TALK");
        // LoadPackage may return before the package is there, and a line played too early would
        // not be found. The count is read through the concrete service, and the cast to a
        // reference throws if the service is of another type.
        Await("the package", [] {
            return dynamic_cast<DialogueService&>(*services().GetDialogueService()).loadedPackageCount() == 1;
        });
    }

    // Adds the content as a side effect. The call is the argument of the base constructor, so the
    // assets are in place before ScriptTest starts to build the game. The screen has three
    // options, as many as "ask", the largest choice, needs.
    static std::function<void(TestGameInstance&)> Managers() {
        AddContent({
            {"SingletonAssets/SingletonCharacterDatabase",
             R"({ "type": "SingletonCharacterDatabase", "characters": { "Fern": {} } })"},
            {"test/TEST.TALK.dialogue", R"({
                "lines": { "one": "Fern: One.", "two": "Fern: Two.", "three": "Fern: Three." },
                "choices": { "ask": { "options": { "yes": "Yes", "no": "No", "maybe": "Maybe" } },
                             "quick": { "timer": 1, "options": { "yes": "Yes" } },
                             "now": { "immediateInterrupt": true, "options": { "yes": "Yes" } } } })"},
            {"test/Option.template",
             R"({ "text": "-", "components": [ { "type": "OptionUI", "_textObject": "." } ] })"},
            {"test/Screen.template", R"({ "components": [ { "type": "TalkScreen", "_options": ["./A", "./B", "./C"] } ],
                "children": [ { "name": "A", "extends": "test/Option.template" },
                              { "name": "B", "extends": "test/Option.template" },
                              { "name": "C", "extends": "test/Option.template" } ] })"},
        });
        // The avatar manager comes first, because the choice manager is given it as an argument.
        return [](TestGameInstance& game) {
            game.RegisterManager<DialogueTestNodes::Avatar>();
            game.RegisterManager<ChoiceManager>(game.managers()->GetManager<DialogueTestNodes::Avatar>(),
                                                services().GetDialogueService(),
                                                Assets::Load<ChoiceUIBase>("test/Screen.template"));
        };
    }

    static ChoiceManager& choices() { return manager<ChoiceManager>(); }
    static Speaker& fern() { return *SceneObject::Find("Fern")->GetComponent<Speaker>(); }
};

TEST_F(DialogueNodeTest, LinesBeginEachWhenTheOneBeforeIsOver) {
    // "Begin 2" belongs to the second line and must wait for the first: nothing is said after 1.9
    // seconds, and "two" comes by 2.1. The script is complete when the second line has had its 2
    // seconds as well.
    Run(R"([{"node": "Lines", "line": ["TEST.TALK#one", "TEST.TALK#two"],
        "Begin 1": {"node": "Say", "text": "one"}, "Begin 2": {"node": "Say", "text": "two"}},
        {"node": "Say", "text": "complete"}])");
    EXPECT_EQ(Said(), "one");
    EXPECT_TRUE(fern().isSpeaking());
    // A short line is read in 2 seconds.
    StepSeconds(1.9);
    EXPECT_EQ(Said(), "");
    StepSeconds(0.2);
    EXPECT_EQ(Said(), "two");
    StepSeconds(2.1);
    EXPECT_EQ(Said(), "complete");
}

TEST_F(DialogueNodeTest, AHardInterruptionStopsTheLinesThatTheRunPlays) {
    // The lines come through a connection, so the stored list is empty.
    const BTID id = Run(R"([{"node": "Lines", "line": {"node": "TalkLines"}}, {"node": "Say", "text": "complete"}])");
    Step();
    ASSERT_TRUE(fern().isSpeaking());
    service().Interrupt(id, true);
    Step();
    EXPECT_FALSE(fern().isSpeaking());
    // Three seconds reach past the end of the first line, so a second line that was still queued
    // would show itself here. A hard interruption also keeps the script from going on to
    // "complete".
    StepSeconds(3);
    EXPECT_FALSE(fern().isSpeaking());
    EXPECT_EQ(Said(), "");
    EXPECT_EQ(service().GetExecutionState(id), ExecutionState::Interrupted);
}

TEST_F(DialogueNodeTest, ASoftInterruptionLetsTheLineFinishAndBeginsNoOther) {
    // Idle ends its branch after 1 second, while the first line needs 2. After 1.5 seconds the
    // line is still being read, so nothing has been said. By 2.1 it is over, and "complete"
    // follows without "two".
    Run(R"([{"node": "Idle", "time": 1, "immediateInterrupt": false,
        "Idle": {"node": "Lines", "line": ["TEST.TALK#one", "TEST.TALK#two"],
                 "Begin 1": {"node": "Say", "text": "one"}, "Begin 2": {"node": "Say", "text": "two"}}},
        {"node": "Say", "text": "complete"}])");
    EXPECT_EQ(Said(), "one");
    StepSeconds(1.5);
    EXPECT_EQ(Said(), "");
    StepSeconds(0.6);
    EXPECT_EQ(Said(), "complete");
}

TEST_F(DialogueNodeTest, AChoicesSecondOptionRunsItsBranchOnceTheIdleLineHasLeft) {
    Run(R"([{"node": "Choice", "dialogueChoice": "TEST.TALK#ask",
        "Idle": [{"node": "Say", "text": "idle"}, {"node": "Pause", "frames": 1000}, {"node": "Say", "text": "idled"}],
        "On Select Option": {"node": "Say", "text": "selected"}, "Option 2": {"node": "Say", "text": "no"},
        "Option 1": {"node": "Say", "text": "yes"}, "Silent": {"node": "Say", "text": "silent"}},
        {"node": "Say", "text": "complete"}])");
    EXPECT_EQ(Said(), "idle");
    ASSERT_TRUE(choices().isChoiceAvailable());
    // An option is named by its choice and its own key. "ask.no" is the second of the choice, so
    // "Option 2" is the branch to run.
    choices().MakeChoice("ask", "ask.no");
    EXPECT_EQ(Said(), "");
    Step(2);
    // The pause of 1000 frames in the idle branch is cut short, so "idled" is missing. The common
    // branch comes first, then the option's own, then the rest of the script.
    EXPECT_EQ(Said(), "selected no complete");
    EXPECT_FALSE(choices().isChoiceAvailable());
}

// The timer of "quick" is 1 second. When it runs out nothing has been selected, so "On Select
// Option" stays silent and "Silent" runs in its place.
TEST_F(DialogueNodeTest, AChoiceThatTimesOutGoesOnThroughSilent) {
    Run(R"([{"node": "Choice", "dialogueChoice": "TEST.TALK#quick",
        "On Select Option": {"node": "Say", "text": "selected"}, "Silent": {"node": "Say", "text": "silent"}},
        {"node": "Say", "text": "complete"}])");
    StepSeconds(0.9);
    EXPECT_EQ(Said(), "");
    StepSeconds(0.2);
    EXPECT_EQ(Said(), "silent complete");
}

TEST_F(DialogueNodeTest, AnImmediateChoiceStopsTheIdleLineAtOnce) {
    // The same script is run with both kinds of choice. After three steps "now" has stopped the
    // speaker and run its branch, while "ask" is still waiting for a line of 2 seconds. The 2.2
    // seconds below let that line finish.
    for (const std::string_view choice : {"now", "ask"}) {
        Run(Format(R"([{{"node": "Choice", "dialogueChoice": "TEST.TALK#{0}",
            "Idle": {{"node": "Lines", "line": ["TEST.TALK#one"]}}, "Option 1": {{"node": "Say", "text": "yes"}}}},
            {{"node": "Say", "text": "complete"}}])",
                   choice));
        Step();
        ASSERT_TRUE(fern().isSpeaking());
        choices().MakeChoice(std::string(choice), Format("{0}.yes", choice));
        Step(3);
        // Softly, the line ends by its own time first.
        EXPECT_EQ(Said(), choice == "now" ? "yes complete" : "");
        EXPECT_EQ(fern().isSpeaking(), choice != "now");
        StepSeconds(2.2);
        EXPECT_EQ(Said(), choice == "now" ? "" : "yes complete");
    }
}

// An interruption is not a choice that went unanswered. It takes the choice off the screen but
// runs neither "Silent" nor the rest of the script, unlike the timer.
TEST_F(DialogueNodeTest, AnInterruptedChoiceIsWithdrawnAndCompletesNothing) {
    const BTID id = Run(R"([{"node": "Choice", "dialogueChoice": "TEST.TALK#ask",
        "Silent": {"node": "Say", "text": "silent"}}, {"node": "Say", "text": "complete"}])");
    ASSERT_TRUE(choices().isChoiceAvailable());
    service().Interrupt(id, true);
    Step(2);
    EXPECT_EQ(Said(), "");
    EXPECT_FALSE(choices().isChoiceAvailable());
    EXPECT_EQ(service().GetExecutionState(id), ExecutionState::Interrupted);
}

// No package called "TEST.LOST" was added. The idle branch must not start for a choice that never
// appears, and the script must not hang: it goes on as if nobody had answered.
TEST_F(DialogueNodeTest, AChoiceThatDoesNotLoadGoesOnThroughSilent) {
    const BTID id =
        Run(R"([{"node": "Choice", "dialogueChoice": {"_dialoguePackageCode": "TEST.LOST", "_choiceId": "ask"},
        "Idle": {"node": "Say", "text": "idle"}, "Silent": {"node": "Say", "text": "silent"}},
        {"node": "Say", "text": "complete"}])");
    StepSeconds(1);
    EXPECT_EQ(Said(), "silent complete");
    // Takes away the errors of the failed load without checking their text.
    TakeErrors();
    EXPECT_EQ(service().GetExecutionState(id), ExecutionState::Invalid);
}

// One script object serves all three rounds, because what has been played must be remembered from
// one run to the next. Each run takes 2.5 seconds, enough for one line of 2.
TEST_F(DialogueNodeTest, ARandomLinePlaysEachOnceARound) {
    BrindleScript* script =
        Load(R"([{"node": "RandomLine", "line": ["TEST.TALK#one", "TEST.TALK#two", "TEST.TALK#three"],
        "Begin 1": {"node": "Say", "text": "1"}, "Begin 2": {"node": "Say", "text": "2"},
        "Begin 3": {"node": "Say", "text": "3"}}])");
    std::string said;
    for (int round = 0; round < 3; ++round) {
        Begin(script);
        StepSeconds(2.5);
        said += Said();
    }
    // The order is random, so the digits are sorted. "123" means that no line came twice before
    // each had been played.
    std::ranges::sort(said);
    EXPECT_EQ(said, "123");
}

TEST_F(DialogueNodeTest, ASequentialSelectionGoesRoundInOrder) {
    BrindleScript* script = Load(R"([{"node": "SelectedLine", "selectionType": "Sequential",
        "lines": ["TEST.TALK#one", "TEST.TALK#two"],
        "Begin 1": {"node": "Say", "text": "1"}, "Begin 2": {"node": "Say", "text": "2"},
        "Complete 2": {"node": "Say", "text": "done"}}])");
    for (int round = 0; round < 3; ++round) {
        Begin(script);
        StepSeconds(2.5);
    }
    EXPECT_EQ(Said(), "1 2 done 1");
}

// With nothing to pick from, the node warns and completes within Run, so the next node has spoken
// before any further step.
TEST_F(DialogueNodeTest, AnEmptyRandomListWarnsAndCompletes) {
    Run(R"([{"node": "RandomLine", "line": []}, {"node": "Say", "text": "complete"}])");
    EXPECT_EQ(Said(), "complete");
    ExpectWarning("Cannot select an element from a list of size 0.");
}

} // namespace
} // namespace BrindleTools
