#pragma once

#include "engine/core/OrderedTable.h"

#include <initializer_list>

namespace Engine {

/// A hash set that is walked in the order its keys were added. An iterator stays good until its key is erased.
template <class Key, class Hash = Hasher>
class OrderedSet : public Detail::OrderedTable<Key, const Key, Hash> {
    using Table = Detail::OrderedTable<Key, const Key, Hash>;

public:
    using typename Table::iterator;
    using typename Table::Lookup;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<Key> keys) : OrderedSet(keys.begin(), keys.end()) {}
    template <std::input_iterator It>
    OrderedSet(It first, It last) {
        for (; first != last; ++first)
            insert(*first);
    }

    /// Adds a key unless it is there. Returns its position and whether it is new.
    std::pair<iterator, bool> insert(Lookup key) { return this->Emplace(key, key); }

    /// A copy, for a walk during which the set may change.
    std::vector<Key> ToList() const { return std::vector<Key>(this->begin(), this->end()); }
};

} // namespace Engine
