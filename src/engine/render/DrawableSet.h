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
        SortKey key;
        std::uint32_t turn = 0;
        Drawable* drawable = nullptr;

        bool operator<(const Placed& other) const;
    };

    std::vector<Entry> _entries;
    std::uint32_t _nextTurn = 0;
    std::vector<Placed> _collected;
    std::vector<Entry> _changes;
};

} // namespace Engine
