#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/DesignerEvent.h"
#include "game/Prelude.h"

#include <string>

namespace Engine {
class Animator;
class Canvas;
class GraphicRaycaster;
class UIDocument;
} // namespace Engine

namespace BrindleTools {
class Zone;
}

namespace Murmel {
class AudioAsset;
class AudioEvent;
} // namespace Murmel

namespace Tarn {

/// Only `HUD` has a meaning of its own: those panels make way for a request to hide the HUD.
enum class PanelType { HUD, Modal, Other };

/// Something that tells when it is shown and hidden.
class ICanvasVisibilityEventHandler {
public:
    virtual ~ICanvasVisibilityEventHandler() = default;

    virtual DesignerEvent<>& onShownEvent() = 0;
    virtual DesignerEvent<>& onHiddenEvent() = 0;
};

/// The base of every panel on the screen. It is shown and hidden by its canvas, and may meanwhile pause the simulation
/// and hide the HUD. It declares the engine's `Start`, `Update`, `OnEnable` and `OnDisable`; a subclass uses the hooks
/// below instead.
class BaseUIPanel : public Component, public ICanvasVisibilityEventHandler {
    REFLECTED(BaseUIPanel, Component, ICanvasVisibilityEventHandler);

public:
    DesignerEvent<>& onShownEvent() final { return _onShownEvent; }
    DesignerEvent<>& onHiddenEvent() final { return _onHiddenEvent; }

    PanelType panelType() const { return _panelType; }
    bool isPlayingOpenAnimation() const { return _isPlayingOpenAnimation; }
    bool isPlayingCloseAnimation() const { return _isPlayingCloseAnimation; }

    /// Also while it closes.
    bool IsVisible() const;
    /// Plays the open or the close state. It does nothing when the panel is so already, or on its way there.
    virtual void SetVisible(bool enabled);
    /// Every call has the full effect of a switch, with its events, pause and HUD request, even if nothing changes.
    void SetVisibleImmediate(bool enable);

    /// For content to call: restarts the open sound.
    void PlayAnimationStartSFX();
    /// Plays the close sound or, without one, stops the open sound.
    void StopAnimationStartSFX();

    Vector2 RectTransformSpaceToScreenPos(Vector2 position) const;
    Vector2 ScreenPosToRectTransformSpace(Vector2 position) const;
    /// From a document's panel space, whose origin is the top left, to screen pixels.
    static Vector2 UIPosToScreenPos(Vector2 sourcePos, const UIDocument& sourceDoc);

    /// For every registered panel, before the HUD comes back.
    virtual void OnZoneLoaded([[maybe_unused]] Ref<Zone> zone) {}

protected:
    /// When the UI manager registers it, which is before `OnStart`.
    virtual void Setup() = 0;
    /// Whenever its object is disabled. Enabling it again does not set it up again.
    virtual void TearDownPanel() = 0;
    /// Once, when the engine starts it.
    virtual void OnStart() = 0;

    /// After each show, and also when its object is enabled while it is visible.
    virtual void OnBecomeVisible() {}
    virtual void OnBecomeHidden() {}
    virtual void OnOpenAnimationComplete() {}
    virtual void OnCloseAnimationStarted() {}
    /// In every frame while it is set up and its canvas is enabled.
    virtual void OnUpdate() {}

    /// These three are taken from its own object when content leaves them out.
    Ref<UIDocument> _uiDocument;
    Ref<Canvas> _uiCanvas;
    Ref<GraphicRaycaster> _graphicRaycaster;
    Ref<Animator> _animator;
    Shared<Murmel::AudioEvent> _openAnimationAudioEvent;

private:
    friend class UIManager;

    void OnEnable();
    void Start();
    void Update();
    void OnDisable();

    void SetupPanel();
    void FindOwnComponents();
    void SetVisibleInternal(bool enabled);
    void Open();
    void Close();
    /// `onComplete` comes at once when its object is inactive or there is nothing to play.
    void PlayAnimation(const std::string& stateName, void (BaseUIPanel::*onComplete)());
    void SkipOpenAnimation();
    void SkipCloseAnimation();
    void FinishOpening();
    void FinishClosing();

    DesignerEvent<> _onShownEvent;
    DesignerEvent<> _onHiddenEvent;
    /// States on the animator's first layer; empty for no animation.
    std::string _openAnimationStateName;
    std::string _closeAnimationStateName;
    bool _pauseSimulationWhileShown = false;
    PanelType _panelType = PanelType::HUD;
    bool _hideHudOnShown = false;
    Ref<Murmel::AudioAsset> SFX_openAnimation;
    Ref<Murmel::AudioAsset> SFX_closeAnimation;

    bool _hasSetup = false;
    bool _isPlayingOpenAnimation = false;
    bool _isPlayingCloseAnimation = false;
    RoutineHandle _currentAnimation;
};

/// A panel, and whether it was visible before the toggler hid it.
struct BaseUIPanelToggle {
    Ref<BaseUIPanel> uiPanel;
    bool wasVisible = false;
};

/// Lets content hide some panels, and later bring back those that were visible.
class BaseUIPanelToggler final : public Component {
    REFLECTED(BaseUIPanelToggler, Component);

public:
    void HidePanels();
    void ResumePanels();

private:
    std::vector<Ref<BaseUIPanel>> _uiPanels;
    std::vector<BaseUIPanelToggle> _uiToggles;
};

} // namespace Tarn
