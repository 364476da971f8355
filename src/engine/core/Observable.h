#pragma once

#include "engine/core/Event.h"

namespace Engine {

/// A value that tells its listeners when it changes.
template <class T>
class Observable {
public:
    Observable() = default;
    explicit Observable(T value) : _value(std::move(value)) {}

    const T& value() const { return _value; }

    /// Fires `onChanged`, unless the value equals the one held.
    void setValue(T value) {
        if (value == _value)
            return;
        const T previous = std::exchange(_value, value);
        onChanged.Fire(previous, value);
    }

    /// The previous value and the new one.
    Event<const T&, const T&> onChanged;

private:
    T _value{};
};

} // namespace Engine
