/*
 * Combines conditions on a creature into trees and lets a condition of the whole game take part in
 * them. Setting up a parent sets up its children with the parent's own handler, so a change below
 * makes each parent look again on the way up.
 */
#include "game/flow/conditions/QuimbleLogicConditions.h"

#include "engine/assets/Serialization.h"

#include <algorithm>

namespace Tarn::Conditions {

DESCRIBE(QuimbleParentCondition) {}

DESCRIBE(QuimbleCompositeCondition) {
    type.Field("_conditions", &QuimbleCompositeCondition::_conditions);
}

DESCRIBE(QuimbleAndCondition) {
    type.Attribute(Keyword{"all", "_conditions"});
}

DESCRIBE(QuimbleOrCondition) {
    type.Attribute(Keyword{"any", "_conditions"});
}

DESCRIBE(QuimbleNotCondition) {
    type.Attribute(Keyword{"not", "_condition"}).Field("_condition", &QuimbleNotCondition::_condition);
}

DESCRIBE(QuimbleTrueCondition) {}

DESCRIBE(QuimbleGlobalCondition) {
    type.Attribute(Keyword{"global", "_condition"}).Field("_condition", &QuimbleGlobalCondition::_condition);
}

bool QuimbleParentCondition::IsAnyChild(bool wanted, Quimble& quimble) const {
    // One search serves the kinds of parent: "all" means no child is false, "any" means some child
    // is true. With children true and false, a search for false succeeds, so "all" is false.
    return std::ranges::any_of(children(), [&](const Shared<QuimbleCondition>& child) {
        return child && (_setup ? child->value() : child->Evaluate(quimble)) == wanted;
    });
}

void QuimbleParentCondition::SetupInternal(Quimble& quimble) {
    for (const Shared<QuimbleCondition>& child : children()) {
        if (child)
            child->Setup(quimble, reevaluator<bool>());
    }
    // Set before returning, as Setup() evaluates next and should read the values that the children
    // have just cached.
    _setup = true;
}

void QuimbleParentCondition::TeardownInternal() {
    // Cleared first, so that an evaluation from here on asks the children afresh.
    _setup = false;
    for (const Shared<QuimbleCondition>& child : children()) {
        if (child)
            child->Teardown(reevaluator<bool>());
    }
}

std::vector<Ref<QuimbleCondition>> QuimbleCompositeCondition::GetEnumerator() {
    std::vector<Ref<QuimbleCondition>> nodes{this};
    for (const Shared<QuimbleCondition>& child : _conditions) {
        if (child)
            std::ranges::copy(child->GetEnumerator(), std::back_inserter(nodes));
    }
    return nodes;
}

void QuimbleGlobalCondition::SetupInternal(Quimble&) {
    if (_condition)
        _condition->Setup(reevaluator<bool>());
}

void QuimbleGlobalCondition::TeardownInternal() {
    if (_condition)
        _condition->Teardown(reevaluator<bool>());
}

} // namespace Tarn::Conditions
