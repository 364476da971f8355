#pragma once

#include "engine/core/Describe.h"
#include "framework/Prelude.h"

#include <optional>

namespace BrindleTools {

/// A list or map held by reference: its copies, and the `Value`s made from it, all see the one container.
template <class T>
class Boxed {
    static_assert(!std::is_trivially_copyable_v<T>, "A Value copies small plain data, and would not share it.");

public:
    Boxed() : Boxed(T()) {}
    explicit Boxed(T contents) : _value(std::move(contents)) {}

    /// The container that `value` holds, if that is a `T`.
    static std::optional<Boxed> Of(const Value& value) {
        return value.Is<T>() ? std::optional(Boxed(value)) : std::nullopt;
    }

    T* operator->() const { return _value.As<T>(); }
    T& operator*() const { return *operator->(); }
    const Value& value() const { return _value; }

private:
    explicit Boxed(const Value& value) : _value(value) {}

    Value _value;
};

} // namespace BrindleTools
