/*
 * Registers the action's type for reflection, with no fields to describe.
 */
#include "game/world/structures/PurchaseUpgrade.h"

namespace Tarn {

DESCRIBE(PurchaseUpgrade) {}

} // namespace Tarn
