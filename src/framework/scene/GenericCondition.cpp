/*
 * Joins three flat condition collections into one truth value under a single And or Or rule. The
 * constructor makes the collections, setup and teardown hand them this condition's own
 * reevaluator, and evaluation asks all three before it combines their answers.
 */
#include "framework/scene/GenericCondition.h"

#include "framework/scene/VariableConditions.h"
#include "framework/script/BrindleScriptChannelConditions.h"
#include "framework/state/ProgressStateCondition.h"

namespace BrindleTools {

DESCRIBE_ENUM(ConditionEvaluationType, And, Or);

DESCRIBE(GenericCondition) {
    type.Attribute(ConditionMenuAttribute{});
    type.Field("_conditionEvaluationType", &GenericCondition::_conditionEvaluationType)
        .Field("_variables", &GenericCondition::_variables)
        .Field("_progressStates", &GenericCondition::_progressStates)
        .Field("_channels", &GenericCondition::_channels);
}

// The other methods dereference all three collections without a null test, so they must exist from
// construction on.
GenericCondition::GenericCondition()
    : _variables(MakeShared<SharedBoolCollectionCondition>()),
      _progressStates(MakeShared<ProgressStateConditionCollection>()),
      _channels(MakeShared<BrindleScriptChannelConditionCollection>()) {}

bool GenericCondition::isEmpty() const {
    return _variables->conditionCount() + _progressStates->conditionCount() + _channels->conditionCount() == 0;
}

void GenericCondition::SetupInternal() {
    _variables->Setup(reevaluator());
    _progressStates->Setup(reevaluator());
    _channels->Setup(reevaluator());
}

void GenericCondition::TeardownInternal() {
    _variables->Teardown(reevaluator());
    _progressStates->Teardown(reevaluator());
    _channels->Teardown(reevaluator());
}

bool GenericCondition::EvaluateInternal() {
    const bool doVariablesHold = _variables->Evaluate();
    const bool doStatesHold = _progressStates->Evaluate();
    const bool doChannelsHold = _channels->Evaluate();
    switch (_conditionEvaluationType) {
    case ConditionEvaluationType::And: return doVariablesHold && doStatesHold && doChannelsHold;
    case ConditionEvaluationType::Or:
        // The counts keep an empty collection's answer from deciding the Or: with one false
        // variable and no states or channels, the result is false even if the empty two answer
        // true. isEmpty() lets a condition without any entries still be true.
        return isEmpty() || (doVariablesHold && _variables->conditionCount() > 0) ||
               (doStatesHold && _progressStates->conditionCount() > 0) ||
               (doChannelsHold && _channels->conditionCount() > 0);
    }
    return true;
}

} // namespace BrindleTools
