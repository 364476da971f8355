#include "engine/render/DrawableSet.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {
namespace {

/// How many drawables ahead to fetch from memory.
constexpr std::size_t kLookAhead = 4;

} // namespace

bool DrawableSet::Placed::operator<(const Placed& other) const {
    if (key.layer != other.key.layer)
        return key.layer < other.key.layer;
    if (key.order != other.key.order)
        return key.order < other.key.order;
    if (key.depth != other.key.depth)
        return key.depth > other.key.depth;
    return turn < other.turn;
}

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
        _collected.push_back({*key, entry.turn, &drawable});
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
