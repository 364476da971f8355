/*
 * Passes paths from `_waiting` through `_calculating` and `_calculated` to `_delivering`, from
 * which they call back. Worker tasks take waiting paths until none is left; without workers,
 * `Deliver` first calculates some on its own thread. `_mutex` guards the lists that workers touch,
 * and is given up while a search runs.
 */
#include "engine/navigation/PathQueue.h"

#include "engine/core/Describe.h"
#include "engine/core/Tasks.h"
#include "engine/navigation/GridGraph.h"

#include <algorithm>
#include <chrono>

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

DESCRIBE(PathQueue) {}

PathQueue::PathQueue() {
    RunIn(Phase::Completions, {this, &PathQueue::Deliver});
}

void PathQueue::Start(Path& path, GridGraph* graph) {
    if (path._stage != Path::Stage::Unstarted)
        throw InvalidOperation("A path can be started only once.");
    path._stage = Path::Stage::Running;
    path._graph = graph;
    path._cells = graph ? graph->Snapshot() : nullptr;
    ++_startedCount;

    const Lock lock(_mutex);
    _waiting.push_back(&path);
    if (_workerCount < threadCount) {
        ++_workerCount;
        Tasks::Enqueue([this] { Work(); });
    }
}

void PathQueue::Finish(Path& path) {
    Lock lock(_mutex);
    const auto waiting = std::find(_waiting.begin() + std::ptrdiff_t(_nextWaiting), _waiting.end(), &path);
    // A path that no thread has taken yet is calculated here, ahead of its turn; otherwise it is
    // enough to wait until no thread is at work on it.
    if (waiting != _waiting.end()) {
        _waiting.erase(waiting);
        Calculate(path, lock);
    }
    _progress.wait(lock, [&] { return std::ranges::find(_calculating, &path) == _calculating.end(); });
}

void PathQueue::CancelAll() {
    const Lock lock(_mutex);
    for (const std::span<Path*> paths :
         {std::span(_waiting).subspan(_nextWaiting), {_calculating}, {_calculated}, {_delivering}})
        std::ranges::for_each(paths, &Path::Cancel);
}

PathQueue::Statistics PathQueue::statistics() const {
    const Lock lock(_mutex);
    return _statistics;
}

void PathQueue::TearDown() {
    // Cancelling first lets waiting paths run through at once, so the wait for the workers, which
    // use this queue, is short.
    CancelAll();
    Tasks::WaitUntilIdle();
}

void PathQueue::Work() {
    Lock lock(_mutex);
    while (hasWaiting())
        Calculate(TakeWaiting(), lock);
    // Drops under the same lock that found nothing waiting, so a `Start` either has its path seen
    // by this worker or sees the lower count and can enqueue another.
    --_workerCount;
}

void PathQueue::WorkOnMainThread() {
    const Clock::time_point start = Clock::now();
    Lock lock(_mutex);
    while (_workerCount == 0 && hasWaiting()) {
        Calculate(TakeWaiting(), lock);
        // Checked after each search, so at least one is calculated per frame even with a budget of
        // 0.
        if (SecondsSince(start) > maxFrameSeconds)
            return;
    }
}

void PathQueue::Deliver() {
    WorkOnMainThread();
    {
        const Lock lock(_mutex);
        // Reversed, so that popping from the back delivers the first calculated first. The
        // callbacks run without the lock, which lets them start or cancel paths.
        _delivering.assign(_calculated.rbegin(), _calculated.rend());
        _calculated.clear();
        _waiting.erase(_waiting.begin(), _waiting.begin() + std::ptrdiff_t(std::exchange(_nextWaiting, 0)));
    }
    while (!_delivering.empty()) {
        Path& path = *_delivering.back();
        _delivering.pop_back();
        ++_statistics.delivered;
        path.Deliver();
    }
}

Path& PathQueue::TakeWaiting() {
    return *_waiting[_nextWaiting++];
}

void PathQueue::Calculate(Path& path, Lock& lock) {
    _calculating.push_back(&path);
    lock.unlock();
    const Clock::time_point start = Clock::now();
    path.Run();
    const double seconds = SecondsSince(start);
    lock.lock();

    _statistics.seconds += seconds;
    std::erase(_calculating, &path);
    _calculated.push_back(&path);
    _progress.notify_all();
}

} // namespace Engine
