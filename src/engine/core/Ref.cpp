/*
 * Does the work behind the references that needs no template: finding the handle for a pointer,
 * raising the errors and counting shares. The count lives in the object's slot, so a handle is
 * enough to add or drop a share, and the drop that reaches zero destroys the object.
 */
#include "engine/core/Ref.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Type.h"

namespace Engine {

RefBase::RefBase(const void* pointer, const Object* object) : RefBase(pointer, object ? object->handle() : Handle()) {
    if (pointer && !object)
        throw InvalidCast("A reference needs an interface that an Object implements.");
}

std::string RefBase::ToString() const {
    const Object* object = _handle.object();
    return object ? object->ToString() : std::string();
}

void RefBase::ThrowDead() const {
    throw DeadRef(IsSet() ? "The object has been destroyed." : "The reference is empty.");
}

void Detail::AddShare(Handle handle) {
    if (handle.IsSet())
        ++handle.slot().shares();
}

void Detail::DropShare(Handle handle) {
    if (handle.IsSet() && --handle.slot().shares() == 0)
        Lifetime::DestroyNow(handle);
}

bool Detail::TryAddShare(Handle handle) {
    if (!handle.IsAddressable())
        return false;

    // A method may still ask for a share of its object after the last one went; that only keeps the memory.
    const std::atomic_ref shares = handle.slot().shares();
    // Zero shares on a living object mean a single owner, which rules out sharing. A failed
    // exchange reloads `count`, so the test runs again on the fresh value.
    std::uint32_t count = shares;
    do {
        if (count == 0 && handle.IsAlive())
            return false;
    } while (!shares.compare_exchange_weak(count, count + 1));
    return true;
}

void Detail::ThrowNotShared(const Object& object) {
    throw InvalidOperation(Format("This {0} has a single owner and cannot be shared.", object.runtimeType().name()));
}

} // namespace Engine
