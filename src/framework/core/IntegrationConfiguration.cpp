/*
 * Registers the integration settings asset with reflection; it describes no fields.
 */
#include "framework/core/IntegrationConfiguration.h"

#include "engine/core/Describe.h"

namespace BrindleTools {

DESCRIBE(IntegrationConfiguration) {}

} // namespace BrindleTools
