/*
 * Builds the UI from templates, keeps its panels in a map by exact class, and hides or restores
 * the HUD by counting requests. SetupInternal depends on its order: the root canvas comes first
 * because template panels are placed under it, then the panels are registered, and the known parts
 * are looked up last because GetPanel reads that map. _hideHudRequests decides whether the HUD may
 * return, while _hiddenHudPanels remembers which panels to bring back.
 */
#include "game/ui/UIManager.h"

#include "engine/core/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/dialogue/Chooser.h"
#include "framework/instancing/CameraService.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/scene/Zone.h"
#include "game/creatures/QuimbleInfoDisplayUI.h"
#include "game/story/console/ConsoleTextBox.h"
#include "game/ui/EdgeScroller.h"
#include "game/ui/ScreenFitting.h"
#include "game/ui/hud/CurrencyHudPanel.h"
#include "game/ui/readouts/InfoDeskCanvas.h"
#include "game/ui/story/Act3Panels.h"
#include "game/ui/story/CaptchaMinigame.h"
#include "game/ui/story/StoryPrompts.h"
#include "game/ui/story/SystemMessagePanels.h"
#include "game/ui/toolbar/ToolbarButtonPanel.h"
#include "game/world/structures/MarketUIPanel.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {
namespace {

/// Whether it stays on the screen during a cinematic.
bool IsCinematicPanel(const BaseUIPanel& panel) {
    return panel.GetComponent<ConsoleTextBox>() || panel.GetComponent<SystemMessagePanel>();
}

} // namespace

DESCRIBE_ENUM(UIBasePanelType, None, CurrencyPanel, ToolbarPanel, MarketPanel, InfoDeskPanel);

DESCRIBE(UIManagerConfig) {
    type.PublicField("uiManagerTemplate", &UIManagerConfig::uiManagerTemplate)
        .PublicField("uiPanelTemplates", &UIManagerConfig::uiPanelTemplates)
        .PublicField("captchaConfigs", &UIManagerConfig::captchaConfigs);
}

DESCRIBE(UIManager) {}

void UIManager::RegisterPanel(BaseUIPanel& panel) {
    const Type& type = panel.runtimeType();
    if (_panels.contains(&type))
        Log::Warning("UIManager already has panel of type " + type.fullName() + " overwriting");
    // Filed before SetupPanel runs, so that GetPanel already finds the panel during its own setup.
    _panels[&type] = panel;
    Guarded(&panel, [&] { panel.SetupPanel(); });
}

void UIManager::RegisterPanelFromTemplate(Ref<SceneObject> panelTemplate) {
    if (!panelTemplate)
        return;
    SceneObject& object = Instantiate(*panelTemplate, &_rootCanvas->transform());
    if (BaseUIPanel* panel = object.GetComponent<BaseUIPanel>())
        RegisterPanel(*panel);
}

Ref<BaseUIPanel> UIManager::GetBaseUIPanel(UIBasePanelType type) const {
    switch (type) {
    case UIBasePanelType::CurrencyPanel: return GetPanel<CurrencyHudPanel>();
    case UIBasePanelType::ToolbarPanel: return GetPanel<ToolbarButtonPanel>();
    case UIBasePanelType::InfoDeskPanel: return GetPanel<InfoDeskCanvas>();
    case UIBasePanelType::MarketPanel: return GetPanel<MarketUIPanel>();
    default: return nullptr;
    }
}

// A named type without a registered panel is reported. None finds no panel either, but passes
// without a warning.
void UIManager::ToggleBaseUIPanel(UIBasePanelType type, bool isEnabled) {
    if (const Ref<BaseUIPanel> panel = GetBaseUIPanel(type))
        panel->SetVisible(isEnabled);
    else if (type != UIBasePanelType::None)
        Log::Warning("No matching UI type found : " + ToText(type));
}

void UIManager::RequestHideHud(const BaseUIPanel* requester) {
    ++_hideHudRequests;
    for (const Ref<BaseUIPanel>& panel : panels()) {
        // A panel that is not visible stays out of the list, so a second request does not list it
        // twice, and one that was off beforehand is not switched on later.
        if (panel.Get() == requester || panel->panelType() != PanelType::HUD || !panel->IsVisible())
            continue;
        _hiddenHudPanels.push_back(panel);
        panel->SetVisible(false);
    }
}

void UIManager::RequestShowHud() {
    // Surplus calls stop at zero instead of cancelling a later request in advance, yet they still
    // start the routine, which OnZoneLoaded relies on after its reset. Two requests need two
    // calls: from 2 to 1 nothing happens, from 1 to 0 the wait begins.
    if (_hideHudRequests > 0)
        --_hideHudRequests;
    if (_hideHudRequests == 0)
        AsyncHelper::StartBWCoroutine(IEShowHudAfterDelay(), CoroutineType::Gameplay);
}

void UIManager::ForceShowCinematicPanels() {
    // Loops over a copy because the list itself shrinks on the way. The count stays as it is, so
    // the other panels remain hidden.
    for (const Ref<BaseUIPanel>& panel : std::vector(_hiddenHudPanels)) {
        if (!panel || !IsCinematicPanel(*panel))
            continue;
        std::erase(_hiddenHudPanels, panel);
        panel->SetVisible(true);
    }
}

float UIManager::GetUIScreenSpaceScale() const {
    return _rootCanvas->scaleFactor();
}

void UIManager::OnZoneLoaded(Ref<Zone> zone) {
    ActionHelper::FireAction(onZoneLoaded, zone);
    if (_panels.empty())
        Log::Warning("UIManager got zone loaded event before panels were setup");
    for (const Ref<BaseUIPanel>& panel : panels())
        Guarded(panel.Get(), [&] { panel->OnZoneLoaded(zone); });
    // Drops the requests of the old zone, together with those made during the event and the
    // panels' own OnZoneLoaded above. Whoever wants the HUD hidden in the new zone has to ask
    // after this.
    _hideHudRequests = 0;
    RequestShowHud();
}

void UIManager::TeardownForCheckpoint() {
    if (_consoleTextBox)
        _consoleTextBox->SetVisibleImmediate(false);
}

void UIManager::SetupInternal() {
    if (!_uiManagerConfig || !_uiManagerConfig->uiManagerTemplate)
        return Log::Error("ui manager prefab not defined");

    _uiManagerObject = Instantiate(*_uiManagerConfig->uiManagerTemplate);
    BWBaseBehaviour::DontDestroyObjectOnLoad(*_uiManagerObject, true);
    FindRootCanvas();
    for (const Ref<BaseUIPanel>& panel : _uiManagerObject->GetComponentsInChildren<BaseUIPanel>(Inactive::Include))
        RegisterPanel(*panel);
    for (const Ref<SceneObject>& panelTemplate : _uiManagerConfig->uiPanelTemplates)
        RegisterPanelFromTemplate(panelTemplate);
    StackUICamera();
    FindWellKnownParts();
}

void UIManager::FindRootCanvas() {
    const Ref<Transform> child = _uiManagerObject->transform().Find("UI Canvas");
    const Ref<Canvas> canvas = child->sceneObject().GetComponent<Canvas>();
    _rootCanvas = canvas->rootCanvas();
    _canvasScaler = _rootCanvas->GetComponent<CanvasScaler>();
}

void UIManager::StackUICamera() {
    // Another canvas mode, or a canvas without a camera, leaves _uiCamera empty and the main
    // camera's stack untouched.
    if (_rootCanvas->mode() != CanvasMode::Camera || !_rootCanvas->worldCamera())
        return;
    _uiCamera = _rootCanvas->worldCamera();
    _uiCamera->setIsOverlay(true);
    std::vector<Ref<Camera>>& stack = ServiceLocator::GetService<ICameraService>()->mainCamera()->stack();
    // The main camera outlives the UI of every game.
    std::erase_if(stack, [](const Ref<Camera>& camera) { return !camera; });
    stack.insert(stack.begin(), _uiCamera);
}

// GetPanel finds what was registered under its exact class, while the search through the children
// finds components wherever they sit below the root canvas. Inactive::Include also reaches those
// that are switched off at this moment. A part that is not found stays empty.
void UIManager::FindWellKnownParts() {
    _dialogueOptionChooser = _rootCanvas->GetComponentInChildren<Chooser>();
    _consoleTextBox = GetPanel<ConsoleTextBox>();
    _marketUI = GetPanel<MarketUIPanel>();
    _quimbleStatsUI = GetPanel<QuimbleInfoDisplayUI>();

    _edgeScroller = _rootCanvas->GetComponentInChildren<EdgeScroller>();
    _safeAreaOverlay = _rootCanvas->GetComponentInChildren<SafeAreaOverlay>(Inactive::Include);
    _infoUI = GetPanel<InfoDeskCanvas>();
    _imageFadePanel = _rootCanvas->GetComponentInChildren<ImageFadePanel>();
    _howFarLoadingBar = _rootCanvas->GetComponentInChildren<LoadingBarAct3>(Inactive::Include);
    _systemMessagePanel = GetPanel<SystemMessagePanel>();
    _itemUnlockPanel = GetPanel<ItemUnlockPanel>();
    _glitchyItemUnlockPanel = GetPanel<GlitchyItemUnlockPanel>();
    _nameInputPanel = GetPanel<NameInputPanel>();
    _fakeErrorPanel = GetPanel<FakeErrorPanel>();
}

BaseUIPanel* UIManager::FindPanel(const Type& type) const {
    // The key is the exact runtime type, which is what lets GetPanel cast the result without a
    // test.
    return _panels.GetOr(&type).Get();
}

std::vector<Ref<BaseUIPanel>> UIManager::panels() const {
    std::vector<Ref<BaseUIPanel>> alive = _panels.Values();
    std::erase_if(alive, [](const Ref<BaseUIPanel>& panel) { return !panel; });
    return alive;
}

Routine UIManager::IEShowHudAfterDelay() {
    co_yield AsyncHelper::seconds_0_1;
    // A new request may have come during the wait. The list is then kept until that one is
    // withdrawn.
    if (_hideHudRequests > 0)
        co_return;
    // The list is emptied before anything is shown, so a hide request made while the panels appear
    // fills a fresh one, and a second routine that was waiting too finds nothing left to show.
    for (const Ref<BaseUIPanel>& panel : std::exchange(_hiddenHudPanels, {})) {
        if (panel)
            panel->SetVisible(true);
    }
}

} // namespace Tarn
