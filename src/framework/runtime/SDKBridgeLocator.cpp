/*
 * Registers the bridge locator's type for reflection, describing no members of it.
 */
#include "framework/runtime/SDKBridgeLocator.h"

namespace BrindleTools {

DESCRIBE(SDKBridgeLocator) {}

} // namespace BrindleTools
