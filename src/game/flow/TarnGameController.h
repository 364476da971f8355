#pragma once

#include "engine/core/Pending.h"
#include "framework/instancing/StandardGameController.h"
#include "framework/scene/SceneReference.h"
#include "game/Prelude.h"
#include "game/debug/ScreenInfoDebug.h"

#include <optional>
#include <string>

namespace Engine {
class Volume;
}

namespace BrindleTools {
struct ApplySettingResult;
}

namespace Tarn {

class SystemDialogs;
class TarnChapterTransitionData;
class TarnControllerConfiguration;

/// Leads from the first black frame to the menu or the saved game, from chapter to chapter, and back to the menu.
class TarnGameController final : public StandardGameController {
    REFLECTED(TarnGameController, StandardGameController);

public:
    /// The only game save.
    static constexpr const char* SAVE_FILE_NAME = "save";
    static constexpr std::string_view GAME_INTRO_SETTING_KEY = "game_intro_complete";
    static constexpr std::string_view CRT_EFFECT_SETTING_KEY = "crt_effect_on";

    /// With the id as it was given, when a video is newly unlocked.
    Event<const std::string&> OnVideoUnlockedInLibrary;

    /// Empty when there is no `Game`, or it has another controller.
    static Ref<TarnGameController> current();

    void Begin() override;
    void BeginAdHoc() override;
    /// Fades out, ends the game and opens the main menu.
    void EndGameInstance() override;
    /// Deletes the save, ends the game and opens the main menu, without a fade.
    void EndGameAndDelete();
    /// Whether a game is running, and neither starting, ending nor between chapters.
    bool CanStopGameInstance() const;

    /// Moves to the chapter of that checkpoint, under a fade, and saves.
    void HandleGameTransition(Ref<Checkpoint> checkpoint);
    /// Shows the game-over panel, unless there is no game or it is between chapters.
    void HandleGameOver();

    void HandleUserChange(Action<bool> callback) override;
    void HandleCloudConflictResolution(Action<bool> callback) override;
    /// The game runs on without the focus.
    void OnApplicationFocus(bool /*focused*/) override {}

    /// Also saves the settings.
    void SetGameIntroComplete(bool value);
    bool IsGameIntroComplete() const;
    /// Writes one of the user's booleans and saves the settings. A failure is logged.
    void SaveUserBool(std::string_view settingName, bool value);
    void PlayIntroVideoFromSettings();
    /// Before the user's settings are loaded, the latest request waits for them.
    void UnlockVideoInLibrary(const std::string& videoId);

    /// Empty until the social platform has found one.
    Shared<GameLocalUser> localUser() const;
    Ref<Scenario> startupScenario() const { return _startupScenario; }
    bool isHandlingGameTransition() const { return _isHandlingGameTransition; }
    bool isStartingGameInstance() const { return _isStartingGameInstance; }
    bool isEndingGameInstance() const { return _isEndingGameInstance; }

    /// For the debug overlay.
    void TestUserChange();
    void TestSaveFail();
    void TestLoadFail();
    void TestDeleteFail();
    void TestSaveConflict();
    void DeleteVantleCloudData();
    void DebugLogHandledException();

private:
    static constexpr float kQuickFade = 0.25F;

    /// The screen's widget in the debug overlay.
    Own<ScreenInfoDebug> _screenInfoDebug = Make<ScreenInfoDebug>();

    /// Additively, and not to be kept.
    static Pending<> Load(const SceneReference& scene);

    TarnControllerConfiguration& configuration() const;
    bool IsUserBoolSet(std::string_view settingName) const;

    void InitializeFactory(Action<bool> callback) override;
    void InitializeInternal(Action<bool> callback) override;
    void AdoptMainCamera();
    void CreateCrtOverrideVolume();
    void OnApplySettings(const ApplySettingResult& result);

    Routine IEBegin();
    Routine IEPlaySplashScreen(SceneReference scene);
    Routine IELoadUser();
    Routine IELoadUserSettings();
    Routine IEPlayGameIntro(SceneReference scene, bool playFullIntro);
    Routine IEStartGameForUser();

    Routine IEOnBeginGameInstance() override;
    Routine IEStandardSetup(Ref<Checkpoint> checkpoint) override;
    Routine IEAdhocSetup() override;
    Routine IESetUpScenario(Ref<Scenario> scenario);
    Routine IESetUpSceneCheckpoint();

    Routine IETransitionToCurrentCheckpoint(float fadeToBlackTime, float holdOnBlackTime);
    Routine IEUnloadChapter();
    Routine IERevealChapter(Ref<TarnChapterTransitionData> data);
    Routine IEEndGameSequence();
    Routine IEEndGameAndDelete();
    void OnEndGameInstance(Object* sender, const GameSessionControllerEventArgs& args);

    void HandleSaveErrorInternal(const SaveOperationResult& result, Action<bool> callback) override;
    void HandleDeleteErrorInternal(const DeleteOperationResult& result, Action<bool> callback) override;
    void HandleLoadErrorInternal(const LoadOperationResult& result, Action<LoadErrorAnswer> callback) override;
    void HandleSettingsLoadErrorInternal(const LoadOperationResult& result, Action<LoadErrorAnswer> callback) override;
    /// Makes the utility screen, unless it exists.
    void CreateDialogs();
    SystemDialogs& dialogs();
    /// An answer that runs `test` again, a moment later, when it is `answer`.
    template <class T>
    Action<T> RepeatOn(T answer, void (TarnGameController::*test)());

    Own<SystemDialogs> _dialogs;
    /// Enabled to switch the CRT effect off.
    Ref<Volume> _crtOverrideVolume;
    std::optional<std::string> _pendingVideoIdUnlock;
    bool _userSettingsLoaded = false;
    bool _isHandlingGameTransition = false;
    bool _isEndingGameInstance = false;
};

} // namespace Tarn
