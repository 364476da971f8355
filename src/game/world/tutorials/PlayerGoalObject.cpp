/*
 * Exposes the goal's save key and its text to reflection.
 */
#include "game/world/tutorials/PlayerGoalObject.h"

namespace Tarn {

DESCRIBE(PlayerGoalObject) {
    type.PublicField("uid", &PlayerGoalObject::uid).PublicField("goalText", &PlayerGoalObject::goalText);
}

} // namespace Tarn
