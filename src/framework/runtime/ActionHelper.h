#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Event.h"
#include "framework/Prelude.h"

#include <array>
#include <exception>

namespace BrindleTools {

/// How the framework and the game fire callbacks and events, so that a faulty listener cannot break its caller.
namespace ActionHelper {

/// Logs an exception that escaped from a listener.
void ReportFailure(const std::exception& exception);

/// Fires an `Action`, an `Event` or a lambda; an empty one is skipped. An exception is logged and goes no further, but
/// the listeners after the one that threw miss this firing.
template <class Callback, class... Args>
void FireAction(const Callback& action, Args&&... args) {
    try {
        if constexpr (std::is_base_of_v<EventBase, Callback>)
            action.Fire(std::forward<Args>(args)...);
        else
            action(std::forward<Args>(args)...);
    } catch (const std::exception& exception) {
        ReportFailure(exception);
    }
}

} // namespace ActionHelper

/// A registered method of an object, whose signature is known only at run time.
struct Delegate {
    Ref<Object> target;
    const Member* method = nullptr;
};

namespace DelegateHelper {

/// As `ActionHelper::FireAction`. Arguments that do not fit the method fail inside the guard.
template <class... Args>
void FireAction(const Delegate& action, const Args&... args) {
    if (!action.method || !action.target)
        return;
    ActionHelper::FireAction(
        [&] { action.method->Invoke(*action.target, std::array<Value, sizeof...(Args)>{Value(args)...}); });
}

} // namespace DelegateHelper

/// An event whose listeners are told who fired it.
template <class T>
using EventHandler = Event<Object*, const T&>;

namespace EventHandlerHelper {

/// Fires without a guard: an exception reaches the caller.
template <class T>
void FireEvent(const EventHandler<T>& handler, Object* sender, const std::type_identity_t<T>& args) {
    handler.Fire(sender, args);
}

} // namespace EventHandlerHelper
} // namespace BrindleTools
