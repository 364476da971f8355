/*
 * Checks the nodes that steer a script: branches, switches, weighted draws and loops. Each test
 * wires Say or SayNumber nodes to the outputs, runs the script and reads the order of the words,
 * with a last node after the steering one to show that the flow comes together again.
 */
#include "ScriptTest.h"

namespace BrindleTools {
namespace {

using namespace Testing;

class FlowNodeTest : public ScriptTest {};

TEST_F(FlowNodeTest, TheArmsOfABranchJoinAtTheNextStep) {
    BrindleScript* script = Load(R"([{"node": "Branch", "Condition": {"node": "Equal", "a": {"node": "Count"}, "b": 1},
        "True": {"node": "Say", "text": "first"}}, {"node": "Say", "text": "next"}])");
    Begin(script);
    Begin(script);
    Step();
    // Count gives 1 to the first execution, which equals b and says "first"; the second gets 2 and
    // has nothing on its false arm. Both go on to "next".
    EXPECT_EQ(Said(), "first next next");
}

TEST_F(FlowNodeTest, ASwitchFiresItsFirstMatchAndThenAny) {
    for (const auto& [value, said] : {std::pair{5, "one any"}, {7, "any"}, {9, "default any"}}) {
        Run(Format(R"([{{"node": "SwitchInt", "switchValue": {0}, "switchCases": [5, 7, 5],
            "Case 1": {{"node": "Say", "text": "one"}}, "Case 3": {{"node": "Say", "text": "three"}},
            "Default": {{"node": "Say", "text": "default"}}}}, {{"node": "Say", "text": "any"}}])",
                   value));
        // 5 stands in the list twice but fires only "Case 1". 7 matches the second case, which has
        // no steps, so the default stays silent too.
        EXPECT_EQ(Said(), said);
    }
}

TEST_F(FlowNodeTest, ABranchWithoutWeightIsNeverDrawn) {
    // With only zero weights no branch is drawn at all, and the script still goes on.
    for (const auto& [weights, said] : {std::pair{"[0, 3]", "two always"}, {"[0, 0]", "always"}}) {
        Run(Format(R"([{{"node": "WeightedRandomBranchNode", "weights": {0},
            "Branch 1": {{"node": "Say", "text": "one"}}, "Branch 2": {{"node": "Say", "text": "two"}}}},
            {{"node": "Say", "text": "always"}}])",
                   weights));
        EXPECT_EQ(Said(), said);
    }
}

TEST_F(FlowNodeTest, ALoopCountsWhetherOrNotItsBodyWaits) {
    for (const int frames : {0, 1}) {
        const BTID id = Run(Format(R"([{{"node": "ForLoop", "label": "loop", "Loops": 3, "Do": [
            {{"node": "SayNumber", "number": {{"from": "loop"}}}}, {{"node": "Pause", "frames": {0}}}, {{"goto": "loop"}}]}},
            {{"node": "SayNumber", "number": {{"from": "loop.Index"}}}}])",
                                   frames));
        // Enough frames for three passes with a one-frame pause each. A pause of 0 frames takes
        // the path on which the body returns without waiting.
        Step(5);
        // The passes see the indices 0 to 2; once the loop has ended, Index reads 0 again and not
        // 3.
        EXPECT_EQ(Said(), "0 1 2 0");
        EXPECT_EQ(service().GetExecutionState(id), ExecutionState::Invalid);
    }
}

TEST_F(FlowNodeTest, ALongLoopDoesNotGrowTheStack) {
    // The body returns to the loop without waiting. If each return were a nested call, 200000
    // passes would exhaust the stack.
    Run(R"([{"node": "ForLoop", "label": "loop", "Loops": 200000, "Do": ["Redirect", {"goto": "loop"}]},
            {"node": "Say", "text": "done"}])");
    EXPECT_EQ(Said(), "done");
}

TEST_F(FlowNodeTest, ABreakEndsTheLoopAtItsNextEntryAndLeavesNoListing) {
    const BTID id = Run(R"([{"node": "ForLoop", "label": "loop", "Loops": 9, "Do": [{"node": "Say", "text": "do"},
        {"split": [{"goto": "loop.Break"}, [{"node": "Pause", "frames": 1}, {"goto": "loop"}]]}]},
        {"node": "Say", "text": "done", "then": []}])");
    // The first arm of the split marks the break while the second pauses for a frame and returns
    // to the loop. That return ends the loop, so "do" is said once although 9 passes were asked
    // for.
    Step(2);
    EXPECT_EQ(Said(), "do done");
    EXPECT_TRUE(service().GetExecution(id)->currentNodes().empty());
}

} // namespace
} // namespace BrindleTools
