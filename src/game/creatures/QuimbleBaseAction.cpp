#include "game/creatures/QuimbleBaseAction.h"

namespace Tarn {

// TODO(#21): the fields, and GeneratePositionsForActivity.
DESCRIBE(QuimbleBaseAction) {}

} // namespace Tarn
