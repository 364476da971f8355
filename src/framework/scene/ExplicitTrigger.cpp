/*
 * Detects when a position enters or leaves a box and passes that on. Each update compares the
 * test's result with _colliding and calls Enter or Leave on a difference; these weigh the
 * conditions, run the actions, fire onEntered or onExited and then call the derived class's hook.
 * CompoundExplicitTrigger and TriggerActivatedCondition both subscribe to those notifications, the
 * first to merge several boxes into one region, the second to evaluate itself again.
 */
#include "framework/scene/ExplicitTrigger.h"

#include "engine/assets/Serialization.h"
#include "framework/runtime/ActionHelper.h"

namespace BrindleTools {

DESCRIBE_ENUM(ConditionBehavior, AlwaysIgnoreOnConditionFailure, DecideConditionOnEnter, WaitUntilConditionSuccess);

DESCRIBE(ExplicitTrigger) {
    type.Field("_enterEvents", &ExplicitTrigger::_enterEvents)
        .Field("_exitEvents", &ExplicitTrigger::_exitEvents)
        .Field("_triggerCondition", &ExplicitTrigger::_condition)
        .Field("_genericCondition", &ExplicitTrigger::_genericCondition)
        .Field("_conditionBehavior", &ExplicitTrigger::_conditionBehavior)
        .Field("_offset", &ExplicitTrigger::_offset)
        .Field("_size", &ExplicitTrigger::_size)
        .Field("_applyTransform", &ExplicitTrigger::_applyTransform)
        .Field("_isStatic", &ExplicitTrigger::_isStatic);
}

DESCRIBE(CompoundExplicitTrigger) {
    type.Field("_enterEvents", &CompoundExplicitTrigger::_enterEvents)
        .Field("_exitEvents", &CompoundExplicitTrigger::_exitEvents)
        .Field("_triggers", &CompoundExplicitTrigger::_triggers);
}

DESCRIBE(TriggerActivatedCondition) {
    type.Attribute(Keyword{"triggered", "_trigger"});
    type.Field("_trigger", &TriggerActivatedCondition::_trigger)
        .Field("_ignoreTriggerCondition", &TriggerActivatedCondition::_ignoreTriggerCondition);
}

bool ExplicitTrigger::areConditionsSatisfied() const {
    // A missing condition of its own counts as true, and then the inherited one alone decides.
    return ConditionExtensions::Evaluate(_condition, true) && inheritedCondition().Evaluate();
}

std::vector<Ref<Condition>> ExplicitTrigger::GetConditions() const {
    std::vector<Ref<Condition>> conditions;
    if (_genericCondition)
        conditions = _genericCondition->GetEnumerator();
    std::ranges::copy(inheritedCondition().GetEnumerator(), std::back_inserter(conditions));
    return conditions;
}

// An override must call this, or a static trigger keeps its default bounds, since BWUpdate
// refreshes only the others.
void ExplicitTrigger::BWAwake() {
    if (_isStatic)
        UpdateBounds();
}

bool ExplicitTrigger::TestForCollision() {
    const std::optional<Vector3> position = GetTriggeringPosition();
    // With _applyTransform the point is brought into the object's space, so a plain box test also
    // works for a turned or scaled object. At scale 2 around the origin, with no offset and size
    // 1, the world point x = 0.9 becomes 0.45, within the half size of 0.5.
    return position &&
           _cachedBounds.Contains(_applyTransform ? transform().InverseTransformPoint(*position) : *position);
}

void ExplicitTrigger::BWBeginScene() {
    OnValidate();
    SetUpConditions();
}

void ExplicitTrigger::BWUpdate(float) {
    if (!_isStatic)
        UpdateBounds();
    const bool isInside = TestForCollision();
    if (isInside && !_colliding)
        Enter();
    else if (!isInside && _colliding)
        Leave();
}

void ExplicitTrigger::UpdateBounds() {
    // An object at x = 10 with offset 1 and size 4 covers x from 9 to 13. With _applyTransform the
    // position is left out, because TestForCollision already accounts for it.
    _cachedBounds = Bounds(_applyTransform ? _offset : _offset + transform().position(), _size);
}

void ExplicitTrigger::Enter() {
    _wasEnterValid = doConditionsHold();
    // WaitUntilConditionSuccess leaves _colliding false after a failed entry, so BWUpdate calls
    // Enter again in the next update while the position is inside. The other modes record it as
    // inside, and don't try again until it has left and come back.
    _colliding = _wasEnterValid || _conditionBehavior != ConditionBehavior::WaitUntilConditionSuccess;
    if (!_wasEnterValid)
        return;
    // Both flags are set by now, so actions and listeners already see isTriggered() as true.
    RunEnterActions();
    ActionHelper::FireAction(onEntered);
    OnTriggerEntered();
}

void ExplicitTrigger::Leave() {
    // Both flags are cleared even if the exit is then ignored, so the next entry starts afresh.
    _colliding = false;
    const bool wasEnterValid = std::exchange(_wasEnterValid, false);
    // Suppose a valid entry's condition has since turned false: DecideConditionOnEnter goes by the
    // entry and still runs the exit, while the other modes ask now and drop it.
    if (_conditionBehavior == ConditionBehavior::DecideConditionOnEnter ? !wasEnterValid : !doConditionsHold())
        return;
    RunExitActions();
    ActionHelper::FireAction(onExited);
    OnTriggerExited();
}

void CompoundExplicitTrigger::BWDelayedStart() {
    // The list found here is kept, so BWOnDestroy unsubscribes from the same members. Triggers
    // added below the object later aren't picked up.
    if (_triggers.empty())
        _triggers = GetComponentsInChildren<ExplicitTrigger>();
    for (const Ref<ExplicitTrigger>& member : _triggers) {
        if (!member)
            continue;
        member->onEntered.Add(Bind(this, [this, member] { OnMemberEntered(member); }));
        member->onExited.Add(Bind(this, [this, member] { OnMemberExited(member); }));
    }
}

void CompoundExplicitTrigger::BWOnDestroy() {
    for (const Ref<ExplicitTrigger>& member : _triggers) {
        if (!member)
            continue;
        member->onEntered.RemoveAll(this);
        member->onExited.RemoveAll(this);
    }
}

// If A enters and then B, the set grows to 1, which fires, and to 2, which doesn't. A member
// already in the set isn't inserted again, so its repeated entry fires nothing.
void CompoundExplicitTrigger::OnMemberEntered(const Ref<ExplicitTrigger>& member) {
    if (_entered.insert(member).second && _entered.size() == 1)
        _enterEvents.FireAllEvents();
}

// Erasing a member that isn't in the set returns zero, so a stray exit fires nothing even while
// the set is empty.
void CompoundExplicitTrigger::OnMemberExited(const Ref<ExplicitTrigger>& member) {
    if (_entered.erase(member) && _entered.empty())
        _exitEvents.FireAllEvents();
}

void TriggerActivatedCondition::SetupInternal() {
    if (!_trigger)
        return;
    _trigger->onEntered.Add(this, &TriggerActivatedCondition::OnTriggerChanged);
    _trigger->onExited.Add(this, &TriggerActivatedCondition::OnTriggerChanged);
}

void TriggerActivatedCondition::TeardownInternal() {
    if (!_trigger)
        return;
    _trigger->onEntered.RemoveAll(this);
    _trigger->onExited.RemoveAll(this);
}

// False without a trigger. The trigger updates its flags before it notifies, so a re-evaluation
// from OnTriggerChanged sees the new state.
bool TriggerActivatedCondition::EvaluateInternal() {
    return _trigger && (_ignoreTriggerCondition ? _trigger->colliding() : _trigger->isTriggered());
}

} // namespace BrindleTools
