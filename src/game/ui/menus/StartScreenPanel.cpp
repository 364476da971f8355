/*
 * Drives the start screen from sign-in to the start of a game. Update waits for the game
 * controller and its initialization, then the social platform is asked for a user, and a known
 * user leads to a load of the save. The outcome of that load picks the status line and decides
 * between the new game and continue buttons. Deleting borrows the confirmation controls of the
 * settings menu, hides the change behind a black screen and runs the same refresh again. A small
 * component at the end turns the clouds.
 */
#include "game/ui/menus/StartScreenPanel.h"

#include "audio/content/AudioAsset.h"
#include "audio/runtime/AudioPlayHelper.h"
#include "engine/core/Describe.h"
#include "engine/localization/Culture.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/dialogue/LocalizationReference.h"
#include "framework/instancing/ISaveService.h"
#include "framework/instancing/LoadOrAsk.h"
#include "framework/instancing/LocalizationService.h"
#include "framework/instancing/RunningGame.h"
#include "framework/instancing/SocialPlatformController.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/social/GameSocialPlatform.h"
#include "framework/state/GameData.h"
#include "game/flow/SaveMigrationManager.h"
#include "game/flow/TarnGameController.h"
#include "game/ui/menus/SettingsMenuPanel.h"
#include "game/world/utility/ServiceLocator.h"
#include "sdk/VantleGamesSdk.h"
#include "sdk/api/ITelemetryApi.h"
#include "sdk/api/ProjectTarnEvents.h"
#include "uitools/util/ColorCard.h"

namespace Tarn {
namespace {

using BT::Packages::UITools::Util::ColorCard;

// Loading for the status line, starting the game and deleting must all name the same save, so they
// share this constant.
constexpr const char* kSaveName = TarnGameController::SAVE_FILE_NAME;
constexpr float kFadeAfterDelete = 1;
constexpr std::string_view kMenuTexts = "SYS.MENU";

// Needs an existing controller; Update holds back the sign-in until there is one.
TarnGameController& controller() {
    return *TarnGameController::current();
}

GameSocialPlatform& socialPlatform() {
    return *Game::instance()->socialPlatformController()->socialPlatform();
}

ISaveService& saves() {
    return *ServiceLocator::GetService<ISaveService>();
}

/// The id of the status line's text in the menu's table, and the time of the save that it names.
std::pair<std::string_view, std::string> SaveStatus(const GameData* data) {
    // No data means no save. Data without a version entry is still a save, but its time is not
    // known, so it gets a status of its own.
    if (!data)
        return {"status_none", {}};
    SaveMigrationManager::SaveVersion version;
    if (!data->TryGetData(version, SaveMigrationManager::VERSION_SAVE_PATH_KEY))
        return {"status_unknown", {}};
    // The time is written in the style of the system's language. If no culture is found for it, or
    // the formatting yields nothing, the plain text of the time is used.
    const std::optional<Culture> culture = Culture::Find(Platform::systemLanguage());
    const std::optional<std::string> time = culture ? culture->FormatShortDateTime(version.saveTime) : std::nullopt;
    return {"status_save", time.value_or(version.saveTime.ToString())};
}

} // namespace

DESCRIBE(StartScreenPanel) {
    using Self = StartScreenPanel;
    type.Field("_newGameButton", &Self::_newGameButton)
        .Field("_continueButton", &Self::_continueButton)
        .Field("_watchEpisodeButton", &Self::_watchEpisodeButton)
        .Field("_saveDataInfoText", &Self::_saveDataInfoText)
        .Field("_settingsMenuPanel", &Self::_settingsMenuPanel)
        .Field("_episodeDeepLinkURL", &Self::_episodeDeepLinkURL)
        .Field("_episodeDeepLinkURLAndroid", &Self::_episodeDeepLinkURLAndroid)
        .Field("_ui_newGame_sound", &Self::_ui_newGame_sound);
    type.Method("DeleteGame", &Self::DeleteGame)
        .Method("OnConfirmDeleteGame", &Self::OnConfirmDeleteGame)
        .Method("OnCancelDeleteGame", &Self::OnCancelDeleteGame);
}

void StartScreenPanel::OnStartButton() {
    // From here on a change of user must no longer refresh this menu, since the game is being
    // loaded.
    socialPlatform().onLocalUserChanged.Remove(this, &StartScreenPanel::OnLocalUserChanged);
    if (_ui_newGame_sound)
        Murmel::AudioPlayHelper::Play(_ui_newGame_sound.Get());
    // Set before the load, and set back to false by OnConfirmDeleteGame, so a deleted game begins
    // without this mark.
    controller().SetGameIntroComplete(true);
    controller().LoadGameInstance(kSaveName);
}

void StartScreenPanel::OpenEpisodeInVantle() {
    // The click is logged before the link is checked, so it is counted even if there is nothing to
    // open.
    Vantle::VantleGamesSdk::instance()->telemetryApi().LogEvent(Vantle::ProjectTarn::WatchEpisodeClicked());
    if (!_episodeDeepLinkURLAndroid.empty())
        Platform::OpenUrl(_episodeDeepLinkURLAndroid);
}

void StartScreenPanel::DeleteGame() {
    _settingsMenuPanel->ToggleDeleteSaveConfirmationPanel(true);
}

void StartScreenPanel::OnConfirmDeleteGame() {
    // Deleting finishes later in a callback, so both answers are locked now to keep a second click
    // from starting another deletion. ResetDeleteSaveConfirmationPanel unlocks them.
    _settingsMenuPanel->ToggleDeleteSaveConfirmationButtons(false);
    controller().SetGameIntroComplete(false);
    controller().SaveUserBool("game_complete", false);
    saves().Delete(controller().localUser(), kSaveName, Bind(this, [this](const DeleteOperationResult& result) {
                       Log::Info(ToText(result.deleteResult));
                       if (result.isError())
                           result.LogError();
                       ColorCard::FadeToBlack(0, {this, &StartScreenPanel::OnScreenBlackAfterDelete});
                       // The save is loaded anew instead of being assumed gone, so after a failed
                       // deletion the menu shows what is really stored.
                       RefreshSaveData();
                   }));
}

void StartScreenPanel::Awake() {
    _newGameButton->onClick.Add(this, &StartScreenPanel::OnStartButton);
    _continueButton->onClick.Add(this, &StartScreenPanel::OnStartButton);
    _watchEpisodeButton->onClick.Add(this, &StartScreenPanel::OpenEpisodeInVantle);
    // Both buttons stay hidden until ShowSaveStatus knows which of them fits, so the player cannot
    // start before the save has been looked at.
    _newGameButton->sceneObject().SetActive(false);
    _continueButton->sceneObject().SetActive(false);
}

void StartScreenPanel::Update() {
    // The controller may appear some frames after this component, so it is polled for. _hasInit
    // makes the rest happen once.
    if (_hasInit || !TarnGameController::current())
        return;
    _hasInit = true;
    // If initialization is already over, its event may have passed, so the state is checked before
    // waiting for the event.
    if (controller().initializationState() == GameControllerInitializationState::Initialized)
        OnGameInitialzied();
    else
        controller().onCompleteInitialization.Add(this, &StartScreenPanel::OnCompleteInitialization);
}

void StartScreenPanel::OnCompleteInitialization(Object*, const GameControllerEventArgs&) {
    controller().onCompleteInitialization.Remove(this, &StartScreenPanel::OnCompleteInitialization);
    OnGameInitialzied();
}

void StartScreenPanel::OnGameInitialzied() {
    // Added before the check for a user, so that a change of user during the sign-in is noticed.
    socialPlatform().onLocalUserChanged.Add(this, &StartScreenPanel::OnLocalUserChanged);
    if (const Ref<ILocalizationService> localization = RunningGame::FindService<ILocalizationService>())
        localization->onTextLanguageChanged.Add(this, &StartScreenPanel::OnLanguageChanged);
    CheckForUser();
}

void StartScreenPanel::OnLocalUserChanged(const Shared<GameLocalUser>&) {
    // Reads the controller's user and not the argument. An empty _loadedLocalUserId differs from
    // each id, so the first user passes; later, a change that reports the same user does not start
    // another check.
    if (const Shared<GameLocalUser> user = controller().localUser(); user && _loadedLocalUserId != user->localID())
        CheckForUser();
}

void StartScreenPanel::CheckForUser() {
    ShowStatus("status_login");
    socialPlatform().CheckForUser({this, &StartScreenPanel::OnUserChecked});
}

void StartScreenPanel::OnUserChecked(bool success) {
    // On failure the status line stays at the login text, and no save is loaded.
    if (!success)
        return Log::Error("failed to get user!");
    if (const Shared<GameLocalUser> user = controller().localUser()) {
        // Stored before the refresh, so that OnLocalUserChanged can tell this user from a new one
        // while the save is still loading.
        _loadedLocalUserId = user->localID();
        RefreshSaveData();
    }
}

void StartScreenPanel::RefreshSaveData() {
    if (_loadSaveCoroutine && _loadSaveCoroutine->isRunning())
        return;
    ShowStatus("status_loading");
    _loadSaveCoroutine = AsyncHelper::StartBWCoroutine(IERefreshSaveData(), CoroutineType::Core);
}

Routine StartScreenPanel::IERefreshSaveData() {
    const Pending<LoadOrAsk::Outcome> loaded;
    co_yield LoadOrAsk::IELoad(&saves(), controller().localUser(), kSaveName,
                               {.ask = {&controller(), &TarnGameController::HandleLoadError}}, loaded);
    // Without an answer the load ended without asking the player, and its data, which may be null,
    // decides. After the answer to delete, the menu shows no save. With another answer it offers
    // to continue, although the save could not be read.
    if (!loaded->answer)
        ShowSaveStatus(loaded->result.data.Get());
    else if (*loaded->answer == LoadErrorAnswer::Delete)
        ShowSaveStatus(nullptr);
    else
        // The save is still there.
        ShowSaveStatus("status_unknown", {}, true);
}

void StartScreenPanel::ShowSaveStatus(const GameData* data) {
    const auto [status, time] = SaveStatus(data);
    // The buttons depend on whether there is data, not on the status: data without a version gives
    // "status_unknown" and still shows the continue button.
    ShowSaveStatus(status, time, data != nullptr);
}

void StartScreenPanel::ShowSaveStatus(std::string_view status, std::string time, bool hasSave) {
    ShowStatus(status, std::move(time));
    _newGameButton->sceneObject().SetActive(!hasSave);
    _continueButton->sceneObject().SetActive(hasSave);
    // Without a link it would do nothing.
    _watchEpisodeButton->sceneObject().SetActive(hasSave && !_episodeDeepLinkURLAndroid.empty());
}

void StartScreenPanel::ShowStatus(std::string_view localizationId, std::string saveTime) {
    // The id and the time are kept, not the finished text, so that OnLanguageChanged can build the
    // line again from the new language's table.
    _statusId = localizationId;
    _statusSaveTime = std::move(saveTime);
    _saveDataInfoText->setText(
        Format(TextLocalizationReference(std::string(kMenuTexts), _statusId).GetValue(), _statusSaveTime));
}

void StartScreenPanel::OnLanguageChanged(const std::string&) {
    // The id is copied because ShowStatus assigns to _statusId, and a view into that same string
    // would be read while it is overwritten. An empty id means that no status has been shown yet.
    if (!_statusId.empty())
        ShowStatus(std::string(_statusId), _statusSaveTime);
}

void StartScreenPanel::OnScreenBlackAfterDelete() {
    // The panel is closed and its buttons unlocked while the screen is black, so the player sees
    // only the finished menu when the picture fades back in.
    ResetDeleteSaveConfirmationPanel();
    _settingsMenuPanel->ToggleDeleteSaveButton(false);
    ColorCard::FadeToPicture(kFadeAfterDelete);
}

void StartScreenPanel::ResetDeleteSaveConfirmationPanel() {
    _settingsMenuPanel->ToggleDeleteSaveConfirmationButtons(true);
    _settingsMenuPanel->ToggleDeleteSaveConfirmationPanel(false);
}

DESCRIBE(MainMenuCloudRotate) {
    type.Field("_speed", &MainMenuCloudRotate::_speed)
        .Field("_interval", &MainMenuCloudRotate::_interval)
        .Field("_maxRotate", &MainMenuCloudRotate::_maxRotate);
}

void MainMenuCloudRotate::Update() {
    _t += Time::deltaTime();
    // At most one step is taken per frame. Time beyond the interval is kept: with 0.25, a _t of
    // 0.26 leaves 0.01 for the next step, so the average speed does not depend on the frame rate
    // as long as frames are shorter than the interval.
    if (_t <= _interval)
        return;
    _t -= _interval;
    _currentRotation += _interval * _speed;
    // With the defaults each step adds 0.25 degrees. Step 80 reaches exactly 20, which is allowed;
    // step 81 gives 20.25 and wraps to 0.25. Subtracting, instead of setting zero, keeps the part
    // beyond the limit.
    if (_currentRotation > _maxRotate)
        _currentRotation -= _maxRotate;
    transform().setRotation(Quaternion::Euler(0, 0, _currentRotation));
}

} // namespace Tarn
