/*
 * Opens and closes a plain and a glitchy frame, both fed by the one camera and texture of the base
 * class. Showing turns the camera on before the panel appears, and a position or target is applied
 * last. Hiding turns the camera off, which drops the target, and then hides the panel.
 */
#include "game/ui/pip/PipFrameManager.h"

#include "game/ui/UIManager.h"
#include "game/ui/pip/PipPanels.h"

namespace Tarn {

DESCRIBE(PipFrameManagerConfig) {
    type.PublicField("pipCameraHelper", &PipFrameManagerConfig::pipCameraHelper);
}

DESCRIBE(PipFrameManager) {}

void PipFrameManager::EnablePip() {
    Show(*_uiManager->GetPanel<PipCameraUIPanel>());
}

void PipFrameManager::EnablePip(Vector3 worldPos) {
    EnablePip();
    cameraHelper()->LookAtPos(worldPos);
}

void PipFrameManager::EnablePip(Ref<SceneObject> tracking) {
    EnablePip();
    cameraHelper()->Track(tracking);
}

void PipFrameManager::DisablePip() {
    Deactivate(onPipHidden);
    EnableRenderingLayerFilter(false);
    _uiManager->GetPanel<PipCameraUIPanel>()->SetVisible(false);
}

void PipFrameManager::EnableGlitchPip() {
    Show(*_uiManager->GetPanel<GlitchyPipPanel>());
}

void PipFrameManager::EnableGlitchPip(Ref<SceneObject> tracking) {
    EnableGlitchPip();
    cameraHelper()->Track(tracking);
}

void PipFrameManager::DisableGlitchPip() {
    Deactivate(onPipHidden);
    _uiManager->GetPanel<GlitchyPipPanel>()->SetVisible(false);
}

void PipFrameManager::EnableRenderingLayerFilter(bool hideWorldInteractables) {
    cameraHelper()->EnableRenderingLayerFilter(hideWorldInteractables);
}

void PipFrameManager::TeardownForCheckpoint() {
    // Turns the camera off for both frames, since they share it; only the panels need handling one
    // by one.
    DisablePip();
    _uiManager->GetPanel<GlitchyPipPanel>()->SetVisibleImmediate(false);
    _uiManager->GetPanel<PipCameraUIPanel>()->SetVisibleImmediate(false);
}

void PipFrameManager::Show(PipCameraUIPanel& panel) {
    Activate(onPipShown);
    // Has to come before the panel is handed the texture, because fitting may replace it.
    FitRenderTexture(panel.GetRenderTextureSize());
    panel.SetVisible(true);
    panel.SetRenderTexture(renderTexture().Get());
}

} // namespace Tarn
