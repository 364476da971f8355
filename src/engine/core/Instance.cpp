/*
 * Reads, writes, converts and compares a value through its address and its run-time `Type`. The
 * integer, number and link methods cast the address without checking the type, so the caller must
 * choose by kind first. Both ways of changing a link build the replacement with `LinkTo`, settle
 * the share count, and finish in `Relink`, so a failure on the way leaves the old link as it was.
 */
#include "engine/core/Instance.h"

#include "engine/core/Describe.h"

#include <cstring>

namespace Engine {
namespace {

/// Calls `visit` with a zero of the integer type that `type` is stored as.
template <class Visit>
auto WithIntegerType(const Type& type, Visit visit) {
    const bool isSigned = type.layout().isSigned;
    switch (type.layout().size) {
    case 1: return isSigned ? visit(std::int8_t{}) : visit(std::uint8_t{});
    case 2: return isSigned ? visit(std::int16_t{}) : visit(std::uint16_t{});
    case 4: return isSigned ? visit(std::int32_t{}) : visit(std::uint32_t{});
    // Unsigned 8-byte values come through here too: one above the `int64_t` maximum reads as
    // negative, and writing that number back restores the same bits.
    default: return visit(std::int64_t{});
    }
}

} // namespace

// The cast to `void*` finds the start of the most derived object, which is where offsets from
// `runtimeType()` count from.
Instance::Instance(const Object& object)
    : Instance(dynamic_cast<void*>(const_cast<Object*>(&object)), object.runtimeType()) {}

void* Instance::As(const Type& target) const {
    if (!_address || _type == &target)
        return _address;
    if (const std::optional<std::ptrdiff_t> offset = _type->OffsetOf(target))
        return static_cast<std::byte*>(_address) + *offset;
    // An interface has no fixed offset in the type's table, so the object itself is asked.
    if (_type->kind() == TypeKind::Class && target.operations().fromObject)
        return target.operations().fromObject(As<Object>());
    return nullptr;
}

std::int64_t Instance::integer() const {
    return WithIntegerType(*_type, [this](auto stored) -> std::int64_t {
        std::memcpy(&stored, _address, sizeof stored);
        return stored;
    });
}

// Keeps only the low bits that fit: 300 stored in an unsigned byte becomes 44.
void Instance::setInteger(std::int64_t value) const {
    WithIntegerType(*_type, [this, value](auto stored) {
        stored = static_cast<decltype(stored)>(value);
        std::memcpy(_address, &stored, sizeof stored);
    });
}

double Instance::number() const {
    return _type == &TypeOf<float>() ? *static_cast<float*>(_address) : *static_cast<double*>(_address);
}

void Instance::setNumber(double value) const {
    if (_type == &TypeOf<float>())
        *static_cast<float*>(_address) = static_cast<float>(value);
    else
        *static_cast<double*>(_address) = value;
}

Object* Instance::target() const {
    return link().handle().object();
}

void Instance::setTarget(Object* object) const {
    const RefBase replacement = LinkTo(object);
    if (object && _type->kind() == TypeKind::Own)
        throw InvalidOperation("An Own cannot be given an object that has an owner.");
    // The new share is taken before `Relink` drops the old one, so setting the same object again
    // does not let its count dip.
    if (object && _type->kind() == TypeKind::Shared && !Detail::TryAddShare(object->handle()))
        Detail::ThrowNotShared(*object);
    Relink(replacement);
}

void Instance::Adopt(Own<Object> object) const {
    if (_type->kind() == TypeKind::Ref)
        throw InvalidOperation("A Ref cannot own an object.");
    // May throw, so it comes before `Release`, while `object` is still the owner.
    const RefBase replacement = LinkTo(object.Get());
    const Ref<Object> adopted = object.Release();
    if (_type->kind() == TypeKind::Shared)
        Detail::AddShare(adopted.handle());
    Relink(replacement);
}

RefBase Instance::LinkTo(Object* object) const {
    if (!object)
        return {};
    // The link stores the address as its element type, which can differ from the address of the
    // `Object` base.
    const void* pointer = Instance(*object).As(*_type->element());
    if (!pointer)
        Detail::ThrowInvalidCast(&object->runtimeType(), *_type->element());
    return {pointer, object->handle()};
}

void Instance::Relink(const RefBase& replacement) const {
    // The new link is in place before the old object is let go, so anything that runs as it goes
    // finds the new one.
    const Handle previous = std::exchange(link(), replacement).handle();
    if (_type->kind() == TypeKind::Own)
        Lifetime::DestroyNow(previous);
    else if (_type->kind() == TypeKind::Shared)
        Detail::DropShare(previous);
}

bool Instance::Equals(Instance other) const {
    if (_type != other._type)
        return false;
    // Two empty instances have no type and end here, equal by their null addresses.
    if (!_type || !_type->operations().equals)
        return _address == other._address;
    return _type->operations().equals(_address, other._address);
}

std::string Instance::ToString() const {
    if (!_address)
        return {};
    if (_type->kind() == TypeKind::Class)
        return As<Object>()->ToString();
    if (_type->kind() == TypeKind::Enum)
        return _type->EnumText(integer());
    return _type->operations().toText ? _type->operations().toText(_address) : _type->fullName();
}

} // namespace Engine
