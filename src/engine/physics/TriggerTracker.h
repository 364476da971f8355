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

        bool operator<(const Pair& other) const { return key < other.key; }
    };

    /// Looks again at the pairs in which a collider has changed.
    void Update(ColliderSet& colliders, const LayerMatrix& layers);

    /// What the last update found.
    const std::vector<Pair>& entered() const { return _entered; }
    const std::vector<Pair>& exited() const { return _exited; }

private:
    struct Span {
        Extent extent;
        const ColliderSet::Entry* entry;
    };

    void AddChangedPairs(std::span<const ColliderSet::Entry> entries, const LayerMatrix& layers);

    std::vector<Pair> _pairs;
    std::vector<Pair> _formerPairs;
    std::vector<Pair> _entered;
    std::vector<Pair> _exited;
    std::vector<Span> _sweep;
};

} // namespace Engine
