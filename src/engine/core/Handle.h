#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace Engine {

class Object;

namespace Detail {

/// What is known of an object without touching it.
class Slot {
public:
    /// Even while the object lives, one more once it is destroyed, and two more once it is freed.
    std::atomic_ref<std::uint32_t> stamp() { return std::atomic_ref(_stamp); }
    std::atomic_ref<std::uint32_t> shares() { return std::atomic_ref(_shares); }
    std::atomic_ref<std::uint32_t> pins() { return std::atomic_ref(_pins); }

    /// Every use of a `Ref` comes through here, so it is a single load also in a build without optimisation.
    [[gnu::always_inline]] std::uint32_t ReadStamp() const { return __atomic_load_n(&_stamp, __ATOMIC_RELAXED); }

    Object* object;
    std::uint32_t nextFree;

private:
    // Plain numbers, as a `std::atomic` has a constructor and the table must need no initialising.
    std::uint32_t _stamp;
    std::uint32_t _shares;
    std::uint32_t _pins;
};

constexpr std::uint32_t kSlotCount = 1 << 20;

/// Never moves, so any thread may read it. Pages that no object has used cost nothing.
extern Slot slots[kSlotCount];

} // namespace Detail

/// The identity of an object, without its type. It stays comparable after the object is gone.
class Handle {
public:
    constexpr Handle() = default;

    /// Whether it ever named an object.
    bool IsSet() const { return _generation != kNever; }
    bool IsAlive() const { return stamp() == _generation; }
    bool IsDestroyed() const { return IsSet() && !IsAlive(); }
    /// Whether the object's memory is still there: it is alive, or was destroyed in this frame.
    bool IsAddressable() const { return (stamp() & ~1U) == _generation; }

    /// The object while it is alive, else null.
    Object* object() const { return IsAlive() ? slot().object : nullptr; }

    Detail::Slot& slot() const { return Detail::slots[_index]; }
    std::size_t hash() const { return std::size_t{_generation} << 32 | _index; }

    friend bool operator==(Handle, Handle) = default;

private:
    friend class Object;

    static constexpr std::uint32_t kNever = ~1U;

    constexpr Handle(std::uint32_t index, std::uint32_t generation) : _index(index), _generation(generation) {}

    [[gnu::always_inline]] std::uint32_t stamp() const { return Detail::slots[_index].ReadStamp(); }

    std::uint32_t _index = 0;
    std::uint32_t _generation = kNever;
};

} // namespace Engine
