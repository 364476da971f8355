#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class TaskStateBase;

/// The threads behind `Tasks`. They start as jobs need them, and a worker that waits for a task gives up its place,
/// so jobs that wait for other jobs cannot starve the pool.
class WorkerPool {
public:
    ~WorkerPool() { Stop(); }

    /// `job` must not throw.
    void Enqueue(std::function<void()> job);

    bool isLockStep() const;
    void setIsLockStep(bool isLockStep);

    void WaitFor(TaskStateBase& task);
    void WaitUntilIdle();

    /// Finishes the queued jobs and joins the workers. A later job starts new ones.
    void Stop();

private:
    using Lock = std::unique_lock<std::mutex>;

    void Work(int generation);
    void WaitAsWorker(TaskStateBase& task);
    void WaitAsOutsider(TaskStateBase& task);
    /// Waits with the lock-step gate open.
    void LetJobsRunUntil(Lock& lock, const std::function<bool()>& isOver);
    /// Wakes or starts workers for the jobs that may run, and wakes whoever waits.
    void Dispatch();
    std::size_t freePlaces() const;
    bool isIdle() const { return _jobs.empty() && _running == 0; }

    mutable std::mutex _mutex;
    std::condition_variable _jobReady;
    std::condition_variable _progress;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::thread> _threads;
    /// Workers inside a job: those at work, and those waiting for a task.
    std::size_t _running = 0;
    std::size_t _blocked = 0;
    /// Threads outside the pool that wait for it. In lock-step, jobs run only while there is one.
    int _outsiders = 0;
    /// Counts the stops. A worker leaves when the generation that started it is over.
    int _generation = 0;
    bool _isLockStep = false;
    bool _isStopping = false;
};

} // namespace Engine
