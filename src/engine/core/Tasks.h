#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine {

template <class T = void>
class Task;

/// The worker pool and the way back to the main thread. Everything here may be called from any thread unless it says
/// otherwise.
namespace Tasks {

/// Runs `job` on a worker. The task gets its result or its exception.
template <class Job>
Task<std::invoke_result_t<Job&>> Run(Job job);

/// Runs `job` on a worker when nobody needs a result. An exception is logged.
void Enqueue(std::function<void()> job);

/// Runs `job` on the service thread, after every job given to it before: for outside services, whose order matters
/// and which must not wait for a busy pool. In lock-step the call returns when the job is done. An exception is logged.
void RunOnServiceThread(std::function<void()> job);

/// Has the main thread run `action` in the next `RunPosted`. An exception is logged.
void Post(std::function<void()> action);

/// Runs what was posted before this call, in order. The frame calls it, on the main thread.
void RunPosted();

bool IsMainThread();

/// In lock-step, jobs run one at a time, in order, and only while the main thread is inside `RunPosted`,
/// `WaitUntilIdle` or a task's `Wait`. So they finish in the same frame on every run, but may wait for nothing that
/// the main thread has yet to do, unless they wait through a task.
void SetLockStep(bool isLockStep);

/// Blocks until no job is queued or running. Not for workers.
void WaitUntilIdle();

/// Finishes the queued jobs, joins the workers and drops what is still posted. Main thread only.
/// A job that waits for a task that nobody completes gets an exception from its `Wait`.
void Shutdown();

} // namespace Tasks

/// What a task and its source share, apart from the result.
class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
public:
    using Continuation = std::function<void(TaskStateBase&)>;

    /// Logs a failure that nobody asked about.
    ~TaskStateBase();

    bool isDone() const { return _isDone.load(std::memory_order_acquire); }
    std::exception_ptr error();

    /// True for the first caller only, who must then call `Finish`.
    bool Claim() { return !_isClaimed.exchange(true); }
    void Finish(std::exception_ptr error);

    /// Calls `continuation` on the thread that finishes the task, or at once when it is done.
    void WhenDone(Continuation continuation);
    void Wait();

private:
    std::atomic<bool> _isClaimed = false;
    std::atomic<bool> _isDone = false;
    std::atomic<bool> _isErrorSeen = false;
    std::exception_ptr _error;
    std::mutex _mutex;
    std::vector<Continuation> _continuations;
};

template <class T>
struct TaskState : TaskStateBase {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::optional<Stored> result;
};

/// The giving end of a task. Copies share the task; the first answer, from any thread, counts.
template <class T = void>
class TaskSource {
public:
    Task<T> task() const { return Task<T>(_state); }

    /// Completes the task with a `T` made from the arguments. False when it was answered before.
    template <class... Args>
    bool Complete(Args&&... args) const {
        typename TaskState<T>::Stored result(std::forward<Args>(args)...);
        if (!_state->Claim())
            return false;
        _state->result.emplace(std::move(result));
        _state->Finish(nullptr);
        return true;
    }

    /// False when the task was answered before.
    bool Fail(std::exception_ptr error) const {
        if (!_state->Claim())
            return false;
        _state->Finish(std::move(error));
        return true;
    }

    /// Answers with what `function` returns or throws.
    template <class Function>
    void CompleteWith(Function&& function) const {
        try {
            if constexpr (std::is_void_v<T>) {
                function();
                Complete();
            } else {
                Complete(function());
            }
        } catch (...) {
            Fail(std::current_exception());
        }
    }

private:
    std::shared_ptr<TaskState<T>> _state = std::make_shared<TaskState<T>>();
};

/// A result that some thread delivers once. Copies share it.
template <class T>
class Task {
public:
    /// A task that is already done.
    template <class... Args>
    static Task Completed(Args&&... args) {
        const TaskSource<T> source;
        source.Complete(std::forward<Args>(args)...);
        return source.task();
    }

    bool isDone() const { return _state->isDone(); }
    bool isFailed() const { return error() != nullptr; }
    /// The exception of a failed task, else null.
    std::exception_ptr error() const { return _state->error(); }

    /// Blocks until the task is done, failed or not.
    void Wait() const { _state->Wait(); }

    /// Blocks until the task is done, then returns its result or throws its exception.
    decltype(auto) Get() const {
        Wait();
        if (isFailed())
            std::rethrow_exception(error());
        if constexpr (!std::is_void_v<T>)
            return static_cast<const T&>(*_state->result);
    }

    /// Calls `continuation(task)` on a worker once this task is done, failed or not.
    template <class Continuation>
    auto Then(Continuation continuation) const {
        return Continue(Tasks::Enqueue, std::move(continuation));
    }

    /// Like `Then`, on the main thread. Blocking the main thread on the result would never end.
    template <class Continuation>
    auto ThenOnMainThread(Continuation continuation) const {
        return Continue(Tasks::Post, std::move(continuation));
    }

private:
    friend class TaskSource<T>;

    explicit Task(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}

    template <class Continuation>
    auto Continue(void (*schedule)(std::function<void()>), Continuation continuation) const {
        const TaskSource<std::invoke_result_t<Continuation&, const Task&>> next;
        // The state comes as an argument: captured, it would keep itself alive when nobody answers.
        _state->WhenDone([schedule, next, continuation = std::move(continuation)](TaskStateBase& state) mutable {
            const Task done(std::static_pointer_cast<TaskState<T>>(state.shared_from_this()));
            schedule([done, next, continuation = std::move(continuation)]() mutable {
                next.CompleteWith([&] { return continuation(done); });
            });
        });
        return next.task();
    }

    std::shared_ptr<TaskState<T>> _state;
};

template <class Job>
Task<std::invoke_result_t<Job&>> Tasks::Run(Job job) {
    const TaskSource<std::invoke_result_t<Job&>> source;
    Enqueue([source, job = std::move(job)]() mutable { source.CompleteWith(job); });
    return source.task();
}

} // namespace Engine
