#include "engine/physics/TriggerTracker.h"

#include <algorithm>

namespace Engine {
namespace {

using Entry = ColliderSet::Entry;

bool IsChangedOverlap(const Entry& a, const Entry& b, const LayerMatrix& layers) {
    return (a.hasChanged || b.hasChanged) && (a.isTrigger || b.isTrigger) && layers.Collide(a.layer, b.layer) &&
           a.owner != b.owner && &a.placed.collider->sceneObject() != &b.placed.collider->sceneObject() &&
           a.placed.shape.PenetrationInto(b.placed.shape);
}

TriggerTracker::Pair PairOf(Ref<Collider> older, Ref<Collider> younger) {
    // The ids of objects made at run time count down.
    if (older->instanceId() < younger->instanceId())
        std::swap(older, younger);
    return {{-older->instanceId(), -younger->instanceId()}, older, younger};
}

} // namespace

void TriggerTracker::Update(ColliderSet& colliders, const LayerMatrix& layers) {
    _entered.clear();
    _exited.clear();
    const std::span<const Entry> entries = colliders.entries();
    if (!colliders.hasChanges())
        return;

    // The pairs kept from the last update are still in order; only those found again need sorting, and no pair is
    // both kept and found again, since each is found again exactly when one of its colliders has changed.
    _formerPairs.swap(_pairs);
    _pairs.clear();
    std::ranges::copy_if(_formerPairs, std::back_inserter(_pairs), [&colliders](const Pair& pair) {
        return !colliders.HasChanged(pair.older) && !colliders.HasChanged(pair.younger);
    });
    const auto kept = static_cast<std::ptrdiff_t>(_pairs.size());
    AddChangedPairs(entries, layers);
    colliders.ForgetChanges();

    std::sort(_pairs.begin() + kept, _pairs.end());
    std::inplace_merge(_pairs.begin(), _pairs.begin() + kept, _pairs.end());
    std::ranges::set_difference(_pairs, _formerPairs, std::back_inserter(_entered), std::less<Pair>());
    std::ranges::set_difference(_formerPairs, _pairs, std::back_inserter(_exited), std::less<Pair>());
}

/// Sweeps along x, so that each collider is compared only with those that begin before it ends.
void TriggerTracker::AddChangedPairs(std::span<const Entry> entries, const LayerMatrix& layers) {
    _sweep.clear();
    for (const Entry& entry : entries) {
        if (!std::isnan(entry.placed.extent.min.x))
            _sweep.push_back({entry.placed.extent, &entry});
    }
    std::ranges::sort(_sweep, [](const Span& a, const Span& b) { return a.extent.min.x < b.extent.min.x; });

    for (auto a = _sweep.begin(); a != _sweep.end(); ++a) {
        for (auto b = a + 1; b != _sweep.end() && b->extent.min.x <= a->extent.max.x; ++b) {
            if (a->extent.Meets(b->extent) && IsChangedOverlap(*a->entry, *b->entry, layers))
                _pairs.push_back(PairOf(a->entry->placed.collider, b->entry->placed.collider));
        }
    }
}

} // namespace Engine
