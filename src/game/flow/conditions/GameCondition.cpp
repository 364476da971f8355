/*
 * Registers two condition types; `ComparisonCondition` adds its compare value and compare type as
 * fields.
 */
#include "game/flow/conditions/GameCondition.h"

namespace Tarn::Conditions {

DESCRIBE(GameCondition) {}

DESCRIBE(ComparisonCondition) {
    type.Field("_compareValue", &ComparisonCondition::_compareValue)
        .Field("_compareType", &ComparisonCondition::_compareType);
}

} // namespace Tarn::Conditions
