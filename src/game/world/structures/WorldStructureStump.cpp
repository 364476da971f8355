/*
 * Describes the stump type for reflection, with no fields of its own.
 */
#include "game/world/structures/WorldStructureStump.h"

namespace Tarn {

DESCRIBE(WorldStructureStump) {}

} // namespace Tarn
