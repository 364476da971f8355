#pragma once

#include <list>
#include <mutex>
#include <optional>

namespace Engine {

/// First in, first out, between any threads.
template <class T>
class ConcurrentQueue {
public:
    void Push(T item) {
        const std::scoped_lock lock(_mutex);
        _items.push_back(std::move(item));
    }

    /// The oldest item; none when the queue is empty.
    std::optional<T> TryPop() {
        const std::scoped_lock lock(_mutex);
        if (_items.empty())
            return std::nullopt;
        std::optional<T> item = std::move(_items.front());
        _items.pop_front();
        return item;
    }

private:
    std::mutex _mutex;
    std::list<T> _items;
};

} // namespace Engine
