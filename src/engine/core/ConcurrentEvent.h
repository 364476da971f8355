#pragma once

#include "engine/core/Action.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

/// An `Event` that any thread may change or fire. Listeners run on the firing thread, outside the lock.
template <class... Args>
class ConcurrentEvent {
public:
    void Add(Action<Args...> listener) {
        Edit([&](Listeners& listeners) { listeners.push_back(std::move(listener)); });
    }
    template <class T, class Method>
    void Add(T* owner, Method method) {
        Add(Action<Args...>(owner, method));
    }

    /// Removes the last listener that equals this one, if there is any.
    void Remove(const Action<Args...>& listener) {
        Edit([&](Listeners& listeners) {
            if (const auto found = std::find(listeners.rbegin(), listeners.rend(), listener); found != listeners.rend())
                listeners.erase(std::prev(found.base()));
        });
    }
    template <class T, class Method>
    void Remove(T* owner, Method method) {
        Remove(Action<Args...>(owner, method));
    }

    bool hasListeners() const {
        const auto listeners = Snapshot();
        return std::ranges::any_of(*listeners, [](const ActionBase& listener) { return static_cast<bool>(listener); });
    }

    void Fire(Args... args) const {
        const auto listeners = Snapshot();
        for (const Action<Args...>& listener : *listeners)
            listener(args...);
    }

private:
    using Listeners = std::vector<Action<Args...>>;

    std::shared_ptr<const Listeners> Snapshot() const {
        const std::scoped_lock lock(_mutex);
        return _listeners;
    }

    template <class Change>
    void Edit(Change change) {
        // Outlives the lock: dropping a lambda may end what it captured, which may in turn change the event.
        std::shared_ptr<const Listeners> former;
        const std::scoped_lock lock(_mutex);
        former = _listeners;
        Listeners edited = *former;
        change(edited);
        std::erase_if(edited, [](const ActionBase& listener) { return !listener; });
        _listeners = std::make_shared<const Listeners>(std::move(edited));
    }

    mutable std::mutex _mutex;
    std::shared_ptr<const Listeners> _listeners = std::make_shared<const Listeners>();
};

} // namespace Engine
