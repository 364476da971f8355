#pragma once

#include "framework/dialogue/ChoiceUI.h"
#include "game/Prelude.h"

namespace Engine {
class Animator;
}

namespace Tarn {

/// The console's option buttons, on a canvas of their own. The first two animate in and out.
class ConsoleChoiceUI final : public ChoiceUI<OptionUI> {
    REFLECTED(ConsoleChoiceUI, ChoiceUI<OptionUI>);

public:
    using ChoiceUI::BeginChoice;
    void EndChoice() override;

    /// The option on that button; empty when there is no such button, or it is not in use.
    Shared<LoadedDialogueOption> GetShownOption(int buttonIndex) const;

private:
    void BWAwake() { SetCanvasEnabled(false); }

    void BeginChoice(const Options& options) override;
    void Animate(Routine animation);
    Routine ShowChoices();
    Routine HideChoices();
    void SetCanvasEnabled(bool enabled);
    void PlayAppearanceSound();

    /// It has the trigger "Trigger", and the other two the bool "IsOn".
    Ref<Animator> _starburstAnimator;
    Ref<Animator> _choice1Animator;
    Ref<Animator> _choice2Animator;

    RoutineHandle _animationCoroutine;
};

} // namespace Tarn
