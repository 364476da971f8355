/*
 * Answers questions about a progress state, singly or joined by and/or, and keeps the answers
 * current while the game runs. On setup a condition subscribes to the enter events of its map, and
 * `OnStateChanged` then works out the new value with `EvaluateFast` from the event alone.
 * `EvaluateInternal` answers the same six questions through the state reference instead, so a
 * change to one switch belongs in the other too. A collection sets up and tears down its
 * conditions along with itself and combines their values.
 */
#include "framework/state/ProgressStateCondition.h"

#include "engine/assets/Serialization.h"
#include "engine/core/MarkedEnum.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/state/ProgressManager.h"
#include "framework/state/ProgressMap.h"

#include <algorithm>

namespace BrindleTools {

DESCRIBE_MARKED_ENUM(ProgressStateConditionType, TypeIdentifierAttribute{"_prgcondtyp"}, IsInState, IsNotInState,
                     HasBeenToState, HasNotBeenToState, CanProgressTo, CannotProgressTo);
DESCRIBE_ENUM(ProgressStateConditionCollectionEvaluationType, And, Or);

DESCRIBE(ProgressStateCondition) {
    type.Field("_conditionType", &ProgressStateCondition::_conditionType)
        .Field("_progressStateReference", &ProgressStateCondition::_progressStateReference);

    constexpr std::string_view state = "_progressStateReference";
    // This keyword sets no type and so relies on the default, `IsInState`; the others write theirs
    // out. Changing that default would change the meaning of content that uses "inState".
    type.Attribute(Keyword{"inState", state})
        .Attribute(Keyword{"notInState", state, R"({"_conditionType": "IsNotInState"})"})
        .Attribute(Keyword{"beenTo", state, R"({"_conditionType": "HasBeenToState"})"})
        .Attribute(Keyword{"notBeenTo", state, R"({"_conditionType": "HasNotBeenToState"})"})
        .Attribute(Keyword{"canProgressTo", state, R"({"_conditionType": "CanProgressTo"})"})
        .Attribute(Keyword{"cannotProgressTo", state, R"({"_conditionType": "CannotProgressTo"})"});
}

// The two state questions compare with the state that was entered, the other four ask the path in
// the event. That path is dereferenced for any linked reference, so the event must carry one.
bool ProgressStateCondition::EvaluateFast(const ProgressEventArgs& e) const {
    if (!_progressStateReference.isLinked())
        return true;
    const BTID state = _progressStateReference.progressStateId();
    const ProgressPath& path = *e.progressPathReference();
    switch (_conditionType) {
        using enum ProgressStateConditionType;
    case IsInState: return state == e.progressStateId();
    case IsNotInState: return state != e.progressStateId();
    case HasBeenToState: return path.HasBeenToStateFast(state);
    case HasNotBeenToState: return !path.HasBeenToStateFast(state);
    case CanProgressTo: return path.IsProgressionValid(state);
    case CannotProgressTo: return !path.IsProgressionValid(state);
    }
    // Reached just for a value outside the enum.
    return false;
}

// A reference that is not linked leaves the manager null, so there is no subscription; the answer
// is true whatever happens on the map.
void ProgressStateCondition::SetupInternal() {
    _progressManager = _progressStateReference.isLinked() ? ProgressManager::current() : nullptr;
    if (!_progressManager)
        return;
    _followedMap = _progressStateReference.GetProgressMap();
    // The tear-down has to pass the same map and the same pair of object and method to take this
    // listener off again.
    _progressManager->RegisterEnter(_followedMap, {this, &ProgressStateCondition::OnStateChanged});
}

void ProgressStateCondition::TeardownInternal() {
    if (_progressManager)
        _progressManager->UnregisterEnter(_followedMap, {this, &ProgressStateCondition::OnStateChanged});
}

bool ProgressStateCondition::EvaluateInternal() {
    const ProgressStateReference& state = _progressStateReference;
    if (!state.isLinked())
        return true;
    // Tested before the switch so that the negated questions are false as well; otherwise "not in
    // state" could hold for a map that nobody can find.
    if (!state.GetProgressMap())
        return false;
    switch (_conditionType) {
        using enum ProgressStateConditionType;
    case IsInState: return state.IsInState();
    case IsNotInState: return !state.IsInState();
    case HasBeenToState: return state.HasBeenToState();
    case HasNotBeenToState: return !state.HasBeenToState();
    case CanProgressTo: return state.IsTransitionValid();
    case CannotProgressTo: return !state.IsTransitionValid();
    }
    return false;
}

void ProgressStateCondition::OnStateChanged(Object*, const ProgressEventArgs& args) {
    // An earlier listener may have moved the map on, and that news has come first. Only the manager knows: the
    // event of a path that is being set carries a copy.
    if (_progressManager->IsInState(_followedMap, args.progressStateId()))
        SetNewValue(EvaluateFast(args), false);
}

DESCRIBE(ProgressStateConditionCollection) {
    type.Field("_evaluationType", &ProgressStateConditionCollection::_evaluationType)
        .Field("_conditions", &ProgressStateConditionCollection::_conditions);
    // A bare array is read as the conditions and leaves the evaluation type at its default, `And`.
    // An `Or` needs the object form.
    type.Attribute(ShortForm(+[](ProgressStateConditionCollection& collection, const Json& json, FieldReader& reader) {
        if (json.isArray())
            reader.Read(json, collection._conditions);
        else
            reader.ReadFields(json, Instance(collection));
    }));
}

// The conditions are duplicated rather than shared, so that each collection can set up and tear
// down its own. A duplicate takes over the type and the reference but not the manager or the
// followed map, so it begins without a subscription.
ProgressStateConditionCollection::ProgressStateConditionCollection(const ProgressStateConditionCollection& other)
    : Condition(other), _evaluationType(other._evaluationType) {
    for (const Ref<ProgressStateCondition>& condition : other._conditions)
        _conditions.push_back(MakeShared<ProgressStateCondition>(*condition));
}

// Stops at the first condition that fails. With none in the list, `all_of` is true.
bool ProgressStateConditionCollection::And() const {
    return std::ranges::all_of(_conditions, [this](const auto& condition) { return Holds(*condition); });
}

bool ProgressStateConditionCollection::Or() const {
    // `any_of` is false for an empty range, so the empty case needs its own test to agree with
    // `And`.
    return _conditions.empty() ||
           std::ranges::any_of(_conditions, [this](const auto& condition) { return Holds(*condition); });
}

// The conditions get this collection's own reevaluator, and the tear-down passes the same one
// back.
void ProgressStateConditionCollection::SetupInternal() {
    for (const Ref<ProgressStateCondition>& condition : _conditions)
        condition->Setup(reevaluator());
}

void ProgressStateConditionCollection::TeardownInternal() {
    for (const Ref<ProgressStateCondition>& condition : _conditions)
        condition->Teardown(reevaluator());
}

bool ProgressStateConditionCollection::EvaluateInternal() {
    switch (_evaluationType) {
    case EvaluationType::And: return And();
    case EvaluationType::Or: return Or();
    }
    return false;
}

// Drops empty entries from loaded content, because the loops over `_conditions` dereference
// without a check. Code that adds to the list through `conditions()` must keep nulls out itself.
void ProgressStateConditionCollection::OnAfterDeserialize() {
    std::erase_if(_conditions, [](const Ref<ProgressStateCondition>& condition) { return !condition; });
}

// Once set up, a condition's value is kept up to date by its enter events and can simply be read.
// Before setup and after tear-down nothing refreshes it, so it is evaluated afresh.
bool ProgressStateConditionCollection::Holds(ProgressStateCondition& condition) const {
    return isSetup() ? condition.value() : condition.Evaluate();
}

} // namespace BrindleTools
