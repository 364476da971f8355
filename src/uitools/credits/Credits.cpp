/*
 * Plays the credits' timeline and reports once when it has ended or been skipped. `RollCredits`
 * keeps the callback and starts `IERoll`, which watches the skip action each frame until
 * `_stopped` is set. Skipping takes two steps: a press while the button is invisible shows it, and
 * one while it is visible fades out and stops the timeline.
 */
#include "uitools/credits/Credits.h"

#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/input/InputAction.h"
#include "engine/ui/Button.h"
#include "framework/runtime/ActionHelper.h"
#include "uitools/util/ColorCard.h"

namespace BT::Packages::UITools::Credits {
namespace {

constexpr float kSkipFadeSeconds = 1;

} // namespace

DESCRIBE_ENUM(CreditsVisibilityState, Invisible, Visible, Transitioning);

DESCRIBE(Credits) {
    type.Field("_creditsDirector", &Credits::_creditsDirector)
        .Field("_skipAnimator", &Credits::_skipAnimator)
        .Field("_skipButton", &Credits::_skipButton)
        .Field("_skipAction", &Credits::_skipAction)
        .Field("_visibilityState", &Credits::_visibilityState);
}

void Credits::RollCredits(Action<> onComplete) {
    _onComplete = std::move(onComplete);
    if (!_creditsDirector) {
        Log::Error(
            "No PlayableDirector found in the Credits scene. Game will not load the menu when the credits are done.",
            this);
        // The callback still runs, so the caller is not left waiting.
        return Complete();
    }
    if (_skipAction)
        _skipAction->Enable();
    StartRoutine(IERoll());
}

void Credits::Awake() {
    if (_creditsDirector)
        _creditsDirector->stopped.Add(this, &Credits::OnDirectorStopped);
}

Routine Credits::IERoll() {
    // Cleared before playing, or the end of an earlier roll would finish this one in its first
    // frame.
    _stopped = false;
    _creditsDirector->Play();
    while (!_stopped) {
        if (_creditsDirector->isPlaying() && _skipAction && _skipAction->triggered())
            OnSkipPressed();
        co_yield NextFrame{};
    }
    Complete();
}

void Credits::OnSkipPressed() {
    if (_visibilityState == CreditsVisibilityState::Visible) {
        StartRoutine(IESkip());
    } else if (_visibilityState == CreditsVisibilityState::Invisible) {
        _skipButton->Select();
        _skipAnimator->SetTrigger("Show");
        // Presses in this state do nothing, so the trigger is not set again.
        _visibilityState = CreditsVisibilityState::Transitioning;
    }
}

Routine Credits::IESkip() {
    // The timeline runs on until the screen is black, and only then is stopped.
    co_yield Util::ColorCard::FadeToBlack(kSkipFadeSeconds);
    _creditsDirector->Stop();
    Complete();
}

void Credits::Complete() {
    // Both routines can get here for the same roll. The exchange empties the member before the
    // callback runs, so it fires once, and a callback that rolls the credits again keeps its new
    // one.
    ActionHelper::FireAction(std::exchange(_onComplete, nullptr));
}

} // namespace BT::Packages::UITools::Credits
