/*
 * Runs the settings menu, both on the start screen and during a game. Showing it pauses the game
 * if there is one, reopens the last tab and asks the support service for unread messages; hiding
 * it resumes the game. The service answers through an event that only sets a flag, which the
 * panel's update later turns into badge icons. Tab changes go through SelectTab, which keeps the
 * open tab in _currentActiveTab. Credits come as an additional scene that hands itself over
 * through a static event.
 */
#include "game/ui/menus/SettingsMenuPanel.h"

#include "engine/core/Describe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/IGameSettings.h"
#include "framework/instancing/ISceneLoadingService.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/ServiceLocator.h"
#include "game/flow/SaveUtility.h"
#include "game/flow/TarnGameController.h"
#include "game/flow/TarnGameInstance.h"
#include "game/services/TarnIntegrationsSupportService.h"
#include "game/ui/UIManager.h"
#include "game/ui/epilogue/TarnCredits.h"
#include "game/ui/video/VideoLibraryPanel.h"
#include "sdk/VantleGamesSdk.h"
#include "sdk/api/IAchievementsApi.h"
#include "uitools/credits/CreditsController.h"

namespace Tarn {
namespace {

/// The start screen's menu has no game to pause.
void SetGamePaused(bool isPaused) {
    if (!TarnGameInstance::current())
        return;
    IGameSessionController& session = *Game::instance()->gameSessionController();
    // Both calls use kPauseTag, so the resume names the same pause that the menu asked for.
    if (isPaused)
        session.PauseGameInstance(SettingsMenuPanel::kPauseTag);
    else
        session.ResumeGameInstance(SettingsMenuPanel::kPauseTag);
}

// The button of the open tab is disabled, so it marks the tab and cannot be clicked again. Either
// half of a tab may be missing.
void ShowTab(const SettingsTabScreens& tab, bool isShown) {
    if (tab.tabButton)
        tab.tabButton->setInteractable(!isShown);
    if (tab.tabScreen)
        tab.tabScreen->setEnabled(isShown);
}

} // namespace

DESCRIBE(SettingsTabScreens) {
    type.PublicField("tabButton", &SettingsTabScreens::tabButton)
        .PublicField("tabScreen", &SettingsTabScreens::tabScreen);
}

DESCRIBE(SettingsMenuPanel) {
    using Self = SettingsMenuPanel;
    // The members left out here, such as _canvasGroup, _credits and _currentActiveTab, are filled
    // in while the menu runs.
    type.Field("_defaultTabScreen", &Self::_defaultTabScreen)
        .Field("_closeBG", &Self::_closeBG)
        .Field("_closeButton", &Self::_closeButton)
        .Field("_deleteSaveConfirmationPanel", &Self::_deleteSaveConfirmationPanel)
        .Field("_deleteSaveConfirmationYesButton", &Self::_deleteSaveConfirmationYesButton)
        .Field("_deleteSaveConfirmationNoButton", &Self::_deleteSaveConfirmationNoButton)
        .Field("_deleteSaveButton", &Self::_deleteSaveButton)
        .Field("_settingsTabScreens", &Self::_settingsTabScreens)
        .Field("_creditsScene", &Self::_creditsScene)
        .Field("_badgeIcons", &Self::_badgeIcons);
    type.Method("OnCloseButton", &Self::OnCloseButton)
        .Method("OnMainMenuButton", &Self::OnMainMenuButton)
        .Method("OnCreditsButtonClicked", &Self::OnCreditsButtonClicked)
        .Method("OnViewAchievementsButtonClicked", &Self::OnViewAchievementsButtonClicked)
        .Method("PlayIntroVideo", &Self::PlayIntroVideo)
        .Method("ShowVideoLibrary", &Self::ShowVideoLibrary)
        .Method("ShowSupport", &Self::ShowSupport)
        .Method("ShowSupportFAQ", &Self::ShowSupportFAQ)
        .Method("BadgeMessageIconsIfNeeded", &Self::BadgeMessageIconsIfNeeded);
}

void SettingsMenuPanel::OnCloseButton() {
    // A failed save is only logged; the menu closes all the same, so the player cannot get stuck
    // in it.
    if (!SaveUtility::TrySaveSettings())
        Log::Warning("Could not save settings, game state not valid");
    SetVisible(false);
}

void SettingsMenuPanel::OnMainMenuButton() {
    if (!CanEndGameInstance())
        return Log::Warning("state not valid to end game instance, ignoring button press");
    // The menu's pause is taken back while the game instance still exists, because SetGamePaused
    // does nothing once there is none.
    SetGamePaused(false);
    TarnGameController::current()->EndGameInstance();
}

void SettingsMenuPanel::OnCreditsButtonClicked() {
    if (!_creditsScene.isValid())
        return Log::Error("Credits scene reference is invalid. Cannot load Credits scene.");
    if (!ISceneLoadingService::current())
        return Log::Error("Failed to get reference to SceneLoadingService. Cannot load Credits scene.");
    // The handler is added before the load begins, so that the credits cannot wake up unheard. The
    // checks above return first, which leaves no handler behind when nothing will be loaded.
    TarnCredits::OnTarnCreditsAwake.Add(this, &SettingsMenuPanel::SetupCredits);
    _creditsScene.LoadScene(LoadSceneMode::Additive, false);
}

void SettingsMenuPanel::SetupCredits(Ref<TarnCredits> credits) {
    // Removed on the first call, even when the credits are null, so that credits woken later from
    // elsewhere are not taken for those of the menu.
    TarnCredits::OnTarnCreditsAwake.Remove(this, &SettingsMenuPanel::SetupCredits);
    if (!credits)
        return Log::Error("Failed to get TarnCredits");
    _credits = credits;
    credits->setContext(CreditsContext::Settings);
    // Listens before playback starts, so that the end of the credits is not missed.
    credits->OnCreditsComplete.Add(this, &SettingsMenuPanel::OnCreditsComplete);
    if (const Ref<BwsCredits::Runtime::CreditsController> controller = credits->creditsController())
        controller->Play(true);
}

void SettingsMenuPanel::OnCreditsComplete() {
    // _credits is set only between SetupCredits and this point, so a second completion finds it
    // null and does nothing.
    if (!_credits)
        return;
    _credits->OnCreditsComplete.Remove(this, &SettingsMenuPanel::OnCreditsComplete);
    _credits->CloseCreditsSequence({});
    _credits = nullptr;
}

void SettingsMenuPanel::OnViewAchievementsButtonClicked() {
    Vantle::VantleGamesSdk::instance()->achievementsApi().ShowAchievementsPanel();
}

void SettingsMenuPanel::PlayIntroVideo() {
    TarnGameController::current()->PlayIntroVideoFromSettings();
}

void SettingsMenuPanel::ShowVideoLibrary() {
    // The manager is looked up only if a game instance exists; on the start screen both pointers
    // stay null and the call ends in the warning.
    const Ref<UIManager> ui = TarnGameInstance::current() ? RunningGame::FindManager<UIManager>() : nullptr;
    const Ref<VideoLibraryPanel> library = ui ? ui->GetPanel<VideoLibraryPanel>() : nullptr;
    if (!library)
        return Log::Warning("The video library is only there during a game.");
    library->SetVisible(true);
}

void SettingsMenuPanel::ShowSupport() {
    // The badges go out as soon as the player turns to support, whether or not the service is
    // there to open.
    BadgeMessageIcons(false);
    if (_supportService)
        _supportService->ShowSupport();
}

void SettingsMenuPanel::ShowSupportFAQ() {
    BadgeMessageIcons(false);
    if (_supportService)
        _supportService->ShowSupportFAQ();
}

void SettingsMenuPanel::BadgeMessageIconsIfNeeded() {
    // The exchange reads and clears the flag in one step, so one unread count above zero switches
    // the icons on once instead of in each update.
    if (std::exchange(_shouldBadgeSupportIcons, false))
        BadgeMessageIcons(true);
}

void SettingsMenuPanel::BadgeMessageIcons(bool isShown) {
    for (const Ref<UIImage>& icon : _badgeIcons)
        icon->setEnabled(isShown);
}

void SettingsMenuPanel::ToggleDeleteSaveConfirmationPanel(bool isShown) {
    _deleteSaveConfirmationPanel->sceneObject().SetActive(isShown);
}

// Both answers are locked together, which lets the start screen block further clicks while a
// deletion is under way.
void SettingsMenuPanel::ToggleDeleteSaveConfirmationButtons(bool isInteractable) {
    _deleteSaveConfirmationYesButton->setInteractable(isInteractable);
    _deleteSaveConfirmationNoButton->setInteractable(isInteractable);
}

void SettingsMenuPanel::ToggleDeleteSaveButton(bool isInteractable) {
    _deleteSaveButton->setInteractable(isInteractable);
}

// Also false when there is no controller, so OnMainMenuButton may use the controller without a
// check of its own after this returns true.
bool SettingsMenuPanel::CanEndGameInstance() {
    const Ref<TarnGameController> controller = TarnGameController::current();
    return controller && controller->CanStopGameInstance();
}

void SettingsMenuPanel::LoadSettings() {
    if (const Ref<IGameSettings> settings = Game::instance()->gameController()->settings())
        settings->LoadSettings();
    else
        Log::Error("Error - can't load settings (null)");
}

void SettingsMenuPanel::Setup() {
    ConnectSupportService();
}

void SettingsMenuPanel::ConnectSupportService() {
    // Setup and each OnBecomeVisible may call this. An existing service means that the handlers
    // are already added, and adding them again would run them twice.
    if (_supportService)
        return;
    _supportService = Game::instance()->services()->GetService<Service::TarnIntegrationsSupportService>();
    if (!_supportService)
        return;
    _supportService->onHelpshiftUnreadMessageCountUpdated.Add(this, &SettingsMenuPanel::OnUnreadMessageCountUpdated);
    _supportService->onHelpshiftSessionEnded.Add(this, &SettingsMenuPanel::OnSupportSessionEnded);
}

void SettingsMenuPanel::TearDownPanel() {
    StopAllRoutines();
    if (!_supportService)
        return;
    _supportService->onHelpshiftUnreadMessageCountUpdated.Remove(this, &SettingsMenuPanel::OnUnreadMessageCountUpdated);
    _supportService->onHelpshiftSessionEnded.Remove(this, &SettingsMenuPanel::OnSupportSessionEnded);
    // Clearing the pointer matters beyond the removal: ConnectSupportService takes a null pointer
    // as leave to subscribe again if the panel is shown later.
    _supportService = nullptr;
}

void SettingsMenuPanel::OnSupportSessionEnded() {
    // The player may have read messages during the session, so the count is asked for again. A
    // hidden menu can skip this, as OnBecomeVisible asks anyway.
    if (IsVisible() && _supportService)
        _supportService->CheckForUnreadMessages();
}

void SettingsMenuPanel::OnStart() {
    LoadSettings();
    _closeBG->onClick.Add(this, &SettingsMenuPanel::OnCloseButton);
    _closeButton->onClick.Add(this, &SettingsMenuPanel::OnCloseButton);
    _canvasGroup = GetComponent<CanvasGroup>();
    // Each tab is closed first, and SetActiveScreen then opens one, so the screens that were left
    // enabled in the scene do not overlap.
    for (const SettingsTabScreens& tab : _settingsTabScreens)
        SetupTabButton(tab);
    SetActiveScreen();
}

void SettingsMenuPanel::OnBecomeVisible() {
    // The group is looked up in OnStart, so it may still be null if the panel is shown before
    // that.
    if (_canvasGroup)
        _canvasGroup->setInteractable(true);
    SetGamePaused(true);
    SetActiveScreen();
    // Old badges are cleared before the new check, so the icons light up only if the service
    // reports unread messages again.
    BadgeMessageIcons(false);
    // The start screen's menu is shown without being set up.
    ConnectSupportService();
    if (_supportService)
        _supportService->CheckForUnreadMessages();
}

void SettingsMenuPanel::OnBecomeHidden() {
    if (_canvasGroup)
        _canvasGroup->setInteractable(false);
    SetGamePaused(false);
}

void SettingsMenuPanel::SetupTabButton(const SettingsTabScreens& tab) {
    ShowTab(tab, false);
    // The lambda holds its own copy of the tab, so it does not depend on the reference passed in
    // or on the list it came from.
    if (tab.tabButton)
        tab.tabButton->onClick.Add(Bind(this, [this, tab] { SelectTab(tab); }));
}

void SettingsMenuPanel::SetActiveScreen() {
    // Before a first selection _currentActiveTab has no screen, so the default tab opens; after
    // that the last tab is kept when the menu is shown again. With an empty list nothing is
    // selected.
    if (!_settingsTabScreens.empty())
        SelectTab(_currentActiveTab.tabScreen ? _currentActiveTab : _defaultTabScreen);
}

// The tab is taken by value because the caller may pass _currentActiveTab itself, which the
// exchange overwrites. The old tab is closed before the new one opens; in the other order,
// selecting the open tab again would leave it closed.
void SettingsMenuPanel::SelectTab(SettingsTabScreens tab) {
    ShowTab(std::exchange(_currentActiveTab, tab), false);
    ShowTab(tab, true);
}

} // namespace Tarn
