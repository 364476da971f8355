/*
 * Stores a value in one of three places: an object in `_object`, a small plain value in `_small`,
 * and others in a counted heap `Box`. `Allocate` chooses between the last two, and `instance`
 * finds the place again for reading, comparing and assigning. `_type` must match what is stored,
 * because the destructor and `instance` rely on it.
 */
#include "engine/core/Value.h"

#include "engine/core/Describe.h"

#include <cstring>

namespace Engine {

/// The count of the values that share what lies right behind it.
struct alignas(std::max_align_t) Value::Box {
    std::atomic<int> users = 1;

    // `sizeof(Box)` is a multiple of its alignment, so the first byte behind it is aligned for
    // types up to `std::max_align_t`.
    void* contents() { return this + 1; }
};

void Detail::ThrowInvalidCast(const Type* from, const Type& to) {
    throw InvalidCast(Format("Cannot convert {0} to {1}.", from ? from->fullName() : "null", to.fullName()));
}

// Copying the bytes of `_small` is enough, since only trivially copyable values are placed there.
Value::Value(const Value& other) noexcept : _type(other._type), _object(other._object), _box(other._box) {
    std::memcpy(_small, other._small, sizeof _small);
    if (_box)
        ++_box->users;
}

Value::Value(Value&& other) noexcept
    : _type(std::exchange(other._type, nullptr)),
      _object(std::move(other._object)),
      _box(std::exchange(other._box, nullptr)) {
    std::memcpy(_small, other._small, sizeof _small);
}

// `other` is already a copy or a moved value. After the swaps it carries the old content, which
// its destructor releases.
Value& Value::operator=(Value other) noexcept {
    std::swap(_type, other._type);
    std::swap(_object, other._object);
    std::swap(_box, other._box);
    std::swap(_small, other._small);
    return *this;
}

Value::~Value() {
    // The decrement is atomic, so just one of the sharing values sees 0 and frees the box. Values
    // in `_small` need no destructor call.
    if (!_box || --_box->users > 0)
        return;
    _type->operations().destruct(_box->contents());
    ::operator delete(_box);
}

Value Value::From(Instance instance) {
    if (!instance)
        return {};
    const Type& type = instance.type();
    if (type.kind() == TypeKind::Any)
        return *instance.As<Value>();
    if (type.kind() == TypeKind::Class)
        return Value(instance.As<Object>());
    if (type.isLink())
        return Value(instance.target());

    // Copying is default construction followed by assignment, so a type needs both operations.
    Value copy = Create(type);
    if (copy.IsNull() || !type.operations().assign)
        throw InvalidOperation(Format("A {0} cannot be copied.", type.fullName()));
    type.operations().assign(copy.instance().address(), instance.address());
    return copy;
}

Value Value::Create(const Type& type) {
    if (type.kind() == TypeKind::Class)
        return Value(Shared<Object>(type.Create()));
    Value value;
    if (type.operations().construct && !type.isLink() && type.kind() != TypeKind::Any)
        type.operations().construct(value.Allocate(type));
    return value;
}

Instance Value::instance() const {
    // Tested before `_type`, which stays set after the object is destroyed. Otherwise the unused
    // bytes of `_small` would be shown as that object.
    if (_object.handle().IsSet())
        return object() ? Instance(*object()) : Instance();
    if (!_type)
        return {};
    return {_box ? _box->contents() : _small, *_type};
}

void Value::AssignTo(Instance destination) const {
    const Type& wanted = destination.type();
    if (wanted.kind() == TypeKind::Any) {
        *destination.As<Value>() = *this;
    } else if (wanted.isLink() && (IsNull() || object())) {
        destination.setTarget(object());
    } else if (const void* source = instance().As(wanted); source && wanted.operations().assign) {
        wanted.operations().assign(destination.address(), source);
    } else {
        Detail::ThrowInvalidCast(type(), wanted);
    }
}

void* Value::Allocate(const Type& type) {
    _type = &type;
    // A plain type of 16 bytes still fits; one of 24 goes into a box, as does a `std::string` of
    // whatever size, not being plain.
    if (type.layout().isPlain && type.layout().size <= sizeof _small)
        return _small;
    _box = ::new (::operator new(sizeof(Box) + type.layout().size)) Box;
    return _box->contents();
}

void Value::HoldObject(Object* object) {
    if (!object)
        return;
    // Takes the object's own type, not that of the pointer it came through.
    _type = &object->runtimeType();
    _object = Hold(object->handle());
}

} // namespace Engine
