#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "game/ui/BaseUIPanel.h"
#include "game/world/utility/TarnManager.h"

namespace Engine {
class Camera;
class CanvasScaler;
} // namespace Engine

namespace BrindleTools {
class Chooser;
}

namespace Tarn {

class CaptchaConfig;
class ConsoleTextBox;
class EdgeScroller;
class FakeErrorPanel;
class GlitchyItemUnlockPanel;
class ImageFadePanel;
class InfoDeskCanvas;
class ItemUnlockPanel;
class LoadingBarAct3;
class MarketUIPanel;
class NameInputPanel;
class QuimbleInfoDisplayUI;
class SafeAreaOverlay;
class SystemMessagePanel;

/// The panels that scripts can name.
enum class UIBasePanelType { None, CurrencyPanel, ToolbarPanel, MarketPanel, InfoDeskPanel };

class UIManagerConfig final : public Asset {
    REFLECTED(UIManagerConfig, Asset);

public:
    /// The UI's root. It has a child "UI Canvas", under which are the panels that always exist.
    Ref<SceneObject> uiManagerTemplate;
    /// Further panels, each on the root of its template. They go under the root canvas, in this order.
    std::vector<Ref<SceneObject>> uiPanelTemplates;
    /// For the debug tools.
    std::vector<Ref<CaptchaConfig>> captchaConfigs;
};

/// Builds the UI of a game instance, hands out its panels by class, and counts the requests to hide the HUD.
class UIManager final : public TarnManager {
    REFLECTED(UIManager, TarnManager);

public:
    /// What it takes from the game instance's configuration, which cannot do without it.
    using Configuration = UIManagerConfig;

    /// Before the panels hear of it.
    Event<Ref<Zone>> onZoneLoaded;

    explicit UIManager(Ref<Configuration> config) : _uiManagerConfig(config) {}

    /// Files the panel under its exact class, in place of an earlier one, and sets it up.
    void RegisterPanel(BaseUIPanel& panel);
    /// An empty template is ignored.
    void RegisterPanelFromTemplate(Ref<SceneObject> panelTemplate);

    /// Empty unless a panel of exactly that class is registered.
    template <std::derived_from<BaseUIPanel> T>
    Ref<T> GetPanel() const {
        return static_cast<T*>(FindPanel(TypeOf<T>()));
    }
    Ref<BaseUIPanel> GetBaseUIPanel(UIBasePanelType type) const;
    void ToggleBaseUIPanel(UIBasePanelType type, bool isEnabled);

    /// Hides every visible HUD panel but the requester, which may be null.
    void RequestHideHud(const BaseUIPanel* requester);
    /// They come back a moment after the last request has been withdrawn.
    void RequestShowHud();
    /// Brings back the console and the system message, if a request has hidden them.
    void ForceShowCinematicPanels();

    /// Pixels for each unit of the root canvas.
    float GetUIScreenSpaceScale() const;

    void OnZoneLoaded(Ref<Zone> zone) override;
    void TeardownForCheckpoint() override;

    /// Any of these may be empty.
    Ref<Canvas> rootCanvas() const { return _rootCanvas; }
    Ref<CanvasScaler> canvasScaler() const { return _canvasScaler; }
    Ref<Camera> uiCamera() const { return _uiCamera; }
    Ref<SystemMessagePanel> systemMessagePanel() const { return _systemMessagePanel; }
    Ref<ItemUnlockPanel> itemUnlockPanel() const { return _itemUnlockPanel; }
    Ref<GlitchyItemUnlockPanel> glitchyItemUnlockPanel() const { return _glitchyItemUnlockPanel; }
    Ref<EdgeScroller> edgeScroller() const { return _edgeScroller; }
    Ref<NameInputPanel> nameInputPanel() const { return _nameInputPanel; }
    Ref<ConsoleTextBox> consoleTextBox() const { return _consoleTextBox; }
    Ref<Chooser> dialogueOptionChooser() const { return _dialogueOptionChooser; }
    Ref<MarketUIPanel> marketUI() const { return _marketUI; }
    Ref<InfoDeskCanvas> infoUI() const { return _infoUI; }
    Ref<QuimbleInfoDisplayUI> quimbleStatsUI() const { return _quimbleStatsUI; }
    Ref<FakeErrorPanel> fakeErrorPanel() const { return _fakeErrorPanel; }
    Ref<ImageFadePanel> imageFadePanel() const { return _imageFadePanel; }
    Ref<SafeAreaOverlay> safeAreaOverlay() const { return _safeAreaOverlay; }
    Ref<LoadingBarAct3> howFarLoadingBar() const { return _howFarLoadingBar; }

private:
    void SetupInternal() override;
    void FindRootCanvas();
    void StackUICamera();
    void FindWellKnownParts();

    BaseUIPanel* FindPanel(const Type& type) const;
    /// A copy, in the order of registration, of those that still exist.
    std::vector<Ref<BaseUIPanel>> panels() const;
    Routine IEShowHudAfterDelay();

    Ref<UIManagerConfig> _uiManagerConfig;
    Ref<SceneObject> _uiManagerObject;
    OrderedMap<const Type*, Ref<BaseUIPanel>> _panels;
    int _hideHudRequests = 0;
    /// In the order in which requests hid them.
    std::vector<Ref<BaseUIPanel>> _hiddenHudPanels;

    Ref<Canvas> _rootCanvas;
    Ref<CanvasScaler> _canvasScaler;
    Ref<Camera> _uiCamera;
    Ref<SystemMessagePanel> _systemMessagePanel;
    Ref<ItemUnlockPanel> _itemUnlockPanel;
    Ref<GlitchyItemUnlockPanel> _glitchyItemUnlockPanel;
    Ref<EdgeScroller> _edgeScroller;
    Ref<NameInputPanel> _nameInputPanel;
    Ref<ConsoleTextBox> _consoleTextBox;
    Ref<Chooser> _dialogueOptionChooser;
    Ref<MarketUIPanel> _marketUI;
    Ref<InfoDeskCanvas> _infoUI;
    Ref<QuimbleInfoDisplayUI> _quimbleStatsUI;
    Ref<FakeErrorPanel> _fakeErrorPanel;
    Ref<ImageFadePanel> _imageFadePanel;
    Ref<SafeAreaOverlay> _safeAreaOverlay;
    Ref<LoadingBarAct3> _howFarLoadingBar;
};

} // namespace Tarn
