#pragma once

#include "game/world/structures/WorldStructure.h"

namespace Tarn {

/// A ready-made piece of bridge, which may be placed over water.
class WorldStructureBridge final : public WorldStructure {
    REFLECTED(WorldStructureBridge, WorldStructure);

public:
    int primaryGridTag() const override { return PathingUtility::TAG_BRIDGE; }
    bool CanSpawn(Vector2 screenPos) override;
};

} // namespace Tarn
