#pragma once

#include "game/world/structures/WorldStructure.h"

namespace Tarn {

/// The portal, which only the story gives a meaning.
class WorldStructurePortal final : public WorldStructure {
    REFLECTED(WorldStructurePortal, WorldStructure);
};

} // namespace Tarn
