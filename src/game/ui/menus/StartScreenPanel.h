#pragma once

#include "engine/scene/Component.h"
#include "framework/instancing/EventArgs.h"
#include "framework/social/SocialTypes.h"
#include "game/Prelude.h"

#include <optional>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace BrindleTools {
class BWCoroutine;
class GameData;
} // namespace BrindleTools

namespace Murmel {
class AudioAsset;
}

namespace Tarn {

class SettingsMenuPanel;

/// The main menu: it signs the player in, says whether there is a save, and starts or deletes the game.
class StartScreenPanel final : public Component {
    REFLECTED(StartScreenPanel, Component);

public:
    /// For a new game as for a saved one.
    void OnStartButton();
    void OpenEpisodeInVantle();
    /// Only asks; the two below are the answers.
    void DeleteGame();
    void OnConfirmDeleteGame();
    void OnCancelDeleteGame() { ResetDeleteSaveConfirmationPanel(); }

private:
    void Awake();
    void Update();

    void OnCompleteInitialization(Object* sender, const GameControllerEventArgs& args);
    void OnGameInitialzied();
    void OnLocalUserChanged(const Shared<GameLocalUser>& user);
    void CheckForUser();
    void OnUserChecked(bool success);
    /// Dropped while another refresh runs.
    void RefreshSaveData();
    Routine IERefreshSaveData();
    void ShowSaveStatus(const GameData* data);
    /// `hasSave` also for a save that is kept but cannot be read.
    void ShowSaveStatus(std::string_view status, std::string time, bool hasSave);
    /// The status line, from the menu's texts, with the save's time in place of {0}.
    void ShowStatus(std::string_view localizationId, std::string saveTime = {});
    void OnLanguageChanged(const std::string& language);
    void OnScreenBlackAfterDelete();
    void ResetDeleteSaveConfirmationPanel();

    Ref<Button> _newGameButton;
    Ref<Button> _continueButton;
    Ref<Button> _watchEpisodeButton;
    Ref<Text> _saveDataInfoText;
    Ref<SettingsMenuPanel> _settingsMenuPanel;
    std::string _episodeDeepLinkURL;
    /// The link that is opened; an empty one does nothing.
    std::string _episodeDeepLinkURLAndroid;
    Ref<Murmel::AudioAsset> _ui_newGame_sound;

    /// Of the user whose save is shown.
    std::optional<int> _loadedLocalUserId;
    Ref<BWCoroutine> _loadSaveCoroutine;
    bool _hasInit = false;
    /// What the status line says, to say it again in another language.
    std::string _statusId;
    std::string _statusSaveTime;
};

/// Turns the menu's clouds about z, in small steps.
class MainMenuCloudRotate final : public Component {
    REFLECTED(MainMenuCloudRotate, Component);

private:
    void Update();

    /// In degrees a second.
    float _speed = 1;
    /// The seconds between two steps.
    float _interval = 0.25F;
    /// The angle at which it starts over.
    float _maxRotate = 20;

    float _t = 0;
    float _currentRotation = 0;
};

} // namespace Tarn
