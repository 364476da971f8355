#pragma once

#include "engine/navigation/GridNode.h"

#include <vector>

namespace Engine {

/// Values for some nodes of one graph, walked in the order in which they came. It hashes nothing, and keeps its memory
/// when it is cleared, so a visit hook can fill one as fast as a flood runs.
template <class T>
class GridNodeMap {
public:
    using Entry = std::pair<GridNode, T>;

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    void clear() { _entries.clear(); }

    /// Null when the node has no value.
    const T* Find(const GridNode& node) const { return Has(node) ? &_entries[_slots[node.index()]].second : nullptr; }

    /// Adds a default value if need be.
    T& operator[](const GridNode& node) {
        const auto index = static_cast<std::size_t>(node.index());
        if (Has(node))
            return _entries[_slots[index]].second;
        if (index >= _slots.size())
            _slots.resize(index + 1);
        _slots[index] = static_cast<std::uint32_t>(_entries.size());
        return _entries.emplace_back(node, T()).second;
    }

private:
    bool Has(const GridNode& node) const {
        const auto index = static_cast<std::size_t>(node.index());
        return index < _slots.size() && _slots[index] < _entries.size() && _entries[_slots[index]].first == node;
    }

    std::vector<Entry> _entries;
    /// By node index. A slot counts only if its entry has that node, so stale ones need no clearing.
    std::vector<std::uint32_t> _slots;
};

} // namespace Engine
