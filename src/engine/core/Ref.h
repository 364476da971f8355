#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace Engine {

/// What every `Ref`, `Own` and `Shared` has, whatever it points at.
class RefBase {
public:
    /// Whether the object is alive.
    explicit operator bool() const { return _handle.IsAlive(); }
    /// Whether it was ever given an object.
    bool IsSet() const { return _handle.IsSet(); }
    /// Whether it had an object that has been destroyed since.
    bool IsDestroyed() const { return _handle.IsDestroyed(); }
    Handle handle() const { return _handle; }

    /// The object's text, or nothing when there is no object.
    std::string ToString() const;

    friend bool operator==(const RefBase& a, const RefBase& b) { return a._handle == b._handle; }
    template <class T>
    friend bool operator==(const RefBase& ref, T* pointer) {
        return ref._handle == (pointer ? ObjectOf(pointer)->handle() : Handle());
    }
    /// Say `!ref` or `!ref.IsSet()`: they differ for a destroyed object.
    friend bool operator==(const RefBase&, std::nullptr_t) = delete;

protected:
    friend class Instance;

    constexpr RefBase() = default;
    RefBase(const void* pointer, Handle handle) : _pointer(const_cast<void*>(pointer)), _handle(handle) {}
    RefBase(const void* pointer, const Object* object);

    [[noreturn]] void ThrowDead() const;

    void* _pointer = nullptr;
    Handle _handle;
};

/// A link to an object, or to one of its interfaces, that knows when the object is gone. Keep one of these, never a
/// pointer, in a field, a container or a capture, and across a `co_yield`. `T` may be incomplete.
template <class T>
class Ref : public RefBase {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(object, ObjectOf(object)) {}
    Ref(T& object) : Ref(&object) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other)
        : RefBase(other.handle().IsAddressable() ? static_cast<T*>(&*other) : nullptr, other.handle()) {}

    /// The object while it is alive, else null.
    T* Get() const { return *this ? static_cast<T*>(_pointer) : nullptr; }

    /// Works until the end of the frame in which the object is destroyed; throws `DeadRef` after that and when empty.
    T* operator->() const {
        if (!_handle.IsAddressable()) [[unlikely]]
            ThrowDead();
        return static_cast<T*>(_pointer);
    }
    T& operator*() const { return *operator->(); }

    /// The object as a `U`; null when it is none, or not alive.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(_handle.object());
    }
};

/// The one owner of an object. Dropping it destroys the object at once; the memory goes when the frame ends.
template <class T>
class Own : public Ref<T> {
public:
    constexpr Own() = default;
    constexpr Own(std::nullptr_t) {}
    Own(Own&& other) noexcept : Ref<T>(other.Release()) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Own(Own<U>&& other) : Ref<T>(other.Release()) {}

    Own& operator=(Own other) noexcept {
        std::swap<Ref<T>>(*this, other);
        return *this;
    }

    ~Own() { Lifetime::DestroyNow(this->_handle); }

    /// Becomes the owner of an object that has none.
    static Own Adopt(Ref<T> object) {
        Own own;
        static_cast<Ref<T>&>(own) = object;
        return own;
    }

    /// Stops owning the object, which lives on until somebody destroys it.
    [[nodiscard]] Ref<T> Release() { return std::exchange<Ref<T>>(*this, nullptr); }
};

namespace Detail {

void AddShare(Handle handle);
void DropShare(Handle handle);
/// Adds a share unless the object has a single owner or is freed.
bool TryAddShare(Handle handle);
[[noreturn]] void ThrowNotShared(const Object& object);

} // namespace Detail

/// One of several owners of an object. Dropping the last acts as dropping an `Own`. Safe across threads.
template <class T>
class Shared : public Ref<T> {
public:
    constexpr Shared() = default;
    constexpr Shared(std::nullptr_t) {}
    Shared(const Shared& other) : Ref<T>(other) { Detail::AddShare(this->_handle); }
    Shared(Shared&& other) noexcept : Ref<T>(std::exchange<Ref<T>>(other, nullptr)) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Shared(const Shared<U>& other) : Ref<T>(other) {
        Detail::AddShare(this->_handle);
    }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Shared(Own<U>&& owner) : Ref<T>(owner.Release()) {
        Detail::AddShare(this->_handle);
    }

    /// Another share of an object that is shared already (so not from its constructor). Empty for null.
    explicit Shared(T* object) : Ref<T>(object) {
        if (object && !Detail::TryAddShare(this->_handle))
            Detail::ThrowNotShared(*ObjectOf(object));
    }

    Shared& operator=(Shared other) noexcept {
        std::swap<Ref<T>>(*this, other);
        return *this;
    }

    ~Shared() { Detail::DropShare(this->_handle); }
};

/// Keeps an object alive if it is a shared one, and merely names it if it has a single owner.
class Hold {
public:
    Hold() = default;
    explicit Hold(Handle handle) : _handle(handle), _hasShare(Detail::TryAddShare(handle)) {}
    Hold(const Hold& other) : Hold(other._handle) {}
    Hold(Hold&& other) noexcept
        : _handle(std::exchange(other._handle, {})), _hasShare(std::exchange(other._hasShare, false)) {}

    Hold& operator=(Hold other) noexcept {
        std::swap(_handle, other._handle);
        std::swap(_hasShare, other._hasShare);
        return *this;
    }

    ~Hold() {
        if (_hasShare)
            Detail::DropShare(_handle);
    }

    Handle handle() const { return _handle; }

private:
    Handle _handle;
    bool _hasShare = false;
};

template <class T, class... Args>
[[nodiscard]] Own<T> Make(Args&&... args) {
    return Own<T>::Adopt(Detail::Access::New<T>(std::forward<Args>(args)...));
}

template <class T, class... Args>
[[nodiscard]] Shared<T> MakeShared(Args&&... args) {
    return Make<T>(std::forward<Args>(args)...);
}

/// Destroys `object` at the end of the frame. Harmless when it is empty or destroyed already.
inline void Destroy(const Ref<const Object>& object) {
    Lifetime::DestroyLater(object.handle());
}

/// Destroys `object` before returning. Its memory stays until the end of the frame.
inline void DestroyNow(const Ref<const Object>& object) {
    Lifetime::DestroyNow(object.handle());
}

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const noexcept { return ref.handle().hash(); }
};

template <class T>
struct std::hash<Engine::Shared<T>> : std::hash<Engine::Ref<T>> {};
