#pragma once

#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "framework/Prelude.h"

#include <functional>
#include <string>

namespace BrindleTools {

/// What a job's callback receives: the job's result, or for a job without one whether it succeeded.
template <class Job>
using JobAnswer = std::conditional_t<std::is_void_v<std::invoke_result_t<Job&>>, bool, std::invoke_result_t<Job&>>;

/// Runs work off the main thread and brings the answer back.
class ThreadHelper {
public:
    /// How many jobs may be in flight, from being handed to the pool until their callback has run. The rest wait.
    static constexpr int kMaxThreadCount = 128;

    /// Accepts a job, which starts in a later `Update`, and answers its id. Main thread only. The job captures its
    /// arguments, by value or as shares.
    ///
    /// The callback always comes. A job that throws is logged and answers false, an empty share or an empty optional.
    template <class Job>
    static int Run(Job method, Action<JobAnswer<Job>> callback, std::string threadName = {},
                   bool callbackOnMainThread = true) {
        static_assert(std::is_constructible_v<bool, JobAnswer<Job>>, "A result must be able to say that it failed.");
        auto work = [method = std::move(method), callback = std::move(callback)]() mutable -> Action<> {
            return [callback, answer = Attempt(method)]() mutable { callback(std::move(answer)); };
        };
        return Accept(std::move(work), std::move(threadName), callbackOnMainThread);
    }

    /// Has the next `Update` fire `method`; the present one, when one of its actions asks. Callable from any thread.
    static void RunOnMainThread(Action<> method);

    /// Starts the waiting jobs that fit under the limit, then fires the main thread's queue. `Game` calls it each
    /// frame.
    static void Update();

    static int runningCount();
    /// Main thread only.
    static int waitingCount();

private:
    template <class Job>
    static JobAnswer<Job> Attempt(Job& method) {
        JobAnswer<Job> answer{};
        if constexpr (std::is_void_v<std::invoke_result_t<Job&>>)
            answer = Guarded(nullptr, method);
        else
            Guarded(nullptr, [&] { answer = method(); });
        return answer;
    }

    /// `work` does the job and returns the call of its callback.
    static int Accept(std::function<Action<>()> work, std::string threadName, bool callbackOnMainThread);
};

} // namespace BrindleTools
