/*
 * Registers the settings that `OnEnable` hands to the scale tween.
 */
#include "game/flow/sprites/SimpleTweenScript.h"

namespace Tarn {

DESCRIBE(SimpleTweenScript) {
    type.Field("_settings", &SimpleTweenScript::_settings);
}

} // namespace Tarn
