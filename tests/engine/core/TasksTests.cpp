/*
 * Tests the job system in both its modes, with free-running workers and in lock step, by running
 * the parameterised tests once for each. They cover which thread a continuation runs on, how
 * failures travel, nested waiting and shutdown. The last test spells out the exact order that lock
 * step promises.
 */
#include "engine/core/Exception.h"
#include "engine/core/Tasks.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace Engine {
namespace {

class TasksTest : public testing::TestWithParam<bool> {
protected:
    TasksTest() { Tasks::SetLockStep(GetParam()); }
    ~TasksTest() override { Tasks::Shutdown(); }
};

INSTANTIATE_TEST_SUITE_P(FreeAndLockStep, TasksTest, testing::Bool());

TEST_P(TasksTest, ContinuesOnTheRightThreads) {
    const auto onWorker = Tasks::Run([] { return Tasks::IsMainThread(); }).Then([](const Task<bool>& job) {
        // True if either function ran on the main thread, so one false result clears both.
        return job.Get() || Tasks::IsMainThread();
    });
    EXPECT_FALSE(onWorker.Get());

    const auto onMain = onWorker.ThenOnMainThread([](const Task<bool>&) { return Tasks::IsMainThread(); });
    // The main-thread continuation stays pending until RunPosted, although its predecessor is
    // done.
    EXPECT_FALSE(onMain.isDone());
    Tasks::RunPosted();
    EXPECT_TRUE(onMain.Get());
}

TEST_P(TasksTest, AFailureReachesWhoeverAsks) {
    const Task<> job = Tasks::Run([] { throw Exception("no luck"); });
    // The continuation receives the finished task itself, so it runs after a failure too and can
    // inspect it.
    const auto sawFailure = job.Then([](const Task<>& done) { return done.isFailed(); });
    EXPECT_THROW(job.Get(), Exception);
    EXPECT_TRUE(sawFailure.Get());
}

TEST_P(TasksTest, OnlyTheFirstAnswerCounts) {
    const TaskSource<int> source;
    std::atomic<int> winners = 0;
    std::atomic<int> winner = -1;
    std::vector<std::jthread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&, i] {
            if (source.Complete(i)) {
                ++winners;
                winner = i;
            }
        });
    }
    const int result = source.task().Get();
    // The result can arrive before the winning thread has stored its number, so the threads are
    // joined before the comparison.
    threads.clear();
    EXPECT_EQ(winners, 1);
    EXPECT_EQ(result, winner);
}

int CountDown(int depth) {
    // Each level blocks on the next: a depth of 40 starts 40 nested jobs, and 39 of them are
    // waiting when the innermost runs. A pool with fewer threads must still make progress.
    return depth == 0 ? 0 : Tasks::Run([depth] { return CountDown(depth - 1); }).Get() + 1;
}

TEST_P(TasksTest, JobsThatWaitForJobsDoNotStarveThePool) {
    EXPECT_EQ(CountDown(40), 40);
}

TEST_P(TasksTest, ShutdownFinishesJobsAndFreesThoseThatWaitInVain) {
    const TaskSource<> never;
    // Nothing completes this source, so Shutdown has to break the wait, and the job ends as
    // failed.
    const Task<> stuck = Tasks::Run([never] { never.task().Wait(); });
    std::atomic<int> finished = 0;
    for (int i = 0; i < 100; ++i)
        Tasks::Enqueue([&] { ++finished; });
    Tasks::Shutdown();
    EXPECT_EQ(finished, 100);
    EXPECT_TRUE(stuck.isFailed());
}

TEST(Tasks, LockStepRunsJobsInOrderInsideTheFrame) {
    Tasks::SetLockStep(true);
    std::string order;
    const TaskSource<> gate;
    Tasks::Enqueue([&] {
        order += 'a';
        gate.task().Wait();
        order += 'd';
    });
    Tasks::Enqueue([&] {
        gate.Complete();
        order += 'b';
        Tasks::Post([&] {
            order += 'e';
            Tasks::Post([&] { order += 'f'; });
        });
    });
    Tasks::Enqueue([&] { order += 'c'; });
    // In lock step, Enqueue merely queues; jobs start in RunPosted.
    EXPECT_EQ(order, "");
    Tasks::RunPosted();
    // The first job writes a and waits; the second opens the gate, writes b and posts; the third
    // writes c. Then the first resumes with d, and the posted e follows. What e posts in turn is
    // left for the next call.
    EXPECT_EQ(order, "abcde");
    Tasks::RunPosted();
    EXPECT_EQ(order, "abcdef");
    Tasks::Shutdown();
}

} // namespace
} // namespace Engine
