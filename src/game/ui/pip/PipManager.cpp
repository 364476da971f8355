/*
 * Owns a camera cloned from a template and tracks the texture it draws into. The clone begins with
 * the template's texture; a window of another size gets a texture made here, which is released on
 * the next change of size or on teardown. The camera has to be created before anything activates,
 * zooms or resizes it.
 */
#include "game/ui/pip/PipManager.h"

#include "engine/scene/Instantiate.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/BWBaseBehaviour.h"
#include "game/ui/UIManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(PipManager) {}

void PipManager::InitializeInternal(Action<bool> onComplete) {
    _uiManager = ServiceLocator::Get<UIManager>();
    TarnManager::InitializeInternal(std::move(onComplete));
}

void PipManager::CreateCamera(const PipCameraHelper& original) {
    _cameraHelper = &Instantiate(original);
    BWBaseBehaviour::DontDestroyObjectOnLoad(_cameraHelper->sceneObject(), true);
    _cameraHelper->TurnOff();
    _renderTexture = cameraComponent()->targetTexture();
    // Kept so that textures made later get the same depth.
    _depthBits = _renderTexture->depthBits();
}

void PipManager::ResizeRenderTexture(int uiWidth, int uiHeight) {
    const Vector2Int size(uiWidth, uiHeight);
    if (uiWidth <= 0 || uiHeight <= 0 || (_renderTexture && _renderTexture->size() == size))
        return;

    DestroyRenderTexture();
    _madeTexture = Make<RenderTexture>(size, _depthBits);
    _renderTexture = _madeTexture;
    cameraComponent()->setTargetTexture(_renderTexture);
}

void PipManager::DestroyRenderTexture() {
    if (_madeTexture)
        _madeTexture->Release();
    _madeTexture = nullptr;
}

void PipManager::FitRenderTexture(Vector2 uiSize) {
    // Fractions are dropped: 300.9 by 200.5 becomes 300 by 200. A side of 0.8 becomes 0, which
    // keeps the current texture.
    ResizeRenderTexture(Math::TruncateToInt(uiSize.x), Math::TruncateToInt(uiSize.y));
}

void PipManager::Activate(const Event<>& onShown) {
    if (!_isPipActive)
        ActionHelper::FireAction(onShown);
    _isPipActive = true;
    // Runs even when already active, so showing a frame again sets the zoom to its default.
    _cameraHelper->TurnOn();
}

void PipManager::Deactivate(const Event<>& onHidden) {
    if (_isPipActive)
        ActionHelper::FireAction(onHidden);
    _isPipActive = false;
    _cameraHelper->TurnOff();
}

} // namespace Tarn
