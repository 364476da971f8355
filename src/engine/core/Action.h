#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstring>

namespace Engine {

/// A callable tied to an owner: see `Bind`.
template <class Callable>
struct Bound {
    Handle owner;
    Callable callable;
};

/// Ties a lambda to `owner`, so that it is skipped once the owner is gone. Such a lambda may capture `this`.
template <class T, class Callable>
Bound<Callable> Bind(T* owner, Callable callable) {
    return {Ref<T>(owner).handle(), std::move(callable)};
}

/// The part of an `Action` that does not depend on its arguments.
class ActionBase {
public:
    ActionBase(const ActionBase& other) noexcept;
    ActionBase(ActionBase&& other) noexcept;
    ActionBase& operator=(ActionBase other) noexcept;
    ~ActionBase();

    /// Whether a call would reach anything: it is not empty and its owner, if it has one, is alive.
    explicit operator bool() const { return _callee.thunk && !_callee.owner.IsDestroyed(); }
    Handle owner() const { return _callee.owner; }

    /// The same method of the same object, the same function, or copies of one lambda.
    friend bool operator==(const ActionBase& a, const ActionBase& b);

protected:
    template <class...>
    friend class Event;

    struct Closure {
        virtual ~Closure() = default;
        std::atomic<int> users = 1;
    };

    template <class Callable>
    struct ClosureOf final : Closure {
        explicit ClosureOf(Callable callable) : callable(std::move(callable)) {}
        Callable callable;
    };

    struct Callee {
        /// A `void (*)(const Callee&, Args...)`.
        void (*thunk)() = nullptr;
        Handle owner;
        void* target = nullptr;
        /// The bytes of a pointer to a method or function.
        std::array<std::uintptr_t, 2> function{};
        Closure* closure = nullptr;
    };

    constexpr ActionBase() = default;

    template <class... Args>
    void Call(std::type_identity_t<Args>... args) const {
        reinterpret_cast<void (*)(const Callee&, Args...)>(_callee.thunk)(_callee, std::forward<Args>(args)...);
    }

    Callee _callee;
};

/// A callback: a method of an object, a function or a lambda. Calling an empty one, or one whose owner is gone, does
/// nothing. Copies never allocate.
template <class... Args>
class Action : public ActionBase {
public:
    constexpr Action() = default;
    constexpr Action(std::nullptr_t) {}

    template <class T, class Method, class Class>
    Action(T* owner, Method Class::* method) {
        static_assert(std::is_invocable_v<decltype(method), T*, Args...>, "The method does not take these arguments.");
        _callee.owner = Ref<T>(owner).handle();
        _callee.target = const_cast<Class*>(static_cast<const Class*>(owner));
        std::memcpy(_callee.function.data(), &method, sizeof method);
        SetThunk([](const Callee& callee, Args... args) {
            Method Class::* stored;
            std::memcpy(&stored, callee.function.data(), sizeof stored);
            (static_cast<Class*>(callee.target)->*stored)(std::forward<Args>(args)...);
        });
    }

    /// A lambda given like this has no owner and always arrives: it captures values, `Ref`s and shares, never `this`.
    template <class Callable>
        requires(!std::is_same_v<Callable, Action> && std::is_invocable_v<Callable&, Args...>)
    Action(Callable callable) {
        if constexpr (std::is_pointer_v<Callable>)
            SetFunction(callable);
        else
            SetClosure(std::move(callable));
    }

    template <class Callable>
        requires std::is_invocable_v<Callable&, Args...>
    Action(Bound<Callable> bound) : Action(std::move(bound.callable)) {
        _callee.owner = bound.owner;
    }

    void operator()(Args... args) const {
        // The copy keeps a lambda that overwrites its own action.
        if (*this)
            Action(*this).template Call<Args...>(std::forward<Args>(args)...);
    }

private:
    void SetThunk(void (*thunk)(const Callee&, Args...)) { _callee.thunk = reinterpret_cast<void (*)()>(thunk); }

    template <class Function>
    void SetFunction(Function function) {
        _callee.function[0] = reinterpret_cast<std::uintptr_t>(function);
        SetThunk([](const Callee& callee, Args... args) {
            reinterpret_cast<Function>(callee.function[0])(std::forward<Args>(args)...);
        });
    }

    template <class Callable>
    void SetClosure(Callable callable) {
        _callee.closure = new ClosureOf<Callable>(std::move(callable));
        SetThunk([](const Callee& callee, Args... args) {
            static_cast<ClosureOf<Callable>*>(callee.closure)->callable(std::forward<Args>(args)...);
        });
    }
};

} // namespace Engine
