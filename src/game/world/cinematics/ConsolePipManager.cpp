/*
 * Joins the camera that `PipManager` runs to the console panel that displays its picture. Both
 * placed variants go through `Show`, which makes window, camera target and render texture agree on
 * one size.
 */
#include "game/world/cinematics/ConsolePipManager.h"

#include "game/ui/UIManager.h"
#include "game/ui/pip/PipPanels.h"

namespace Tarn {

DESCRIBE(ConsolePipManagerConfig) {
    type.PublicField("pipCameraHelper", &ConsolePipManagerConfig::pipCameraHelper);
}

DESCRIBE(ConsolePipManager) {}

void ConsolePipManager::SetupInternal() {
    CreateCamera(*_config->pipCameraHelper);
    _consolePipPanel = _uiManager->GetPanel<ConsolePipPanel>();
}

void ConsolePipManager::EnablePip() {
    Activate(onConsolePipShown);
    _consolePipPanel->SetVisible(true);
}

void ConsolePipManager::EnablePip(Ref<SceneObject> tracking, Vector2 panelPosition, float panelWidth) {
    // The height follows from the width: 300 wide gives 300 / 1.5 = 200 high.
    Show(tracking, panelPosition, {panelWidth, panelWidth / DEFAULT_ASPECT_RATIO});
}

void ConsolePipManager::EnablePipFullScreen(Ref<SceneObject> tracking) {
    Show(tracking, _consolePipPanel->GetFullScreenPosition(), _consolePipPanel->GetFullScreenSize());
}

void ConsolePipManager::DisablePip() {
    Deactivate(onConsolePipHidden);
    _consolePipPanel->SetVisible(false);
}

void ConsolePipManager::TeardownForCheckpoint() {
    DisablePip();
    // Hides the window at once, rather than leaving that to `SetVisible`.
    _consolePipPanel->SetVisibleImmediate(false);
}

void ConsolePipManager::Show(Ref<SceneObject> tracking, Vector2 position, Vector2 size) {
    EnablePip();
    cameraHelper()->Track(tracking);
    // The texture is fitted before the panel receives it, with the same size for both, so the
    // picture is not stretched.
    FitRenderTexture(size);
    _consolePipPanel->SetPanelPosition(position);
    _consolePipPanel->SetPanelCustomSize(renderTexture().Get(), size.x, size.y);
}

} // namespace Tarn
