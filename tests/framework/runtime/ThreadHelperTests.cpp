/*
 * Checks how jobs pass from a waiting queue to worker threads and how their callbacks come back.
 * Running a job only queues it; an update on the main thread starts it, and a later update
 * delivers its callback, unless the job asked to answer on the worker. The tests step through
 * these stages by hand, updating and then waiting for the workers.
 */
#include "engine/core/Tasks.h"
#include "framework/runtime/ThreadHelper.h"
#include "support/TestLog.h"

#include <latch>
#include <thread>

namespace BrindleTools {
namespace {

using namespace Testing;
using testing::ElementsAre;

// The first update starts what is waiting, and the second delivers the callbacks of what has
// finished.
void RunOneRound() {
    ThreadHelper::Update();
    Tasks::WaitUntilIdle();
    ThreadHelper::Update();
}

TEST(ThreadHelper, AtMost128JobsAreInFlightAndCallbacksComeOnTheMainThread) {
    std::latch gate(1);
    int answered = 0;
    for (int i = 0; i < 130; ++i) {
        ThreadHelper::Run([&] { gate.wait(); },
                          [&](bool succeeded) { answered += succeeded && Tasks::IsMainThread(); });
    }
    EXPECT_EQ(ThreadHelper::runningCount(), 0);
    ThreadHelper::Update();
    EXPECT_EQ(ThreadHelper::runningCount(), 128);
    EXPECT_EQ(ThreadHelper::waitingCount(), 2);

    // The gate must open before the wait below, which would otherwise wait for 128 blocked jobs.
    gate.count_down();
    Tasks::WaitUntilIdle();
    EXPECT_EQ(answered, 0);
    ThreadHelper::Update();
    EXPECT_EQ(answered, 128);
    EXPECT_EQ(ThreadHelper::waitingCount(), 2) << "A place that one pump frees is taken in the next.";
    RunOneRound();
    EXPECT_EQ(answered, 130);
}

TEST(ThreadHelper, AFailureIsLoggedAnswersAndFreesItsPlace) {
    // Both values start as the opposite of what is expected, so they show that the callbacks ran
    // despite the failures.
    std::optional<int> answer = 1;
    bool succeeded = true;
    ThreadHelper::Run([]() -> std::optional<int> { throw Exception("No result"); },
                      [&](std::optional<int> result) { answer = result; });
    ThreadHelper::Run([] { throw Exception("No work"); }, [&](bool result) { succeeded = result; });
    ThreadHelper::Run([] {}, [](bool) { throw Exception("No callback"); });
    RunOneRound();

    EXPECT_FALSE(answer || succeeded);
    EXPECT_EQ(ThreadHelper::runningCount(), 0);
    EXPECT_EQ(TakeErrors("No ").size(), 3U);
    ExpectError("FATAL: FireAction");
}

TEST(ThreadHelper, ACallbackMayStayOnTheWorker) {
    bool cameOnWorker = false;
    ThreadHelper::Run([] {}, [&](bool) { cameOnWorker = !Tasks::IsMainThread(); }, "Job", false);
    ThreadHelper::Update();
    Tasks::WaitUntilIdle();
    EXPECT_TRUE(cameOnWorker);
    EXPECT_EQ(ThreadHelper::runningCount(), 0);
}

TEST(ThreadHelper, OnlyTheMainThreadsOwnPostsJoinTheRunningPump) {
    std::vector<std::string> order;
    ThreadHelper::RunOnMainThread([&] {
        // The join puts the worker's post into the queue ahead of the nested one, yet it runs an
        // update later.
        std::thread([&] { ThreadHelper::RunOnMainThread([&] { order.emplace_back("worker"); }); }).join();
        ThreadHelper::RunOnMainThread([&] { order.emplace_back("nested"); });
    });
    ThreadHelper::RunOnMainThread([&] { order.emplace_back("second"); });
    ThreadHelper::Update();
    EXPECT_THAT(order, ElementsAre("second", "nested"));
    ThreadHelper::Update();
    EXPECT_EQ(order.back(), "worker");
}

} // namespace
} // namespace BrindleTools
