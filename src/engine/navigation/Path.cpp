/*
 * Takes a search from the pool to its callback and back. The queue calls `Run`, which leaves its
 * result in `_outcome`; `Settle` copies that to `_state`, so readers see `Pending` until then, and
 * `Deliver` settles, calls back and retires the path if it has no claimant left. Subclasses supply
 * `Calculate`, which fills `_nodes` and returns the state.
 */
#include "engine/navigation/Path.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/navigation/GridSearch.h"
#include "engine/navigation/PathPool.h"
#include "engine/navigation/PathQueue.h"

#include <algorithm>

namespace Engine {

DESCRIBE_ENUM(PathState, Pending, Complete, Partial, Error);

DESCRIBE(Path) {}

const std::vector<GridNode>& Path::nodes() const {
    static const std::vector<GridNode> none;
    return isDone() && !error() ? _nodes : none;
}

void Path::BlockUntilCalculated() {
    if (_stage == Stage::Unstarted)
        throw InvalidOperation("A path must be started before it is waited for.");
    if (isDone())
        return;
    GetSystem<PathQueue>().Finish(*this);
    Settle();
}

void Path::Claim(const Object& claimant) {
    _claimants.emplace_back(claimant);
    _wasClaimed = true;
}

void Path::Release(const Object& claimant) {
    if (std::erase(_claimants, Ref(claimant)) > 0)
        RetireIfUnclaimed();
}

void Path::OnEnterPool() {
    tagMask = kEveryTag;
    _wasClaimed = false;
    _stage = Stage::Unstarted;
    _state = PathState::Pending;
    _nodes.clear();
    _errorLog = {};
}

PathState Path::Fail(std::string_view reason) {
    _errorLog = reason;
    return PathState::Error;
}

void Path::AddWayTo(const GridSearch& search, int cell) {
    // Walks back from the end, so a way 3, 4, 9 is added as 9, 4, 3 and then turned round.
    // `_nodes` must be empty before, as the whole list is reversed.
    for (; cell != GridCells::kNone; cell = search.PredecessorOf(cell))
        AddNode(cell);
    std::ranges::reverse(_nodes);
}

Path& Path::Take(const Type& type, Vector3 start, Callback callback) {
    Path& path = GetSystem<PathPool>().Take(type);
    path._startPoint = start;
    path._callback = std::move(callback);
    // Reset here and not in `OnEnterPool`, so that a `Cancel` made while the path lay in the pool
    // has no effect.
    path._isCanceled = false;
    return path;
}

void Path::Run() {
    // Stands for each way out on which `Calculate` returns no state.
    _outcome = PathState::Error;
    if (_isCanceled)
        return;
    if (!_cells) {
        Fail("There is no active path finder.");
        return;
    }
    GridSearch search(*_cells, tagMask, _isCanceled);
    const int start = search.NearestOpen(_startPoint);
    if (start == GridCells::kNone)
        Fail("There is no node to start from.");
    else
        Guarded(this, [&] { _outcome = Calculate(search, start); });
}

void Path::Settle() {
    // A cancel wins over a finished outcome, even between `BlockUntilCalculated` and the callback,
    // as `Deliver` settles again.
    _state = _isCanceled ? Fail({}) : _outcome;
}

void Path::Deliver() {
    Settle();
    _cells = nullptr;
    Guarded(this, [this] { std::exchange(_callback, {})(*this); });
    // Set after the callback, so that a `Release` inside it cannot retire the path while it is
    // still in use.
    _stage = Stage::Delivered;
    RetireIfUnclaimed();
}

void Path::RetireIfUnclaimed() {
    // Claimants that no longer exist do not count. The path may be destroyed below, so callers
    // touch nothing of it afterwards.
    std::erase_if(_claimants, [](const Ref<const Object>& claimant) { return !claimant; });
    if (_stage == Stage::Delivered && _claimants.empty())
        GetSystem<PathPool>().Retire(*this);
}

DESCRIBE(PointPath) {}

PointPath& PointPath::Construct(Vector3 start, Vector3 end, Callback callback) {
    PointPath& path = Take<PointPath>(start, std::move(callback));
    path._endPoint = end;
    return path;
}

PathState PointPath::Calculate(GridSearch& search, int start) {
    const int goal = search.NearestOpen(_endPoint);
    if (goal == GridCells::kNone)
        return Fail("There is no node to end at.");
    const int end = search.Approach(start, goal);
    if (end != goal && !allowPartial)
        return Fail("The end cannot be reached.");
    AddWayTo(search, end);
    _cost = search.CostOf(end);
    return end == goal ? PathState::Complete : PathState::Partial;
}

void PointPath::OnEnterPool() {
    allowPartial = false;
    _cost = 0;
    Path::OnEnterPool();
}

DESCRIBE(MultiTargetPath) {}

MultiTargetPath& MultiTargetPath::Construct(Vector3 start, std::vector<Vector3> targets, Callback callback) {
    MultiTargetPath& path = Take<MultiTargetPath>(start, std::move(callback));
    path._targets = std::move(targets);
    return path;
}

PathState MultiTargetPath::Calculate(GridSearch& search, int start) {
    std::vector<int> goals;
    for (const Vector3 target : _targets)
        goals.push_back(search.NearestOpen(target));

    auto reached = goals.end();
    // Cells come cheapest first, so the first goal met is the cheapest, and returning false ends
    // the flood there.
    search.Flood(start, [&](int cell, std::uint32_t) {
        reached = std::ranges::find(goals, cell);
        return reached == goals.end();
    });
    if (reached == goals.end())
        return Fail("No target can be reached.");
    AddWayTo(search, *reached);
    return PathState::Complete;
}

DESCRIBE(FloodPath) {}

PathState FloodPath::Calculate(GridSearch& search, int start) {
    search.Flood(start, [this](int cell, std::uint32_t cost) {
        // The limit itself is excluded: 2000 admits costs of 1000 and 1414 but not 2000. A plain
        // comparison would turn a limit of -1 into 4294967295; this one stops at the first cell.
        if (std::cmp_greater_equal(cost, _maxCost))
            return false;
        OnVisitNode(AddNode(cell), cost);
        return true;
    });
    return PathState::Complete;
}

} // namespace Engine
