#pragma once

#include "framework/scene/GameEventReference.h"
#include "game/ui/BaseUIPanel.h"

namespace Engine {
class Button;
}

namespace Tarn {

/// Announces the end of a game. Scripts decide what follows its event.
class GameOverPanel final : public BaseUIPanel {
    REFLECTED(GameOverPanel, BaseUIPanel);

public:
    void OnContinueButton();

private:
    void Setup() override {}
    void TearDownPanel() override {}
    void OnStart() override;

    Ref<Button> _continueButton;
    GameEventReference _onContinuePressed;
};

/// A scare of the story that looks like the end. Its animator has the bool "IsOn" and the trigger "Trigger".
class FakeGameOverPanel final : public BaseUIPanel {
    REFLECTED(FakeGameOverPanel, BaseUIPanel);

public:
    /// The panel stays for another second, while its animator plays.
    void OnContinueButton();

private:
    void Setup() override {}
    void TearDownPanel() override {}
    void OnStart() override;
    void OnBecomeVisible() override;
    Routine IEHideAfterDelay();

    Ref<Button> _continueButton;
    GameEventReference _onContinueButtonPressed;
};

} // namespace Tarn
