#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Engine {

/// The thread behind `Tasks::RunOnServiceThread`. It starts with its first job.
class ServiceThread {
public:
    ~ServiceThread() { Stop(); }

    /// `job` must not throw.
    void Enqueue(std::function<void()> job);

    /// Returns at once on the thread itself.
    void WaitUntilIdle();

    /// Finishes the queued jobs and joins the thread. A later job starts a new one.
    void Stop();

private:
    using Lock = std::unique_lock<std::mutex>;

    void Work(int generation);
    bool isIdle() const { return _jobs.empty() && !_isBusy; }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _jobs;
    std::thread _thread;
    /// Counts the stops. The thread leaves when the generation that started it is over.
    int _generation = 0;
    bool _isBusy = false;
};

} // namespace Engine
