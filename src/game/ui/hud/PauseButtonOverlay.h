#pragma once

#include "game/ui/BaseUIPanel.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Tarn {

/// The button that opens the settings during a game.
class PauseButtonOverlay final : public BaseUIPanel {
    REFLECTED(PauseButtonOverlay, BaseUIPanel);

public:
    static bool CanOpenPauseMenu();

private:
    void Setup() override {}
    void OnStart() override;
    void TearDownPanel() override {}

    void OnPauseClicked();

    Ref<Button> _pauseButton;
};

} // namespace Tarn
