/*
 * Hooks the continue buttons of the two game over panels to handlers that fire an optional game
 * event and then hide the panel, at once for the real one and after an animation for the fake one.
 */
#include "game/ui/menus/GameOverPanels.h"

#include "audio/runtime/AudioEvent.h"
#include "engine/animation/Animator.h"
#include "engine/core/Describe.h"
#include "engine/ui/Button.h"

namespace Tarn {
namespace {

constexpr Delay kFakeFarewell{1};

// An event reference with an empty id counts as not set and is skipped, so a panel without an
// event still closes.
void FireIfSet(const GameEventReference& event) {
    if (!event.referenceId().empty())
        event.FireEvent();
}

} // namespace

DESCRIBE(GameOverPanel) {
    type.Field("_continueButton", &GameOverPanel::_continueButton)
        .Field("_onContinuePressed", &GameOverPanel::_onContinuePressed);
}

void GameOverPanel::OnContinueButton() {
    FireIfSet(_onContinuePressed);
    SetVisible(false);
}

void GameOverPanel::OnStart() {
    _continueButton->onClick.Add(this, &GameOverPanel::OnContinueButton);
}

DESCRIBE(FakeGameOverPanel) {
    type.Field("_continueButton", &FakeGameOverPanel::_continueButton)
        .Field("_onContinueButtonPressed", &FakeGameOverPanel::_onContinueButtonPressed);
}

void FakeGameOverPanel::OnContinueButton() {
    FireIfSet(_onContinueButtonPressed);
    _animator->SetTrigger("Trigger");
    if (_openAnimationAudioEvent && _openAnimationAudioEvent->isPlaying())
        _openAnimationAudioEvent->Stop();
    // Hiding is left to a routine, so that the animation started by the trigger has a second to be
    // seen.
    StartRoutine(IEHideAfterDelay());
}

void FakeGameOverPanel::OnStart() {
    _continueButton->onClick.Add(this, &FakeGameOverPanel::OnContinueButton);
}

void FakeGameOverPanel::OnBecomeVisible() {
    _animator->SetBool("IsOn", true);
}

Routine FakeGameOverPanel::IEHideAfterDelay() {
    co_yield kFakeFarewell;
    SetVisible(false);
}

} // namespace Tarn
