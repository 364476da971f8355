#pragma once

#include "engine/physics/ColliderSet.h"
#include "engine/physics/PhysicsSettings.h"

namespace Engine {

/// Knows which colliders are inside which triggers.
class TriggerTracker {
public:
    /// Two colliders, at least one a trigger. Pairs sort by the age of their colliders, so reports have a fixed order.
    struct Pair {
        std::pair<int, int> key;
        Ref<Collider> older;
        Ref<Collider> younger;
        /// Where the two were in the collider set when they were found.
        std::pair<int, int> slots;

        bool operator<(const Pair& other) const { return key < other.key; }
    };

    /// Looks again at the pairs in which a collider has changed.
    void Update(ColliderSet& colliders, const LayerMatrix& layers);

    /// What the last update found.
    const std::vector<Pair>& entered() const { return _entered; }
    const std::vector<Pair>& exited() const { return _exited; }

private:
    /// What the sweep asks of a collider, kept together.
    struct Span {
        Extent extent;
        const ColliderSet::Entry* entry;
        const SceneObject* object;
        Handle owner;
        int id;
        /// Its place among the colliders by age, the oldest first.
        int age;
        int layer;
        bool isTrigger;
        bool hasChanged;
    };
    /// Two colliders that overlap, by their ages.
    struct Meeting {
        int older;
        int younger;
    };

    void FindChangedPairs(std::span<const ColliderSet::Entry> entries, const LayerMatrix& layers);
    void SweepWithin(const std::vector<int>& places);
    void SweepBetween(const std::vector<int>& first, const std::vector<int>& second);
    void Compare(const Span& a, const Span& b);
    void SortMeetings();

    /// Sorted, as are the other lists of pairs.
    std::vector<Pair> _pairs;
    std::vector<Pair> _entered;
    std::vector<Pair> _exited;

    // Kept from one update to the next only so as not to be allocated anew.
    std::vector<Pair> _found;
    std::vector<Pair> _touched;
    std::vector<Pair> _merged;
    std::vector<Span> _sweep;
    /// The places in the sweep of each layer's colliders.
    std::array<std::vector<int>, Layers::kCount> _layers;
    std::vector<int> _byAge;
    std::vector<Meeting> _meetings;
    std::vector<Meeting> _sorting;
    std::vector<int> _counts;
};

} // namespace Engine
