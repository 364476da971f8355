/*
 * Reads, writes and calls members of registered types through type-erased instances. A member with
 * an offset is reached as plain data, the others through their thunks. Both ways first turn the
 * owner into a pointer to the declaring type with `SelfIn`, which throws if it does not fit.
 */
#include "engine/core/Member.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Type.h"

namespace Engine {
namespace {

void* SelfIn(Instance owner, const Member& member) {
    if (member.isStatic)
        return nullptr;
    if (void* self = owner.As(*member.declaringType))
        return self;
    Detail::ThrowInvalidCast(owner ? &owner.type() : nullptr, *member.declaringType);
}

} // namespace

const void* Attributes::Find(const Type& type) const {
    for (const Value& value : _values) {
        if (const void* attribute = value.instance().As(type))
            return attribute;
    }
    return nullptr;
}

Instance Member::In(Instance owner) const {
    // The offset counts from the declaring type, so the owner is converted to that type before it
    // is added.
    return {static_cast<std::byte*>(SelfIn(owner, *this)) + offset.value(), *valueType};
}

Value Member::Get(Instance owner) const {
    return offset ? Value::From(In(owner)) : Invoke(owner);
}

void Member::Set(Instance owner, const Value& value) const {
    if (offset)
        value.AssignTo(In(owner));
    else if (setter.call)
        setter.call(setter, SelfIn(owner, *this), {&value, 1});
    else
        throw InvalidOperation(Format("{0}.{1} cannot be written.", declaringType->name(), name));
}

Value Member::Invoke(Instance owner, std::span<const Value> arguments) const {
    // Checked before the owner is, so a wrong count throws `InvalidArgument` even if the owner is
    // wrong too.
    if (!function.call || arguments.size() != parameters.size()) {
        throw InvalidArgument(
            Format("{0}.{1} cannot be called with {2} arguments.", declaringType->name(), name, arguments.size()));
    }
    return function.call(function, SelfIn(owner, *this), arguments);
}

} // namespace Engine
