/*
 * Lists the causes of death by name for the engine's type descriptions.
 */
#include "game/creatures/QuimbleCauseOfDeath.h"

#include "engine/core/Describe.h"

namespace Tarn {

DESCRIBE_ENUM(QuimbleCauseOfDeath, Unknown, Fire, Crushed, Starvation, Sickness, Drowning, Void, Exploded, Axed, Bug,
              Any, Chainsawed);

} // namespace Tarn
