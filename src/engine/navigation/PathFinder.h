#pragma once

#include "engine/navigation/GridGraph.h"
#include "engine/navigation/Path.h"
#include "engine/scene/Component.h"

namespace Engine {

/// How many threads search at once.
enum class PathfindingThreadCount {
    /// Half of the cores, and all of them.
    AutomaticLowLoad = -1,
    AutomaticHighLoad = -2,
    /// Searches run on the main thread.
    None = 0,
    One,
    Two,
    Three,
    Four,
    Five,
    Six,
    Seven,
    Eight,
};

/// A scene's grid, and the way to search it. It wakes before other components. Switching it off cancels the searches
/// that are under way and keeps the graph.
class PathFinder final : public Component {
    REFLECTED(PathFinder, Component);

public:
    /// What `Scan` makes. The centre is in world space.
    int width = 64;
    int depth = 64;
    Vector3 center;
    float nodeSize = 1;
    /// Takes effect when it is next enabled.
    PathfindingThreadCount threadCount = PathfindingThreadCount::AutomaticLowLoad;

    /// The one that was enabled last, while it is; else null.
    static PathFinder* active();
    /// Null without an active one.
    static GridGraph* activeGraph();

    /// Has the path calculated on the active graph. Without one it ends as an error.
    static void StartPath(Path& path);
    /// How many paths of a class wait in its pool, and how many were ever made.
    static int PoolSize(const Type& pathClass);
    static int TotalCreated(const Type& pathClass);

    /// Null until it is first enabled or scanned.
    GridGraph* graph() const { return _graph.Get(); }
    /// Replaces the graph by one whose nodes are all walkable and have tag 0. The old one's nodes test false.
    void Scan();

    /// 0 when searches run on the main thread.
    int parallelThreadCount() const;
    /// The milliseconds of each frame that searches get when they run on the main thread.
    float maxFrameTime() const { return _maxFrameTime; }
    void setMaxFrameTime(float milliseconds);

private:
    void OnEnable();
    void OnDisable();
    void OnDestroy();

    float _maxFrameTime = 10;
    Own<GridGraph> _graph;
};

} // namespace Engine
