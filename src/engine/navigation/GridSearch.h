#pragma once

#include "engine/navigation/GridCells.h"

#include <atomic>

namespace Engine {

/// One search over the open cells of a grid. It works in memory that belongs to its thread, so a thread runs one at a
/// time and allocates nothing once warm.
class GridSearch {
public:
    /// It ends early once `isCanceled` is set.
    GridSearch(const GridCells& cells, int tagMask, const std::atomic<bool>& isCanceled);

    int NearestOpen(Vector3 point) const { return _cells.NearestOpen(point, _tagMask); }

    /// Calls `visit(cell, cost)` for every cell that can be reached, cheapest first, until it answers false.
    template <class Visit>
    void Flood(int start, Visit visit);
    /// Answers `goal` if it can be reached, or else the nearest to it of the cells that can.
    int Approach(int start, int goal);

    /// These two are for a cell that the search has come to. The start's predecessor is `GridCells::kNone`.
    std::uint32_t CostOf(int cell) const { return _memory.costs[cell]; }
    int PredecessorOf(int cell) const { return _memory.predecessors[cell]; }

private:
    struct Arrival {
        int cell;
        std::uint32_t cost;
    };

    struct Candidate {
        Arrival arrival;
        /// The least that the rest of the way can cost.
        std::uint32_t rest;
    };

    struct Memory {
        std::vector<std::uint32_t> costs;
        std::vector<int> predecessors;
        std::vector<Arrival> straight;
        std::vector<Arrival> diagonal;
        std::vector<Candidate> heap;
    };

    static Memory& MemoryOfThread();
    void Begin(int start);
    bool isCanceled() const { return _isCanceled.load(std::memory_order_relaxed); }

    /// Calls `improved(arrival, stepCost)` for each neighbour that is cheapest to reach through `from`.
    template <class Improved>
    void Expand(Arrival from, Improved improved) {
        _cells.ForEachStep(from.cell, _tagMask, [&](int cell, std::uint32_t stepCost) {
            if (const std::uint32_t cost = from.cost + stepCost; cost < _memory.costs[cell]) {
                _memory.costs[cell] = cost;
                _memory.predecessors[cell] = from.cell;
                improved(Arrival{cell, cost}, stepCost);
            }
        });
    }

    const GridCells& _cells;
    int _tagMask;
    const std::atomic<bool>& _isCanceled;
    Memory& _memory;
};

// Steps have only two costs, and the arrivals by either come in rising order: two queues do the work of a heap.
template <class Visit>
void GridSearch::Flood(int start, Visit visit) {
    Begin(start);
    std::vector<Arrival>& straight = _memory.straight;
    std::vector<Arrival>& diagonal = _memory.diagonal;
    straight.assign({{start, 0}});
    diagonal.clear();

    for (std::size_t s = 0, d = 0; (s < straight.size() || d < diagonal.size()) && !isCanceled();) {
        const bool isStraight = d == diagonal.size() || (s < straight.size() && straight[s].cost <= diagonal[d].cost);
        const Arrival next = isStraight ? straight[s++] : diagonal[d++];
        if (next.cost > CostOf(next.cell))
            continue;
        if (!visit(next.cell, next.cost))
            return;
        Expand(next, [&](Arrival arrival, std::uint32_t stepCost) {
            (stepCost == GridCells::kStraightCost ? straight : diagonal).push_back(arrival);
        });
    }
}

} // namespace Engine
