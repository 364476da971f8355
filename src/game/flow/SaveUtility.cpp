/*
 * Lets the settings be written only while the game controller and the game are in a settled state.
 */
#include "game/flow/SaveUtility.h"

#include "framework/instancing/IGameSettings.h"
#include "game/flow/TarnGameController.h"
#include "game/flow/TarnGameInstance.h"

namespace Tarn::SaveUtility {

bool AreSettingsSavable() {
    const Ref<TarnGameController> controller = TarnGameController::current();
    if (!controller || controller->isLoading() || controller->isHandlingGameTransition() ||
        controller->isStartingGameInstance() || controller->isEndingGameInstance())
        return false;
    const Ref<TarnGameInstance> game = TarnGameInstance::current();
    // Having no game is fine, but a game that exists must be playing or paused and not in the
    // middle of a save.
    return !game || (!game->isSaving() && game->isPlayingOrPaused());
}

bool TrySaveSettings() {
    if (!AreSettingsSavable())
        return false;
    // The check above has already established that there is a controller.
    TarnGameController::current()->settings()->SaveSettings();
    return true;
}

} // namespace Tarn::SaveUtility
