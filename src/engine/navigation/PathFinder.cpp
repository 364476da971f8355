/*
 * Connects a scene's grid to the shared path queue. `OnEnable` scans if there is no graph yet,
 * makes this finder the active one in place of any other, and hands its thread count and frame
 * budget to the queue. The static calls then work on the active finder's graph, and only the
 * active finder cancels searches or changes the budget.
 */
#include "engine/navigation/PathFinder.h"

#include "engine/navigation/PathPool.h"
#include "engine/navigation/PathQueue.h"

#include <thread>

namespace Engine {
namespace {

constinit Ref<PathFinder> activeFinder;

/// The pool comes first, so that at shutdown the queue stops its workers before their paths go.
PathQueue& Queue() {
    GetSystem<PathPool>();
    return GetSystem<PathQueue>();
}

} // namespace

DESCRIBE_ENUM(PathfindingThreadCount, AutomaticLowLoad, AutomaticHighLoad, None, One, Two, Three, Four, Five, Six,
              Seven, Eight);

DESCRIBE(PathFinder) {
    type.Attribute(ExecutionOrder{-10'000})
        .PublicField("width", &PathFinder::width)
        .PublicField("depth", &PathFinder::depth)
        .PublicField("center", &PathFinder::center)
        .PublicField("nodeSize", &PathFinder::nodeSize)
        .PublicField("threadCount", &PathFinder::threadCount)
        .Field("maxFrameTime", &PathFinder::_maxFrameTime);
}

PathFinder* PathFinder::active() {
    return activeFinder.Get();
}

GridGraph* PathFinder::activeGraph() {
    return activeFinder ? activeFinder->graph() : nullptr;
}

void PathFinder::StartPath(Path& path) {
    Queue().Start(path, activeGraph());
}

int PathFinder::PoolSize(const Type& pathClass) {
    return GetSystem<PathPool>().SizeOf(pathClass);
}

int PathFinder::TotalCreated(const Type& pathClass) {
    return GetSystem<PathPool>().TotalCreatedOf(pathClass);
}

void PathFinder::Scan() {
    _graph = Make<GridGraph>(GridCells(width, depth, center, nodeSize));
    // The old graph's nodes are of no use now, so searches begun on it are cancelled instead of
    // ending with them.
    if (active() == this)
        Queue().CancelAll();
}

int PathFinder::parallelThreadCount() const {
    // This may be 0 when the count is unknown, hence the floor of 1 below. With 8 cores the low
    // load gives 4 workers and the high load 8.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    switch (threadCount) {
    case PathfindingThreadCount::AutomaticLowLoad: return std::max(cores / 2, 1);
    case PathfindingThreadCount::AutomaticHighLoad: return std::max(cores, 1);
    default: return std::max(static_cast<int>(threadCount), 0);
    }
}

void PathFinder::setMaxFrameTime(float milliseconds) {
    _maxFrameTime = milliseconds;
    if (active() == this)
        Queue().maxFrameSeconds = milliseconds / 1000.0;
}

void PathFinder::OnEnable() {
    if (!_graph)
        Scan();
    // Must precede `setMaxFrameTime`, which reaches the queue only for the active finder.
    activeFinder = this;
    Queue().threadCount = parallelThreadCount();
    setMaxFrameTime(_maxFrameTime);
}

void PathFinder::OnDisable() {
    // One that another finder has replaced must leave that one's searches running.
    if (active() != this)
        return;
    activeFinder = nullptr;
    Queue().CancelAll();
}

void PathFinder::OnDestroy() {
    _graph = nullptr;
}

} // namespace Engine
