#pragma once

#include "engine/core/OrderedTable.h"

#include <initializer_list>
#include <tuple>

namespace Engine {

/// A hash map that is walked in the order its keys were added.
///
/// Entries never move: a pointer or iterator to one stays good until that entry is erased. An empty map allocates
/// nothing, and `Value` may be incomplete where the map is declared.
template <class Key, class Value, class Hash = Hasher>
class OrderedMap : public Detail::OrderedTable<Key, std::pair<const Key, Value>, Hash> {
    using Table = Detail::OrderedTable<Key, std::pair<const Key, Value>, Hash>;

public:
    using mapped_type = Value;
    using typename Table::iterator;
    using typename Table::Lookup;
    using typename Table::value_type;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries)
            insert(entry);
    }

    /// The value of `key`, added with its default if absent.
    Value& operator[](Lookup key) { return try_emplace(key).first->second; }

    /// The value of `key`; throws `InvalidArgument` if absent.
    Value& at(Lookup key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(Lookup key) const {
        const Value* value = TryGet(key);
        if (!value)
            Detail::ThrowKeyNotFound();
        return *value;
    }

    /// The value of `key`, or null.
    Value* TryGet(Lookup key) { return const_cast<Value*>(std::as_const(*this).TryGet(key)); }
    const Value* TryGet(Lookup key) const {
        const auto found = this->find(key);
        return found == this->end() ? nullptr : &found->second;
    }

    /// A copy of the value of `key`, or `fallback`.
    Value GetOr(Lookup key, Value fallback = {}) const {
        const Value* value = TryGet(key);
        return value ? *value : fallback;
    }

    /// Adds an entry unless the key is there. Returns the key's entry and whether it is new.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(Lookup key, Args&&... args) {
        return this->Emplace(key, std::piecewise_construct, std::forward_as_tuple(key),
                             std::forward_as_tuple(std::forward<Args>(args)...));
    }
    std::pair<iterator, bool> emplace(Lookup key, Value value) { return try_emplace(key, std::move(value)); }
    std::pair<iterator, bool> insert(value_type entry) { return try_emplace(entry.first, std::move(entry.second)); }

    /// Sets a key's value. A key that is already there keeps its place in the order.
    std::pair<iterator, bool> insert_or_assign(Lookup key, Value value) {
        const auto found = this->find(key);
        if (found == this->end())
            return try_emplace(key, std::move(value));
        found->second = std::move(value);
        return {found, false};
    }

    /// Copies, for a walk during which the map may change.
    std::vector<Key> Keys() const { return Collect<Key>(&value_type::first); }
    std::vector<Value> Values() const { return Collect<Value>(&value_type::second); }

private:
    template <class T, class Member>
    std::vector<T> Collect(Member member) const {
        std::vector<T> items;
        items.reserve(this->size());
        for (const value_type& entry : *this)
            items.push_back(entry.*member);
        return items;
    }
};

} // namespace Engine
