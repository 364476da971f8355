/*
 * Registers the base class of attached data, with no fields.
 */
#include "framework/core/BWScriptableObject.h"

namespace BrindleTools {

DESCRIBE(BWScriptableData) {}

} // namespace BrindleTools
