#pragma once

#include "engine/core/Describe.h"
#include "engine/core/OrderedSet.h"
#include "framework/Prelude.h"

#include <algorithm>
#include <vector>

namespace BrindleTools {

/// Which members a query looks at: it needs one of the first two flags and one of the next two.
enum class BindingFlags {
    Instance = 1,
    Static = 2,
    Public = 4,
    NonPublic = 8,
    DeclaredOnly = 16,
    AnyInstance = Instance | Public | NonPublic,
    Any = AnyInstance | Static,
};

constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) {
    return static_cast<BindingFlags>(static_cast<int>(a) | static_cast<int>(b));
}

/// Questions to the type registry, from any thread. Attributes are inherited: a type has those of its bases, and a
/// member those of the member that it overrides.
namespace ReflectionHelper {

using Members = std::vector<const Member*>;

/// In the registry's order, without those that a subclass overrides.
Members GetMembers(const Type& type, BindingFlags bindingFlags);
/// The most derived member of that name and kind, or null.
const Member* GetMember(const Type& type, std::string_view memberName, MemberKind memberType,
                        BindingFlags bindingFlags = BindingFlags::Any);

/// The addresses of the member's attributes of that type, its own first.
std::vector<const void*> GetAttributes(const Member& member, const Type& attributeType);

Members GetMembersWithAttribute(const Type& type, const Type& attributeType, BindingFlags bindingFlags);
Members GetMethodsWithAttribute(const Type& type, const Type& attributeType, BindingFlags bindingFlags);
Members GetFieldsWithAttribute(const Type& type, const Type& attributeType, BindingFlags bindingFlags);
std::vector<const Type*> GetTypesWithAttribute(const Type& attributeType);

template <class T>
Members GetMembersWithAttribute(const Type& type, BindingFlags bindingFlags = BindingFlags::AnyInstance) {
    return GetMembersWithAttribute(type, TypeOf<T>(), bindingFlags);
}
template <class T>
Members GetMethodsWithAttribute(const Type& type, BindingFlags bindingFlags = BindingFlags::AnyInstance) {
    return GetMethodsWithAttribute(type, TypeOf<T>(), bindingFlags);
}
template <class T>
Members GetFieldsWithAttribute(const Type& type, BindingFlags bindingFlags = BindingFlags::AnyInstance) {
    return GetFieldsWithAttribute(type, TypeOf<T>(), bindingFlags);
}
template <class T>
std::vector<const Type*> GetTypesWithAttribute() {
    return GetTypesWithAttribute(TypeOf<T>());
}

template <class T>
std::vector<const T*> GetAttributes(const Member& member) {
    std::vector<const T*> attributes;
    for (const void* attribute : GetAttributes(member, TypeOf<T>()))
        attributes.push_back(static_cast<const T*>(attribute));
    return attributes;
}

/// The first `T` on a member, type or parameter, or null.
template <class T>
const T* GetAttribute(const Member& member) {
    const std::vector<const T*> attributes = GetAttributes<T>(member);
    return attributes.empty() ? nullptr : attributes.front();
}
template <class T>
const T* GetAttribute(const Type& type) {
    return type.FindAttribute<T>();
}
template <class T>
const T* GetAttribute(const Parameter& parameter) {
    return parameter.attributes.Find<T>();
}

template <class T>
bool TryGetAttribute(const auto& member, const T*& attribute) {
    attribute = GetAttribute<T>(member);
    return attribute != nullptr;
}

template <class T>
bool HasAttribute(const auto& member) {
    return GetAttribute<T>(member) != nullptr;
}

/// What `valueSelector` makes of the method's first `T`; a default value when it has none.
template <class T, class Selector>
auto GetAttributeValue(const Member& method, Selector valueSelector) {
    using Result = std::remove_cvref_t<std::invoke_result_t<Selector&, const T&>>;
    const T* attribute = GetAttribute<T>(method);
    return attribute ? Result(std::invoke(valueSelector, *attribute)) : Result{};
}

/// An empty string, a zero, or a default-made value or shared object; for an `Own` or `Shared`, what it would hold.
/// Throws `InvalidArgument` for a type that cannot be made without arguments.
Value CreateObjectFromType(const Type& type);

/// Whether it is a link to nothing alive or equals its type's default. A string is never null.
template <class T>
bool IsNullOrDefault(const T& value) {
    if constexpr (std::is_base_of_v<RefBase, T>)
        return !value;
    else if constexpr (std::is_same_v<T, std::string>)
        return false;
    else
        return value == T{};
}

/// Exact, also for the vectors and colours whose `==` is tolerant, and true for two NaNs.
template <class T>
bool AreEqual(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>)
        return a == b || (a != a && b != b);
    else if constexpr (requires { a.Equals(b); })
        return a.Equals(b);
    else
        return a == b;
}

/// Finds the component classes that can reach a `targetType` through their fields, and the types on the way there.
void BuildReferenceLookups(const Type& targetType, OrderedSet<const Type*>& nestedTypeReferenceLookup,
                           OrderedSet<const Type*>& componentsWithReferencesToType);

} // namespace ReflectionHelper

namespace EnumHelper {

/// The values of a described enumeration, in ascending order.
template <class T>
std::vector<T> GetValues() {
    std::vector<T> values;
    for (const EnumEntry& entry : TypeOf<T>().enumEntries())
        values.push_back(static_cast<T>(entry.value));
    std::ranges::sort(values);
    return values;
}

} // namespace EnumHelper
} // namespace BrindleTools
