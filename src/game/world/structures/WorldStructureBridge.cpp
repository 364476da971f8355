/*
 * Lets a ready-made bridge piece be placed only if none of the nodes it would occupy holds a
 * passable item, a blocking structure, another bridge or a mountain.
 */
#include "game/world/structures/WorldStructureBridge.h"

#include "engine/math/Vector.h"
#include "game/world/utility/PathingUtility.h"

namespace Tarn {

DESCRIBE(WorldStructureBridge) {}

bool WorldStructureBridge::CanSpawn(Vector2) {
    using namespace PathingUtility;
    constexpr int kTaken = CreateTagMask({TAG_PASSABLE_ITEM, TAG_BLOCKING_STRUCTURE, TAG_BRIDGE, TAG_MOUNTAIN_NODE});

    OccupiedNodes nodes;
    GetOccupiedNodes(nodes);
    for (const auto& [node, tag] : nodes) {
        if (IsInMask(node.tag(), kTaken))
            return false;
    }
    return true;
}

} // namespace Tarn
