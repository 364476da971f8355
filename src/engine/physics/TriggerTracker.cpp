#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <numeric>

namespace Engine {
namespace {

using Entry = ColliderSet::Entry;

} // namespace

void TriggerTracker::Update(ColliderSet& colliders, const LayerMatrix& layers) {
    _entered.clear();
    _exited.clear();
    const std::span<const Entry> entries = colliders.entries();
    if (!colliders.hasChanges())
        return;

    // A pair that no change has touched stays as it was. The others are found again, and each is found exactly when
    // one of its colliders has changed; so what enters is what is found but was not there, and what exits the other
    // way round. Every list stays in order.
    _touched.clear();
    std::size_t kept = 0;
    for (const Pair& pair : _pairs) {
        if (colliders.HasChangedAt(pair.slots.first) || colliders.HasChangedAt(pair.slots.second))
            _touched.push_back(pair);
        else
            _pairs[kept++] = pair;
    }
    _pairs.erase(_pairs.begin() + static_cast<std::ptrdiff_t>(kept), _pairs.end());
    FindChangedPairs(entries, layers);
    colliders.ForgetChanges();

    std::ranges::set_difference(_found, _touched, std::back_inserter(_entered), {}, &Pair::key, &Pair::key);
    std::ranges::set_difference(_touched, _found, std::back_inserter(_exited), {}, &Pair::key, &Pair::key);
    _merged.clear();
    std::ranges::merge(_pairs, _found, std::back_inserter(_merged), {}, &Pair::key, &Pair::key);
    _pairs.swap(_merged);
}

/// Sweeps along x, so that each collider is compared only with those that begin before it ends, and only with those
/// of the layers that its own meets.
void TriggerTracker::FindChangedPairs(std::span<const Entry> entries, const LayerMatrix& layers) {
    _sweep.clear();
    for (const Entry& entry : entries) {
        if (std::isnan(entry.placed.extent.min.x))
            continue;
        const Collider& collider = *entry.placed.collider;
        _sweep.push_back({.extent = entry.placed.extent,
                          .entry = &entry,
                          .object = entry.object,
                          .owner = entry.owner.handle(),
                          .id = collider.instanceId(),
                          .age = 0,
                          .layer = entry.layer,
                          .isTrigger = entry.isTrigger,
                          .hasChanged = entry.hasChanged});
    }
    // The ids of objects made at run time count down, so the oldest has the greatest.
    _byAge.resize(_sweep.size());
    std::iota(_byAge.begin(), _byAge.end(), 0);
    std::ranges::sort(_byAge, std::greater(), [this](int place) { return _sweep[place].id; });
    for (std::size_t age = 0; age < _byAge.size(); ++age)
        _sweep[_byAge[age]].age = static_cast<int>(age);
    std::ranges::sort(_sweep, [](const Span& a, const Span& b) { return a.extent.min.x < b.extent.min.x; });
    for (std::size_t place = 0; place < _sweep.size(); ++place)
        _byAge[_sweep[place].age] = static_cast<int>(place);

    std::array<bool, Layers::kCount> hasChanged{};
    std::array<bool, Layers::kCount> hasTrigger{};
    for (std::vector<int>& places : _layers)
        places.clear();
    for (std::size_t place = 0; place < _sweep.size(); ++place) {
        const Span& span = _sweep[place];
        _layers[span.layer].push_back(static_cast<int>(place));
        hasChanged[span.layer] = hasChanged[span.layer] || span.hasChanged;
        hasTrigger[span.layer] = hasTrigger[span.layer] || span.isTrigger;
    }

    _meetings.clear();
    for (int first = 0; first < Layers::kCount; ++first) {
        for (int second = first; second < Layers::kCount && !_layers[first].empty(); ++second) {
            if (_layers[second].empty() || !layers.Collide(first, second) ||
                !(hasChanged[first] || hasChanged[second]) || !(hasTrigger[first] || hasTrigger[second]))
                continue;
            if (first == second)
                SweepWithin(_layers[first]);
            else
                SweepBetween(_layers[first], _layers[second]);
        }
    }
    SortMeetings();

    _found.clear();
    const auto slotOf = [entries](const Span& span) { return static_cast<int>(span.entry - entries.data()); };
    for (const Meeting& meeting : _meetings) {
        const Span& older = _sweep[_byAge[meeting.older]];
        const Span& younger = _sweep[_byAge[meeting.younger]];
        _found.push_back({{-older.id, -younger.id},
                          older.entry->placed.collider,
                          younger.entry->placed.collider,
                          {slotOf(older), slotOf(younger)}});
    }
}

void TriggerTracker::SweepWithin(const std::vector<int>& places) {
    for (auto a = places.begin(); a != places.end(); ++a) {
        const Span& first = _sweep[*a];
        for (auto b = a + 1; b != places.end() && _sweep[*b].extent.min.x <= first.extent.max.x; ++b)
            Compare(first, _sweep[*b]);
    }
}

/// Each pair is compared once, when the sweep reaches the one of the two that begins first.
void TriggerTracker::SweepBetween(const std::vector<int>& first, const std::vector<int>& second) {
    auto a = first.begin();
    auto b = second.begin();
    while (a != first.end() && b != second.end()) {
        const bool isFirstAhead = *a < *b;
        const Span& ahead = _sweep[isFirstAhead ? *a : *b];
        const auto others = isFirstAhead ? second.end() : first.end();
        for (auto other = isFirstAhead ? b : a; other != others && _sweep[*other].extent.min.x <= ahead.extent.max.x;
             ++other)
            Compare(ahead, _sweep[*other]);
        ++(isFirstAhead ? a : b);
    }
}

/// A pair counts when one of the two has changed and one is a trigger.
void TriggerTracker::Compare(const Span& a, const Span& b) {
    if ((a.hasChanged || b.hasChanged) && (a.isTrigger || b.isTrigger) && a.extent.Meets(b.extent) &&
        a.owner != b.owner && a.object != b.object && a.entry->placed.shape.Overlaps(b.entry->placed.shape))
        _meetings.push_back(a.age < b.age ? Meeting{a.age, b.age} : Meeting{b.age, a.age});
}

/// Ages are small numbers, so two stable passes of counting, by the younger and then by the older, put the meetings
/// in the order of their pairs' keys.
void TriggerTracker::SortMeetings() {
    const auto pass = [this](int Meeting::* age) {
        _counts.assign(_sweep.size() + 1, 0);
        for (const Meeting& meeting : _meetings)
            ++_counts[meeting.*age + 1];
        std::partial_sum(_counts.begin(), _counts.end(), _counts.begin());
        _sorting.resize(_meetings.size());
        for (const Meeting& meeting : _meetings)
            _sorting[_counts[meeting.*age]++] = meeting;
        _meetings.swap(_sorting);
    };
    pass(&Meeting::younger);
    pass(&Meeting::older);
}

} // namespace Engine
