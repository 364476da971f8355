/*
 * Registers the item's type for reflection, with no fields.
 */
#include "game/world/items/WorldObjectIneffable.h"

namespace Tarn {

DESCRIBE(WorldObjectIneffable) {}

} // namespace Tarn
