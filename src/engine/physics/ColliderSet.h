#pragma once

#include "engine/physics/Collider.h"

#include <span>

namespace Engine {

class Dynamics;

/// The corners of a bounding box, for quick rejections.
struct Extent {
    Vector3 min;
    Vector3 max;

    static Extent Of(const Bounds& bounds) { return {bounds.min(), bounds.max()}; }
    bool Meets(const Extent& other) const {
        return (min.x <= other.max.x) & (other.min.x <= max.x) & (min.z <= other.max.z) & (other.min.z <= max.z) &
               (min.y <= other.max.y) & (other.min.y <= max.y);
    }
};

/// Where a collider was when it was last looked at. Any thread may use a copy.
struct PlacedShape {
    PlacedShape(Ref<Collider> collider, const Shape& shape);

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

    Extent extent;
    Shape shape;
    Ref<Collider> collider;
};

/// The enabled colliders, in one dense array. A change is only noted when it happens, and worked out when somebody
/// next looks.
class ColliderSet {
public:
    struct Entry {
        PlacedShape placed;
        /// Its body, or the collider itself when it has none.
        Ref<Component> owner;
        /// The collider's object, at hand for the look at every layer in each step.
        const SceneObject* object = nullptr;
        /// As of the last step: an object tells nobody of a new layer.
        int layer = 0;
        bool isTrigger = false;
        bool isStale = false;
        /// Whether anything but its pose is stale.
        bool isRedefined = false;
        /// Since the last `ForgetChanges`.
        bool hasChanged = false;
    };

    /// `dynamics` is told of every body whose solid colliders change.
    explicit ColliderSet(Dynamics& dynamics) : _dynamics(dynamics) {}

    bool Has(const Collider& collider) const { return collider._slot != Collider::kUnlisted; }
    void Add(Collider& collider);
    void Remove(Collider& collider);

    void NoteMove(const Collider& collider);
    void NoteChange(const Collider& collider);
    void NoteLayerChanges();
    void NoteAllChanged();

    /// Works out what has been noted.
    void Update();
    /// Updates first.
    std::span<const Entry> entries();

    /// These tell of the time since `ForgetChanges`. A collider that has left has changed, and so has one that has
    /// taken the slot of another: so the slot that a collider had then tells whether it has changed.
    bool hasChanges() const { return _hasChanges; }
    bool HasChangedAt(std::size_t slot) const { return slot >= _entries.size() || _entries[slot].hasChanged; }
    void ForgetChanges();

private:
    void UpdateEntry(Entry& entry);
    void TellDynamics(const Entry& entry);

    Dynamics& _dynamics;
    std::vector<Entry> _entries;
    std::vector<Ref<const Collider>> _stale;
    bool _hasChanges = false;
};

} // namespace Engine
