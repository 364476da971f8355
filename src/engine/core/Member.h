#pragma once

#include "engine/core/Value.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

/// The typed marks on a type, member or parameter, in the order given. Any copyable struct serves as one.
class Attributes {
public:
    void Add(Value attribute) { _values.push_back(std::move(attribute)); }
    std::span<const Value> values() const { return _values; }

    /// The first that is a `T`, or derives from it by `REFLECTED`; else null.
    template <class T>
    const T* Find() const {
        return static_cast<const T*>(Find(TypeOf<T>()));
    }
    const void* Find(const Type& type) const;

private:
    std::vector<Value> _values;
};

struct Parameter {
    std::string_view name;
    /// For a pointer or reference, the type that it points at.
    const Type* type = nullptr;
    Attributes attributes;
};

enum class MemberKind {
    /// Stored and cloned.
    Field,
    /// Read and perhaps written by name, but never stored.
    Property,
    Method,
};

namespace Detail {

/// A function or method with its types erased.
struct Thunk {
    Value (*call)(const Thunk& thunk, void* self, std::span<const Value> arguments) = nullptr;
    std::array<std::uintptr_t, 2> function{};
};

} // namespace Detail

/// A field, property or method of a registered type.
struct Member {
    std::string_view name;
    MemberKind kind = MemberKind::Field;
    const Type* declaringType = nullptr;
    /// The type of its value or result; null for a method without one.
    const Type* valueType = nullptr;
    /// False for what `Field` declared.
    bool isPublic = true;
    bool isStatic = false;
    std::vector<std::string_view> formerNames;
    std::vector<Parameter> parameters;
    Attributes attributes;

    /// Where a field, or a property that is plain data, lies in its declaring type.
    std::optional<std::ptrdiff_t> offset;
    /// The method, or the property's getter.
    Detail::Thunk function;
    Detail::Thunk setter;

    bool canWrite() const { return offset || setter.call; }

    /// The data itself, inside `owner`. Only for a member with an `offset`.
    Instance In(Instance owner) const;

    /// Reads a field or property, or calls a method without parameters.
    Value Get(Instance owner) const;
    void Set(Instance owner, const Value& value) const;
    /// Throws `InvalidArgument` or `InvalidCast` when the arguments do not fit. A static method takes no `owner`.
    Value Invoke(Instance owner, std::span<const Value> arguments = {}) const;
};

} // namespace Engine
