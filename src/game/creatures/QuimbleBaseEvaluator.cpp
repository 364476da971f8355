#include "game/creatures/QuimbleBaseEvaluator.h"

namespace Tarn {

DESCRIBE(QuimbleBaseEvaluator) {}

} // namespace Tarn
