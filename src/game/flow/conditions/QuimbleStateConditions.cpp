/*
 * Answers questions about one creature's load, stats, cooldowns and surroundings. Kinds with
 * events to follow subscribe in SetupInternal() and keep the object they subscribed to, so that
 * TeardownInternal() unsubscribes from that same one. Others override value() to work the answer
 * out at each read; a parent picks up such a change only when something else makes it look again.
 * EvaluateInternal() reads from the creature it is given and not from the kept objects, so it also
 * works without set-up.
 */
#include "game/flow/conditions/QuimbleStateConditions.h"

#include "engine/assets/Serialization.h"
#include "engine/scene/Time.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleBaseEvaluator.h"
#include "game/creatures/QuimbleCharacteristics.h"
#include "game/creatures/QuimbleManager.h"
#include "game/creatures/QuimblePassiveDialogueHelper.h"
#include "game/world/core/WorldConstructableCacheManager.h"
#include "game/world/core/WorldManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn::Conditions {
namespace {

/// Empty when it carries nothing.
std::string_view CarriedKindOf(const Quimble& quimble) {
    const QuimbleCharacteristics& characteristics = quimble.characteristics();
    // The flag decides, so whatever the name holds while nothing is carried is ignored.
    return characteristics.isCarrying.value() ? characteristics.isCarryingNameId.value() : std::string_view();
}

} // namespace

DESCRIBE(QuimbleEvaluatorCondition) {
    type.Attribute(Keyword{"evaluator", "_evaluator"});
    type.Field("_evaluator", &QuimbleEvaluatorCondition::_evaluator);
}

DESCRIBE(QuimbleCanPassiveDialogCondition) {}

DESCRIBE(QuimbleHasDeliveryTarget) {}

DESCRIBE(QuimbleInteractingWithCondition) {
    type.Attribute(Keyword{"using", "_targetMatch"});
    type.Field("_targetMatch", &QuimbleInteractingWithCondition::_targetMatch);
}

DESCRIBE(QuimbleLoadCondition) {}

DESCRIBE(QuimbleIsCarryingCondition) {
    type.Attribute(Keyword{"isCarrying", "_isCarryingAnything"});
    type.Field("_isCarryingAnything", &QuimbleIsCarryingCondition::_isCarryingAnything);
}

DESCRIBE(QuimbleIsCarryingObjectCondition) {
    type.Attribute(Keyword{"carrying", "_itemPrefab"});
    type.Field("_itemPrefab", &QuimbleIsCarryingObjectCondition::_itemPrefab);
}

DESCRIBE(QuimbleActivityCooldownCondition) {
    // The two keywords fill the same field but ask opposite questions: the first also presets
    // _isOnCooldown to true, while the second leaves it at its default of false.
    type.Attribute(Keyword{"onCooldown", "_activity", R"({"_isOnCooldown": true})"})
        .Attribute(Keyword{"offCooldown", "_activity"});
    type.Field("_activity", &QuimbleActivityCooldownCondition::_activity)
        .Field("_isOnCooldown", &QuimbleActivityCooldownCondition::_isOnCooldown);
}

DESCRIBE(QuimbleComparisonCondition) {
    // Described on the base, as the comparison is the same for each kind that supplies a number.
    type.Field("_compareValue", &QuimbleComparisonCondition::_compareValue)
        .Field("_compareType", &QuimbleComparisonCondition::_compareType);
}

DESCRIBE(QuimbleStatCondition) {
    type.Attribute(Keyword{"stat", "_variable"});
    type.Field("_variable", &QuimbleStatCondition::_variable);
}

DESCRIBE(QuimbleIsCarryingTimeCondition) {}

DESCRIBE(QuimbleTotalCountCondition) {}

bool QuimbleEvaluatorCondition::EvaluateInternal(Quimble& quimble) {
    return _evaluator && _evaluator->Evaluate(quimble);
}

bool QuimbleCanPassiveDialogCondition::EvaluateInternal(Quimble& quimble) {
    return quimble.dialogueHelper().CanTriggerPassiveDialog();
}

bool QuimbleHasDeliveryTarget::EvaluateInternal(Quimble& quimble) {
    const std::string_view kind = CarriedKindOf(quimble);
    // Without a load the answer is false before the world is asked, so the services are needed
    // only when there is something to deliver.
    return !kind.empty() && ServiceLocator::Get<WorldManager>()->constructableCache()->DoesItemHaveTarget(kind);
}

bool QuimbleInteractingWithCondition::EvaluateInternal(Quimble& quimble) {
    const Ref<IWorldInteractable> thing = quimble.interactingWith();
    return thing && _targetMatch.HasTarget(*thing);
}

void QuimbleLoadCondition::SetupInternal(Quimble& quimble) {
    _characteristics = &quimble.characteristics();
    // Only the flag is followed. A swap that leaves it true brings no event, so the followed
    // answer about a kind stays as it was.
    _characteristics->isCarrying.onAnyChange.Add(reevaluator());
}

void QuimbleLoadCondition::TeardownInternal() {
    // Uses the kept object, since the creature may have new characteristics by now. A handler made
    // afresh equals the one that was added, which is how it is found.
    if (_characteristics)
        _characteristics->isCarrying.onAnyChange.Remove(reevaluator());
}

bool QuimbleIsCarryingCondition::EvaluateInternal(Quimble& quimble) {
    // An equality and not a plain read: with _isCarryingAnything false, the condition holds for a
    // creature that carries nothing.
    return quimble.characteristics().isCarrying.value() == _isCarryingAnything;
}

bool QuimbleIsCarryingObjectCondition::EvaluateInternal(Quimble& quimble) {
    const std::string_view kind = CarriedKindOf(quimble);
    // An empty kind is ruled out first, so a creature without a load cannot match a template,
    // whatever its name is.
    return !kind.empty() && _itemPrefab && kind == _itemPrefab->nameId();
}

void QuimbleActivityCooldownCondition::SetupInternal(Quimble& quimble) {
    _characteristics = &quimble.characteristics();
    // The listener is registered under _activity and removed under it too, so that field must not
    // change while the condition is set up.
    _characteristics->AddCooldownEventListener(_activity, reevaluator<ActivityRecordCategory>());
}

void QuimbleActivityCooldownCondition::TeardownInternal() {
    if (_characteristics)
        _characteristics->RemoveCooldownEventListener(_activity, reevaluator<ActivityRecordCategory>());
}

bool QuimbleActivityCooldownCondition::EvaluateInternal(Quimble& quimble) {
    // With _isOnCooldown false, this is true when the activity is off cooldown.
    return quimble.characteristics().IsOnCooldown(_activity) == _isOnCooldown;
}

void QuimbleStatCondition::SetupInternal(Quimble& quimble) {
    _stat = FindStat(quimble);
    // The creature may lack the stat, or no stat may be configured. Nothing is followed then, and
    // the comparison uses 0.
    if (_stat)
        _stat->RegisterOnChanged(reevaluator());
}

void QuimbleStatCondition::TeardownInternal() {
    // Clearing the field while taking its value makes a second teardown do nothing.
    if (const Ref<QuimbleStat> stat = std::exchange(_stat, nullptr))
        stat->UnregisterOnChanged(reevaluator());
}

int QuimbleStatCondition::GetComparisonValue(Quimble& quimble) {
    // Looked up again instead of using _stat, which is null until set-up and may belong to another
    // creature than the one asked about.
    const Ref<QuimbleStat> stat = FindStat(quimble);
    return stat ? stat->value() : 0;
}

Ref<QuimbleStat> QuimbleStatCondition::FindStat(Quimble& quimble) const {
    return _variable ? quimble.characteristics().GetStat(_variable->nameId) : nullptr;
}

int QuimbleIsCarryingTimeCondition::GetComparisonValue(Quimble& quimble) {
    if (!quimble.characteristics().isCarrying.value())
        return 0;
    // Rounds to the nearest second, so 2.6 seconds count as 3 and a load picked up 0.3 seconds ago
    // still counts as 0.
    return Math::RoundToInt(Time::time() - quimble.isCarryingPickupTimestamp());
}

int QuimbleTotalCountCondition::GetComparisonValue(Quimble&) {
    return ServiceLocator::Get<QuimbleManager>()->GetActiveCount();
}

} // namespace Tarn::Conditions
