/*
 * Runs queued jobs in order on a background thread. One mutex guards the queue, the busy flag and
 * the generation, and one condition variable serves both sides: the worker waits for jobs or a
 * stop, callers wait for idleness.
 */
#include "engine/core/ServiceThread.h"

#include <utility>

namespace Engine {

void ServiceThread::Enqueue(std::function<void()> job) {
    const Lock lock(_mutex);
    _jobs.push_back(std::move(job));
    if (!_thread.joinable())
        _thread = std::thread(&ServiceThread::Work, this, _generation);
    _changed.notify_all();
}

void ServiceThread::WaitUntilIdle() {
    Lock lock(_mutex);
    if (std::this_thread::get_id() != _thread.get_id())
        _changed.wait(lock, [this] { return isIdle(); });
}

void ServiceThread::Stop() {
    Lock lock(_mutex);
    _changed.wait(lock, [this] { return isIdle(); });
    // A job queued after the unlock may start a new thread before the old one is joined. The old
    // one sees that its generation is over and leaves that job alone.
    ++_generation;
    std::thread thread = std::move(_thread);
    _changed.notify_all();
    lock.unlock();
    if (thread.joinable())
        thread.join();
}

void ServiceThread::Work(int generation) {
    Lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [&] { return generation != _generation || !_jobs.empty(); });
        if (generation != _generation)
            return;
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        _isBusy = true;
        lock.unlock();
        // What the job captured is dropped here too, outside the lock.
        std::exchange(job, nullptr)();
        lock.lock();
        _isBusy = false;
        _changed.notify_all();
    }
}

} // namespace Engine
