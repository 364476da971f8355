/*
 * Connects the three buttons to their methods on start, and has the game controller begin a new
 * game instance under a fixed profile name.
 */
#include "uitools/screens/StandardMainMenuUI.h"

#include "engine/ui/Button.h"
#include "framework/instancing/Game.h"

namespace BT::Packages::UITools {

DESCRIBE(StandardMainMenuUI) {
    type.Field("_newGameButton", &StandardMainMenuUI::_newGameButton)
        .Field("_loadGameButton", &StandardMainMenuUI::_loadGameButton)
        .Field("_scenarioButton", &StandardMainMenuUI::_scenarioButton);
}

void StandardMainMenuUI::NewGame() {
    Game::instance()->gameController()->BeginNewGameInstance("default_profile");
}

void StandardMainMenuUI::Start() {
    // The buttons are used without a null check, so all three have to be assigned before Start.
    _newGameButton->onClick.Add(this, &StandardMainMenuUI::NewGame);
    _loadGameButton->onClick.Add(this, &StandardMainMenuUI::LoadGame);
    _scenarioButton->onClick.Add(this, &StandardMainMenuUI::Scenario);
}

} // namespace BT::Packages::UITools
