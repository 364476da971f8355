/*
 * Checks how the log passes messages to listeners, how it treats a listener that logs, and how it
 * reports exceptions from background jobs. Where jobs are involved, Tasks::Shutdown comes before
 * the checks, so the workers' output has arrived by then.
 */
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Tasks.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using namespace Testing;

TEST(Log, ListenersHearWorkersOneMessageAtATime) {
    int heard = 0;
    // The counter is a plain int bumped from worker threads, so reaching exactly 500 relies on the
    // log calling listeners one at a time.
    const Action<const LogMessage&> listener = [&heard](const LogMessage&) { ++heard; };
    Log::AddListener(listener);
    for (int i = 0; i < 500; ++i)
        Tasks::Enqueue([] { Log::Warning("from a worker"); });
    Tasks::Shutdown();
    Log::RemoveListener(listener);
    Log::Info("unheard");
    EXPECT_EQ(heard, 500);
    EXPECT_EQ(Log::errorCount(), 0);
}

TEST(Log, AListenerThatLogsDoesNotHearItself) {
    // Without a guard, "echo" would call this listener again and recurse endlessly.
    Log::AddListener([](const LogMessage&) { Log::Info("echo"); });
    Log::Exception(Exception("outer", Exception("inner")));
    ExpectError("outer\n  caused by: inner");
    ExpectInfo("echo");
    EXPECT_EQ(Log::errorCount(), 1);
}

TEST(Log, GetsTheFailuresOfJobsThatNobodyAsksAbout) {
    Tasks::Run([] { throw Exception("task"); });
    Tasks::Enqueue([] { throw Exception("job"); });
    Tasks::Post([] { throw Exception("post"); });
    Tasks::RunPosted();
    Tasks::Shutdown();
    for (const char* text : {"task", "job", "post"})
        ExpectError(text);
}

} // namespace
} // namespace Engine
