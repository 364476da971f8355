/*
 * Pins down the arithmetic and ordering of four small helpers: a stack of weighted overrides, a
 * stack of states, a timer and an object pool. The tests use the helpers directly, and only the
 * timer's needs a running engine, whose step length it reads. The states write their events to one
 * shared string, so the order of calls across several states can be compared as text.
 */
#include "framework/core/Pool.h"
#include "framework/core/StateMachine.h"
#include "framework/core/Timer.h"
#include "framework/core/ValueStack.h"
#include "support/TestEngine.h"

namespace BrindleTools::BuildingBlockTests {

using namespace Testing;
using enum ValueStack::OverrideType;

// Serves as the pooled object, and also as a type that no state machine can satisfy.
struct Request : Object {
    REFLECTED(Request, Object);
};

DESCRIBE(Request) {}

struct TracedState : State {
    REFLECTED(TracedState, State);

    // Shared by the instances and kept between tests, so a test that reads it part way must also
    // empty it.
    static inline std::string trace;

    TracedState(std::string name, bool pauses) : name(std::move(name)), pauses(pauses) {}

    bool pausePrevious() const override { return pauses; }
    const Type& requiredStateMachineType() const override { return *machineType; }
    void OnUpdate(float) override { trace += " update" + name; }
    void OnEnter() override { trace += " enter" + name; }
    void OnExit() override { trace += " exit" + name; }
    void OnPause() override { trace += " pause" + name; }
    void OnUnpause() override { trace += " unpause" + name; }

    std::string name;
    bool pauses;
    // Can be changed from outside, so that one state may be pushed first with a fitting machine
    // type and later with a wrong one.
    const Type* machineType = &TypeOf<StateMachine>();
};

DESCRIBE(TracedState) {}

// Requests take their weight from the highest priority down until 1 is used up, and the base of 2
// gets the rest. For 10 at priority 5 and 20 at priority 1, both with weight 0.75, that is 10 *
// 0.75 + 20 * 0.25 = 12.5. A Multiply scales what lies below it, base included: (8 * 0.5 + 2 *
// 0.5) * 0.5 = 2.5. Below a full override it has no effect, and among equal priorities the first
// one set wins.
TEST(ValueStack, BlendsFromTheHighestPriorityDown) {
    struct Request {
        float value;
        int priority;
        float weight;
        ValueStack::OverrideType type = Override;
    };
    const std::pair<std::vector<Request>, float> cases[] = {
        {{}, 2},
        {{{10, 0, 0.25F}}, 4},
        {{{20, 1, 0.75F}, {10, 5, 0.75F}}, 12.5F},
        {{{0.5F, 10, 1, Multiply}, {4, 0, 1}}, 2},
        {{{0.5F, 0, 1, Multiply}, {4, 10, 1}}, 4},
        {{{0.5F, 1, 1, Multiply}, {8, 0, 0.5F}}, 2.5F},
        {{{9, 1, 0}}, 2},
        {{{5, 1, 1}, {6, 1, 1}}, 5},
    };
    for (const auto& [requests, expected] : cases) {
        ValueStack stack(2);
        for (int tag = 0; const Request& request : requests)
            stack.Set(++tag, request.value, request.priority, request.weight, request.type);
        EXPECT_FLOAT_EQ(stack.GetValue(), expected);
    }
}

TEST(ValueStack, SettingATagAgainChangesOnlyItsValue) {
    ValueStack stack(0);
    stack.Set("run", 1, 3, 0.5F);
    // The tag keeps priority 3, weight 0.5 and its override type; only the 8 is taken over, and
    // two errors are logged.
    stack.Set("run", 8, 4, 1.0F, Multiply);
    ExpectError("cannot update a priority");
    ExpectError("cannot update an override type");
    EXPECT_EQ(stack.stack().at(0).ToString(), "[=] p3 w0.5 v8 t:run");

    stack.OverrideAll(6);
    // Replaces the 6 instead of stacking on it, so a single clear is enough to return to the
    // requests.
    stack.OverrideAll(7);
    EXPECT_EQ(stack.GetValue(), 7);
    stack.ClearOverrideAll();
    // The hash addresses the same entry as the text tag. The result is 0 * 0.75 + 10 * 0.25 = 2.5.
    stack.Update(StringHash("run"), 10, 0.25F);
    EXPECT_EQ(stack.GetValue(), 2.5F);
    stack.Enable("run", false);
    // Updating an unknown tag adds no entry, so with "run" disabled only the base is left.
    stack.UpdateValue("absent", 1);
    EXPECT_EQ(stack.GetValue(), 0);
}

TEST(StateMachine, PausesAndExitsDownTheStack) {
    const Own<StateMachine> machine = Make<StateMachine>();
    const Shared<TracedState> middle = MakeShared<TracedState>("B", true);
    machine->PushState(MakeShared<TracedState>("A", true));
    machine->PushState(middle);
    machine->PushState(MakeShared<TracedState>("C", false));
    machine->Update(1);
    // C does not pause B, but B still pauses A, so A hears OnPause again when C arrives. OnPause
    // may therefore come twice without an OnUnpause between. Updates run from the top down and
    // stop at B.
    EXPECT_EQ(std::exchange(TracedState::trace, ""), " enterA pauseA enterB pauseA enterC updateC updateB");

    machine->RemoveState(middle);
    machine->Update(1);
    // The state is no longer on the stack, and the call then exits what is left, here A.
    machine->RemoveState(middle);
    EXPECT_EQ(TracedState::trace, " exitC exitB unpauseA updateA exitA");

    middle->machineType = &TypeOf<Request>();
    machine->PushState(middle);
    ExpectError("TracedState' not compatible with 'BrindleTools.StateMachine'.");
    // The refused state was never entered, so the stack emptied above stays empty.
    EXPECT_FALSE(machine->currentTopState());
}

TEST(Timer, FiresOneTickAfterItsEndAndFromThenOn) {
    const TestEngine engine;
    engine.Step(2);
    int firings = 0;
    Timer timer(1);
    timer.elapsed = [&] { ++firings; };
    timer.Tick(30);
    timer.ReverseTickFixed(5);
    // The numbers fit steps of 0.02 seconds: 30 * 0.02 forward and 5 * 0.02 back leave 0.5 of 1
    // second.
    EXPECT_FLOAT_EQ(timer.PercentComplete(), 0.5F);
    timer.TickUnscaled(30);
    EXPECT_TRUE(timer.IsComplete());
    // Reaching the end does not fire. Each later tick that finds the timer complete does, even a
    // reverse one, and leaves the value at the end.
    EXPECT_EQ(firings, 0);
    timer.Tick();
    timer.ReverseTick();
    EXPECT_EQ(firings, 2);
    EXPECT_EQ(timer.value(), 1);
    EXPECT_TRUE(Timer(-5).IsComplete());
}

TEST(Pool, DoublesHalvesAndIgnoresStrangers) {
    Pool<Request> pool(0, false, true);
    std::vector<Ref<Request>> claimed;
    for (int i = 0; i < 5; ++i)
        claimed.emplace_back(pool.Claim());
    // The capacity grows from 0 through 1, 2 and 4 to 8 as the five claims come in.
    EXPECT_EQ(pool.capacity(), 8);

    pool.Return(claimed[4]);
    // Neither a second return of the same object nor the return of a foreign one may lower the
    // count of used objects.
    pool.Return(claimed[4]);
    pool.Return(Make<Request>());
    EXPECT_EQ(pool.used(), 4);
    EXPECT_EQ(claimed[4], pool.Claim());
    for (int i = 0; i < 4; ++i)
        pool.Return(claimed[i]);
    // With one of eight objects still in use the pool halves, and the shrinking must spare the
    // claimed one.
    EXPECT_EQ(pool.capacity(), 4);
    EXPECT_TRUE(claimed[4]);

    Pool<Request> fixed(1, true);
    EXPECT_TRUE(fixed.Claim());
    // A pool of fixed size gives null and logs an error once it is used up.
    EXPECT_FALSE(fixed.Claim());
    ExpectError("[Pool]: Could not claim pooled object");
}

} // namespace BrindleTools::BuildingBlockTests
