#pragma once

#include "engine/core/Instance.h"

#include <new>
#include <optional>
#include <string_view>

namespace Engine {
namespace Detail {

template <class T>
concept Link = std::is_base_of_v<RefBase, T>;

[[noreturn]] void ThrowInvalidCast(const Type* from, const Type& to);

} // namespace Detail

/// Anything, with its exact type: nothing, an object, or a value.
///
/// An object is held by identity, with a share if it is a shared one; once it is destroyed the value is null. Copies
/// of a `Value` share one list, string or struct. Only small plain values (numbers, vectors) are copied with it.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}

    /// A pointer, reference or link to an object holds that object; any kind of text becomes a `std::string`.
    template <class T>
        requires(!std::is_same_v<std::remove_cvref_t<T>, Value>)
    explicit Value(T&& value) {
        using Plain = std::decay_t<T>;
        if constexpr (Detail::Link<Plain>)
            HoldObject(value.handle().object());
        else if constexpr (std::is_same_v<Plain, const char*> || std::is_same_v<Plain, std::string_view>)
            Emplace<std::string>(value);
        else if constexpr (std::is_pointer_v<Plain>)
            HoldObject(ObjectOf(value));
        else if constexpr (std::is_polymorphic_v<Plain> && std::is_lvalue_reference_v<T> &&
                           (std::is_base_of_v<Object, Plain> || std::is_abstract_v<Plain>))
            HoldObject(ObjectOf(&value));
        else
            Emplace<Plain>(std::forward<T>(value));
    }

    Value(const Value& other) noexcept;
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    /// A copy of what `instance` views; for an object or a link to one, that object.
    static Value From(Instance instance);
    /// A default-made `type`: a new shared object for a class. Null when the type cannot be made.
    static Value Create(const Type& type);

    bool IsNull() const { return !instance(); }
    /// The exact type; null for a null value.
    const Type* type() const { return IsNull() ? nullptr : _type; }
    /// What it holds; empty for a null value.
    Instance instance() const;
    /// The object that it holds, if it holds one.
    Object* object() const { return _object.handle().object(); }

    /// What it holds, if that is a `T` or derives from it; else null. No number is converted.
    template <class T>
    T* As() const {
        return instance().As<T>();
    }

    template <class T>
    bool Is() const {
        return As<T>() != nullptr;
    }

    /// A copy as `T`, which may be a pointer or link: those come out empty for a null value.
    template <class T>
    std::optional<T> TryGet() const {
        if constexpr (std::is_same_v<T, Value>) {
            return *this;
        } else if constexpr (Detail::Link<T> || std::is_pointer_v<T>) {
            auto* target = As<std::remove_reference_t<decltype(*std::declval<T>())>>();
            return target || IsNull() ? std::optional<T>(T(target)) : std::nullopt;
        } else {
            const T* held = As<T>();
            return held ? std::optional<T>(*held) : std::nullopt;
        }
    }

    /// As `TryGet`, but throws `InvalidCast` when it holds something else.
    template <class T>
    T Get() const {
        if (std::optional<T> held = TryGet<T>())
            return *std::move(held);
        Detail::ThrowInvalidCast(type(), TypeOf<std::remove_pointer_t<T>>());
    }

    /// Writes it into a field, element or variable. Throws `InvalidCast` when it does not fit.
    void AssignTo(Instance destination) const;

    /// As the formatter writes what it holds; nothing for a null value.
    std::string ToString() const { return instance().ToString(); }

    friend bool operator==(const Value& a, const Value& b) { return a.instance().Equals(b.instance()); }

private:
    struct Box;

    template <class T, class Source>
    void Emplace(Source&& source) {
        static_assert(!std::is_base_of_v<Object, T>, "Hold an object through a pointer or a link.");
        T made(std::forward<Source>(source));
        ::new (Allocate(TypeOf<T>())) T(std::move(made));
    }

    /// Room for a `type`, which the caller constructs at once.
    void* Allocate(const Type& type);
    void HoldObject(Object* object);

    const Type* _type = nullptr;
    Hold _object;
    Box* _box = nullptr;
    alignas(8) mutable std::byte _small[16]{};
};

} // namespace Engine
