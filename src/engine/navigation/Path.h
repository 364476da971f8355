#pragma once

#include "engine/core/Action.h"
#include "engine/navigation/GridCells.h"
#include "engine/navigation/GridNode.h"

#include <atomic>
#include <memory>

namespace Engine {

class GridSearch;

/// How a search has ended, if it has.
enum class PathState { Pending, Complete, Partial, Error };

/// A search on the grid, and then its result. It comes from its class's `Construct`, is started by
/// `PathFinder::StartPath`, and is held as a `Ref`. It sees the grid as it was at its start.
///
/// Its callback comes once, on the main thread and never inside the start call. After that it lives while it is
/// claimed and then goes back to its pool, to become somebody else's; one that was never claimed is destroyed.
class Path : public Object {
    REFLECTED(Path, Object);

public:
    using Callback = Action<Path&>;

    /// The tags that it may cross. Set it before the start.
    int tagMask = kEveryTag;

    /// It begins at the open node nearest to this.
    Vector3 startPoint() const { return _startPoint; }

    PathState state() const { return _state; }
    bool isDone() const { return _state != PathState::Pending; }
    bool error() const { return _state == PathState::Error; }
    /// Why it has failed. Empty for one that was cancelled.
    std::string_view errorLog() const { return error() ? _errorLog : std::string_view(); }
    /// The way from the start on, or what a flood has visited. Empty unless it has ended well.
    const std::vector<GridNode>& nodes() const;

    /// Makes a search that has not called back yet end as an error. It still calls back.
    void Cancel() { _isCanceled = true; }
    /// Gives a started search its result now, on this thread if need be. The callback comes at its usual time.
    void BlockUntilCalculated();

    void Claim(const Object& claimant);
    /// Nothing happens for one that has no claim.
    void Release(const Object& claimant);

protected:
    /// An unused `T`, from its pool or new.
    template <std::derived_from<Path> T>
    static T& Take(Vector3 start, Callback callback) {
        return static_cast<T&>(Take(TypeOf<T>(), start, std::move(callback)));
    }

    /// Runs on a worker, and may touch nothing but this path.
    virtual PathState Calculate(GridSearch& search, int start) = 0;
    /// Forgets everything of its last use, but keeps its memory. Overrides call this too.
    virtual void OnEnterPool();

    /// These three are for `Calculate`. The reason must be a literal.
    PathState Fail(std::string_view reason);
    const GridNode& AddNode(int cell) { return _nodes.emplace_back(_graph, cell); }
    void AddWayTo(const GridSearch& search, int cell);

private:
    friend class PathPool;
    friend class PathQueue;

    enum class Stage { Unstarted, Running, Delivered };

    static Path& Take(const Type& type, Vector3 start, Callback callback);

    /// The worker's part.
    void Run();
    /// Makes the worker's outcome known.
    void Settle();
    void Deliver();
    void RetireIfUnclaimed();

    Vector3 _startPoint;
    Callback _callback;
    std::vector<Ref<const Object>> _claimants;
    bool _wasClaimed = false;
    Stage _stage = Stage::Unstarted;
    PathState _state = PathState::Pending;
    std::atomic<bool> _isCanceled = false;

    // The worker's, from the start until the queue has it back.
    Ref<GridGraph> _graph;
    std::shared_ptr<const GridCells> _cells;
    std::vector<GridNode> _nodes;
    std::string_view _errorLog;
    PathState _outcome = PathState::Pending;
};

/// The cheapest way to the open node nearest to a point.
class PointPath final : public Path {
    REFLECTED(PointPath, Path);

public:
    static PointPath& Construct(Vector3 start, Vector3 end, Callback callback = {});

    /// Whether an end that cannot be reached gives a partial way, to the nearest node that can, instead of an error.
    bool allowPartial = false;

    Vector3 endPoint() const { return _endPoint; }
    /// 1000 for a straight step and 1414 for a diagonal one.
    std::uint32_t cost() const { return isDone() ? _cost : 0; }

private:
    PathState Calculate(GridSearch& search, int start) override;
    void OnEnterPool() override;

    Vector3 _endPoint;
    std::uint32_t _cost = 0;
};

/// The way to whichever of several points is the cheapest to reach.
class MultiTargetPath final : public Path {
    REFLECTED(MultiTargetPath, Path);

public:
    static MultiTargetPath& Construct(Vector3 start, std::vector<Vector3> targets, Callback callback = {});

private:
    PathState Calculate(GridSearch& search, int start) override;

    std::vector<Vector3> _targets;
};

/// Visits every node that costs less than a limit to reach, cheapest first.
class FloodPath : public Path {
    REFLECTED(FloodPath, Path);

public:
    /// A subclass is made by `FloodPath::Construct<Subclass>(...)`, and has a pool of its own.
    template <std::derived_from<FloodPath> T = FloodPath>
    static T& Construct(Vector3 start, int maxCost, Callback callback = {}) {
        T& path = Take<T>(start, std::move(callback));
        path.FloodPath::_maxCost = maxCost;
        return path;
    }

protected:
    /// Called on a worker for each node that is added to `nodes`. It may touch nothing but this path.
    virtual void OnVisitNode([[maybe_unused]] const GridNode& node, [[maybe_unused]] std::uint32_t cost) {}

private:
    PathState Calculate(GridSearch& search, int start) final;

    int _maxCost = 0;
};

} // namespace Engine
