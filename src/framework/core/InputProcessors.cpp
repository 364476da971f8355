/*
 * Describes two binding processors to reflection; only the platform one has a stored field.
 */
#include "framework/core/InputProcessors.h"

#include "engine/core/Describe.h"

namespace BrindleTools {

DESCRIBE(IgnoreIfDebugProcessor) {}

DESCRIBE(IgnoreOnPlatformProcessor) {
    type.Field("_platform", &IgnoreOnPlatformProcessor::_platform);
}

} // namespace BrindleTools
