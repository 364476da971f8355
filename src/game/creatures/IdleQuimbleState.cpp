/*
 * Decides what a creature does next. OnEnter resumes an activity that is already claimed, or else
 * sets the timers and stands idle. OnLogic then runs two clocks: one starts a routine that tries
 * urgent actions, a search of the surroundings and pastimes in turn, the other sends the creature
 * on a stroll. Every path out goes through the creature's own requests, and OnExit cancels the
 * search and stops the routine.
 */
#include "game/creatures/IdleQuimbleState.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "game/creatures/PerformanceStatsManager.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleAiDecisionMaker.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/creatures/QuimbleBaseAction.h"
#include "game/creatures/QuimbleBaseEvaluator.h"
#include "game/creatures/QuimbleGroupCoordinator.h"
#include "game/debug/TarnDebugCheats.h"

namespace Tarn {

namespace {

/// The room round its host over which a group may spread.
constexpr Vector3 kHostedAreaSize{4, 1, 4};

} // namespace

DESCRIBE(IdleQuimbleState) {}

IdleQuimbleState::IdleQuimbleState(PerformanceStatsManager& performanceStatsManager, Quimble& quimble)
    : BaseQuimbleState(quimble), _performanceStatsManager(performanceStatsManager) {}

void IdleQuimbleState::OnEnter() {
    // The creature has already changed state here, so going on would play the idle animation over
    // the new activity.
    if (CheckCanDoActivity())
        return;
    // The timer starts full, so the first frame without a move lock begins a check instead of
    // waiting 5 seconds.
    _updateTimer = AI_LOGIC_TIME_CHECK;
    _idleTimer = 0;
    const Vector2 seconds = _quimble->defaults().idleTimerSeconds;
    _idleTimeRandomValue = Random::Range(seconds.x, seconds.y);
    _quimble->animationHelper().SetIdle();
}

bool IdleQuimbleState::CheckCanDoActivity() {
    const Ref<IWorldInteractable> claimed = _quimble->interactingWith();
    // Only a claim with a coordinator and an action is resumed. Any other claim is released below,
    // so that the creature is free to choose again.
    if (claimed && claimed->activityCoodinator()) {
        if (const Ref<QuimbleBaseAction> action = claimed->interactionState()) {
            _quimble->ChangeToState(*action);
            return true;
        }
        Log::Error("interactable " + claimed->nameId() + " has no interaction state but we are still registered to it",
                   ObjectOf(claimed.Get()));
    }
    _quimble->ReleaseInteraction();
    return false;
}

void IdleQuimbleState::OnLogic() {
    if (_quimble->isMoveLocked())
        return;

    if (!isChecking()) {
        _updateTimer += Time::deltaTime();
        if (_updateTimer >= AI_LOGIC_TIME_CHECK) {
            _updateTimer = 0;
            _activityFinderCoroutine = _quimble->StartRoutine(IECheckForActivities());
            return;
        }
    }

    // This clock also runs while a check is waiting for its search. If 4 seconds were drawn, the
    // stroll comes on the first frame that takes the total past 4.
    _idleTimer += Time::deltaTime();
    if (_idleTimer > _idleTimeRandomValue) {
        // Reset first, because a sad creature stays here and must wait the whole time again.
        _idleTimer = 0;
        ChooseNextAction();
    }
}

void IdleQuimbleState::OnExit() {
    _quimble->quimbleAi().Cancel();
    // Clearing the handle makes isChecking() false, so that the next run can start a check of its
    // own.
    if (_activityFinderCoroutine)
        _quimble->StopRoutine(std::exchange(_activityFinderCoroutine, nullptr));
}

void IdleQuimbleState::ChooseNextAction() {
    if (_quimble->IsSad())
        return;
    _quimble->ReleaseInteraction();
    _quimble->MoveToRandomPosition();
}

bool IdleQuimbleState::isChecking() const {
    return _activityFinderCoroutine && _activityFinderCoroutine->keepWaiting();
}

bool IdleQuimbleState::CanStartAiCheck() const {
    // The limit is shared by all creatures: with 199 searches running one more may start, with 200
    // none. The creature's own last search must be over too.
    return !TarnDebugCheats::BLOCK_NEW_AI_CALCULATIONS && _quimble->aiState() == AiStatus::Idle &&
           _performanceStatsManager->numAiCalculationsRunning() < MAX_NUM_AI_CALCULATION;
}

Routine IdleQuimbleState::IECheckForActivities() {
    // A claim ends the check before any action is evaluated. Otherwise an urgent action that can
    // start takes the place of the search.
    if (_quimble->interactingWith() || CheckForPassiveActions(_quimble->passiveActionListHighPri()))
        co_return;
    if (!_quimble->defaults().interactsWithWorldInteractables) {
        CheckForPassiveActions(_quimble->passiveActionListLowPri());
        co_return;
    }
    // A creature that gets no search strolls instead of queuing for one.
    if (!CanStartAiCheck()) {
        ChooseNextAction();
        co_return;
    }

    const float startTime = Time::time();
    _quimble->quimbleAi().SearchNearbyAsync(_quimble->transform().position());
    while (_quimble->aiState() != AiStatus::Idle) {
        // After 3 seconds the result is no longer awaited. A sad creature stays idle even then,
        // and while its search is still running CanStartAiCheck() refuses another.
        if (Time::time() - startTime > AI_TIMEOUT) {
            ChooseNextAction();
            co_return;
        }
        co_yield NextFrame{};
    }
    ActOnSearchResult();
}

void IdleQuimbleState::ActOnSearchResult() {
    const QuimbleAiDecisionMaker& ai = _quimble->quimbleAi();
    if (ai.resultType() == AiResultType::Canceled)
        return;
    if (ai.resultType() == AiResultType::IsTrapped)
        return _quimble->SetPaniced();

    // The jump for joy comes back here, and the claim then starts the activity.
    const QuimbleAiDecisionMaker::Pick& pick = ai.resultPick();
    // The claim is made before the jump is requested, and it can fail. The creature then falls
    // back on its pastimes, as it does when the search picked nothing.
    if (pick && pick->interactable && _quimble->TryInteractWith(*pick->interactable, pick->interactionPositionIndex))
        return _quimble->RequestState(Quimble::STATE_JUMPING);
    CheckForPassiveActions(_quimble->passiveActionListLowPri());
}

const QuimblePassiveAction* IdleQuimbleState::GetHighestPriorityPassiveAction(PassiveActions actions) const {
    // The first entry that passes wins, so the order of the list decides and the priority field is
    // not compared. If the first of three fails and the other two pass, the second is taken.
    // Entries without an evaluator or action are skipped.
    const auto found = std::ranges::find_if(actions, [this](const QuimblePassiveAction& entry) {
        return entry.evaluator && entry.action && entry.evaluator->Evaluate(*_quimble);
    });
    return found == actions.end() ? nullptr : &*found;
}

bool IdleQuimbleState::CheckForPassiveActions(PassiveActions actions) {
    const QuimblePassiveAction* entry = GetHighestPriorityPassiveAction(actions);
    if (!entry)
        return false;
    BaseQuimbleState& state = _quimble->PrepareState(*entry->action);
    // Only states that take part in groups need a host. When hosting fails nothing has been
    // requested yet, and the caller can try something else.
    if (dynamic_cast<IGroupInteractionQuimbleState*>(&state) && !TryHost(*entry))
        return false;
    _quimble->RequestState(state.id());
    return true;
}

bool IdleQuimbleState::TryHost(const QuimblePassiveAction& entry) {
    // Zero and negative counts are refused, while a count of 1 is enough to host.
    if (entry.activityMaxParticipantCount < 1) {
        Log::Error(Format("Can't start group activity {0} when max participation count is 0", entry.action->stateId()),
                   _quimble.Get());
        return false;
    }
    _quimble->HostActivity(entry.activityMaxParticipantCount, entry.evaluator, *entry.action, entry.priority,
                           Bounds(_quimble->transform().position(), kHostedAreaSize));
    return true;
}

} // namespace Tarn
