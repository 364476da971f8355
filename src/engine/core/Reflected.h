#pragma once

#include <type_traits>
#include <utility>

namespace Engine {

class Type;
template <class T>
class TypeBuilder;

template <class... Types>
struct TypeList {};

/// A layer specialises this with `template <class T> static void Collect(TypeBuilder<T>&)`, to find the hooks that
/// `T` declares by name, private ones included. It runs for every class that inherits a
/// `using HookFamilies = TypeList<Family, ...>`.
template <class Family>
struct Hooks;

/// Whether `Pointer` points to a member that `T` declares itself, as against one that it inherits.
template <class T, class Pointer>
constexpr bool kDeclaredBy = false;
template <class T, class Member>
constexpr bool kDeclaredBy<T, Member T::*> = true;

namespace Detail {

template <class T>
const Type& RegisteredType();

/// The registry's way to what `REFLECTED` declares, whatever section of the class that stands in.
struct Access {
    template <class T>
    static consteval bool IsReflected() {
        return requires { requires std::is_same_v<typename T::ReflectedSelf, T>; };
    }

    template <class T>
    static const Type& StaticType() {
        return T::StaticType();
    }

    template <class T, class... Args>
    static T* New(Args&&... args) {
        static_assert(IsReflected<T>(), "A class that derives from Object needs REFLECTED(Class, Base).");
        return new T(std::forward<Args>(args)...);
    }

    template <class T>
    static consteval bool HasDefaultConstructor() {
        return requires { new T(); };
    }

    template <class T>
    static void Describe(TypeBuilder<T>& type);
};

} // namespace Detail

/// The registry's entry for `T`. It costs no look-up, and its address identifies the type.
template <class T>
const Type& TypeOf() {
    using Plain = std::remove_cv_t<T>;
    static_assert(sizeof(Plain) > 0, "Include the header of a type that is described or asked for.");
    if constexpr (Detail::Access::IsReflected<Plain>())
        return Detail::Access::StaticType<Plain>();
    else
        return Detail::RegisteredType<Plain>();
}

} // namespace Engine

// `ReflectedType` overrides in an Object and is a plain function in a value, so it cannot be marked `override`.
// clang-format off
#define ENGINE_REFLECTED_MEMBERS(Class, ...)                                                                           \
    friend struct ::Engine::Detail::Access;                                                                            \
    template <class> friend struct ::Engine::Hooks;                                                                    \
    using ReflectedSelf = Class;                                                                                       \
    using ReflectedBases = ::Engine::TypeList<__VA_ARGS__>;                                                            \
    _Pragma("clang diagnostic push")                                                                                   \
    _Pragma("clang diagnostic ignored \"-Winconsistent-missing-override\"")                                            \
    const ::Engine::Type& ReflectedType() const { return StaticType(); }                                               \
    _Pragma("clang diagnostic pop")

/// Opens a registered class or struct: `REFLECTED(Beacon, Base, IInterface...);`. It leaves the access as it is.
/// The source file has the matching `DESCRIBE(Beacon) {...}`.
#define REFLECTED(Class, ...)                                                                                          \
    ENGINE_REFLECTED_MEMBERS(Class, __VA_ARGS__)                                                                       \
    static const ::Engine::Type& StaticType();                                                                         \
    static void Describe(::Engine::TypeBuilder<Class>& type)

/// `REFLECTED` for a class template, with its description in place: `REFLECTED_TEMPLATE(Box, Object) {...}`.
#define REFLECTED_TEMPLATE(Class, ...)                                                                                 \
    ENGINE_REFLECTED_MEMBERS(Class, __VA_ARGS__)                                                                       \
    static const ::Engine::Type& StaticType() { return ::Engine::Detail::RegisteredType<Class>(); }                    \
    static void Describe([[maybe_unused]] ::Engine::TypeBuilder<Class>& type)
// clang-format on
