#pragma once

#include "engine/core/Hash.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine::Detail {

/// What every entry of an ordered table starts with.
struct TableLink {
    TableLink* previous = nullptr;
    TableLink* next = nullptr;
    TableLink* nextInBucket = nullptr;
    size_t hash = 0;
};

/// The order and the buckets of an ordered table. They do not depend on the entry type, so they are compiled once.
class TableIndex {
public:
    TableLink* first() const { return _first; }
    TableLink* last() const { return _last; }
    size_t size() const { return _size; }
    TableLink* Bucket(size_t hash) const { return _buckets.empty() ? nullptr : _buckets[BucketOf(hash)]; }

    void Append(TableLink& link);
    void Unlink(TableLink& link);
    void Reserve(size_t count);

    /// Forgets every link and returns the first, from which the caller frees them.
    TableLink* Release();

private:
    /// Fibonacci hashing, because pointers and small integers hash to themselves.
    size_t BucketOf(size_t hash) const { return (hash * 0x9E3779B97F4A7C15u) >> _shift; }
    void AddToBucket(TableLink& link);

    std::vector<TableLink*> _buckets;
    TableLink* _first = nullptr;
    TableLink* _last = nullptr;
    size_t _size = 0;
    int _shift = 0;
};

template <class Key>
struct LookupOf {
    using Type = const Key&;
};
template <>
struct LookupOf<std::string> {
    using Type = std::string_view;
};

/// The common part of `OrderedMap` and `OrderedSet`. `Entry` is the key itself or a pair that starts with it.
template <class Key, class Entry, class Hash>
class OrderedTable {
    struct Node : TableLink {
        template <class... Args>
        explicit Node(Args&&... args) : entry(std::forward<Args>(args)...) {}
        Entry entry;
    };

    template <class T>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::remove_const_t<T>;
        using difference_type = ptrdiff_t;
        using pointer = T*;
        using reference = T&;

        Iterator() = default;
        explicit Iterator(TableLink* link) : _link(link) {}
        template <class U>
            requires(std::is_same_v<const U, T> && !std::is_same_v<U, T>)
        Iterator(Iterator<U> other) : _link(other._link) {}

        T& operator*() const { return static_cast<Node*>(_link)->entry; }
        T* operator->() const { return &**this; }
        Iterator& operator++() { return *this = Iterator(_link->next); }
        Iterator operator++(int) { return std::exchange(*this, Iterator(_link->next)); }
        friend bool operator==(Iterator a, Iterator b) { return a._link == b._link; }

    private:
        friend OrderedTable;
        template <class>
        friend class Iterator;
        TableLink* _link = nullptr;
    };

public:
    using key_type = Key;
    using value_type = std::remove_const_t<Entry>;
    using size_type = size_t;
    using iterator = Iterator<Entry>;
    using const_iterator = Iterator<const Entry>;
    /// How a key is passed to look it up: a `string_view` for strings.
    using Lookup = typename LookupOf<Key>::Type;

    OrderedTable() = default;
    OrderedTable(const OrderedTable& other) : OrderedTable() {
        for (const TableLink* link = other._index.first(); link; link = link->next)
            Append(link->hash, static_cast<const Node*>(link)->entry);
    }
    OrderedTable(OrderedTable&& other) noexcept : _index(std::exchange(other._index, {})) {}
    OrderedTable& operator=(const OrderedTable& other) { return *this = OrderedTable(other); }
    OrderedTable& operator=(OrderedTable&& other) noexcept {
        OrderedTable taken(std::move(other));
        std::swap(_index, taken._index);
        return *this;
    }
    ~OrderedTable() { clear(); }

    iterator begin() { return iterator(_index.first()); }
    iterator end() { return {}; }
    const_iterator begin() const { return const_iterator(_index.first()); }
    const_iterator end() const { return {}; }

    /// The oldest and the newest entry of a table that is not empty.
    Entry& front() { return *begin(); }
    Entry& back() { return *iterator(_index.last()); }
    const Entry& front() const { return *begin(); }
    const Entry& back() const { return *const_iterator(_index.last()); }

    size_t size() const { return _index.size(); }
    bool empty() const { return size() == 0; }
    void reserve(size_t count) { _index.Reserve(count); }

    iterator find(Lookup key) { return iterator(Find(key, Hash{}(key))); }
    const_iterator find(Lookup key) const { return const_iterator(Find(key, Hash{}(key))); }
    bool contains(Lookup key) const { return find(key) != end(); }

    /// Removes an entry and returns the one after it.
    iterator erase(const_iterator position) {
        const iterator next(position._link->next);
        _index.Unlink(*position._link);
        delete static_cast<Node*>(position._link);
        return next;
    }

    /// Returns whether the key was there.
    bool erase(Lookup key) {
        const const_iterator position = find(key);
        if (position == const_iterator())
            return false;
        erase(position);
        return true;
    }

    /// Removes the entries that `predicate` picks and returns their number.
    template <class Predicate>
    size_t EraseIf(Predicate predicate) {
        const size_t before = size();
        for (iterator it = begin(); it != end();)
            it = predicate(*it) ? erase(it) : std::next(it);
        return before - size();
    }

    void clear() {
        for (TableLink* link = _index.Release(); link;)
            delete static_cast<Node*>(std::exchange(link, link->next));
    }

protected:
    /// Finds `key`, or appends an entry made from `args`, which are untouched when the key is there.
    template <class... Args>
    std::pair<iterator, bool> Emplace(Lookup key, Args&&... args) {
        const size_t hash = Hash{}(key);
        if (TableLink* link = Find(key, hash))
            return {iterator(link), false};
        return {Append(hash, std::forward<Args>(args)...), true};
    }

private:
    static const Key& KeyOf(const TableLink& link) {
        if constexpr (std::is_same_v<Entry, const Key>)
            return static_cast<const Node&>(link).entry;
        else
            return static_cast<const Node&>(link).entry.first;
    }

    TableLink* Find(Lookup key, size_t hash) const {
        TableLink* link = _index.Bucket(hash);
        while (link && !(link->hash == hash && KeyOf(*link) == key))
            link = link->nextInBucket;
        return link;
    }

    template <class... Args>
    iterator Append(size_t hash, Args&&... args) {
        _index.Reserve(size() + 1);
        Node* node = new Node(std::forward<Args>(args)...);
        node->hash = hash;
        _index.Append(*node);
        return iterator(node);
    }

    TableIndex _index;
};

[[noreturn]] void ThrowKeyNotFound();

} // namespace Engine::Detail
