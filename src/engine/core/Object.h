#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflected.h"

#include <concepts>
#include <string>

namespace Engine {

/// The base of everything that has an identity. It has one owner (a scene, the catalogue, an `Own` or its `Shared`s),
/// is kept elsewhere as a `Ref`, and its memory goes only at the end of the frame in which it is destroyed.
class Object {
public:
    Object();
    /// A copy is a new object: it has an identity of its own.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    /// Runs at freeing, when the objects around it may be gone already. It does no game work.
    virtual ~Object();

    /// The most derived class.
    const Type& runtimeType() const { return ReflectedType(); }
    Handle handle() const { return _handle; }
    /// Never reused. Positive for the catalogue's objects, negative for those made at run time.
    int instanceId() const { return _instanceId; }
    /// True from the call of `Destroy` or `DestroyNow` on.
    bool isBeingDestroyed() const { return _fate != Fate::Living; }

    /// The full name of the class, unless a subclass knows better.
    virtual std::string ToString() const;

protected:
    /// Takes the object out of the world as it is destroyed. It still counts as alive in here.
    virtual void TearDown() {}

private:
    friend struct Detail::Access;
    friend struct Lifetime;
    using ReflectedSelf = Object;
    using ReflectedBases = TypeList<>;

    enum class Fate : std::uint8_t { Living, Doomed, Ending };

    static const Type& StaticType();
    static void Describe(TypeBuilder<Object>& type);
    virtual const Type& ReflectedType() const { return StaticType(); }

    Handle _handle;
    int _instanceId;
    Fate _fate = Fate::Living;
};

/// The object behind `pointer`, which may point at one of its interfaces. Null for null.
template <class T>
Object* ObjectOf(T* pointer) {
    static_assert(std::is_polymorphic_v<T>, "Only an Object or an interface of one has an identity.");
    if constexpr (std::is_base_of_v<Object, T>)
        return const_cast<Object*>(static_cast<const Object*>(pointer));
    else
        return const_cast<Object*>(dynamic_cast<const Object*>(pointer));
}

/// What the frame and the catalogue do with objects. Game code uses `Destroy` and `DestroyNow`.
struct Lifetime {
    /// Main thread only.
    static void DestroyLater(Handle handle);
    static void DestroyNow(Handle handle);

    /// Destroys what `DestroyLater` was asked to, also what is asked meanwhile.
    static void DestroyPending();
    /// Frees what has been destroyed, except what is pinned or still shared. Main thread only.
    static void FreeDestroyed();

    /// Gives `object` a positive instance id.
    static void MarkAsCatalogued(Object& object);
    /// How many objects have not been freed.
    static int objectCount();
};

/// Keeps an object's memory while a worker uses it. The object can still be destroyed.
class Pin {
public:
    explicit Pin(const Object& object) : _slot(&object.handle().slot()) { ++_slot->pins(); }
    Pin(const Pin& other) : _slot(other._slot) { ++_slot->pins(); }
    Pin& operator=(const Pin&) = delete;
    ~Pin() { --_slot->pins(); }

private:
    Detail::Slot* _slot;
};

} // namespace Engine
