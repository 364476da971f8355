/*
 * Runs queued jobs on threads started on demand, with the queue and all counters guarded by one
 * mutex. `Enqueue` adds a job, `Dispatch` starts or wakes workers for the free places, and `Work`
 * takes jobs until its generation ends. A worker that waits for a task moves from `_running` to
 * `_blocked` and returns through a queued resume job. Other threads wait in `LetJobsRunUntil`,
 * which also opens the one place of lock-step.
 */
#include "engine/core/WorkerPool.h"

#include "engine/core/Exception.h"
#include "engine/core/Tasks.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

thread_local bool isWorker = false;

/// One core is left to the main thread.
std::size_t WorkerCount() {
    // With 8 cores this gives 7 workers and with 32 it gives 8. An unknown count, reported as 0,
    // is raised to 3 and gives 2.
    static const std::size_t count = std::clamp(std::thread::hardware_concurrency(), 3U, 9U) - 1;
    return count;
}

} // namespace

void WorkerPool::Enqueue(std::function<void()> job) {
    const Lock lock(_mutex);
    _jobs.push_back(std::move(job));
    try {
        Dispatch();
    } catch (...) {
        // No thread could be started. A refused job must not run later after all.
        _jobs.pop_back();
        throw;
    }
}

bool WorkerPool::isLockStep() const {
    const Lock lock(_mutex);
    return _isLockStep;
}

void WorkerPool::setIsLockStep(bool isLockStep) {
    const Lock lock(_mutex);
    _isLockStep = isLockStep;
    Dispatch();
}

void WorkerPool::WaitFor(TaskStateBase& task) {
    if (isWorker)
        WaitAsWorker(task);
    else
        WaitAsOutsider(task);
}

void WorkerPool::WaitUntilIdle() {
    Lock lock(_mutex);
    if (!isIdle())
        LetJobsRunUntil(lock, [this] { return isIdle(); });
}

void WorkerPool::Stop() {
    Lock lock(_mutex);
    LetJobsRunUntil(lock, [this] { return isIdle(); });
    _isStopping = true;
    // Workers still blocked here wait for tasks that no queued job will finish. With `_isStopping`
    // set, the `Dispatch` inside wakes them to give up.
    LetJobsRunUntil(lock, [this] { return isIdle() && _blocked == 0; });
    _isStopping = false;
    ++_generation;
    std::vector<std::thread> threads = std::exchange(_threads, {});
    _jobReady.notify_all();
    // Must be released before joining, because a worker needs the mutex to wake up and leave.
    lock.unlock();
    for (std::thread& thread : threads)
        thread.join();
}

void WorkerPool::Work(int generation) {
    isWorker = true;
    Lock lock(_mutex);
    while (true) {
        _jobReady.wait(lock, [&] { return generation != _generation || (!_jobs.empty() && freePlaces() > 0); });
        if (generation != _generation)
            return;
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        // Counted before unlocking, so the pool does not look idle between taking a job and
        // running it.
        ++_running;
        lock.unlock();
        // What the job captured is dropped here too, outside the lock.
        std::exchange(job, nullptr)();
        lock.lock();
        --_running;
        Dispatch();
    }
}

void WorkerPool::WaitAsWorker(TaskStateBase& task) {
    enum class Stage { Waiting, Resumed, Abandoned };
    // Shared, because the resume job may run after an abandoned wait has left this function.
    const auto stage = std::make_shared<Stage>(Stage::Waiting);

    // The worker queues for its place like a job, which keeps the order of lock-step.
    const auto resume = [this, stage] {
        const Lock lock(_mutex);
        if (*stage == Stage::Abandoned)
            return;
        *stage = Stage::Resumed;
        // Takes the place on behalf of the woken worker. Until the job running this ends, both
        // count, so `_running` can exceed the places by one.
        ++_running;
        _progress.notify_all();
    };
    // Registered before locking: `Enqueue` takes the same mutex, which would deadlock if the task
    // called back at once.
    task.WhenDone([this, resume](TaskStateBase&) { Enqueue(resume); });

    Lock lock(_mutex);
    --_running;
    ++_blocked;
    Dispatch();
    _progress.wait(lock, [&] { return *stage == Stage::Resumed || (_isStopping && isIdle()); });
    --_blocked;
    if (*stage == Stage::Resumed)
        return;
    *stage = Stage::Abandoned;
    // Taken back before throwing, since `Work` subtracts one when the job ends.
    ++_running;
    throw InvalidOperation("The workers were stopped while a job waited for a task.");
}

void WorkerPool::WaitAsOutsider(TaskStateBase& task) {
    task.WhenDone([this](TaskStateBase&) {
        // Locking keeps the notification from slipping between the waiter's test and its sleep.
        const Lock lock(_mutex);
        _progress.notify_all();
    });
    Lock lock(_mutex);
    LetJobsRunUntil(lock, [&] { return task.isDone() && (!_isLockStep || isIdle()); });
}

void WorkerPool::LetJobsRunUntil(Lock& lock, const std::function<bool()>& isOver) {
    // Raised before `Dispatch`, which in lock-step finds no free place without an outsider.
    ++_outsiders;
    Dispatch();
    _progress.wait(lock, isOver);
    --_outsiders;
}

void WorkerPool::Dispatch() {
    const std::size_t startable = std::min(_jobs.size(), freePlaces());
    // With 3 running, 1 blocked and 2 startable jobs there must be 6 threads. Idle ones are
    // counted in `_threads` and get reused.
    while (_threads.size() < _running + _blocked + startable)
        _threads.emplace_back(&WorkerPool::Work, this, _generation);
    for (std::size_t i = 0; i < startable; ++i)
        _jobReady.notify_one();
    _progress.notify_all();
}

std::size_t WorkerPool::freePlaces() const {
    const std::size_t lockStepPlaces = _outsiders > 0 ? 1 : 0;
    const std::size_t places = _isLockStep ? lockStepPlaces : WorkerCount();
    // The `min` keeps the unsigned result from wrapping: 0 places with 1 running gives 0.
    return places - std::min(places, _running);
}

} // namespace Engine
