#pragma once

#include "engine/navigation/Path.h"
#include "engine/scene/Frame.h"

#include <condition_variable>
#include <mutex>

namespace Engine {

/// Has started paths calculated, in order, on the engine's workers, and delivers them in the frame.
class PathQueue final : public System {
    REFLECTED(PathQueue, System);

public:
    /// Counts since the start.
    struct Statistics {
        int delivered = 0;
        /// Spent on calculating, by all threads together.
        double seconds = 0;
    };

    PathQueue();

    /// How many workers it may keep busy. With none, the main thread gives searches `maxFrameSeconds` of each frame.
    int threadCount = 1;
    double maxFrameSeconds = 0;

    /// Without a graph the path fails.
    void Start(Path& path, GridGraph* graph);
    /// Returns once the path is calculated.
    void Finish(Path& path);
    /// Cancels every path that has not called back.
    void CancelAll();

    /// How many paths have been started and have not called back.
    int pendingCount() const { return _startedCount - _statistics.delivered; }
    Statistics statistics() const;

private:
    using Lock = std::unique_lock<std::mutex>;

    void TearDown() override;

    void Work();
    /// Takes on what no worker is there for.
    void WorkOnMainThread();
    void Deliver();
    /// These two need the lock.
    bool hasWaiting() const { return _nextWaiting < _waiting.size(); }
    Path& TakeWaiting();
    /// Gives the lock up while it calculates.
    void Calculate(Path& path, Lock& lock);

    int _startedCount = 0;
    std::vector<Path*> _delivering;

    mutable std::mutex _mutex;
    std::condition_variable _progress;
    /// Those before `_nextWaiting` have been taken. A path in any of these lists cannot be retired.
    std::vector<Path*> _waiting;
    std::size_t _nextWaiting = 0;
    std::vector<Path*> _calculating;
    std::vector<Path*> _calculated;
    int _workerCount = 0;
    Statistics _statistics;
};

} // namespace Engine
