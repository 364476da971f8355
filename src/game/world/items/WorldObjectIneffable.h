#pragma once

#include "game/world/items/WorldObject.h"

namespace Tarn {

/// An item that does nothing.
class WorldObjectIneffable final : public WorldObject {
    REFLECTED(WorldObjectIneffable, WorldObject);
};

} // namespace Tarn
