/*
 * Turns a C++ type into a kind, a layout and a table of functions that work on untyped pointers.
 * `DescribeShape` drives it: it takes the kind from `KindOf` and the layout from `LayoutOf`, then
 * adds operations to suit, while `Shape` supplies the element and key types. An operation that a
 * type cannot support is left unassigned, so a caller has to test the optional ones first. The
 * functions cast without a check: each pointer must be the address of exactly the described type.
 */
#pragma once

// How the registry learns a type's kind and operations from the C++ type alone.

#include "engine/core/Format.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Type.h"

#include <deque>

namespace Engine::Detail {

/// The kind and the parts of the templates that the registry can look into.
template <class T>
struct Shape {
    static constexpr TypeKind kKind = TypeKind::Opaque;
};

// The primary `Shape` has no `Element`, so code may name `Shape<T>::Element` only where the kind
// is known not to be `Opaque`.
template <TypeKind Kind, class T>
struct ShapeOf {
    static constexpr TypeKind kKind = Kind;
    using Element = T;
};

// clang-format off
template <class T> struct Shape<Ref<T>> : ShapeOf<TypeKind::Ref, T> {};
template <class T> struct Shape<Own<T>> : ShapeOf<TypeKind::Own, T> {};
template <class T> struct Shape<Shared<T>> : ShapeOf<TypeKind::Shared, T> {};
template <class T> struct Shape<std::vector<T>> : ShapeOf<TypeKind::List, T> {};
template <class T> struct Shape<std::deque<T>> : ShapeOf<TypeKind::List, T> {};
template <class T> struct Shape<std::optional<T>> : ShapeOf<TypeKind::Optional, T> {};
template <class K, class T> struct Shape<OrderedMap<K, T>> : ShapeOf<TypeKind::Map, T> { using Key = K; };
// clang-format on

template <class T>
consteval TypeKind KindOf() {
    // Must come before the integer test, because `bool` is an integral type too and would end up
    // as `Integer`.
    if (std::is_same_v<T, bool>)
        return TypeKind::Bool;
    if (std::is_integral_v<T>)
        return TypeKind::Integer;
    if (std::is_floating_point_v<T>)
        return TypeKind::Float;
    if (std::is_enum_v<T>)
        return TypeKind::Enum;
    if (std::is_same_v<T, std::string>)
        return TypeKind::String;
    if (std::is_same_v<T, Value>)
        return TypeKind::Any;
    // Must come before the reflected test, or a reflected class that derives from `Object` would
    // be taken for a `Struct` or an `Interface`.
    if (std::is_base_of_v<Object, T>)
        return TypeKind::Class;
    if (Access::IsReflected<T>())
        return std::is_abstract_v<T> ? TypeKind::Interface : TypeKind::Struct;
    // What is left is not reflected. A polymorphic type still counts as an interface; for the
    // others `Shape` decides, so `std::vector<int>` gives `List` and an unknown plain struct gives
    // `Opaque`.
    return std::is_polymorphic_v<T> ? TypeKind::Interface : Shape<T>::kKind;
}

template <class T>
concept Sequence = Shape<T>::kKind == TypeKind::List || Shape<T>::kKind == TypeKind::Optional;

template <class T>
concept Container = Sequence<T> || Shape<T>::kKind == TypeKind::Map;

/// A container claims to be copyable whatever it holds. So does a struct that has one of `Own`s, which cannot be seen
/// from here: such a struct declares its moves.
template <class T>
consteval bool IsCopyable() {
    // Recurses to the innermost element, so a vector of deques of `Own` gets the answer for `Own`.
    // For a map only the mapped type is asked, not the key.
    if constexpr (Container<T>)
        return IsCopyable<typename Shape<T>::Element>();
    else
        return std::is_copy_constructible_v<T> && std::is_copy_assignable_v<T>;
}

template <class T>
consteval bool IsComparable() {
    // Sequences are as comparable as their elements. Maps fall to the second branch and never get
    // an `equals`.
    if constexpr (Sequence<T>)
        return IsComparable<typename Shape<T>::Element>();
    else if constexpr (Container<T>)
        return false;
    else
        return requires(const T& value) { value == value; };
}

template <class T>
void DescribeValueOperations(TypeOperations& operations) {
    // Ends the lifetime only. The memory stays with whoever provided it, as with the box in
    // `Value`.
    operations.destruct = [](void* self) { static_cast<T*>(self)->~T(); };
    // The parentheses value-initialize, so an `int` starts as 0. `room` must be raw memory of
    // sufficient size and alignment.
    if constexpr (std::is_default_constructible_v<T>)
        operations.construct = [](void* room) { ::new (room) T(); };
    if constexpr (IsCopyable<T>())
        operations.assign = [](void* self, const void* from) { *static_cast<T*>(self) = *static_cast<const T*>(from); };
    if constexpr (IsComparable<T>()) {
        operations.equals = [](const void* self, const void* other) -> bool {
            return *static_cast<const T*>(self) == *static_cast<const T*>(other);
        };
    }
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> ||
                  requires(const T& value) { value.ToString(); })
        operations.toText = [](const void* self) { return ToText(*static_cast<const T*>(self)); };
}

template <class T>
void DescribeListOperations(TypeOperations& operations) {
    static_assert(!std::is_same_v<T, std::vector<bool>>, "Its elements have no addresses: use std::deque<bool>.");
    operations.count = [](const void* self) { return static_cast<const T*>(self)->size(); };
    operations.clear = [](void* self) { static_cast<T*>(self)->clear(); };
    // The index is not checked. The address points into the container, so for a vector it is lost
    // once an `append` reallocates.
    operations.at = [](void* self, std::size_t index) -> void* { return &(*static_cast<T*>(self))[index]; };
    if constexpr (std::is_default_constructible_v<typename T::value_type>)
        operations.append = [](void* self) -> void* { return &static_cast<T*>(self)->emplace_back(); };
}

template <class T>
void DescribeOptionalOperations(TypeOperations& operations) {
    // The flag converts to 0 or 1, which lets a caller walk an optional like a list of at most one
    // element.
    operations.count = [](const void* self) -> std::size_t { return static_cast<const T*>(self)->has_value(); };
    operations.clear = [](void* self) { static_cast<T*>(self)->reset(); };
    // Ignores the index and does not test for a value, so it may be called only while `count` is
    // 1.
    operations.at = [](void* self, std::size_t) -> void* { return &**static_cast<T*>(self); };
    // `emplace` destroys a value that is already there: a second `append` replaces it, and the
    // count stays 1.
    if constexpr (std::is_default_constructible_v<typename T::value_type>)
        operations.append = [](void* self) -> void* { return &static_cast<T*>(self)->emplace(); };
}

template <class T>
void DescribeMapOperations(TypeOperations& operations) {
    operations.count = [](const void* self) -> std::size_t { return static_cast<const T*>(self)->size(); };
    operations.clear = [](void* self) { static_cast<T*>(self)->clear(); };
    // `key` must point to exactly the map's key type. The result is the address of the mapped
    // value, for the caller to fill in.
    operations.insert = [](void* self, const void* key) -> void* {
        return &(*static_cast<T*>(self))[*static_cast<const typename Shape<T>::Key*>(key)];
    };
    operations.forEach = [](void* self, const std::function<void(const void*, void*)>& visit) {
        for (auto&& [key, value] : *static_cast<T*>(self))
            visit(&key, &value);
    };
}

// `is_signed` is false for an enum itself, so its underlying type is asked. The conditional picks
// one of two traits and only then takes `::type`, since `underlying_type` has no valid one for
// other types.
template <class T>
consteval TypeLayout LayoutOf() {
    using Stored = std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    // The alignment limit of 8 is that of the inline buffer in `Value`, where such types are kept
    // and copied as bytes.
    return {sizeof(T), std::is_signed_v<Stored>, std::is_trivially_copyable_v<T> && alignof(T) <= 8,
            std::is_abstract_v<T>};
}

template <class T>
void DescribeShape(TypeData& data) {
    constexpr TypeKind kKind = KindOf<T>();
    data.info = &typeid(T);
    data.kind = kKind;
    data.layout = LayoutOf<T>();

    if constexpr (kKind == TypeKind::Class) {
        static_assert(Access::IsReflected<T>(), "A class that derives from Object needs REFLECTED(Class, Base).");
        if constexpr (Access::HasDefaultConstructor<T>())
            data.operations.create = []() -> Object* { return Access::New<T>(); };
    } else {
        // The cast yields the address of the `T` part, which may differ from that of the `Object`,
        // or null when the object has no such part.
        if constexpr (std::is_polymorphic_v<T>)
            data.operations.fromObject = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
        if constexpr (!std::is_abstract_v<T> && std::is_destructible_v<T>)
            DescribeValueOperations<T>(data.operations);
    }

    // Asks `Shape` rather than the kind, so links get an element as well: the type that they point
    // to.
    if constexpr (Shape<T>::kKind != TypeKind::Opaque)
        data.element = &TypeOf<typename Shape<T>::Element>();
    if constexpr (kKind == TypeKind::List)
        DescribeListOperations<T>(data.operations);
    if constexpr (kKind == TypeKind::Optional)
        DescribeOptionalOperations<T>(data.operations);
    if constexpr (kKind == TypeKind::Map) {
        data.key = &TypeOf<typename Shape<T>::Key>();
        DescribeMapOperations<T>(data.operations);
    }
}

} // namespace Engine::Detail
