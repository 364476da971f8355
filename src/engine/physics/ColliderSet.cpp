/*
 * Keeps the enabled colliders' shapes in a packed array for queries and steps. A note marks an
 * entry and queues its collider once; `Update` later recomputes the queued ones and tells
 * `Dynamics` which owners to look at again. Each listed collider holds its own slot number, which
 * must match its place in the array.
 */
#include "engine/physics/ColliderSet.h"

#include "engine/physics/Dynamics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// Whether the ray passes the sphere around the box, within its length.
bool PassesNear(const Extent& extent, const Ray& ray, float maxDistance) {
    const Vector3 toCenter = (extent.min + extent.max) / 2 - ray.origin;
    const float along = std::min(std::max(Vector3::Dot(toCenter, ray.direction), 0.0F), maxDistance);
    constexpr float kAllowance = 1e-3F;
    // Half the box's diagonal is the sphere's radius: a box of 2 by 2 by 2 has a squared diagonal
    // of 12, so squared distances up to 3, plus the allowance, pass.
    return (toCenter - ray.direction * along).sqrMagnitude() <=
           (extent.max - extent.min).sqrMagnitude() / 4 + kAllowance;
}

} // namespace

PlacedShape::PlacedShape(Ref<Collider> collider, const Shape& shape)
    : extent(Extent::Of(shape.bounds())), shape(shape), collider(collider) {}

std::optional<RaycastHit> PlacedShape::Raycast(const Ray& ray, float maxDistance) const {
    if (!PassesNear(extent, ray, maxDistance))
        return std::nullopt;
    const std::optional<SurfacePoint> entry = shape.Raycast(ray, maxDistance);
    if (!entry)
        return std::nullopt;
    return RaycastHit{collider, ray.GetPoint(entry->distance), entry->normal, entry->distance};
}

void ColliderSet::Add(Collider& collider) {
    collider._slot = static_cast<int>(_entries.size());
    _entries.push_back({.placed = {collider, Shape()}, .object = &collider.sceneObject()});
    NoteChange(collider);
}

void ColliderSet::Remove(Collider& collider) {
    const int slot = std::exchange(collider._slot, Collider::kUnlisted);
    // The owner has to be told before the entry is overwritten or popped.
    TellDynamics(_entries[slot]);
    // The last entry fills the gap, and its collider learns the new slot. When the leaving entry
    // is itself the last, this must not run, or its collider would count as listed again.
    if (&_entries[slot] != &_entries.back()) {
        _entries[slot] = _entries.back();
        _entries[slot].placed.collider->_slot = slot;
        _entries[slot].hasChanged = true;
    }
    _entries.pop_back();
    _hasChanges = true;
}

void ColliderSet::NoteMove(const Collider& collider) {
    if (!std::exchange(_entries[collider._slot].isStale, true))
        _stale.emplace_back(collider);
}

void ColliderSet::NoteChange(const Collider& collider) {
    _entries[collider._slot].isRedefined = true;
    NoteMove(collider);
}

void ColliderSet::NoteLayerChanges() {
    for (const Entry& entry : _entries) {
        if (entry.object->layer() != entry.layer)
            NoteChange(*entry.placed.collider);
    }
}

void ColliderSet::NoteAllChanged() {
    for (const Entry& entry : _entries)
        NoteChange(*entry.placed.collider);
}

void ColliderSet::Update() {
    for (const Ref<const Collider>& collider : _stale) {
        // A queued collider may have been destroyed or switched off since.
        if (collider && Has(*collider))
            UpdateEntry(_entries[collider->_slot]);
    }
    _stale.clear();
}

std::span<const ColliderSet::Entry> ColliderSet::entries() {
    Update();
    return _entries;
}

void ColliderSet::ForgetChanges() {
    for (Entry& entry : _entries)
        entry.hasChanged = false;
    _hasChanges = false;
}

void ColliderSet::UpdateEntry(Entry& entry) {
    Collider& collider = *entry.placed.collider;
    if (std::exchange(entry.isRedefined, false)) {
        // Tells the former owner, by the old values; the call at the end tells the new one. A
        // solid collider that becomes a trigger is reported only here.
        TellDynamics(entry);
        Component* body = collider.attachedRigidbody();
        entry.owner = body ? body : &collider;
        entry.layer = collider.sceneObject().layer();
        entry.isTrigger = collider.isTrigger();
    }
    entry.placed = {entry.placed.collider, collider.shape()};
    entry.isStale = false;
    entry.hasChanged = _hasChanges = true;
    TellDynamics(entry);
}

void ColliderSet::TellDynamics(const Entry& entry) {
    // An entry that was never worked out has no owner to tell.
    if (!entry.isTrigger && entry.owner.IsSet())
        _dynamics.NoteChange(entry.owner);
}

} // namespace Engine
