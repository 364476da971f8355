/*
 * Describes both asset base classes, which add no stored fields.
 */
#include "framework/core/SingletonAsset.h"

namespace BrindleTools {

DESCRIBE(SingletonAsset) {}
DESCRIBE(SingletonEditorAsset) {}

} // namespace BrindleTools
