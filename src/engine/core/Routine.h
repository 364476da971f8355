#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <span>
#include <string_view>

namespace Engine {

class Yield;

enum class StepResult {
    /// It waits for `Routine::current()`.
    Yielded,
    Finished,
    /// It was stopped, or the object that it is a method of is gone.
    Stopped,
};

/// Work that spans frames: a coroutine that does nothing until a driver steps it, and says with `co_yield` what it
/// waits for. As a method it ends with its object, and holds a share of a shared one.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine() { Stop(); }

    /// False for a default-made routine and for one that was moved from.
    explicit operator bool() const { return _name != nullptr; }

    /// Runs it up to its next `co_yield`, and rethrows what its body throws. A routine that has ended frees its frame
    /// and keeps giving its last answer.
    StepResult Step();

    /// What the last step yielded. A driver may move it away.
    Yield& current();

    /// Runs none of its remaining steps. Safe from inside its own step, which then goes on to its next `co_yield`.
    void Stop();

    /// Whether the object that it is a method of has been destroyed.
    bool hasLostOwner() const;

    /// The name of its function.
    std::string ToString() const { return _name ? _name : ""; }

private:
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Frame frame, const char* name);

    void Take(Routine& other);

    Frame _frame;
    const char* _name = nullptr;
    StepResult _ending = StepResult::Finished;
};

/// What a routine can wait for. Drivers treat the kinds differently.
enum class YieldKind {
    NextFrame,
    Delay,
    FixedStep,
    EndOfFrame,
    /// A nested routine, which runs in place.
    Routine,
    /// A routine that the engine's scheduler runs.
    Handle,
    /// An asynchronous operation of the engine.
    Operation,
    /// Any other `CustomWait`.
    Custom,
};

/// A wait that is asked, once a frame, whether it is over. Yield a `Shared` of it.
class CustomWait : public Object {
    REFLECTED(CustomWait, Object);

public:
    virtual bool keepWaiting() = 0;
    virtual YieldKind yieldKind() const { return YieldKind::Custom; }
};

struct NextFrame {};

/// Waits for seconds of scaled time.
struct Delay {
    float seconds = 0;
};

/// Waits until after the next physics step.
struct FixedStep {};

/// Waits until the frame has been drawn.
struct EndOfFrame {};

/// Waits until `condition` holds.
Shared<CustomWait> Until(std::function<bool()> condition);

/// Waits as long as `condition` holds.
Shared<CustomWait> While(std::function<bool()> condition);

/// What a `co_yield` hands to the driver. Other types become yieldable through an `operator Yield() const`.
class Yield {
public:
    Yield(NextFrame = {}) {}
    Yield(Delay delay) : _kind(YieldKind::Delay), _seconds(delay.seconds) {}
    Yield(FixedStep) : _kind(YieldKind::FixedStep) {}
    Yield(EndOfFrame) : _kind(YieldKind::EndOfFrame) {}

    /// An empty routine waits one frame.
    Yield(Routine nested) : _kind(nested ? YieldKind::Routine : YieldKind::NextFrame), _routine(std::move(nested)) {}

    /// An empty share waits one frame.
    template <std::derived_from<CustomWait> T>
    Yield(const Shared<T>& wait) : _kind(wait ? wait->yieldKind() : YieldKind::NextFrame), _wait(wait) {}

    YieldKind kind() const { return _kind; }
    /// Of a `Delay`.
    float seconds() const { return _seconds; }
    /// Of a nested routine.
    Routine& routine() { return _routine; }
    /// Of a handle, an operation or a custom wait. Poll it through `keepWaiting`.
    const Shared<CustomWait>& wait() const { return _wait; }

    /// Asks the wait, unless the object whose routine yielded it is gone: its condition may have captured `this`.
    bool keepWaiting() const { return _wait && !_yielder.IsDestroyed() && _wait->keepWaiting(); }

private:
    friend class Routine::promise_type;

    YieldKind _kind = YieldKind::NextFrame;
    float _seconds = 0;
    Routine _routine;
    Shared<CustomWait> _wait;
    Handle _yielder;
};

class Routine::promise_type {
public:
    promise_type() = default;

    /// The compiler passes a method's object first.
    template <class First, class... Rest>
    explicit promise_type(First& first, Rest&...) {
        if constexpr (std::is_polymorphic_v<First>)
            _owner = Hold(Ref<First>(first).handle());
    }

    Routine get_return_object(const char* name = __builtin_FUNCTION()) { return {Frame::from_promise(*this), name}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Yield yield);
    void return_void() {}
    void unhandled_exception() { _exception = std::current_exception(); }

    /// Routines wait with `co_yield`.
    void await_transform() = delete;

private:
    friend class Routine;

    Hold _owner;
    Yield _current;
    std::exception_ptr _exception;
    /// Null once the routine has let go of a frame that is still running.
    Routine* _routine = nullptr;
    bool _isRunning = false;
};

namespace Detail {

/// Whether a parameter of this type is still good after the caller has returned.
template <class T>
constexpr bool kOutlivesCall = !std::is_reference_v<T> && !std::is_pointer_v<T>;
template <>
inline constexpr bool kOutlivesCall<std::string_view> = false;
template <class T, std::size_t Extent>
constexpr bool kOutlivesCall<std::span<T, Extent>> = false;

template <class T>
concept MethodObject = std::is_lvalue_reference_v<T> && std::is_polymorphic_v<std::remove_reference_t<T>>;

} // namespace Detail
} // namespace Engine

template <class First, class... Rest>
struct std::coroutine_traits<Engine::Routine, First, Rest...> {
    static_assert(Engine::Detail::MethodObject<First> || Engine::Detail::kOutlivesCall<First>,
                  "A routine is a method of an Object or a function that takes values; it is never a lambda.");
    static_assert((Engine::Detail::kOutlivesCall<Rest> && ...),
                  "A routine outlives its caller: take values, Refs and shares, not references, pointers or views.");

    using promise_type = Engine::Routine::promise_type;
};
