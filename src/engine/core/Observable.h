#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Event.h"

#include <utility>

namespace Engine {

/// A value that tells its listeners when it changes. It is stored as `{"value": ...}`. A move carries its listeners
/// along, and a copy has none.
template <class T>
class Observable {
    REFLECTED_TEMPLATE(Observable) { type.Field("value", &Observable::_value); }

public:
    /// Fired first.
    Event<> onAnyChange;
    /// The previous value and the new one.
    Event<const T&, const T&> onChanged;

    Observable() = default;
    explicit Observable(T value) : _value(std::move(value)) {}
    Observable(const Observable& other) : _value(other._value) {}
    Observable(Observable&&) noexcept = default;
    Observable& operator=(const Observable& other) { return *this = Observable(other); }
    Observable& operator=(Observable&&) noexcept = default;

    const T& value() const { return _value; }
    operator const T&() const { return _value; }

    /// Fires both events, unless the value equals the one held.
    void setValue(T value) {
        if (value == _value)
            return;
        const T previous = std::exchange(_value, value);
        onAnyChange.Fire();
        onChanged.Fire(previous, value);
    }

private:
    T _value{};
};

} // namespace Engine
