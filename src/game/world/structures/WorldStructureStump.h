#pragma once

#include "game/world/structures/WorldStructure.h"

namespace Tarn {

/// What is left of a tree. Creatures walk over it.
class WorldStructureStump final : public WorldStructure {
    REFLECTED(WorldStructureStump, WorldStructure);

public:
    int primaryGridTag() const override { return PathingUtility::TAG_PASSABLE_ITEM; }
};

} // namespace Tarn
