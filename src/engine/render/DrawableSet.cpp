#include "engine/render/DrawableSet.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <bit>

namespace Engine {
namespace {

/// How many drawables ahead to fetch from memory.
constexpr std::size_t kLookAhead = 4;

/// Unsigned numbers in the same order as the signed ones.
std::uint32_t Ascending(int value) {
    return static_cast<std::uint32_t>(value) ^ 0x8000'0000U;
}

/// Unsigned numbers in the reverse order of the floats, which are numbers: what is farther away comes first.
std::uint32_t Descending(float value) {
    // Adding zero makes -0 the same as 0.
    const auto bits = std::bit_cast<std::uint32_t>(value + 0.0F);
    const std::uint32_t ascending = (bits & 0x8000'0000U) ? ~bits : bits | 0x8000'0000U;
    return ~ascending;
}

} // namespace

DrawableSet::Placed::Placed(const SortKey& key, std::uint32_t turn, Drawable& drawable)
    : order(static_cast<unsigned __int128>(Ascending(key.layer)) << 96 |
            static_cast<unsigned __int128>(Ascending(key.order)) << 64 |
            static_cast<unsigned __int128>(Descending(key.depth)) << 32 | turn),
      drawable(&drawable) {}

void DrawableSet::Add(Drawable& drawable) {
    drawable._indexInSet = _entries.size();
    _entries.push_back({drawable, &drawable, _nextTurn++});
}

void DrawableSet::Remove(Drawable& drawable) {
    const std::size_t index = drawable._indexInSet;
    if (index >= _entries.size() || _entries[index].drawable != &drawable)
        return;
    _entries[index] = _entries.back();
    _entries[index].drawable->_indexInSet = index;
    _entries.pop_back();
}

void DrawableSet::Collect(const View& view) {
    _collected.clear();
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        // The drawables lie all over memory: ask for those to come while this one is placed.
        if (i + kLookAhead < _entries.size()) {
            const Entry& ahead = _entries[i + kLookAhead];
            __builtin_prefetch(&ahead.drawable.handle().slot());
            __builtin_prefetch(ahead.address);
        }
        Entry& entry = _entries[i];
        Drawable& drawable = *entry.drawable;
        std::optional<SortKey> key;
        Guarded(&drawable, [&] { key = drawable.Place(view); });
        // A depth that is no number has no place in an order.
        if (!key || std::isnan(key->depth))
            continue;
        entry.isSeen = true;
        _collected.emplace_back(*key, entry.turn, drawable);
    }
}

void DrawableSet::DrawCollected(Batcher& batcher) {
    std::sort(_collected.begin(), _collected.end());
    for (std::size_t i = 0; i < _collected.size(); ++i) {
        if (i + kLookAhead < _collected.size())
            __builtin_prefetch(_collected[i + kLookAhead].drawable);
        Drawable* drawable = _collected[i].drawable;
        Guarded(drawable, [&] { drawable->Draw(batcher); });
    }
}

void DrawableSet::ReportVisibility() {
    _changes.clear();
    for (Entry& entry : _entries) {
        if (entry.isSeen != entry.drawable->isVisible())
            _changes.push_back(entry);
        entry.isSeen = false;
    }
    // Listeners may enable, disable and destroy drawables.
    for (const Entry& change : _changes) {
        if (change.drawable && change.drawable->isActiveAndEnabled())
            change.drawable->SetVisible(change.isSeen);
    }
}

} // namespace Engine
