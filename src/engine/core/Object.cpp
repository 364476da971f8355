/*
 * Gives objects their slots and ids and ends them in stages. Destroying runs `TearDown`, moves the
 * slot's stamp on and queues the handle; `FreeDestroyed` later deletes the object, whose
 * destructor returns the slot. Objects given to `DestroyLater` reach that queue only through
 * `DestroyPending`, so it has to run first.
 */
#include "engine/core/Object.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRoom.h"

#include <mutex>
#include <vector>

namespace Engine {

Detail::Slot Detail::slots[kSlotCount];

namespace {

class SlotTable {
public:
    std::uint32_t Acquire() {
        const std::lock_guard lock(_mutex);
        if (_firstFree == 0 && _used == Detail::kSlotCount)
            throw InvalidOperation("There are too many objects.");
        ++_count;
        // Reuses the slot freed last, and takes a fresh one only when the free list is empty.
        return _firstFree != 0 ? std::exchange(_firstFree, Detail::slots[_firstFree].nextFree) : _used++;
    }

    void Release(Detail::Slot& slot) {
        const std::lock_guard lock(_mutex);
        slot.object = nullptr;
        // Moves to the next even stamp: 4 becomes 6 for an object that skipped `DestroyNow`, and
        // the 5 which that leaves behind becomes 6 too.
        slot.stamp() = (slot.stamp() | 1) + 1;
        slot.nextFree = std::exchange(_firstFree, static_cast<std::uint32_t>(&slot - Detail::slots));
        --_count;
    }

    void QueueForFreeing(Handle handle) {
        const std::lock_guard lock(_mutex);
        _destroyed.push_back(handle);
    }

    /// Swaps the queue with the empty `batch`, so that both keep their memory.
    bool TakeDestroyed(std::vector<Handle>& batch) {
        const std::lock_guard lock(_mutex);
        batch.swap(_destroyed);
        return !batch.empty();
    }

    int count() const { return _count; }

private:
    std::mutex _mutex;
    /// Slot 0 is never handed out: empty handles point at it.
    std::uint32_t _used = 1;
    std::uint32_t _firstFree = 0;
    std::atomic<int> _count = 0;
    std::vector<Handle> _destroyed;
};

/// Never destructed, as statics drop their objects in any order at exit.
SlotTable& Table() {
    static SlotTable& table = *new SlotTable;
    return table;
}

// Run-time ids count down from -1 and catalogue ids up from 1, so 0 is the first id of neither.
constinit std::atomic<int> lastRuntimeId = 0;
constinit std::atomic<int> lastCatalogueId = 0;
constinit std::vector<Handle> doomed;

} // namespace

DESCRIBE(Object) {}

Object::Object() : _instanceId(--lastRuntimeId) {
    const std::uint32_t index = Table().Acquire();
    Detail::slots[index].object = this;
    _handle = Handle(index, Detail::slots[index].stamp());
}

Object::~Object() {
    Table().Release(_handle.slot());
}

std::string Object::ToString() const {
    return runtimeType().fullName();
}

void Lifetime::DestroyLater(Handle handle) {
    Object* object = handle.object();
    if (!object || object->isBeingDestroyed())
        return;
    object->_fate = Object::Fate::Doomed;
    doomed.push_back(handle);
}

void Lifetime::DestroyNow(Handle handle) {
    Object* object = handle.object();
    // A doomed object passes, since `DestroyPending` ends it here. One whose teardown has begun
    // does not, so `TearDown` is not entered twice.
    if (!object || object->_fate == Object::Fate::Ending)
        return;
    object->_fate = Object::Fate::Ending;
    Guarded(object, [object] { object->TearDown(); });
    // Comes after `TearDown`, in which the object still counts as alive. An exception there was
    // logged by `Guarded`, so this step is still reached.
    ++handle.slot().stamp();
    Table().QueueForFreeing(handle);
}

void Lifetime::DestroyPending() {
    // Goes by index, because a teardown may doom more objects and make the vector grow under the
    // loop.
    for (std::size_t i = 0; i < doomed.size(); ++i)
        DestroyNow(doomed[i]);
    doomed.clear();
}

void Lifetime::FreeDestroyed() {
    static std::vector<Handle> batch;
    static std::vector<Handle> stillUsed;

    // A destructor drops what its object owned, which fills the queue again.
    while (Table().TakeDestroyed(batch)) {
        // The table's lock is not held here, as the destructor takes it again in `Release`.
        for (const Handle handle : batch) {
            if (handle.slot().pins() > 0 || handle.slot().shares() > 0)
                stillUsed.push_back(handle);
            else if (handle.IsAddressable())
                delete handle.slot().object;
        }
        batch.clear();
    }
    // Queued again only after the loop, which would otherwise keep finding them and not end.
    for (const Handle handle : stillUsed)
        Table().QueueForFreeing(handle);
    stillUsed.clear();
}

void Lifetime::MarkAsCatalogued(Object& object) {
    object._instanceId = ++lastCatalogueId;
}

int Lifetime::objectCount() {
    return Table().count();
}

// With 1024 slots and 1000 objects, the answer would be 23.
int ObjectRoom() {
    // Slot 0 is never handed out.
    return static_cast<int>(Detail::kSlotCount) - 1 - Table().count();
}

} // namespace Engine
