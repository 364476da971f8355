/*
 * Lets data decide whether a creature passes, by handing the question to a configured condition.
 */
#include "game/creatures/QuimbleBaseEvaluator.h"

#include "game/flow/conditions/QuimbleCondition.h"

namespace Tarn {

DESCRIBE(QuimbleBaseEvaluator) {}

DESCRIBE(QuimbleGenericEvaluator) {
    type.Field("_quimbleCondition", &QuimbleGenericEvaluator::_quimbleCondition);
}

bool QuimbleGenericEvaluator::Evaluate(Quimble& quimble) {
    // The null test comes first, so an unset condition is not called.
    return !_quimbleCondition || _quimbleCondition->Evaluate(quimble);
}

} // namespace Tarn
