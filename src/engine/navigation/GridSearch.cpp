/*
 * Runs an A* search over the grid and prepares the memory that searches on a thread share. `Begin`
 * resets that memory, the heap yields the most promising arrival, and `Expand` records each
 * cheaper way. The costs and predecessors stay readable until the thread begins another search.
 */
#include "engine/navigation/GridSearch.h"

#include <algorithm>

namespace Engine {
namespace {

/// What the way between two cells costs when nothing is in it.
std::uint32_t OpenWayCost(Vector2Int a, Vector2Int b) {
    // Cells 5 and 2 apart take 2 diagonal and 3 straight steps: 2828 + 3000 = 5828.
    const auto [shorter, longer] = std::minmax({Math::Abs(a.x - b.x), Math::Abs(a.y - b.y)});
    return shorter * GridCells::kDiagonalCost + (longer - shorter) * GridCells::kStraightCost;
}

} // namespace

GridSearch::GridSearch(const GridCells& cells, int tagMask, const std::atomic<bool>& isCanceled)
    : _cells(cells), _tagMask(tagMask), _isCanceled(isCanceled), _memory(MemoryOfThread()) {}

int GridSearch::Approach(int start, int goal) {
    const auto candidateOf = [this, target = _cells.CoordinatesOf(goal)](Arrival arrival) {
        return Candidate{arrival, OpenWayCost(_cells.CoordinatesOf(arrival.cell), target)};
    };
    const auto isWorse = [](const Candidate& a, const Candidate& b) {
        // The standard heap puts the greatest in front, so "worse" as the order brings up the
        // cheapest. Ties go to the one closer to the goal.
        return std::pair(a.arrival.cost + a.rest, a.rest) > std::pair(b.arrival.cost + b.rest, b.rest);
    };

    Begin(start);
    Candidate nearest = candidateOf({start, 0});
    std::vector<Candidate>& heap = _memory.heap;
    heap.assign({nearest});
    while (!heap.empty() && nearest.rest > 0 && !isCanceled()) {
        std::ranges::pop_heap(heap, isWorse);
        const Candidate next = heap.back();
        heap.pop_back();
        // A cell is pushed again when a cheaper way to it turns up; this skips its older, dearer
        // entry.
        if (next.arrival.cost > CostOf(next.arrival.cell))
            continue;
        if (next.rest < nearest.rest)
            nearest = next;
        Expand(next.arrival, [&](Arrival arrival, std::uint32_t) {
            heap.push_back(candidateOf(arrival));
            std::ranges::push_heap(heap, isWorse);
        });
    }
    return nearest.arrival.cell;
}

GridSearch::Memory& GridSearch::MemoryOfThread() {
    thread_local Memory memory;
    return memory;
}

void GridSearch::Begin(int start) {
    // Only the costs need a full reset. A predecessor is written along with the first cost of its
    // cell, so old ones go unread.
    _memory.costs.assign(_cells.indexLimit(), std::numeric_limits<std::uint32_t>::max());
    _memory.predecessors.resize(_cells.indexLimit());
    _memory.costs[start] = 0;
    _memory.predecessors[start] = GridCells::kNone;
}

} // namespace Engine
