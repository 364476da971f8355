#pragma once

#include "engine/render/Texture.h"
#include "game/ui/pip/PipCameraHelper.h"
#include "game/world/utility/TarnManager.h"

namespace Tarn {

class UIManager;

/// What the managers of the two pictures in picture share: a camera, and a texture that is as large as its window.
class PipManager : public TarnManager {
    REFLECTED(PipManager, TarnManager);

public:
    bool isPipActive() const { return _isPipActive; }
    /// These are empty until it is set up.
    Ref<PipCameraHelper> cameraHelper() const { return _cameraHelper; }
    Ref<Camera> cameraComponent() const { return _cameraHelper ? _cameraHelper->cameraComponent() : nullptr; }
    /// What the camera draws into: at first the texture of its template.
    Ref<RenderTexture> renderTexture() const { return _renderTexture; }

    /// From 0, the closest, to 1, in `speed` seconds.
    void SetPipZoomLevel(float zoom, float speed) { _cameraHelper->AnimateToZoomNormalized(zoom, speed); }

    /// Keeps the texture when it has that size already, or when the size is empty.
    void ResizeRenderTexture(int uiWidth, int uiHeight);
    /// The template's own is spared.
    void DestroyRenderTexture();

protected:
    void InitializeInternal(Action<bool> onComplete) override;
    void TeardownInternal() override { DestroyRenderTexture(); }

    /// It is off, and lasts as long as the game instance.
    void CreateCamera(const PipCameraHelper& original);
    void FitRenderTexture(Vector2 uiSize);
    /// Each fires its event first, and only if the state changes.
    void Activate(const Event<>& onShown);
    void Deactivate(const Event<>& onHidden);

    Ref<UIManager> _uiManager;

private:
    Ref<PipCameraHelper> _cameraHelper;
    bool _isPipActive = false;
    Ref<RenderTexture> _renderTexture;
    /// Empty while the camera draws into its template's texture.
    Own<RenderTexture> _madeTexture;
    /// Of the template's texture.
    int _depthBits = 0;
};

} // namespace Tarn
