#pragma once

#include "engine/render/Drawable.h"

#include <vector>

namespace Engine {

/// The enabled drawables, and which of them each view has, in which order.
class DrawableSet {
public:
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);

    /// Finds those that have a place in `view`, and counts them as seen.
    void Collect(const View& view);
    /// Draws those of the last `Collect` in their order.
    void DrawCollected(Batcher& batcher);
    /// Tells those that were seen since the last call and had not been before, and the reverse.
    void ReportVisibility();

private:
    struct Entry {
        Ref<Drawable> drawable;
        /// Only to fetch it from memory ahead of time: `drawable` tells whether it lives.
        const void* address = nullptr;
        /// Rises with each `Add`.
        std::uint32_t turn = 0;
        bool isSeen = false;
    };

    struct Placed {
        /// The layer, the order, the depth and the turn, in one number whose order is theirs: the sort compares one
        /// number instead of four fields.
        unsigned __int128 order = 0;
        Drawable* drawable = nullptr;

        Placed(const SortKey& key, std::uint32_t turn, Drawable& drawable);
        bool operator<(const Placed& other) const { return order < other.order; }
    };

    std::vector<Entry> _entries;
    std::uint32_t _nextTurn = 0;
    std::vector<Placed> _collected;
    std::vector<Entry> _changes;
};

} // namespace Engine
