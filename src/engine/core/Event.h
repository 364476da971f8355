#pragma once

#include "engine/core/Action.h"

#include <vector>

namespace Engine {

/// The part of an `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase(EventBase&& other) noexcept : _listeners(std::exchange(other._listeners, nullptr)) {}
    EventBase& operator=(EventBase&& other) noexcept;
    ~EventBase() { Clear(); }

    /// How many listeners a firing would reach.
    int listenerCount() const;
    bool hasListeners() const { return listenerCount() > 0; }

    /// Removes every listener that `owner` owns, its bound lambdas included.
    void RemoveAll(const Ref<const Object>& owner);
    void Clear();

protected:
    /// Never changed while it is being fired: a change then goes to a copy, and the last firing frees this one.
    struct Listeners {
        std::vector<ActionBase> actions;
        int firings = 0;
        bool isAbandoned = false;
        bool hasDead = false;
    };

    class Firing {
    public:
        explicit Firing(Listeners& listeners) : listeners(listeners) { ++listeners.firings; }
        Firing(const Firing&) = delete;
        ~Firing();

        Listeners& listeners;
    };

    constexpr EventBase() = default;

    void Append(ActionBase action);
    void RemoveLast(const ActionBase& action);
    bool Has(const ActionBase& action) const;

    Listeners* _listeners = nullptr;

private:
    std::vector<ActionBase>& Edit();
};

/// An ordered list of listeners, for one thread. A firing reaches those that were there when it began, allocates
/// nothing, and survives any change to the event and its destruction. It catches no exception.
template <class... Args>
class Event : public EventBase {
public:
    constexpr Event() = default;

    /// Adds a listener, also one that is there already. An empty action is ignored.
    void Add(Action<Args...> listener) { Append(std::move(listener)); }
    template <class T, class Method>
    void Add(T* owner, Method method) {
        Append(Action<Args...>(owner, method));
    }

    /// Removes the last listener that equals this one, if there is any.
    void Remove(const Action<Args...>& listener) { RemoveLast(listener); }
    template <class T, class Method>
    void Remove(T* owner, Method method) {
        RemoveLast(Action<Args...>(owner, method));
    }

    bool Contains(const Action<Args...>& listener) const { return Has(listener); }

    void Fire(Args... args) const {
        if (!_listeners)
            return;
        const Firing firing(*_listeners);
        for (const ActionBase& listener : firing.listeners.actions) {
            if (listener)
                listener.Call<Args...>(args...);
            else
                firing.listeners.hasDead = true;
        }
    }
};

} // namespace Engine
