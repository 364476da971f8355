/*
 * Describes the portal type for reflection, with no fields of its own.
 */
#include "game/world/structures/WorldStructurePortal.h"

namespace Tarn {

DESCRIBE(WorldStructurePortal) {}

} // namespace Tarn
