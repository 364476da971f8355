/*
 * Flips the toolbar between shown and hidden at each press of its button, and puts away the hint
 * that EnableToolbarTutorial may have shown.
 */
#include "game/ui/toolbar/ToolbarButtonPanel.h"

#include "engine/scene/SceneObject.h"
#include "game/ui/toolbar/MainToolbarPanel.h"

namespace Tarn {

DESCRIBE(ToolbarButton) {}

DESCRIBE(ToolbarButtonPanel) {
    using C = ToolbarButtonPanel;
    type.Field("_toolbarPanel", &C::_toolbarPanel).Field("_tapToolbarTutorial", &C::_tapToolbarTutorial);
    type.Field("_onTapToolbarButton", &C::_onTapToolbarButton);
    type.Method("OnToolbarButtonClicked", &C::OnToolbarButtonClicked);
}

void ToolbarButtonPanel::OnToolbarButtonClicked() {
    _toolbarPanel->SetVisible(!_toolbarPanel->IsVisible());
    _tapToolbarTutorial->SetActive(false);
    // The event is optional: a reference with an empty id is skipped.
    if (!_onTapToolbarButton.referenceId().empty())
        _onTapToolbarButton.FireEvent();
}

void ToolbarButtonPanel::EnableToolbarTutorial() {
    _tapToolbarTutorial->SetActive(true);
}

} // namespace Tarn
