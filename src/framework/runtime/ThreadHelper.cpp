#include "framework/runtime/ThreadHelper.h"

#include "engine/core/Tasks.h"
#include "framework/runtime/ActionHelper.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace BrindleTools {
namespace {

struct ThreadData {
    std::string name;
    std::function<Action<>()> work;
    bool callbackOnMainThread = true;
};

struct Queues {
    std::atomic<int> running = 0;

    std::mutex mutex;
    /// Guarded by `mutex`.
    std::vector<Action<>> mainThreadQueue;

    // The rest is the main thread's own.
    std::deque<ThreadData> threadQueue;
    /// What this pump has yet to fire. No lock is held meanwhile, so an action may wait for a worker that posts.
    std::deque<Action<>> draining;
    bool isDraining = false;
    int lastJobId = 0;
};

/// Never destroyed: what is still queued at exit holds shares, which must not be dropped after the engine has gone.
Queues& queues() {
    static Queues& queues = *new Queues;
    return queues;
}

void Complete(const Action<>& callback) {
    ActionHelper::FireAction(callback);
    --queues().running;
}

void RunInternal(const ThreadData& job) {
    const Action<> callback = job.work();
    if (job.callbackOnMainThread)
        ThreadHelper::RunOnMainThread([callback] { Complete(callback); });
    else
        Complete(callback);
}

void Start(const ThreadData& job) {
    const int running = ++queues().running;
    try {
        Tasks::Enqueue([job] { RunInternal(job); });
    } catch (const std::exception& exception) {
        Log::Error(Format("Could not run thread: {0}. Running synchronously. Current running threads: '{1} ",
                          job.name.empty() ? "ThreadData" : job.name, running));
        Log::Exception(exception);
        RunInternal(job);
    }
}

template <class T>
T TakeFirst(std::deque<T>& queue) {
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

void DrainMainThreadQueue() {
    Queues& state = queues();
    {
        const std::lock_guard lock(state.mutex);
        std::ranges::move(state.mainThreadQueue, std::back_inserter(state.draining));
        state.mainThreadQueue.clear();
    }
    const bool wasDraining = std::exchange(state.isDraining, true);
    while (!state.draining.empty())
        ActionHelper::FireAction(TakeFirst(state.draining));
    state.isDraining = wasDraining;
}

} // namespace

int ThreadHelper::Accept(std::function<Action<>()> work, std::string threadName, bool callbackOnMainThread) {
    queues().threadQueue.push_back({std::move(threadName), std::move(work), callbackOnMainThread});
    return ++queues().lastJobId;
}

void ThreadHelper::RunOnMainThread(Action<> method) {
    Queues& state = queues();
    if (Tasks::IsMainThread() && state.isDraining) {
        state.draining.push_back(std::move(method));
        return;
    }
    const std::lock_guard lock(state.mutex);
    state.mainThreadQueue.push_back(std::move(method));
}

void ThreadHelper::Update() {
    // Counted once, so that jobs which end meanwhile do not let one pump start more than the limit.
    for (int room = kMaxThreadCount - runningCount(); room > 0 && waitingCount() > 0; --room)
        Start(TakeFirst(queues().threadQueue));
    DrainMainThreadQueue();
}

int ThreadHelper::runningCount() {
    return queues().running;
}

int ThreadHelper::waitingCount() {
    return static_cast<int>(queues().threadQueue.size());
}

} // namespace BrindleTools
