/*
 * Checks when waiting routines resume and what ends them. Routines note a name with the frame
 * number once their wait is over, so one journal string proves both the order within a frame and
 * the frame itself. The fixture's host component runs most of them, and Step advances the clock by
 * a chosen or default time. A routine can wait for another one, which forms a chain that has to
 * end as a whole.
 */
#include "engine/core/Pending.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Probe.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

/// Notes `name` and the frame once `wait` is over.
Routine NoteAfter(std::string name, Yield wait) {
    // The parameters are taken by value because they live in the coroutine's frame, which outlasts
    // the caller's arguments.
    co_yield std::move(wait);
    Note(Format("{0}@{1}", name, Time::frameCount()));
}

Routine Nothing() {
    co_return;
}

Routine DoAfterAFrame(std::function<void()> work) {
    co_yield NextFrame{};
    work();
    co_yield NextFrame{};
    // Reached only if the work left the chain alive, so this entry in the journal means a failed
    // ending.
    Note("survived");
}

Routine StartAndAwait(Ref<Component> host) {
    co_yield host->StartRoutine(NoteAfter("inner", NextFrame{}));
    Note(Format("outer@{0}", Time::frameCount()));
}

class Sleeper final : public Component {
    REFLECTED(Sleeper, Component);

public:
    Routine Sleep() { co_yield Delay{100}; }
};

DESCRIBE(Sleeper) {}

class Timer final : public System {
    REFLECTED(Timer, System);

public:
    Timer() {
        RunIn(Phase::Drawing, [] { Note("drawing"); });
        RunIn(Phase::Physics, [] { Note(Format("physics:{0}", Time::deltaTime())); });
    }
};

DESCRIBE(Timer) {}

class SchedulerTest : public Testing::EngineTest {
protected:
    RoutineHandle Start(std::string name, Yield wait) {
        return host.StartRoutine(NoteAfter(std::move(name), std::move(wait)));
    }

    Component& host = SpawnComponent<Sleeper>();
};

TEST_F(SchedulerTest, EachWaitEndsAtItsPlaceInTheFrame) {
    GetSystem<Timer>();
    Start("end", EndOfFrame{});
    Start("next", NextFrame{});
    Start("fixed", FixedStep{});
    Step(1, 0.05);
    // A frame of 0.05 holds two fixed steps of 0.02 and leaves 0.01 over. The fixed wait ends
    // after the first of them, before the second runs.
    EXPECT_EQ(TakeJournal(), "physics:0.02 fixed@1 physics:0.02 next@1 drawing end@1");
}

TEST_F(SchedulerTest, ARoutineStartedInAFrameResumesInTheNext) {
    Probe::reactions["A.Update"] = [this](Probe& self) {
        Start("next", NextFrame{});
        // Disabling the ticker keeps its hooks out of the second frame, so the journal then holds
        // the routine's entry alone.
        self.setEnabled(false);
    };
    SpawnComponent<Ticker>("A");
    Step();
    TakeJournal();
    Step();
    EXPECT_EQ(TakeJournal(), "next@2");
}

TEST_F(SchedulerTest, OnlyScaledDelaysStandStillAtScaleZero) {
    Start("scaled", Delay{0.1F});
    Start("real", RealDelay{0.1F});
    Start("fixed", FixedStep{});
    Time::setTimeScale(0);
    Step(10);
    // A default step lasts 0.02, so the real delay of 0.1 ends in frame 5, while scaled and fixed
    // time stand still.
    EXPECT_EQ(TakeJournal(), "real@5");
    Time::setTimeScale(1);
    Step(10);
    // Scaled time starts to run in frame 11. The fixed step comes in that frame, and five frames
    // of 0.02 complete the delay in frame 15.
    EXPECT_EQ(TakeJournal(), "fixed@11 scaled@15");
}

TEST_F(SchedulerTest, AHitchIsCutShortInScaledTimeOnly) {
    Step(1, 5);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0F / 3);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 5);
    // The capped third of a second holds 16 whole steps: 16 * 0.02 = 0.32.
    EXPECT_FLOAT_EQ(Time::fixedTime(), 0.32F);
}

TEST_F(SchedulerTest, WaitsThatAreOverCostNoFrame) {
    Start("until", Until([] { return true; }));
    Start("nested", Nothing());
    Start("handle", host.StartRoutine(Nothing()));
    // There has been no Step yet: all three run through to their note inside the call that starts
    // them.
    EXPECT_EQ(TakeJournal(), "until@0 nested@0 handle@0");
}

TEST_F(SchedulerTest, AHandleReleasesItsWaiterWhenItEndsOrIsStopped) {
    const RoutineHandle endless = Start("endless", Delay{100});
    Start("waiter", endless);
    Step();
    host.StopRoutine(endless);
    Step();
    EXPECT_EQ(TakeJournal(), "waiter@2");

    host.StartRoutine(StartAndAwait(host));
    Step();
    // The outer routine goes on in the same frame in which the inner one ends, with no frame lost
    // between them.
    EXPECT_EQ(TakeJournal(), "inner@3 outer@3");
}

TEST_F(SchedulerTest, RoutinesEndWithTheObjectButNotWithTheEnabledFlag) {
    Start("kept", NextFrame{});
    host.setEnabled(false);
    Step();
    const Pending<int> answer;
    // Waits for an answer that comes only after the object was switched off. Completing it later
    // must not bring the routine back, so "cut" never reaches the journal.
    const RoutineHandle cut = Start("cut", answer);
    host.sceneObject().SetActive(false);
    EXPECT_FALSE(cut->isRunning());
    // Starting on an inactive object gives an empty handle and logs an error; it does not throw.
    EXPECT_FALSE(Start("refused", NextFrame{}));
    Testing::ExpectError("inactive");

    host.sceneObject().SetActive(true);
    answer.Complete(1);
    Step(2);
    EXPECT_EQ(TakeJournal(), "kept@1");
}

TEST_F(SchedulerTest, ANestedRoutineMayEndItsWholeChain) {
    // Each of these runs inside the nested routine and ends the chain under its own feet. The
    // third destroys the very object that runs it, and the last shows that an exception is logged
    // and ends the outer routine too.
    const std::function<void(Component&)> endings[] = {
        [](Component& self) { self.StopAllRoutines(); },
        [](Component& self) { self.sceneObject().SetActive(false); },
        [](Component& self) { DestroyNow(self.sceneObject()); },
        [](Component&) { throw InvalidOperation("Gave up."); },
    };
    for (const auto& ending : endings) {
        Component& self = SpawnComponent<Sleeper>();
        const RoutineHandle chain = self.StartRoutine(NoteAfter("outer", DoAfterAFrame([&] { ending(self); })));
        Step(3);
        EXPECT_FALSE(chain->isRunning());
        EXPECT_EQ(TakeJournal(), "");
    }
    Testing::ExpectError("Gave up.");
}

TEST_F(SchedulerTest, AChainStopsWhenANestedRoutineLosesItsObject) {
    Sleeper& other = SpawnComponent<Sleeper>();
    // The chain is started on the host, but its inner routine is a member of the other component
    // and would go on using it. Destroying that component therefore ends the chain although the
    // host lives on.
    const RoutineHandle chain = Start("outer", other.Sleep());
    DestroyNow(other);
    Step();
    EXPECT_FALSE(chain->isRunning());
    EXPECT_EQ(TakeJournal(), "");
}

} // namespace
} // namespace Engine
