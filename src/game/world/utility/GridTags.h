#pragma once

#include <initializer_list>
#include <span>

/// What a cell of the island holds, and sets of those. A mask has bit t set when it allows tag t.
namespace Tarn::PathingUtility {

inline constexpr int TAG_GROUND = 0;
inline constexpr int TAG_WATER = 1;
inline constexpr int TAG_QUIMBLE = 2;
inline constexpr int TAG_BLOCKING_STRUCTURE = 3;
inline constexpr int TAG_BRIDGE = 4;
inline constexpr int TAG_PATH = 5;
inline constexpr int TAG_VOID = 6;
inline constexpr int TAG_PASSABLE_ITEM = 7;
/// Hidden behind a building.
inline constexpr int TAG_OBSCURED_TILE = 8;
inline constexpr int TAG_MOUNTAIN_NODE = 9;
inline constexpr int TAG_DOORWAY = 10;
inline constexpr int TAG_UNWALKABLE_EMPTY_TILE = 11;

/// Tags count modulo 32.
constexpr int AddTag(int tags, int toAdd) {
    return tags | 1 << (toAdd & 31);
}

constexpr int RemoveTag(int tags, int toRemove) {
    return tags & ~AddTag(0, toRemove);
}

constexpr bool IsInMask(int tag, int mask) {
    return (mask & AddTag(0, tag)) != 0;
}

/// No tags at all allow every tag.
constexpr int CreateTagMask(std::span<const int> tags) {
    int mask = tags.empty() ? -1 : 0;
    for (const int tag : tags)
        mask = AddTag(mask, tag);
    return mask;
}

constexpr int CreateTagMask(std::initializer_list<int> tags) {
    return CreateTagMask(std::span(tags.begin(), tags.size()));
}

/// Where a creature may stand.
constexpr int CreateTagMaskQuimbleOccupyStrict() {
    return CreateTagMask({TAG_GROUND, TAG_PATH, TAG_BRIDGE});
}

/// What a creature may cross.
constexpr int CreateTagMaskQuimblePathingLoose() {
    return CreateTagMaskQuimbleOccupyStrict() |
           CreateTagMask({TAG_QUIMBLE, TAG_PASSABLE_ITEM, TAG_OBSCURED_TILE, TAG_DOORWAY});
}

} // namespace Tarn::PathingUtility
