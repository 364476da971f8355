// What a creature is doing, and the conditions that change it.

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "game/creatures/CoreQuimbleStates.h"
#include "game/creatures/PanicQuimbleState.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/creatures/QuimbleBaseAction.h"
#include "game/creatures/activities/ExpressiveActivities.h"
#include "game/debug/TarnDebugCheats.h"
#include "game/world/utility/PathingUtility.h"
#include "game/world/utility/PoolManager.h"

namespace Tarn {

namespace {

/// Stat values: from the first on a need is well met, and below the second it is felt.
constexpr int kContent = 90;
constexpr int kInNeed = 51;
constexpr int kFullHealth = 100;
constexpr float kDeathPanicSeconds = 5;

// Without stats nothing counts as below, and the stat pointer is then not touched.
bool IsBelow(const Quimble& quimble, const Ref<QuimbleStat>& stat, int limit) {
    return quimble.defaults().hasStats && stat->value() < limit;
}

// The cast is unchecked, so the caller must know which type is registered under the id.
template <class T>
T& StateOf(const KeyedStateMachine& machine, std::string_view id) {
    return static_cast<T&>(machine.GetState(std::string(id)));
}

} // namespace

bool Quimble::IsInState(std::string_view state) const {
    return _stateMachine && _stateMachine->activeStateId() == state;
}

BaseQuimbleState* Quimble::GetCurrentState() const {
    return _stateMachine ? static_cast<BaseQuimbleState*>(_stateMachine->activeState()) : nullptr;
}

std::string Quimble::currentStateName() const {
    return _stateMachine ? _stateMachine->activePath() : "";
}

// Also false without a state machine or an active state, and for a creature in the pool, so
// callers need not test for these.
bool Quimble::CanInterruptCurrentState() const {
    const BaseQuimbleState* state = GetCurrentState();
    return state && !isInPool() && state->CanInterrupt();
}

// Does not ask CanInterruptCurrentState, unlike TryChangeToState. For a creature in the pool the
// request is silently dropped.
void Quimble::RequestState(std::string_view state) {
    if (!isInPool())
        _stateMachine->RequestStateChange(std::string(state));
}

bool Quimble::TryChangeToState(std::string_view state) {
    if (!_stateMachine->HasState(std::string(state))) {
        Log::Error(Format("State {0} does not exist", state), this);
        return false;
    }
    if (!CanInterruptCurrentState())
        return false;
    RequestState(state);
    return true;
}

// States are made on first use and kept under the action's stateId, so actions with the same id
// share one state object. The state is only readied here; ChangeToState makes the request.
BaseQuimbleState& Quimble::PrepareState(QuimbleBaseAction& action) {
    const std::string id(action.stateId());
    if (!_stateMachine->HasState(id))
        return static_cast<BaseQuimbleState&>(_stateMachine->AddState(id, action.CreateQuimbleState(*this)));

    auto& state = StateOf<BaseQuimbleState>(*_stateMachine, id);
    // A kept activity state may have been set up by a different action, so it takes over this
    // one's settings.
    if (auto* activity = dynamic_cast<IActivityQuimbleState*>(&state))
        activity->SetConfig(action);
    return state;
}

void Quimble::ChangeToState(QuimbleBaseAction& action) {
    RequestState(PrepareState(action).id());
}

void Quimble::ChangeToSpeakState(const TextLocalizationReference& text) {
    if (text.GetValue().empty())
        return Log::Error("cannot display passive dialog, text is empty", this);
    ChangeToState(*defaults().speakAction);
    // The line can be set only if the speak state is the active one after the request; otherwise
    // it is dropped.
    if (auto* state = GetCurrentState<QuimbleSpeakActionState>())
        state->SetDialogLine(text);
}

void Quimble::Wait(float waitTime, bool canInterrupt) {
    // One wait state serves all calls, so a new call overwrites the timer and the permission to
    // interrupt. Both are set before the request so that the state starts with them.
    auto& state = StateOf<WaitQuimbleState>(*_stateMachine, STATE_WAIT);
    state.waitForTimer = waitTime;
    state.canInterrupt = canInterrupt;
    RequestState(STATE_WAIT);
}

void Quimble::MoveToRandomPosition() {
    if (!TarnDebugCheats::USE_LEGACY_WANDER_STATE)
        return RequestState(STATE_WANDER);

    // The range is cut to whole units: a wanderMaxDistance of 7.8 gives 7.
    const int range = Math::TruncateToInt(defaults().wanderMaxDistance);
    const Vector3 destination = PathingUtility::GetRandomPointInRange(transform().position(), range);
    StateOf<MovingQuimbleState>(*_stateMachine, STATE_MOVE).UpdateDestination(destination);
    // A creature already moving just gets the new destination, without a second request for the
    // same state.
    if (!IsInState(STATE_MOVE))
        RequestState(STATE_MOVE);
}

void Quimble::UpdateCharacteristics(float deltaTime) {
    if (!hasInit())
        return;

    QuimbleCharacteristics& record = *_characteristics;
    // Stats and cooldowns stand still while a path is pending or the state forbids it, but the
    // fire and panic timers below run on regardless.
    if (!pathPending() && GetCurrentState()->DoTickCharacteristics()) {
        _lastCharacteristicsUpdateTime = Time::time();
        record.TickStats(deltaTime);
        record.TickCooldowns(deltaTime);
        // A changed stat fires callbacks that may do anything to the creature, so hasInit is asked
        // again before the timers are touched.
        if (!hasInit())
            return;
    }

    // Takes the time off and tells whether it is used up: 0.02 left with a deltaTime of 0.03 gives
    // -0.01, so true.
    const auto runsOut = [deltaTime](FloatData& secondsLeft) {
        secondsLeft.setValue(secondsLeft.value() - deltaTime);
        return secondsLeft.value() <= 0;
    };
    // Each timer runs only while its flag is set. Both may run in one update, but once the fire
    // runs out the creature dies and the panic is not looked at.
    if (record.onFire && runsOut(record.onFireTimeRemaining))
        Die(QuimbleCauseOfDeath::Fire);
    else if (record.isPaniced && runsOut(record.panicTimeRemaining))
        CurePanic();
}

// One need is enough to spoil this: food at 60 rules out happiness although IsHungry is still
// false, as that starts at 50.
bool Quimble::IsHappy() const {
    const QuimbleCharacteristics& record = *_characteristics;
    return defaults().hasStats && record.foodPoints()->value() >= kContent &&
           record.cleanPoints()->value() >= kContent && record.playPoints()->value() >= kContent;
}

bool Quimble::IsHungry() const {
    return IsBelow(*this, _characteristics->foodPoints(), kInNeed);
}

bool Quimble::IsDirty() const {
    return IsBelow(*this, _characteristics->cleanPoints(), kInNeed);
}

bool Quimble::IsBored() const {
    return IsBelow(*this, _characteristics->playPoints(), kInNeed);
}

// Goes by the health value and not by the hasSickness flag, so 99 already counts.
bool Quimble::IsSick() const {
    return IsBelow(*this, _characteristics->healthPoints(), kFullHealth);
}

bool Quimble::IsVerySick() const {
    return IsBelow(*this, _characteristics->healthPoints(), kInNeed);
}

bool Quimble::IsDeadFromLackOfCare() const {
    return IsBelow(*this, _characteristics->foodPoints(), 1);
}

// Null when the panic state is not the active one after the request, so callers test it before
// choosing the kind of panic. The flag and the time are set either way.
PanicQuimbleState* Quimble::StartPanic(float seconds) {
    _characteristics->isPaniced.setValue(true);
    _characteristics->panicTimeRemaining.setValue(seconds);
    RequestState(STATE_PANIC);
    return GetCurrentState<PanicQuimbleState>();
}

void Quimble::SetPaniced() {
    if (PanicQuimbleState* panic = StartPanic(defaults().panicTimeSeconds))
        panic->SetNormalPanic();
    _onQuimblePanic.FireEvent();
}

// Lasts the fixed 5 seconds instead of the configured time, and does not fire the panic event.
void Quimble::SetPanicedOnDeath(Vector3 deathPosition) {
    if (PanicQuimbleState* panic = StartPanic(kDeathPanicSeconds))
        panic->SetDeathPanic(deathPosition);
}

void Quimble::CurePanic() {
    // Returning here leaves the flag set. If a spent timer led here, it stays at or below zero, so
    // UpdateCharacteristics tries again on a later update.
    if (IsInState(STATE_DEATH) || IsInState(STATE_EMOTE))
        return;
    _characteristics->isPaniced.setValue(false);
    RequestState(STATE_IDLE);
}

void Quimble::SetOnFire() {
    _characteristics->onFire.setValue(true);
    _characteristics->onFireTimeRemaining.setValue(defaults().timeToDieFromFireSeconds);
    // Borrows the panic state without setting isPaniced, so fire alone starts no panic countdown.
    RequestState(STATE_PANIC);
}

void Quimble::CureFire() {
    _characteristics->onFire.setValue(false);
    RequestState(STATE_IDLE);
}

bool Quimble::CanGiveSickness() const {
    return !_characteristics->hasSickness && !IsInState(STATE_POSSESSED);
}

void Quimble::SetSickness() {
    QuimbleCharacteristics& record = *_characteristics;
    if (record.speed())
        record.speed()->SetValue(Math::TruncateToInt(defaults().sickSpeed));
    record.hasSickness.setValue(true);
    // Has an effect only if the stat's config allows ticking, since setTickEnabled also asks
    // CanTick.
    if (record.healthPoints())
        record.healthPoints()->setTickEnabled(true);
    if (hasInit() && defaults().becomeSickVfxTemplate)
        _poolManager->ClaimInstanceForOneShotParticle(defaults().becomeSickVfxTemplate, transform().position());
}

void Quimble::CureSickness() {
    QuimbleCharacteristics& record = *_characteristics;
    // Keeps a creature without the sickness from having its speed and health put back to their
    // starting values.
    if (!record.hasSickness)
        return;
    if (record.speed())
        record.speed()->ResetValue();
    record.hasSickness.setValue(false);
    if (record.healthPoints()) {
        record.healthPoints()->ResetValue();
        record.healthPoints()->setTickEnabled(false);
    }
}

void Quimble::SetHomed() {
    _setHomedTimestamp = Time::time();
    _animationHelper->isHomed = true;
}

bool Quimble::IsHomed() const {
    // With a limit of 3 seconds, a creature homed at 10 counts as homed until just before 13.
    return Time::time() < _setHomedTimestamp + _maxHomedTimeRemaining;
}

} // namespace Tarn
