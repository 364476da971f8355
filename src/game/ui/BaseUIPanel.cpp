/*
 * Shows and hides a panel, either with an animation or at once. Both ways meet in
 * `SetVisibleInternal`, which switches the components and then deals with events, pause and HUD.
 * Opening switches the panel on before its animation and closing switches it off after, so it
 * counts as visible during both. Two flags tell which animation is under way, and
 * `_currentAnimation` holds its routine, which is stopped before any change of direction. The
 * toggler at the end remembers the visibility of a group of panels and restores it.
 */
#include "game/ui/BaseUIPanel.h"

#include "audio/content/AudioAsset.h"
#include "audio/runtime/AudioEvent.h"
#include "audio/runtime/AudioPlayHelper.h"
#include "engine/animation/Animator.h"
#include "engine/core/Describe.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIDocument.h"
#include "framework/instancing/RunningGame.h"
#include "game/flow/TarnGameInstance.h"
#include "game/ui/UIManager.h"
#include "game/world/utility/AnimatorUtility.h"

#include <algorithm>

namespace Tarn {
namespace {

// With a reference of 1000 by 500 on a screen of 2000 by 1500, the ratios are 2 and 3. `Shrink`
// then gives 3, `Expand` gives 2, and otherwise a `match` of 0.5 gives 2.5. A reference side of 0
// gives 0 instead of a division by zero.
float ScaleWithScreenSize(const PanelSettings& settings) {
    const Vector2Int reference = settings.referenceResolution;
    if (reference.x == 0 || reference.y == 0)
        return 0;
    const float widthRatio = static_cast<float>(Screen::width()) / static_cast<float>(reference.x);
    const float heightRatio = static_cast<float>(Screen::height()) / static_cast<float>(reference.y);
    if (settings.screenMatchMode == ScreenMatchMode::Shrink)
        return std::max(widthRatio, heightRatio);
    if (settings.screenMatchMode == ScreenMatchMode::Expand)
        return std::min(widthRatio, heightRatio);
    return Math::Lerp(widthRatio, heightRatio, settings.match);
}

float ScaleOf(const PanelSettings& settings) {
    if (settings.scaleMode == ScaleMode::ConstantPixelSize)
        return settings.scale;
    if (settings.scaleMode == ScaleMode::ConstantPhysicalSize)
        return Screen::dpi() / settings.referenceDpi;
    return ScaleWithScreenSize(settings);
}

} // namespace

DESCRIBE_ENUM(PanelType, HUD, Modal, Other);

DESCRIBE(BaseUIPanel) {
    using Self = BaseUIPanel;
    type.Field("_onShownEvent", &Self::_onShownEvent)
        .Field("_onHiddenEvent", &Self::_onHiddenEvent)
        .Field("_uiDocument", &Self::_uiDocument)
        .Field("_uiCanvas", &Self::_uiCanvas)
        .Field("_graphicRaycaster", &Self::_graphicRaycaster)
        .Field("_animator", &Self::_animator)
        .Field("_openAnimationStateName", &Self::_openAnimationStateName)
        .Field("_closeAnimationStateName", &Self::_closeAnimationStateName)
        .Field("_pauseSimulationWhileShown", &Self::_pauseSimulationWhileShown)
        .Field("_panelType", &Self::_panelType)
        .Field("_hideHudOnShown", &Self::_hideHudOnShown)
        .Field("SFX_openAnimation", &Self::SFX_openAnimation)
        .Field("SFX_closeAnimation", &Self::SFX_closeAnimation);
    type.Method("SetVisible", &Self::SetVisible, "enabled")
        .Method("SetVisibleImmediate", &Self::SetVisibleImmediate, "enable")
        .Method("PlayAnimationStartSFX", &Self::PlayAnimationStartSFX)
        .Method("StopAnimationStartSFX", &Self::StopAnimationStartSFX);
}

// The canvas decides when there is one, and the document counts only without it.
bool BaseUIPanel::IsVisible() const {
    if (_uiCanvas)
        return _uiCanvas->enabled();
    return _uiDocument && _uiDocument->isRootVisible;
}

void BaseUIPanel::SetVisible(bool enabled) {
    // A disabled animator has nothing under way. An open flag left standing would make `Open`
    // return without showing the panel.
    if (_animator && !_animator->enabled()) {
        _isPlayingOpenAnimation = false;
        _isPlayingCloseAnimation = false;
    }
    // A closing panel counts as hidden here, so a second hide does nothing while a show turns it
    // round.
    if (enabled == (IsVisible() && !_isPlayingCloseAnimation))
        return;
    // Left running, the old routine would still call its completion in the middle of the new
    // animation.
    StopRoutine(_currentAnimation);
    if (enabled)
        Open();
    else
        Close();
}

void BaseUIPanel::SetVisibleImmediate(bool enable) {
    StopRoutine(_currentAnimation);
    if (enable) {
        _isPlayingCloseAnimation = false;
        // A panel that is still opening has been switched on already, so only its animation is cut
        // short and the shown event does not fire again.
        return _isPlayingOpenAnimation ? SkipOpenAnimation() : SetVisibleInternal(true);
    }

    StopAnimationStartSFX();
    // The opening is completed first, so a subclass gets `OnOpenAnimationComplete` before
    // `OnBecomeHidden`.
    if (_isPlayingOpenAnimation)
        SkipOpenAnimation();
    // Skipping the close animation ends in `FinishClosing`, which hides the panel itself. The
    // other branch therefore must not run as well, or the hidden event would fire twice.
    if (_isPlayingCloseAnimation)
        SkipCloseAnimation();
    else
        SetVisibleInternal(false);
}

void BaseUIPanel::PlayAnimationStartSFX() {
    // The event is made in `Start`, and only if an open sound is set, so earlier calls stay
    // silent.
    if (!_openAnimationAudioEvent)
        return;
    if (_openAnimationAudioEvent->isPlaying())
        _openAnimationAudioEvent->Stop();
    _openAnimationAudioEvent->Play({}, {.owner = this});
}

void BaseUIPanel::StopAnimationStartSFX() {
    if (SFX_closeAnimation)
        Murmel::AudioPlayHelper::Play(SFX_closeAnimation.Get(), {}, {.owner = this});
    else if (_openAnimationAudioEvent)
        _openAnimationAudioEvent->Stop({.cancelTail = false});
}

Vector2 BaseUIPanel::RectTransformSpaceToScreenPos(Vector2 position) const {
    return position * _uiCanvas->scaleFactor();
}

Vector2 BaseUIPanel::ScreenPosToRectTransformSpace(Vector2 position) const {
    return position / _uiCanvas->scaleFactor();
}

// The y axis is turned over, because the screen counts from the bottom. At a scale of 2 on a
// screen 1000 pixels high, (100, 50) becomes (200, 900).
Vector2 BaseUIPanel::UIPosToScreenPos(Vector2 sourcePos, const UIDocument& sourceDoc) {
    const Vector2 scaled = sourcePos * ScaleOf(*sourceDoc.panelSettings);
    return {scaled.x, static_cast<float>(Screen::height()) - scaled.y};
}

void BaseUIPanel::OnEnable() {
    if (IsVisible())
        OnBecomeVisible();
}

void BaseUIPanel::Start() {
    FindOwnComponents();
    if (_animator)
        _animator->setKeepsStateWhileInactive(true);
    // A hidden panel keeps its animator and raycaster off until `SetVisibleInternal` enables them.
    // `SetVisible` relies on this when it takes a disabled animator to mean that no animation
    // plays.
    if (_animator && !IsVisible())
        _animator->setEnabled(false);
    if (_graphicRaycaster && !IsVisible())
        _graphicRaycaster->setEnabled(false);
    if (SFX_openAnimation)
        _openAnimationAudioEvent = MakeShared<Murmel::AudioEvent>(SFX_openAnimation.Get(), this);
    OnStart();
}

void BaseUIPanel::Update() {
    // A panel that has only a document and no canvas gets no `OnUpdate`.
    if (_hasSetup && _uiCanvas && _uiCanvas->enabled())
        OnUpdate();
}

void BaseUIPanel::OnDisable() {
    _hasSetup = false;
    TearDownPanel();
}

void BaseUIPanel::SetupPanel() {
    // Managers and scripts may show it before the engine has started it.
    FindOwnComponents();
    Setup();
    _hasSetup = true;
}

// Fills only what is still empty, so references set by content win and a second call is harmless.
void BaseUIPanel::FindOwnComponents() {
    if (!_uiDocument)
        _uiDocument = GetComponent<UIDocument>();
    if (!_uiCanvas)
        _uiCanvas = GetComponent<Canvas>();
    if (!_graphicRaycaster)
        _graphicRaycaster = GetComponent<GraphicRaycaster>();
}

// The components switch first, so listeners and hooks already find the new state. The shown event
// fires before the pause and the HUD request, the hidden event after them.
void BaseUIPanel::SetVisibleInternal(bool enabled) {
    if (_uiDocument)
        _uiDocument->isRootVisible = enabled;
    if (_uiCanvas)
        _uiCanvas->setEnabled(enabled);
    if (_graphicRaycaster)
        _graphicRaycaster->setEnabled(enabled);
    if (_animator)
        _animator->setEnabled(enabled);

    if (enabled)
        _onShownEvent.Fire();
    if (const Ref<TarnGameInstance> game = TarnGameInstance::current(); game && _pauseSimulationWhileShown)
        game->PauseSimulation(enabled);
    if (const Ref<UIManager> ui = RunningGame::FindManager<UIManager>(); ui && _hideHudOnShown)
        enabled ? ui->RequestHideHud(this) : ui->RequestShowHud();
    if (enabled)
        return OnBecomeVisible();
    _onHiddenEvent.Fire();
    OnBecomeHidden();
}

void BaseUIPanel::Open() {
    // This runs the whole hide to its end, so listeners get a hidden event before the new shown
    // event.
    if (_isPlayingCloseAnimation)
        SkipCloseAnimation();
    // The flag is raised before the panel is shown, because closing from within a listener clears
    // it, and the check below depends on that.
    if (std::exchange(_isPlayingOpenAnimation, true))
        return;
    SetVisibleInternal(true);
    // A listener may have closed it again.
    if (_isPlayingOpenAnimation)
        PlayAnimation(_openAnimationStateName, &BaseUIPanel::FinishOpening);
}

void BaseUIPanel::Close() {
    StopAnimationStartSFX();
    if (_isPlayingOpenAnimation)
        SkipOpenAnimation();
    // The flag has to be up before the animation is requested, since `FinishClosing` may run
    // within that very call and clear it.
    _isPlayingCloseAnimation = true;
    OnCloseAnimationStarted();
    PlayAnimation(_closeAnimationStateName, &BaseUIPanel::FinishClosing);
}

void BaseUIPanel::PlayAnimation(const std::string& stateName, void (BaseUIPanel::*onComplete)()) {
    if (!_animator || stateName.empty() || !sceneObject().activeInHierarchy())
        return (this->*onComplete)();
    _currentAnimation = StartRoutine(AnimatorUtility::IEPlayAnimation(_animator, stateName, {this, onComplete}));
}

// The callers have stopped the routine, so its completion no longer comes and is called by hand.
void BaseUIPanel::SkipOpenAnimation() {
    AnimatorUtility::SkipToEnd(_animator, _openAnimationStateName);
    FinishOpening();
}

void BaseUIPanel::SkipCloseAnimation() {
    AnimatorUtility::SkipToEnd(_animator, _closeAnimationStateName);
    FinishClosing();
}

void BaseUIPanel::FinishOpening() {
    _isPlayingOpenAnimation = false;
    _currentAnimation = {};
    OnOpenAnimationComplete();
}

void BaseUIPanel::FinishClosing() {
    // Cleared before hiding, so that a listener who shows the panel again starts a fresh opening
    // instead of skipping a close that is already over.
    _isPlayingCloseAnimation = false;
    _currentAnimation = {};
    SetVisibleInternal(false);
}

DESCRIBE(BaseUIPanelToggler) {
    type.Field("_uiPanels", &BaseUIPanelToggler::_uiPanels);
    type.Method("HidePanels", &BaseUIPanelToggler::HidePanels)
        .Method("ResumePanels", &BaseUIPanelToggler::ResumePanels);
}

void BaseUIPanelToggler::HidePanels() {
    _uiToggles.clear();
    for (const Ref<BaseUIPanel>& panel : _uiPanels) {
        // The state is read before the hide, because a panel without a close animation is hidden
        // as soon as `SetVisible` returns.
        _uiToggles.push_back({panel, panel->IsVisible()});
        panel->SetVisible(false);
    }
}

void BaseUIPanelToggler::ResumePanels() {
    // The list is emptied before the loop, so a second call does nothing, and a `HidePanels` set
    // off by a panel's events cannot change the list being walked.
    for (const BaseUIPanelToggle& toggle : std::exchange(_uiToggles, {})) {
        if (toggle.wasVisible)
            toggle.uiPanel->SetVisible(true);
    }
}

} // namespace Tarn
