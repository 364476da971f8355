#include "game/world/utility/TarnManager.h"

namespace Tarn {

DESCRIBE(TarnManager) {}

} // namespace Tarn
