/*
 * Shows a choice on the console's buttons and takes it away again, each as a timed animation.
 * Beginning a choice opens the console, hands the options to the base class, switches off the
 * spare buttons and starts the show routine; ending it starts the hide routine, which leaves the
 * canvas disabled. Both routines share one handle, so that a new one replaces the one before.
 */
#include "game/story/console/ConsoleChoiceUI.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "game/flow/audio/AnimationTaggingHolders.h"
#include "game/flow/audio/OneShot.h"
#include "game/story/console/ConsoleTextBox.h"
#include "game/ui/UIManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {
namespace {

/// After each of the two buttons has started to move.
constexpr Delay kShowStep{0.1F};
constexpr Delay kHideStep{0.25F};
/// For the second button to be gone.
constexpr Delay kHideTail{0.5F};

void SetIsOn(const Ref<Animator>& animator, bool isOn) {
    // An animator that is not active is passed over, so the routines run the same whichever
    // buttons are in use.
    if (animator && animator->isActiveAndEnabled())
        animator->SetBool("IsOn", isOn);
}

} // namespace

DESCRIBE(ConsoleChoiceUI) {
    type.Field("_starburstAnimator", &ConsoleChoiceUI::_starburstAnimator)
        .Field("_choice1Animator", &ConsoleChoiceUI::_choice1Animator)
        .Field("_choice2Animator", &ConsoleChoiceUI::_choice2Animator);
}

void ConsoleChoiceUI::EndChoice() {
    ChoiceUI::EndChoice();
    // A choice also ends as the game instance does, when its screens may have been switched off.
    if (sceneObject().activeInHierarchy())
        Animate(HideChoices());
}

Shared<LoadedDialogueOption> ConsoleChoiceUI::GetShownOption(int buttonIndex) const {
    if (buttonIndex < 0 || buttonIndex >= std::ssize(_options))
        return nullptr;
    const OptionUI& button = *_options[buttonIndex];
    // A button out of use may still hold an option from an earlier choice, so its active state
    // decides.
    return button.sceneObject().activeSelf() ? button.currentOption() : nullptr;
}

void ConsoleChoiceUI::BeginChoice(const Options& options) {
    ServiceLocator::Get<UIManager>()->consoleTextBox()->SetVisible(true);
    _starburstAnimator->SetTrigger("Trigger");
    ChoiceUI::BeginChoice(options);
    // With two options and four buttons, the first two are switched on and the others off.
    for (std::size_t i = 0; i < _options.size(); ++i)
        _options[i]->SetActive(i < options.size());
    Animate(ShowChoices());
}

void ConsoleChoiceUI::Animate(Routine animation) {
    // A hide routine still running would disable the canvas under the choice that has just begun.
    StopRoutine(_animationCoroutine);
    _animationCoroutine = StartRoutine(std::move(animation));
}

Routine ConsoleChoiceUI::ShowChoices() {
    SetCanvasEnabled(true);
    PlayAppearanceSound();
    SetIsOn(_choice1Animator, true);
    co_yield kShowStep;
    SetIsOn(_choice2Animator, true);
    co_yield kShowStep;
}

Routine ConsoleChoiceUI::HideChoices() {
    SetIsOn(_choice1Animator, false);
    co_yield kHideStep;
    SetIsOn(_choice2Animator, false);
    co_yield kHideStep;
    co_yield kHideTail;
    // Last, a full second after the start (0.25 + 0.25 + 0.5), so that the buttons are seen
    // leaving.
    SetCanvasEnabled(false);
}

void ConsoleChoiceUI::SetCanvasEnabled(bool enabled) {
    if (Canvas* canvas = GetComponent<Canvas>())
        canvas->setEnabled(enabled);
}

void ConsoleChoiceUI::PlayAppearanceSound() {
    const auto* sounds = GetComponent<AudioAssetAnimationTaggingHolder>();
    if (sounds && !sounds->audioAssets.empty())
        PlayOneShot(sounds->audioAssets.front());
}

} // namespace Tarn
