#pragma once

#include "engine/scene/Component.h"
#include "uitools/Prelude.h"

namespace Engine {
class Button;
}

namespace BT::Packages::UITools {

/// The least main menu, for a game that has none of its own yet. Only its first button does anything.
class StandardMainMenuUI final : public Component {
    REFLECTED(StandardMainMenuUI, Component);

public:
    void NewGame();
    void LoadGame() {}
    void Scenario() {}

private:
    void Start();

    Ref<Button> _newGameButton;
    Ref<Button> _loadGameButton;
    Ref<Button> _scenarioButton;
};

} // namespace BT::Packages::UITools
