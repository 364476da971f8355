/*
 * Runs the game from its first black screen to a playing game instance. A normal start goes
 * through splash screens, user, settings and intro, then continues the save or opens the main
 * menu; an ad hoc start goes straight to a game instance in the scenes at hand. Both meet in
 * IEOnBeginGameInstance, where _isAdhoc picks the setup. Framework calls that end in callbacks are
 * wrapped in Pending, so that the routines can wait for them in order. Errors and questions for
 * the player go to one shared SystemDialogs, and user settings drive the CRT override and the
 * video library.
 */
#include "game/flow/TarnGameController.h"

#include "engine/core/Describe.h"
#include "engine/core/Pending.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Volume.h"
#include "engine/scene/Layers.h"
#include "framework/debug/DebugAttributes.h"
#include "framework/instancing/CameraService.h"
#include "framework/instancing/CheckpointService.h"
#include "framework/instancing/DebugService.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/ISaveService.h"
#include "framework/instancing/SocialPlatformController.h"
#include "framework/instancing/ZoneService.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/runtime/MemoryHelper.h"
#include "framework/runtime/ServiceLocator.h"
#include "framework/scene/Zone.h"
#include "framework/social/GameSocialPlatform.h"
#include "framework/state/Checkpoint.h"
#include "framework/state/CheckpointBehaviour.h"
#include "framework/state/GameData.h"
#include "framework/state/Scenario.h"
#include "game/debug/DebugSheetOpener.h"
#include "game/flow/CheckpointUtility.h"
#include "game/flow/SystemDialogs.h"
#include "game/flow/TarnConfiguration.h"
#include "game/flow/TarnFactories.h"
#include "game/flow/TarnGameInstance.h"
#include "game/flow/TarnGameIntro.h"
#include "game/flow/video/VideoData.h"
#include "game/services/NotificationsManager.h"
#include "sdk/VantleGamesSdk.h"
#include "sdk/adapter/VantleSaveProvider.h"
#include "sdk/api/ICrashReportingApi.h"
#include "sdk/api/ITelemetryApi.h"
#include "sdk/api/ProjectTarnEvents.h"
#include "uitools/util/ColorCard.h"
#include "uitools/util/SplashScreen.h"

#include <algorithm>

namespace Tarn {
namespace {

using BT::Packages::UITools::Util::ColorCard;
using BT::Packages::UITools::Util::SplashScreen;

constexpr float kCrtOverridePriority = 10000;
// In unscaled seconds, so a test question comes back even while game time stands still.
constexpr float kTestRepeatDelay = 0.1F;

Shared<BWCoroutine> RunCore(Routine routine) {
    return AsyncHelper::StartBWCoroutine(std::move(routine), CoroutineType::Core);
}

Shared<BWCoroutine> RunGameplay(Routine routine) {
    return AsyncHelper::StartBWCoroutine(std::move(routine), CoroutineType::Gameplay);
}

// Turns the callback of the unload into something a routine can wait for with co_yield.
Pending<> Unload(const SceneReference& scene) {
    const Pending<> unloaded;
    scene.UnloadSceneAsync(false, unloaded.Callback());
    return unloaded;
}

} // namespace

DESCRIBE(TarnGameController) {
    using Self = TarnGameController;
    type.Method("TestUserChange", &Self::TestUserChange).With(MenuButton("System", "Test User Change"));
    type.Method("TestSaveFail", &Self::TestSaveFail).With(MenuButton("System", "Test Save Fail"));
    type.Method("TestLoadFail", &Self::TestLoadFail).With(MenuButton("System", "Test Load Fail"));
    type.Method("TestDeleteFail", &Self::TestDeleteFail).With(MenuButton("System", "Test Delete Fail"));
    type.Method("TestSaveConflict", &Self::TestSaveConflict).With(MenuButton("System", "Test Save Conflict"));
    type.Method("DeleteVantleCloudData", &Self::DeleteVantleCloudData)
        .With(MenuButton("System", "Delete Vantle Cloud Data"));
    type.Method("DebugLogHandledException", &Self::DebugLogHandledException)
        .With(MenuButton("System", "Log Handled Exception"));
}

// Empty when there is no Game, which is tested first because the controller is reached through its
// instance. Callers must check the result.
Ref<TarnGameController> TarnGameController::current() {
    return Game::doesInstanceExist() ? Game::instance()->gameController().As<TarnGameController>() : nullptr;
}

// Clears the ad hoc flag before the sequence starts, since IEOnBeginGameInstance reads it much
// later to choose the standard setup.
void TarnGameController::Begin() {
    _isAdhoc = false;
    services()->GetDebugService()->RegisterDebuggableObject(this);
    RunCore(IEBegin());
}

// Skips the splash screens, the loading of settings and the intro. The user check gets an empty
// callback, so nothing here waits for it. The flag has to be set before the instance sequence
// runs, or that would take the standard setup and ask for a current checkpoint.
void TarnGameController::BeginAdHoc() {
    ColorCard::FadeToBlack(0);
    CreateDialogs();
    _isAdhoc = true;
    gameSessionController()->socialPlatformController()->socialPlatform()->CheckForUser({});
    RunGameplay(IEBeginInstanceSequence(SAVE_FILE_NAME, false, _startupScenario, false));
}

// Refuses during any change of state: starting, transition and ending each block it, even if the
// instance already counts as playing. A paused game can be stopped.
bool TarnGameController::CanStopGameInstance() const {
    const Ref<TarnGameInstance> game = TarnGameInstance::current();
    return !_isStartingGameInstance && !_isHandlingGameTransition && !_isEndingGameInstance && game &&
           game->isPlayingOrPaused();
}

void TarnGameController::HandleUserChange(Action<bool> callback) {
    dialogs().ShowUserChange(std::move(callback));
}

void TarnGameController::HandleCloudConflictResolution(Action<bool> callback) {
    dialogs().ShowCloudConflict(std::move(callback));
}

void TarnGameController::SetGameIntroComplete(bool value) {
    SaveUserBool(GAME_INTRO_SETTING_KEY, value);
}

bool TarnGameController::IsGameIntroComplete() const {
    return IsUserBoolSet(GAME_INTRO_SETTING_KEY);
}

// Changes the setting at once and then saves. A failed save is logged and the new value is not
// rolled back, so callers are not told of the failure.
void TarnGameController::SaveUserBool(std::string_view settingName, bool value) {
    settings()->TrySetBool(SettingType::User, settingName, value);
    settings()->SaveSettings([](bool success) {
        if (!success)
            Log::Error("Error saving user settings");
    });
}

// False asks for the video alone. The flag that marks the intro as complete is neither read nor
// written on this path.
void TarnGameController::PlayIntroVideoFromSettings() {
    RunGameplay(IEPlayGameIntro(configuration().gameIntroScene(), false));
}

// Until the user settings are loaded it cannot be known whether the video is already unlocked, so
// the id waits in _pendingVideoIdUnlock and IELoadUserSettings calls this again. Ids match without
// regard to case: "Intro_A" finds "intro_a". An id that matches no video is logged and changes
// nothing.
void TarnGameController::UnlockVideoInLibrary(const std::string& videoId) {
    if (!_userSettingsLoaded) {
        _pendingVideoIdUnlock = videoId;
        return;
    }
    const std::vector<Ref<VideoData>>& videos = configuration().videoData();
    const auto found = std::ranges::find_if(videos, [&](const Ref<VideoData>& video) {
        return video && Strings::EqualsIgnoreCase(video->videoId, videoId);
    });
    if (found == videos.end())
        return Log::Error("Could not find video data for video id " + videoId);
    const VideoData& video = **found;
    // A video that is already unlocked ends here, so a repeated call neither saves again nor sends
    // the telemetry event and the notification a second time.
    if (IsUserBoolSet(video.settingUnlockedName))
        return;

    settings()->TrySetBool(SettingType::User, video.settingUnlockedName, true);
    settings()->SaveSettings();
    Vantle::ProjectTarn::VideoUnlock event;
    event.videoId = video.videoId;
    Vantle::VantleGamesSdk::instance()->telemetryApi().LogEvent(event);
    // Listeners get the id as the caller spelled it, while the telemetry event carries the
    // spelling of the video data. Compare it without regard to case.
    ActionHelper::FireAction(OnVideoUnlockedInLibrary, videoId);
}

// False means the player did not choose to quit; the question then comes back, and quitting ends
// the test.
void TarnGameController::TestUserChange() {
    HandleUserChange(RepeatOn(false, &TarnGameController::TestUserChange));
}

void TarnGameController::TestSaveFail() {
    HandleSaveError(SaveOperationResult(SaveOperationResultType::InsufficientStorage),
                    RepeatOn(true, &TarnGameController::TestSaveFail));
}

// Retry brings the same error up again, as a load that keeps failing would; another answer ends
// the test.
void TarnGameController::TestLoadFail() {
    HandleLoadError(LoadOperationResult(LoadOperationResultType::CorruptedData),
                    RepeatOn(LoadErrorAnswer::Retry, &TarnGameController::TestLoadFail));
}

void TarnGameController::TestDeleteFail() {
    HandleDeleteError(DeleteOperationResult(DeleteOperationResultType::UnknownFailure),
                      RepeatOn(true, &TarnGameController::TestDeleteFail));
}

void TarnGameController::TestSaveConflict() {
    HandleCloudConflictResolution([](bool useRemote) { Log::Info(Format("Used remote data? {0}", useRemote)); });
}

void TarnGameController::DeleteVantleCloudData() {
    VantleSaveProvider::DeleteAllVantleCloudData();
}

void TarnGameController::DebugLogHandledException() {
    Vantle::VantleGamesSdk::instance()->crashReportingApi().LogHandledException(Exception("Test Handled Exception"));
}

// The cast is to a reference, so a configuration of another class throws std::bad_cast here
// instead of giving an empty result.
TarnControllerConfiguration& TarnGameController::configuration() const {
    return dynamic_cast<TarnControllerConfiguration&>(*gameControllerConfiguration());
}

Shared<GameLocalUser> TarnGameController::localUser() const {
    return gameSessionController()->socialPlatformController()->localUser();
}

// A setting that cannot be found counts as not set: both the lookup and the value must be true. A
// stored false and a missing entry therefore give the same answer.
bool TarnGameController::IsUserBoolSet(std::string_view settingName) const {
    bool value = false;
    return settings()->TryGetBool(SettingType::User, settingName, value) && value;
}

// Additive, so the scenes already open stay open; whoever loads a temporary scene has to unload it
// again.
Pending<> TarnGameController::Load(const SceneReference& scene) {
    const Pending<> loaded;
    scene.LoadSceneAsync(LoadSceneMode::Additive, false, loaded.Callback());
    return loaded;
}

void TarnGameController::InitializeFactory(Action<bool> callback) {
    _gameFactory = Make<TarnGameFactory>();
    _gameFactory->Initialize(std::move(callback));
}

// The order matters: the CRT volume must exist before OnApplySettings is subscribed, because that
// handler uses it without a check. The base class comes last and takes the callback with it, so
// the camera, the volume and the handlers are in place before it can report back.
void TarnGameController::InitializeInternal(Action<bool> callback) {
    services()->GetDebugService()->RegisterDebuggableObject(_screenInfoDebug);
    if (services()->GetDebugService()->isDebugEnabled())
        services()->GetDebugService()->RegisterDebuggableObject(
            &Game::instance()->sceneObject().AddComponent<DebugSheetOpener>());
    AdoptMainCamera();
    CreateCrtOverrideVolume();
    settings()->onApplySetting.Add(this, &TarnGameController::OnApplySettings);
    gameSessionController()->onEndGameInstance.Add(this, &TarnGameController::OnEndGameInstance);
    StandardGameController::InitializeInternal(std::move(callback));
}

// Prefers the camera already marked as main and otherwise takes the first one there is. Without
// any camera the start is broken off with an exception. The tag is set in both cases, so a camera
// taken as the fallback is marked as main from then on.
void TarnGameController::AdoptMainCamera() {
    Camera* camera = Camera::main();
    if (!camera && !Camera::all().empty())
        camera = Camera::all().front().Get();
    if (!camera)
        throw Exception("Missing main camera from persistant objects scene!");
    services()->GetCameraService()->SetMainCamera(camera->sceneObject());
    camera->sceneObject().setTag(std::string(Camera::kMainTag));
}

void TarnGameController::CreateCrtOverrideVolume() {
    SceneObject& object = SceneObject::Create("CRT Override Volume");
    object.setLayer(Layers::Find("UI"));
    _crtOverrideVolume = object.AddComponent<Volume>();
    _crtOverrideVolume->priority = kCrtOverridePriority;
    _crtOverrideVolume->profile = configuration().crtOverrideProfile();
    // The volume switches the effect off, so it is enabled when the setting is off. Stored false
    // gives an enabled volume, stored true a disabled one. With no stored value the lookup fails
    // and the volume stays disabled, which leaves the effect as it is. The lookup must stand left
    // of the &&, as it fills isCrtOn.
    bool isCrtOn = false;
    _crtOverrideVolume->setEnabled(settings()->TryGetBool(SettingType::User, CRT_EFFECT_SETTING_KEY, isCrtOn) &&
                                   !isCrtOn);
}

// Keeps the volume in step when the player changes the setting later, with the same inversion as
// at creation: true disables the override.
void TarnGameController::OnApplySettings(const ApplySettingResult& result) {
    if (result.settingType == SettingType::User && result.settingName == CRT_EFFECT_SETTING_KEY)
        _crtOverrideVolume->setEnabled(!result.boolValue);
}

// Each step waits for the one before. The dialogs exist before the user and the settings are
// loaded, so a question from either can be shown. The settings come before the intro, because the
// intro is told whether it was completed earlier. Whether to continue a save or open the menu is
// decided last.
Routine TarnGameController::IEBegin() {
    ColorCard::FadeToBlack(0);
    CreateDialogs();
    co_yield RunGameplay(IEPlaySplashScreen(configuration().splashScreensScene()));
    co_yield RunGameplay(IELoadUser());
    co_yield RunGameplay(IELoadUserSettings());
    co_yield RunGameplay(IEPlayGameIntro(configuration().gameIntroScene(), true));
    // Set after the intro has run to its end, so a start broken off halfway does not count as
    // complete.
    SetGameIntroComplete(true);
    co_yield MemoryHelper::ClearMemory();
    co_yield RunGameplay(IEStartGameForUser());
}

// The scene is taken by value, so the routine keeps its own copy while it is suspended; a
// reference could outlive its object. If the scene holds no splash screen, it is simply unloaded
// again.
Routine TarnGameController::IEPlaySplashScreen(SceneReference scene) {
    co_yield Load(scene);
    if (SplashScreen* splash = FindInScenes<SplashScreen>())
        co_yield splash->PlaySequence();
    co_yield Unload(scene);
}

Routine TarnGameController::IELoadUser() {
    const Pending<> checked;
    gameSessionController()->socialPlatformController()->socialPlatform()->CheckForUser(checked.Callback());
    co_yield checked;
}

Routine TarnGameController::IELoadUserSettings() {
    const Pending<> loaded;
    settings()->LoadSettings(loaded.Callback());
    co_yield loaded;
    // Must be set before the waiting unlock is replayed, or UnlockVideoInLibrary would just store
    // the id again. The exchange empties the slot first, so the id is replayed once.
    _userSettingsLoaded = true;
    if (const std::optional<std::string> videoId = std::exchange(_pendingVideoIdUnlock, {}))
        UnlockVideoInLibrary(*videoId);
}

// The full intro is told whether the player completed it before; otherwise just the video plays.
// As with the splash screen, a scene without a TarnGameIntro is loaded and unloaded with nothing
// shown.
Routine TarnGameController::IEPlayGameIntro(SceneReference scene, bool playFullIntro) {
    co_yield Load(scene);
    if (TarnGameIntro* intro = FindInScenes<TarnGameIntro>())
        co_yield RunGameplay(playFullIntro ? intro->IEPlayIntro(IsGameIntroComplete()) : intro->IEPlayVideo());
    co_yield Unload(scene);
}

Routine TarnGameController::IEStartGameForUser() {
    const Pending<LoadOperationResult> result;
    services()->GetSaveService()->Load(localUser(), SAVE_FILE_NAME, result.Callback());
    co_yield result;
    // Success alone is not enough: a load that succeeds but brings no data also leads to the main
    // menu. The result may be read only after the wait above.
    if (result->loadResult == LoadOperationResultType::Success && result->data)
        LoadGameInstance(SAVE_FILE_NAME);
    else
        co_yield Load(configuration().mainMenuScene());
    ColorCard::FadeToPicture(0);
}

// The starting flag covers the whole routine, across all its waits, so CanStopGameInstance refuses
// until the scenes have begun. The scenes are reset first, then set up, then begun.
Routine TarnGameController::IEOnBeginGameInstance() {
    _isStartingGameInstance = true;
    co_yield IEResetScenesToBegin();
    // The current checkpoint is asked for in the standard case alone; an ad hoc start finds its
    // own during setup.
    co_yield RunCore(_isAdhoc ? IEAdhocSetup()
                              : IEStandardSetup(services()->GetCheckpointService()->GetCurrentCheckpoint()));
    co_yield RunCore(IEBeginScenes());
    if (const Ref<NotificationsManager> notifications = NotificationsManager::instance())
        notifications->CancelNotifications();
    _isStartingGameInstance = false;
    // The ad hoc setup holds for one start: the next instance begun by this controller takes the
    // standard way, unless BeginAdHoc runs again.
    _isAdhoc = false;
}

// The picture returns only after the base class has finished its setup, so the player does not see
// it half done.
Routine TarnGameController::IEStandardSetup(Ref<Checkpoint> checkpoint) {
    co_yield RunCore(StandardGameController::IEStandardSetup(checkpoint));
    ColorCard::FadeToPicture(kQuickFade);
}

// The two steps can both run. A scenario with a checkpoint is enough by itself; one without a
// checkpoint sets its data, and then the checkpoint in the open scenes is used; with no scenario,
// only the scenes count.
Routine TarnGameController::IEAdhocSetup() {
    if (_startupScenario)
        co_yield IESetUpScenario(_startupScenario);
    if (!_startupScenario || !_startupScenario->checkpoint())
        co_yield IESetUpSceneCheckpoint();
    co_yield RunCore(StandardGameController::IEAdhocSetup());
    ColorCard::FadeToPicture(kQuickFade);
}

// The zone is loaded to the end before the scenario data is set, and the checkpoint's behaviour
// resumes last, so that it finds both ready. Without a checkpoint, setting the data is all that
// happens.
Routine TarnGameController::IESetUpScenario(Ref<Scenario> scenario) {
    const Ref<Checkpoint> checkpoint = scenario->checkpoint();
    if (checkpoint) {
        const Pending<> loaded;
        services()->GetZoneService()->LoadZone(checkpoint->zone(), loaded.Callback());
        co_yield loaded;
    }
    scenario->SetScenarioData();
    if (CheckpointBehaviour* behaviour = checkpoint ? checkpoint->TryGetCheckpointBehaviour() : nullptr)
        co_yield behaviour->Resume();
}

// Without a checkpoint behaviour in the scenes there is nothing to resume. If a checkpoint belongs
// to it, that becomes the current one before the behaviour resumes.
Routine TarnGameController::IESetUpSceneCheckpoint() {
    const Ref<CheckpointBehaviour> behaviour = CheckpointUtility::FindCheckpointBehaviour();
    if (!behaviour)
        co_return;
    if (const Ref<Checkpoint> checkpoint = CheckpointUtility::GetCheckpointFromBehavior(*behaviour)) {
        checkpoint->SetCheckpoint();
        // The zone's scene is already open and no load is requested here, so the game instance is
        // told directly that the zone is there.
        TarnGameInstance::current()->OnZoneLoaded(checkpoint->zone());
    }
    co_yield behaviour->Resume();
}

// The dialogs choose their words by the kind of failure, so this and the handlers below pass on
// just that part of the result.
void TarnGameController::HandleSaveErrorInternal(const SaveOperationResult& result, Action<bool> callback) {
    dialogs().ShowSaveError(result.saveResult, std::move(callback));
}

void TarnGameController::HandleDeleteErrorInternal(const DeleteOperationResult& result, Action<bool> callback) {
    dialogs().ShowDeleteError(result.deleteResult, std::move(callback));
}

void TarnGameController::HandleLoadErrorInternal(const LoadOperationResult& result, Action<LoadErrorAnswer> callback) {
    dialogs().ShowLoadError(result.loadResult, std::move(callback));
}

void TarnGameController::HandleSettingsLoadErrorInternal(const LoadOperationResult& result,
                                                         Action<LoadErrorAnswer> callback) {
    dialogs().ShowSettingsLoadError(result.loadResult, std::move(callback));
}

// Does nothing if the dialogs exist, so questions that are still waiting are not lost when this is
// called again.
void TarnGameController::CreateDialogs() {
    if (!_dialogs)
        _dialogs = Make<SystemDialogs>(configuration().utilityScreenPrefab(), configuration().systemText());
}

// Creates the dialogs on first use, so an error reported before either start sequence has made
// them can still be shown.
SystemDialogs& TarnGameController::dialogs() {
    CreateDialogs();
    return *_dialogs;
}

// Makes a callback that runs the test again when the player's answer equals the given one, and
// does nothing for other answers. The repeat is scheduled, not called directly, so the current
// answer is finished before the same question is asked again.
template <class T>
Action<T> TarnGameController::RepeatOn(T answer, void (TarnGameController::*test)()) {
    return Bind(this, [this, answer, test](T given) {
        if (given == answer)
            AsyncHelper::ScheduleUnscaled(kTestRepeatDelay, {this, test}, CoroutineType::Core);
    });
}

} // namespace Tarn
