/*
 * Compares shared bool and int variables with stored values, and asks for a new evaluation when
 * one of them changes. Set-up initialises a variable reference before it subscribes, and teardown
 * removes that same handler, so the two must stay paired. The collection judges bare variables and
 * whole bool conditions as one list: it listens to the variables itself, and hands its own
 * reevaluator to the conditions.
 */
#include "framework/scene/VariableConditions.h"

namespace BrindleTools {

DESCRIBE_ENUM(SharedBoolCollectionEvaluationType, And, Or);

DESCRIBE(SharedBoolCondition) {
    type.Attribute(ConditionMenuAttribute{"Variables/Bool"});
    type.Field("_variable", &SharedBoolCondition::_variable);
    type.Field("_compareValue", &SharedBoolCondition::_compareValue).Formerly("_value");
}

DESCRIBE(SharedIntCondition) {
    type.Attribute(ConditionMenuAttribute{"Variables/Int"});
    type.Field("_variable", &SharedIntCondition::_variable);
    type.Field("_compareValue", &SharedIntCondition::_compareValue).Formerly("_value");
    type.Field("_compareType", &SharedIntCondition::_compareType);
}

DESCRIBE(SharedBoolCollectionCondition) {
    type.Attribute(ConditionMenuAttribute{});
    type.Field("_evaluationType", &SharedBoolCollectionCondition::_evaluationType)
        .Field("_variables", &SharedBoolCollectionCondition::_variables)
        .Field("_conditions", &SharedBoolCollectionCondition::_conditions);
}

void SharedBoolCondition::SetupInternal() {
    _variable.Init();
    _variable.onValueChanged().Add(this, &SharedBoolCondition::OnValueChanged);
}

void SharedBoolCondition::TeardownInternal() {
    _variable.onValueChanged().Remove(this, &SharedBoolCondition::OnValueChanged);
}

void SharedIntCondition::SetupInternal() {
    _variable.Init();
    _variable.onValueChanged().Add(this, &SharedIntCondition::OnValueChanged);
}

void SharedIntCondition::TeardownInternal() {
    _variable.onValueChanged().Remove(this, &SharedIntCondition::OnValueChanged);
}

void SharedBoolCollectionCondition::OnAfterDeserialize() {
    // Set-up, teardown and evaluation dereference each member without a test, so null entries must
    // go right after loading.
    std::erase_if(_conditions, std::logical_not());
}

void SharedBoolCollectionCondition::SetupInternal() {
    for (const SharedBoolReference& variable : _variables) {
        variable.Init();
        variable.onValueChanged().Add(this, &SharedBoolCollectionCondition::OnValueChanged);
    }
    for (const Shared<SharedBoolCondition>& member : _conditions)
        member->Setup(reevaluator());
}

void SharedBoolCollectionCondition::TeardownInternal() {
    for (const SharedBoolReference& variable : _variables)
        variable.onValueChanged().Remove(this, &SharedBoolCollectionCondition::OnValueChanged);
    for (const Shared<SharedBoolCondition>& member : _conditions)
        member->Teardown(reevaluator());
}

bool SharedBoolCollectionCondition::EvaluateInternal() {
    switch (_evaluationType) {
    case SharedBoolCollectionEvaluationType::And: return And();
    case SharedBoolCollectionEvaluationType::Or: return Or();
    }
    // Reached only if the stored value is neither And nor Or.
    return false;
}

// And looks for a false member and negates the answer; Or looks for a true one. With variables
// true and false both searches succeed, so And is false and Or is true. Empty lists give false
// here, which And turns into true and Or covers with its own count test. Conditions are evaluated
// only if no variable matches.
bool SharedBoolCollectionCondition::IsAnyMember(bool wanted) const {
    return std::ranges::any_of(_variables, [=](const auto& variable) { return variable.value() == wanted; }) ||
           std::ranges::any_of(_conditions, [=](const auto& member) { return member->Evaluate() == wanted; });
}

} // namespace BrindleTools
