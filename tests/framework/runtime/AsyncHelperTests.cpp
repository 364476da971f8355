#include "Probes.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/runtime/MemoryHelper.h"
#include "framework/runtime/WaitUntilFast.h"

namespace BrindleTools {
namespace {

using namespace Testing;
using enum CoroutineType;
using Async = FrameworkTest;

Action<bool> Report(std::string name) {
    return [name](bool stopped) { hookCalls.push_back(name + (stopped ? ".stopped" : ".done")); };
}

Action<> Say(std::string text) {
    return [text] { hookCalls.push_back(text); };
}

Routine IESay(std::string text) {
    hookCalls.push_back(text);
    co_return;
}

Routine IEAfter(Yield wait, std::string text) {
    co_yield std::move(wait);
    hookCalls.push_back(text);
}

Routine IEThrow() {
    co_yield NextFrame{};
    throw Exception("Outer", InvalidArgument("Cause"));
}

Routine IEKeep(Own<Object>, Yield wait) {
    co_yield std::move(wait);
}

class Worker : public Probe {
    REFLECTED(Worker, Probe);

public:
    Routine IEWait() {
        co_yield Until([this] { return name() == "Never"; });
    }
};
DESCRIBE(Worker) {}

TEST_F(Async, ARoutineThatNeverWaitsHasCompletedOnReturn) {
    const Shared<BWCoroutine> routine =
        AsyncHelper::StartBWCoroutine(IEAfter(IESay("inner"), "outer"), Core, Report("A"));
    EXPECT_EQ(TakeCalls(), "inner outer A.done");
    EXPECT_FALSE(routine->isRunning());
    EXPECT_EQ(AsyncHelper::instance()->transform().parent()->name(), "GameSingleton");
}

TEST_F(Async, ARoutineWaitsForAnother) {
    const auto first = AsyncHelper::StartBWCoroutine(Delay{0.1F}, Core, Report("first"));
    AsyncHelper::StartBWCoroutine(IEAfter(first, "second"), Core);
    StepSeconds(0.08);
    EXPECT_EQ(TakeCalls(), "");
    Step(2);
    EXPECT_EQ(TakeCalls(), "first.done second");
}

TEST_F(Async, AStopIsNoticedWhenTheRoutineIsNextResumed) {
    const RoutineHandle engineRoutine = SpawnComponent<Worker>().StartRoutine(IEAfter(Delay{3}, "never"));
    const auto timed = AsyncHelper::StartBWCoroutine(IEAfter(Delay{5}, "never"), Core, Report("timed"));
    const auto polling = AsyncHelper::StartBWCoroutine(While([] { return true; }), Core, Report("polling"));
    const auto joined = AsyncHelper::StartBWCoroutine(IEAfter(engineRoutine, "never"), Core, Report("joined"));
    StepSeconds(1);
    for (const auto& routine : {timed, polling, joined}) {
        AsyncHelper::StopBWCoroutine(routine, true);
        AsyncHelper::StopBWCoroutine(routine, false);
    }
    EXPECT_EQ(StepAndTakeCalls(), "polling.stopped joined.stopped");
    StepSeconds(3.9);
    EXPECT_TRUE(timed->isRunning());
    StepSeconds(0.1);
    EXPECT_EQ(TakeCalls(), "timed.stopped");
}

TEST_F(Async, EndingGameplayRoutinesSilencesThemWhileOthersGoOn) {
    AsyncHelper::Schedule(0.1F, Say("gameplay"), Gameplay);
    AsyncHelper::Schedule(0.1F, Say("core"), Core);
    AsyncHelper::Schedule(0.1F, Say("kept"), "kept");
    AsyncHelper::ScheduleUnscaled(0.1F, Say("dropped"), "dropped");
    AsyncHelper::StopBWCoroutinesOfType(Gameplay, false);
    AsyncHelper::StopBWCoroutinesWithTag("dropped", true);
    EXPECT_EQ(Make<AsyncHelper::AsyncHelperDebug>()->runningGameplayCoroutines(), 0);
    StepSeconds(0.2);
    EXPECT_EQ(TakeCalls(), "core kept");
}

TEST_F(Async, OnlyUnscaledSchedulesComeWhileTimeStandsStill) {
    Time::setTimeScale(0);
    AsyncHelper::Schedule(0.1F, Say("scaled"), Core);
    AsyncHelper::ScheduleUnscaled(0.1F, Say("real"), "");
    ExpectInfo("No tag was "
               "specified. Setting tag to \"default.\"");
    StepSeconds(0.2);
    EXPECT_EQ(TakeCalls(), "real");
}

TEST_F(Async, AnExceptionAtAnyDepthEndsTheRoutineAsFinished) {
    AsyncHelper::StartBWCoroutine(IEAfter(IEThrow(), "never"), Core, Report("A"));
    EXPECT_EQ(StepAndTakeCalls(), "A.done");
    ExpectError("[BWCoroutine]: Caught exception \"Outer\" while iterating over enumerator IEThrow. Depth is 1.");
    ExpectError("Inner Exception: Cause");

    const auto broken = Until([]() -> bool { throw InvalidOperation("Bad"); });
    AsyncHelper::StartBWCoroutine(IEAfter(broken, "never"), Core, Report("B"));
    EXPECT_EQ(TakeCalls(), "B.done");
    ExpectError("Caught exception \"Bad\" while iterating over custom yield instruction.");
}

TEST_F(Async, ARoutineWhoseObjectIsGoneReportsAsStopped) {
    Worker& worker = SpawnComponent<Worker>();
    AsyncHelper::StartBWCoroutine(worker.IEWait(), Core, Report("own"));
    AsyncHelper::StartBWCoroutine(IEAfter(worker.IEWait(), "never"), Core, Report("nested"));
    Destroy(worker);
    Step(2);
    EXPECT_EQ(TakeCalls(), "own.stopped nested.stopped");
}

TEST_F(Async, AnEndedRoutineKeepsNeitherItsFrameNorItsCallback) {
    Own<Object> local = Make<AsyncHelper::AsyncHelperDebug>();
    Shared<Object> captured = MakeShared<AsyncHelper::AsyncHelperDebug>();
    const Ref<Object> localLink = local;
    const Ref<Object> capturedLink = captured;
    const auto routine = AsyncHelper::StartBWCoroutine(IEKeep(std::move(local), While([] { return true; })), "tag",
                                                       [captured = std::move(captured)](bool) {});
    AsyncHelper::StopAllBWCoroutines(false);
    Step();
    EXPECT_FALSE(localLink);
    EXPECT_FALSE(capturedLink);
    EXPECT_TRUE(routine->isStopped());
}

TEST_F(Async, TwentyEndedRoutinesAreCleanedUpInAFrameTheTypedOnesFirst) {
    AsyncHelper::instance();
    Step(2);
    for (int i = 0; i < 15; ++i) {
        AsyncHelper::StartBWCoroutine(IESay(""), "tag");
        AsyncHelper::StartBWCoroutine(IESay(""), Core);
    }
    const auto counts = Make<AsyncHelper::AsyncHelperDebug>();
    EXPECT_EQ(counts->totalCoroutines(), 30);
    Step();
    EXPECT_EQ(counts->runningCoreCoroutines(), 0);
    EXPECT_EQ(counts->runningTaggedCoroutines(), 10);
    Step();
    EXPECT_EQ(counts->totalCoroutines(), 0);
}

TEST_F(Async, NothingStartsOnceTheProgramQuits) {
    AsyncHelper::Schedule(1, Say("never"), Core);
    SpawnComponent<FullProbe>("A");
    Probe::during["A.OnDestroy"] = [](Probe&) { EXPECT_FALSE(AsyncHelper::StartBWCoroutine(IESay("never"), Core)); };
    Shutdown();
    EXPECT_EQ(TakeCalls(), "A.Awake A.OnEnable A.OnDisable A.OnDestroy");
}

TEST_F(Async, AFastWaitCanBeArmedAgain) {
    const auto hasReached = [](const int& frame) { return Time::frameCount() >= frame; };
    const auto wait = MakeShared<WaitUntilFast<int>>(0, hasReached);
    AsyncHelper::StartBWCoroutine(wait, Core, Report("A"));
    EXPECT_EQ(TakeCalls(), "A.done");

    wait->Reinitialize(Time::frameCount() + 2, hasReached);
    AsyncHelper::StartBWCoroutine(wait, Core, Report("B"));
    EXPECT_EQ(StepAndTakeCalls(), "");
    EXPECT_EQ(StepAndTakeCalls(), "B.done");
}

TEST_F(Async, ClearingMemoryReportsInALaterFrame) {
    MemoryHelper::ClearMemory(Say("cleared"));
    EXPECT_EQ(StepAndTakeCalls(), "");
    Step(3);
    EXPECT_EQ(TakeCalls(), "cleared");
}

} // namespace
} // namespace BrindleTools
