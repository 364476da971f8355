/*
 * Builds trees of conditions out of all, any, not and the two constants. A parent hands its
 * reevaluator down to its children at setup; from then on it reads their followed values, while
 * outside setup it evaluates them afresh. And and Or both rest on IsAnyChild: And looks for a
 * false child, Or for a true one.
 */
#include "framework/scene/LogicConditions.h"

#include "engine/assets/Serialization.h"

namespace BrindleTools {

DESCRIBE(CompositeCondition) {
    type.Field("_conditions", &CompositeCondition::_conditions);
}

DESCRIBE(AndCondition) {
    type.Attribute(Keyword{"all", "_conditions"});
}

DESCRIBE(OrCondition) {
    type.Attribute(Keyword{"any", "_conditions"});
}

DESCRIBE(NotCondition) {
    type.Attribute(Keyword{"not", "_condition"}).Field("_condition", &NotCondition::_condition);
}

DESCRIBE(TrueCondition) {
    type.Attribute(ConditionMenuAttribute{"Constant/True"});
}

DESCRIBE(FalseCondition) {
    type.Attribute(ConditionMenuAttribute{"Constant/False"});
}

void CompositeCondition::Add(Shared<Condition> condition) {
    _conditions.push_back(condition);
    if (!_setup)
        return;
    // The child has to be set up before the reevaluation, which reads its value() now that this
    // node is set up.
    if (condition)
        condition->Setup(reevaluator());
    Reevaluate(false);
}

std::vector<Ref<Condition>> CompositeCondition::GetEnumerator() {
    std::vector<Ref<Condition>> nodes{this};
    for (const Shared<Condition>& child : _conditions) {
        // Lists nest through recursion, but a NotCondition adds only itself and its direct child.
        if (child)
            std::ranges::copy(child->GetEnumerator(), std::back_inserter(nodes));
    }
    return nodes;
}

// Stops at the first match. With the children null, true and false, both searches succeed, so And
// is false and Or is true.
bool CompositeCondition::IsAnyChild(bool wanted) {
    return std::ranges::any_of(_conditions, [&](const Shared<Condition>& child) {
        return child && (_setup ? child->value() : child->Evaluate()) == wanted;
    });
}

void CompositeCondition::SetupInternal() {
    // By index: those who hear a shared child being set up may add to the list.
    for (std::size_t i = 0; i < _conditions.size(); ++i) {
        if (Condition* child = _conditions[i].Get())
            child->Setup(reevaluator());
    }
    // Raised only after the loop: until then Add merely appends, and the loop reaches the new
    // child and sets it up once.
    _setup = true;
}

void CompositeCondition::TeardownInternal() {
    _setup = false;
    for (const Shared<Condition>& child : _conditions) {
        if (child)
            child->Teardown(reevaluator());
    }
}

void NotCondition::SetSubCondition(Shared<Condition> condition) {
    _condition = std::move(condition);
    if (!_setup)
        return;
    if (_condition)
        _condition->Setup(reevaluator());
    Reevaluate(false);
}

void NotCondition::SetupInternal() {
    if (_condition)
        _condition->Setup(reevaluator());
    _setup = true;
}

void NotCondition::TeardownInternal() {
    if (_condition)
        _condition->Teardown(reevaluator());
    _setup = false;
}

bool NotCondition::EvaluateInternal() {
    // A missing child gives false, not the opposite of a missing answer.
    return _condition && !(_setup ? _condition->value() : _condition->Evaluate());
}

} // namespace BrindleTools
