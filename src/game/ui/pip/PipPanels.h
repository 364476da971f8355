#pragma once

#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIImage.h"
#include "game/ui/BaseUIPanel.h"

namespace Tarn {

/// Lets a tap on the frame's picture reach what the picture shows.
class PipCameraInputPassthrough final : public Component,
                                        public IPointerDownHandler,
                                        public IPointerMoveHandler,
                                        public IPointerUpHandler,
                                        public IPointerClickHandler {
    REFLECTED(PipCameraInputPassthrough, Component, IPointerDownHandler, IPointerMoveHandler, IPointerUpHandler,
              IPointerClickHandler);

public:
    /// Finds the frame's camera.
    void Init();

    bool inputCaptureEnabled() const { return _inputCaptureEnabled; }
    void setInputCaptureEnabled(bool enabled) { _inputCaptureEnabled = enabled; }
    bool CanPassInput() const { return _inputCaptureEnabled && _camera; }

    void OnPointerClick(const PointerEventData& eventData) override;
    /// Taken, so that nothing above it in the hierarchy gets them.
    void OnPointerDown(const PointerEventData&) override {}
    void OnPointerMove(const PointerEventData&) override {}
    void OnPointerUp(const PointerEventData&) override {}

private:
    Vector2 ToViewport(const PointerEventData& eventData) const;

    Ref<RawImage> _display;

    bool _inputCaptureEnabled = false;
    Ref<Camera> _camera;
};

/// The frame of the `PipFrameManager`'s picture.
class PipCameraUIPanel : public BaseUIPanel {
    REFLECTED(PipCameraUIPanel, BaseUIPanel);

public:
    /// In canvas units.
    Vector2 GetRenderTextureSize() const;
    void SetRenderTexture(Texture* tex) { _rawImage->setTexture(tex); }

    /// Whether taps reach the picture's world once it has opened. Hiding the panel clears this.
    bool inputPassthroughEnabled() const { return _inputPassthroughEnabled; }
    void setInputPassthroughEnabled(bool enabled) { _inputPassthroughEnabled = enabled; }

private:
    void Setup() override {}
    void TearDownPanel() override {}
    void OnStart() override {}
    void OnBecomeVisible() override;
    void OnOpenAnimationComplete() override;
    void OnBecomeHidden() override { _inputPassthroughEnabled = false; }

    Ref<RectTransform> _containerImage;
    Ref<RawImage> _rawImage;
    Ref<PipCameraInputPassthrough> _inputPassthrough;

    bool _inputPassthroughEnabled = false;
};

/// A second frame with a broken look. It is a class of its own because panels are registered by class.
class GlitchyPipPanel final : public PipCameraUIPanel {
    REFLECTED(GlitchyPipPanel, PipCameraUIPanel);
};

/// The window of the `ConsolePipManager`'s picture. Its measures are in canvas units.
class ConsolePipPanel final : public BaseUIPanel {
    REFLECTED(ConsolePipPanel, BaseUIPanel);

public:
    void SetPanelPosition(Vector2 position);
    void SetPanelCustomSize(Texture* tex, float width, float height);
    Vector2 GetFullScreenSize() const;
    Vector2 GetFullScreenPosition() const;

private:
    void Setup() override {}
    void TearDownPanel() override {}
    void OnStart() override {}

    Ref<UIImage> _containerImage;
    Ref<RawImage> _rawImage;
    /// Where the window lies when it fills the screen.
    Ref<RectTransform> _fullScreenRect;
};

/// While the panel plays its open animation, or its close animation. The nodes that show and hide a frame wait on it.
Routine IEWhileAnimating(Ref<BaseUIPanel> panel, bool opening);

} // namespace Tarn
