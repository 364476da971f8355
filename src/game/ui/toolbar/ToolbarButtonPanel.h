#pragma once

#include "framework/scene/GameEventReference.h"
#include "game/ui/BaseUIPanel.h"

namespace Tarn {

class MainToolbarPanel;

/// Marks the button that opens the toolbar.
class ToolbarButton final : public Component {
    REFLECTED(ToolbarButton, Component);
};

/// Holds the button that opens and closes the toolbar.
class ToolbarButtonPanel final : public BaseUIPanel {
    REFLECTED(ToolbarButtonPanel, BaseUIPanel);

public:
    void OnToolbarButtonClicked();
    /// Shows a hint at the button until it is next pressed.
    void EnableToolbarTutorial();

private:
    void Setup() override {}
    void OnStart() override {}
    void TearDownPanel() override {}

    Ref<MainToolbarPanel> _toolbarPanel;
    Ref<SceneObject> _tapToolbarTutorial;
    GameEventReference _onTapToolbarButton;
};

} // namespace Tarn
