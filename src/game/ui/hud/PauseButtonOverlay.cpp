/*
 * Opens the settings menu when the pause button is clicked, provided that a game controller exists
 * and lets its game be stopped; otherwise it logs a warning.
 */
#include "game/ui/hud/PauseButtonOverlay.h"

#include "engine/ui/Button.h"
#include "game/flow/TarnGameController.h"
#include "game/ui/UIManager.h"
#include "game/ui/menus/SettingsMenuPanel.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(PauseButtonOverlay) {
    type.Field("_pauseButton", &PauseButtonOverlay::_pauseButton);
}

bool PauseButtonOverlay::CanOpenPauseMenu() {
    const Ref<TarnGameController> controller = TarnGameController::current();
    // The controller is checked first, since there may be none to ask.
    return controller && controller->CanStopGameInstance();
}

void PauseButtonOverlay::OnStart() {
    _pauseButton->onClick.Add(this, &PauseButtonOverlay::OnPauseClicked);
}

void PauseButtonOverlay::OnPauseClicked() {
    if (CanOpenPauseMenu())
        ServiceLocator::Get<UIManager>()->GetPanel<SettingsMenuPanel>()->SetVisible(true);
    else
        Log::Warning("Can't open pause menu because game state is invalid", this);
}

} // namespace Tarn
