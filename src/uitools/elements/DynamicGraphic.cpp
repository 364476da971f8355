/*
 * Describes the image and text variants, which add no fields.
 */
#include "uitools/elements/DynamicGraphic.h"

namespace BT::Packages::UITools {

DESCRIBE(DynamicImage) {}
DESCRIBE(DynamicText) {}

} // namespace BT::Packages::UITools
