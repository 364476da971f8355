#include "engine/core/Tasks.h"

#include "engine/core/Log.h"
#include "engine/core/ServiceThread.h"
#include "engine/core/WorkerPool.h"

#include <thread>
#include <utility>

namespace Engine {
namespace {

using Job = std::function<void()>;

class PostedActions {
public:
    void Add(Job action) {
        const std::scoped_lock lock(_mutex);
        _actions.push_back(std::move(action));
    }

    std::vector<Job> TakeAll() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_actions, {});
    }

private:
    std::mutex _mutex;
    std::vector<Job> _actions;
};

struct Queues {
    PostedActions posted;
    /// The threads come last, so that they are joined while they can still post.
    WorkerPool pool;
    ServiceThread service;
};

Queues& TheQueues() {
    static Queues queues;
    return queues;
}

std::thread::id MainThread() {
    static const std::thread::id id = std::this_thread::get_id();
    return id;
}

/// Static initialisation runs on the main thread, so this is the latest that the id can be taken.
[[maybe_unused]] const std::thread::id mainThreadAtStart = MainThread();

} // namespace

void Tasks::Enqueue(Job job) {
    TheQueues().pool.Enqueue([job = std::move(job)] { Guarded(nullptr, job); });
}

void Tasks::RunOnServiceThread(Job job) {
    Queues& queues = TheQueues();
    queues.service.Enqueue([job = std::move(job)] { Guarded(nullptr, job); });
    if (queues.pool.isLockStep())
        queues.service.WaitUntilIdle();
}

void Tasks::Post(Job action) {
    TheQueues().posted.Add(std::move(action));
}

void Tasks::RunPosted() {
    Queues& queues = TheQueues();
    if (queues.pool.isLockStep())
        queues.pool.WaitUntilIdle();
    for (const Job& action : queues.posted.TakeAll())
        Guarded(nullptr, action);
}

bool Tasks::IsMainThread() {
    return std::this_thread::get_id() == MainThread();
}

void Tasks::SetLockStep(bool isLockStep) {
    TheQueues().pool.setIsLockStep(isLockStep);
}

void Tasks::WaitUntilIdle() {
    TheQueues().service.WaitUntilIdle();
    TheQueues().pool.WaitUntilIdle();
}

void Tasks::Shutdown() {
    // A service's answers start jobs, and those jobs may ask it for more.
    TheQueues().service.WaitUntilIdle();
    TheQueues().pool.Stop();
    TheQueues().service.Stop();
    TheQueues().posted.TakeAll();
}

TaskStateBase::~TaskStateBase() {
    if (_error && !_isErrorSeen)
        Guarded(nullptr, [this] { std::rethrow_exception(_error); });
}

std::exception_ptr TaskStateBase::error() {
    if (!isDone())
        return nullptr;
    _isErrorSeen = true;
    return _error;
}

void TaskStateBase::Finish(std::exception_ptr error) {
    // Whoever sees the task done may drop the source that this call came through.
    const std::shared_ptr<TaskStateBase> keepAlive = shared_from_this();
    std::vector<Continuation> continuations;
    {
        const std::scoped_lock lock(_mutex);
        _error = std::move(error);
        _isDone.store(true, std::memory_order_release);
        continuations.swap(_continuations);
    }
    for (const Continuation& continuation : continuations)
        continuation(*this);
}

void TaskStateBase::WhenDone(Continuation continuation) {
    {
        const std::scoped_lock lock(_mutex);
        if (!isDone()) {
            _continuations.push_back(std::move(continuation));
            return;
        }
    }
    continuation(*this);
}

void TaskStateBase::Wait() {
    if (!isDone())
        TheQueues().pool.WaitFor(*this);
}

} // namespace Engine
