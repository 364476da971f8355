/*
 * Registers the manager locator's type for reflection, describing no members of it.
 */
#include "framework/runtime/ManagerLocator.h"

namespace BrindleTools {

DESCRIBE(ManagerLocator) {}

} // namespace BrindleTools
