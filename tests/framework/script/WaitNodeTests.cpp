/*
 * These tests cover nodes that hold a script up, send it elsewhere or save the game. After Begin()
 * a step is taken before the script's words are read, while after Run() the words of the first
 * steps can be read at once. Said() empties what it returns, so an expectation covers only the
 * words since the last one. Time limits are checked shortly before and shortly after they are
 * reached.
 */
#include "ScriptTest.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/IGameController.h"
#include "framework/instancing/IGameSessionController.h"
#include "framework/state/GameData.h"

namespace BrindleTools {
namespace {

using namespace Testing;

class WaitNodeTest : public ScriptTest {};

TEST_F(WaitNodeTest, AScriptWaitsASecondAndCompletes) {
    const BTID id = Begin(Load(R"([{"node": "Say", "text": "start"}, {"node": "Wait", "time": 1},
        {"node": "Say", "text": "waited"}])"),
                          "Default");
    // The handler is added before the first step, so it is in place when the script ends, and its
    // word comes after that of the last node.
    service().GetExecutionInfo(id)->onComplete.Add([](Object*, const BrindleScriptEventArgs&) { Say("complete"); });
    Step();
    EXPECT_EQ(Said(), "start");
    StepSeconds(0.95);
    EXPECT_EQ(Said(), "");
    StepSeconds(0.1);
    EXPECT_EQ(Said(), "waited complete");
    EXPECT_EQ(service().GetExecutionState(id), ExecutionState::Invalid);
}

TEST_F(WaitNodeTest, AWaitOfNothingEndsWithinItsEntry) {
    Run(R"([{"node": "Wait", "time": 0, "Begin": {"node": "Say", "text": "begin"}}, {"node": "Say", "text": "done"}])");
    EXPECT_EQ(Said(), "begin done");
}

TEST_F(WaitNodeTest, AJoinFiresOnceItsLastLineHasArrived) {
    const BTID id = Run(R"([{"split": [[{"node": "Pause", "frames": 1}], [{"node": "Dawdle", "frames": 3}],
        [{"node": "Say", "text": "third"}]]}, {"node": "Join", "Timeout": 0}, {"node": "Say", "text": "joined"}])");
    EXPECT_EQ(Said(), "third");
    std::string said;
    // Stops at the first frame with any words, so the two words match only if both came in that
    // frame. The longest line dawdles for 3 frames, which five steps cover.
    for (int frame = 0; frame < 5 && said.empty(); ++frame) {
        Step();
        said = Said();
    }
    // The line that arrives last is stepped before the join's own routine, which notices it in the same frame.
    EXPECT_EQ(said, "dawdled joined");
    Step(2);
    EXPECT_EQ(service().GetExecutionState(id), ExecutionState::Invalid);
}

TEST_F(WaitNodeTest, AJoinTimesOut) {
    // The second line does not reach the join in time, so at 2 seconds the join takes "Timeout
    // Reached" alone, and "joined" is not said.
    Run(R"([{"split": [[{"node": "Say", "text": "one"}], [{"node": "Dawdle", "frames": 0}]]},
        {"node": "Join", "Timeout": 2, "Timeout Reached": {"node": "Say", "text": "late"}},
        {"node": "Say", "text": "joined"}])");
    EXPECT_EQ(Said(), "one");
    StepSeconds(1.9);
    EXPECT_EQ(Said(), "");
    StepSeconds(0.2);
    EXPECT_EQ(Said(), "late");
}

TEST_F(WaitNodeTest, AnInterruptedJoinLeavesAtOnceAndWaitsAfreshAfterTheResumption) {
    const BTID id = Run(R"([{"split": [[{"node": "Say", "text": "one"}], [{"node": "Pause", "frames": 3}]]},
        {"node": "Join", "Timeout": 0}, {"node": "Say", "text": "joined"}])");
    EXPECT_EQ(Said(), "one");
    service().Interrupt(id, false);
    Step();
    EXPECT_EQ(service().GetExecutionState(id), ExecutionState::Interrupted);
    // Without a bookmark it starts over, and the join counts both lines again.
    service().ResumeFromInterrupt(id, false);
    Step();
    EXPECT_EQ(Said(), "one");
    Step(2);
    EXPECT_EQ(Said(), "");
    // The pause of 3 frames runs again in full after the resumption, so "joined" has to wait for
    // these steps.
    Step(3);
    EXPECT_EQ(Said(), "joined");
}

TEST_F(WaitNodeTest, AnIdleInterruptsItsLineAfterItsTime) {
    Run(R"([{"node": "Idle", "time": 1, "immediateInterrupt": true,
        "Idle": [{"node": "Pause", "frames": 1000}, {"node": "Say", "text": "idled"}]},
        {"node": "Say", "text": "complete"}])");
    // The idle line would pause for 1000 frames, but it is cut off at 1 second, so "idled" is not
    // said and the script completes.
    StepSeconds(0.9);
    EXPECT_EQ(Said(), "");
    StepSeconds(0.2);
    EXPECT_EQ(Said(), "complete");
}

TEST_F(WaitNodeTest, AnInterruptionResumesAtTheBookmark) {
    BrindleScript* script = Load(R"([{"node": "Say", "text": "before"}, {"node": "SetBookmark", "bookmarkName": "here"},
        {"node": "Wait", "time": 10}, {"node": "Say", "text": "skipped"},
        {"node": "Bookmark", "BookmarkName": "here"}, {"node": "CheckBookmark", "BookmarkName": "here",
        "True": {"node": "Say", "text": "true"}, "False": {"node": "Say", "text": "false"}},
        {"node": "ClearCurrentBookmark"}, {"node": "CheckBookmark", "BookmarkName": "here",
        "True": {"node": "Say", "text": "true"}, "False": {"node": "Say", "text": "false"}},
        {"node": "CheckBookmark", "True": {"node": "Say", "text": "none"}}])");
    const BTID id = Begin(script);
    Step();
    EXPECT_EQ(Said(), "before");
    service().Interrupt(id, false);
    Step(2);
    EXPECT_EQ(service().GetExecutionState(id), ExecutionState::Interrupted);
    // Unlike a resumption with false, this one goes to the bookmark and passes over the wait of 10
    // seconds and "skipped". The first check finds "here", and the one after the clear does not.
    service().ResumeFromInterrupt(id, true);
    EXPECT_EQ(Said(), "");
    Step();
    // A check of no name finds no bookmark.
    EXPECT_EQ(Said(), "true false none");
}

constexpr std::string_view kSave = R"([{"node": "SaveCurrentInstance", "Success": {"node": "Say", "text": "success"},
    "Fail": {"node": "Say", "text": "fail"}}, {"node": "Say", "text": "complete"}])";

TEST_F(WaitNodeTest, ASaveReportsItsOutcomeToEachRun) {
    BrindleScript* script = Load(kSave);
    Begin(script);
    Begin(script);
    Step();
    // The second finds the first saving.
    EXPECT_EQ(Said(), "fail complete");
    // The first run's save finishes within this second; the second run has already gone on through
    // "Fail".
    StepSeconds(1);
    EXPECT_EQ(Said(), "success complete");
}

TEST_F(WaitNodeTest, AFailingSaveTakesFail) {
    // The shift is done in 64 bits, since 2 to the 40th does not fit into 32. The value makes the
    // save fail, and TakeErrors() at the end collects what that logs.
    gameInstance().saveData()->AddData(std::int64_t{1} << 40, "tooLarge");
    Run(kSave);
    StepSeconds(1);
    EXPECT_EQ(Said(), "fail complete");
    TakeErrors();
}

TEST_F(WaitNodeTest, ASaveWithoutAGameFails) {
    // Without a game the node fails in the run itself, so no step is needed before the words are
    // read.
    EndGame();
    Run(R"([{"node": "SaveCurrentInstance", "Success": {"node": "Say", "text": "success"},
        "Fail": {"node": "Say", "text": "fail"}}, {"node": "Say", "text": "complete"}])");
    EXPECT_EQ(Said(), "fail complete");
}

} // namespace
} // namespace BrindleTools
