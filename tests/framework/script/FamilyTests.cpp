/*
 * Checks what nodes of the different execution families have in common: their ports, how they
 * treat a throw, how inputs are pulled and results kept, and how they react to interruption. Most
 * tests write a short script around small test nodes, run it and compare the words said with an
 * expected sequence. The nodes share one counter, Count, whose values rise with each pull, so the
 * numbers said reveal how often and in which order inputs were read. One test calls the actions
 * directly, without a script.
 */
#include "ScriptTest.h"
#include "engine/core/Strings.h"
#include "framework/script/families/ExecutionAction.h"
#include "framework/script/families/IEExecutionAction.h"

namespace BrindleTools {
namespace {

using namespace Testing;

class FamilyTest : public ScriptTest {};

TEST_F(FamilyTest, EachHasItsPortsInItsOrder) {
    // Nodes that can wait have "Begin" and "Complete" where the others have a single "Out".
    // "Equal" and "Digits" have no flow ports at all, so they run only when another node pulls a
    // value from them.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Redirect", "Out In"},
        {"SayName", "Out of_object of_asset In"},
        {"Trip", "Begin In Complete"},
        {"Pause", "Begin frames In Complete"},
        {"Note", "Out Return number In"},
        {"Pair", "Out tens ones Return In"},
        {"Twice", "Out number Out_number Return In"},
        {"Check", "Out number Out_number In"},
        {"Ponder", "Begin Return number In Complete"},
        {"Equal", "a b Return"},
        {"Digits", "number tens ones"},
    };
    for (const auto& [node, expected] : cases) {
        std::vector<std::string> names;
        BrindleScript& script = *Load(Format(R"([{{"node": "{0}", "label": "it"}}])", node));
        for (const Ref<GraphNodePort>& port : NodeOf(script, "it").ports())
            names.push_back(port->name());
        EXPECT_EQ(Strings::Join(names, " "), expected);
    }
}

TEST_F(FamilyTest, EachTreatsAThrowInItsWayAndAStopStillFinishes) {
    struct Case {
        // Pasted in behind the "node" key, so it holds the quoted type and any further fields.
        std::string_view node;
        /// In whose name it is logged; by the scheduler when no node catches it.
        std::string_view error;
        // "next" if the flow goes on after the throw, empty if it ends there.
        std::string_view said;
    };
    constexpr std::string_view kUncaught = "while iterating over enumerator";
    // There are three outcomes: the first three nodes log the throw and go on, "Pause" logs it but
    // does not go on, and for the rest it reaches the scheduler. "Pause" also catches a throw from
    // a node behind its "Begin", whereas "ForLoop" lets one from its body through.
    const Case cases[] = {
        {R"("SayNumber", "number": -1)", "Found in node Say Number", "next"},
        {R"("Note", "number": -1)", "Found in node Note", "next"},
        {R"("Dawdle", "frames": -1)", "Found in node Dawdle", "next"},
        {R"("Pause", "frames": -1)", "Found in node Pause", ""},
        {R"("Pause", "Begin": {"node": "Check", "number": -1})", "Found in node Pause", ""},
        {R"("Trip")", kUncaught, ""},
        {R"("Check", "number": -1)", kUncaught, ""},
        {R"("Twice", "number": -1)", kUncaught, ""},
        {R"("Ponder", "number": -1)", kUncaught, ""},
        {R"("ForLoop", "Loops": 1, "Do": {"node": "Check", "number": -1})", kUncaught, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.node);
        const BTID id = Run(Format(R"([{{"node": {0}}}, {{"node": "Say", "text": "next", "then": []}}])", test.node));
        Step(2);
        ExpectError(test.error);
        EXPECT_EQ(Said(), test.said);
        // A throw may leave the execution unfinished, so it is stopped here, and that must work in
        // each of these cases.
        service().Stop(id, false);
        EXPECT_EQ(service().GetExecutionState(id), ExecutionState::Invalid);
    }
}

TEST_F(FamilyTest, InputsArePulledLeftToRightAndAgainEachTime) {
    Run(R"([{"node": "Count", "label": "count"},
            {"node": "Pair", "label": "pair", "ones": {"from": "count"}, "tens": {"from": "count"}},
            {"node": "SayNumber", "number": {"from": "pair"}},
            {"node": "SayNumber", "number": {"node": "Digits", "number": {"from": "pair"}, "output": "ones"}},
            {"node": "Twice", "label": "twice", "number": {"from": "count"}},
            {"node": "SayNumber", "number": {"from": "twice.Out_number"}},
            {"node": "SayNumber", "number": {"from": "twice"}}])");
    // Count starts at 1. "Pair" pulls tens and then ones, 1 and 2, which makes 12, and keeps that
    // result, so "Digits" finds the 2 in it without a new count. "Twice" pulls 3 and gives 4 as
    // Out_number and 6 as its result.
    EXPECT_EQ(Said(), "12 2 4 6");
}

TEST_F(FamilyTest, TwoExecutionsEachPullTheirOwnResult) {
    BrindleScript* script = Load(R"([{"node": "Note", "label": "note", "number": {"node": "Count"}},
        {"node": "Ponder", "label": "ponder", "number": {"from": "note"},
         "Begin": {"node": "SayNumber", "number": {"from": "ponder"}}},
        {"node": "SayNumber", "number": {"from": "note"}},
        {"node": "SayNumber", "number": {"from": "ponder"}}])");
    Begin(script);
    Begin(script);
    Step(2);
    // "Ponder" has no result yet when its "Begin" fires, hence the two zeros. Count belongs to the
    // shared script and gives 1 to the first execution and 2 to the second; each then reads back
    // its own number from both nodes.
    EXPECT_EQ(Said(), "0 0 1 1 2 2");
}

TEST_F(FamilyTest, AFailedPullGivesTheStoredValue) {
    // The three ways to fail are a throw in the pulled node, a node that has not run yet, and an
    // input that leads back to itself: "a" needs the inner "Digits", which needs "a.ones".
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"node": "Digits", "number": -1, "output": "ones"})", "negative"},
        {R"({"from": "later"})", "no result in this execution"},
        {R"({"node": "Digits", "label": "a", "output": "ones",
             "number": {"node": "Digits", "output": "ones", "number": {"from": "a.ones"}}})",
         "depends on itself"},
    };
    for (const auto& [source, reason] : cases) {
        Run(Format(R"([{{"node": "SayNumber", "number": {0}}}, {{"node": "Note", "label": "later"}}])", source));
        EXPECT_EQ(Said(), "0");
        const std::vector<std::string> lines = TakeLogged(LogLevel::Log, "Error in Test");
        // Exactly one line, so a failure deep in a chain is not reported again by the nodes above
        // it.
        ASSERT_EQ(lines.size(), 1U);
        EXPECT_TRUE(Strings::Contains(lines[0], reason)) << lines[0];
    }
}

TEST_F(FamilyTest, ActionsCanBeInvokedWithoutAScript) {
    const Own<Object> action = Type::Find("SayNumber")->Create();
    action.As<BaseExecutionAction>()->Invoke(std::array{Value(3)});
    // The number of arguments must fit the action; an empty list is refused before anything is
    // said.
    EXPECT_THROW(action.As<BaseExecutionAction>()->Invoke({}), InvalidArgument);

    const Own<Object> waitingAction = Type::Find("Dawdle")->Create();
    Routine routine = waitingAction.As<BaseIEExecutionAction>()->Invoke(std::array{Value(1)});
    // Without a scheduler the caller has to step the routine until it no longer yields.
    while (routine.Step() == StepResult::Yielded) {
    }
    EXPECT_EQ(Said(), "3 dawdled");
}

TEST_F(FamilyTest, AnEntryIntoARunningNodeIsIgnoredAndLeavesNoListing) {
    const BTID id = Run(R"([{"split": ["Redirect", "Redirect", "Redirect"]},
        {"node": "Dawdle", "frames": 2, "Begin": {"node": "Say", "text": "begun"}},
        {"node": "Say", "text": "next", "then": []}])");
    // All three arms lead into the same "Dawdle". The first entry starts it and the other two
    // arrive while it runs, so each word is said once. The empty "then" leaves the end unwired,
    // and the execution can still be looked up below.
    Step(2);
    EXPECT_EQ(Said(), "begun dawdled next");
    EXPECT_TRUE(service().GetExecution(id)->currentNodes().empty());
}

TEST_F(FamilyTest, AnInterruptedExecutionSkipsWaitsButNotForEver) {
    for (const auto& [frames, said] : {std::pair{50, "dawdled"}, {0, ""}}) {
        const BTID id =
            Run(Format(R"([{{"node": "Dawdle", "frames": {0}}}, {{"node": "Say", "text": "next"}}])", frames));
        const Shared<Execution> execution = service().GetExecution(id);
        // The state is set directly, so the node itself has to notice it at its next step.
        execution->setExecutionState(ExecutionState::Interrupted);
        Step();
        // The 50 frames are run through in a single step. With 0 nothing is said, but the node
        // still leaves the list of current nodes. In both cases the flow stops before "next".
        EXPECT_EQ(Said(), said);
        EXPECT_TRUE(execution->currentNodes().empty());
    }
}

TEST_F(FamilyTest, AnInterruptionDoesNotWaitForAnEngineRoutine) {
    const BTID id = Run(R"(["Attend", {"node": "Say", "text": "next"}])");
    // "Attend" is still waiting at this point. An immediate interruption must end the execution
    // within two frames and without the following node.
    service().Interrupt(id, true);
    Step(2);
    EXPECT_EQ(service().GetExecutionState(id), ExecutionState::Interrupted);
    EXPECT_EQ(Said(), "");
}

} // namespace
} // namespace BrindleTools
