/*
 * Describes the colour-vision modes, so that reflection can list them by name.
 */
#include "game/debug/TarnDebugCheats.h"

#include "engine/core/Describe.h"

namespace Tarn {

DESCRIBE_ENUM(TarnDebugCheats::ColorBlindMode, Normal, Protanopia, Deuteranopia, Tritanopia);

} // namespace Tarn
