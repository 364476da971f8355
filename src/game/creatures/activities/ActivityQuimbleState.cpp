/*
 * Carries an activity from its end to whatever follows. ChangeToIdleState is the single way to
 * finish with rewards: it records the activity, drops the currency, applies the success changes to
 * the stats and then starts a chained action or the default state. The action in _config supplies
 * the data for each step, and virtual hooks let a derived state withhold a reward or choose
 * another successor.
 */
#include "game/creatures/activities/ActivityQuimbleState.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleBaseEvaluator.h"
#include "game/world/inventory/CurrencyItem.h"
#include "game/world/utility/DooberManager.h"
#include "game/world/utility/Feedback.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(ActivityQuimbleStateBase) {}

bool ActivityQuimbleStateBase::isActive() const {
    return isQuimbleAlive() && machine().activeState() == this;
}

void ActivityQuimbleStateBase::ChangeToIdleState() {
    if (!isQuimbleAlive())
        return;
    // The record and the currency come first because both need the creature, which may not survive
    // the change of its stats.
    TryRecordActivity();
    TryAddCurrency();
    TryModifyStatOnSuccess();
    // A change of its stats can be its end.
    if (!isQuimbleAlive())
        return;

    if (QuimbleBaseAction* next = GetNextAction())
        _quimble->ChangeToState(*next);
    else
        ChangeToDefaultState();
}

void ActivityQuimbleStateBase::ChangeToDefaultState() {
    _quimble->RequestState(Quimble::STATE_IDLE);
}

// The order of the list is the priority: the first entry without an evaluator, or whose evaluator
// agrees, wins. One without an evaluator thus hides all entries after it.
QuimbleBaseAction* ActivityQuimbleStateBase::GetNextAction() {
    for (const QuimblePassiveAction& entry : _config->chainActions) {
        if (!entry.evaluator || entry.evaluator->Evaluate(*_quimble))
            return entry.action.Get();
    }
    return nullptr;
}

void ActivityQuimbleStateBase::TryAddCurrency() {
    if (!_config->currencyEarnedOnSuccess || _config->amountEarnedOnSuccess == 0 || !CanAddCurrency())
        return;
    ServiceLocator::Get<DooberManager>()->SpawnDoober(_quimble->transform().position(),
                                                      _config->currencyEarnedOnSuccess, _config->amountEarnedOnSuccess);
}

void ActivityQuimbleStateBase::TryRecordActivity() {
    if (!CanRecordActivity())
        return;
    // The category goes into the creature's own history, and None skips only that; the global
    // variable is still counted up below.
    if (_config->activityRecordCategory != ActivityRecordCategory::None)
        _quimble->characteristics().RecordActivity(_config->activityRecordCategory);
    Feedback::Increment(_config->globalActivityCompleteVariable);
}

void ActivityQuimbleStateBase::TryModifyStats(const std::vector<StatModification>& modifications) {
    if (!CanModifyQuimbleStat())
        return;
    for (const StatModification& modification : modifications)
        ApplyStatModification(modification);
}

void ActivityQuimbleStateBase::ApplyStatModification(const StatModification& modification) {
    // Life is checked for each modification, since an earlier one in the same list may have ended
    // it.
    if (!modification.stat || !isQuimbleAlive())
        return;
    // The modification only names the stat; the change goes to the creature's own stat of that id.
    const std::string& id = modification.stat->nameId;
    const Ref<QuimbleStat> stat = _quimble->characteristics().GetStat(id);
    if (!stat)
        return Log::Warning("attempted to set stat " + id + " but quimble doesnt have it.", _quimble.Get());

    switch (modification.valueType) {
    case StatModifyType::Delta: return stat->AddDelta(modification.value);
    case StatModifyType::Set: return stat->SetValue(modification.value);
    }
    // Reached when the value matches neither case, as a number cast to the enum can.
    throw InvalidArgument(Format("Unknown stat modification {0}", static_cast<int>(modification.valueType)));
}

} // namespace Tarn
