#pragma once

#include "framework/scene/SceneReference.h"
#include "game/ui/BaseUIPanel.h"

namespace Engine {
class Button;
class CanvasGroup;
class RectTransform;
class UIImage;
} // namespace Engine

namespace Tarn {

namespace Service {
class TarnIntegrationsSupportService;
}

class TarnCredits;

/// One tab of the settings menu.
struct SettingsTabScreens {
    REFLECTED(SettingsTabScreens);

    Ref<Button> tabButton;
    Ref<Canvas> tabScreen;
};

/// The settings, which are also the pause menu: the game is paused while it is shown.
class SettingsMenuPanel final : public BaseUIPanel {
    REFLECTED(SettingsMenuPanel, BaseUIPanel);

public:
    static constexpr std::string_view kPauseTag = "PAUSE_UI";

    /// Saves the settings if the game's state allows it, and hides the menu.
    void OnCloseButton();
    void OnMainMenuButton();
    void OnCreditsButtonClicked();
    void OnViewAchievementsButtonClicked();
    void PlayIntroVideo();
    /// Over the menu; only during a game, which holds the library.
    void ShowVideoLibrary();
    void ShowSupport();
    void ShowSupportFAQ();
    void BadgeMessageIconsIfNeeded();
    void BadgeMessageIcons(bool isShown);

    /// For the start screen, which does the deleting.
    void ToggleDeleteSaveConfirmationPanel(bool isShown);
    void ToggleDeleteSaveConfirmationButtons(bool isInteractable);
    void ToggleDeleteSaveButton(bool isInteractable);

    static bool CanEndGameInstance();
    static void LoadSettings();

private:
    void Setup() override;
    void TearDownPanel() override;
    void OnStart() override;
    void OnBecomeVisible() override;
    void OnBecomeHidden() override;
    void OnUpdate() override { BadgeMessageIconsIfNeeded(); }

    void SetupTabButton(const SettingsTabScreens& tab);
    void SetActiveScreen();
    void SelectTab(SettingsTabScreens tab);
    void OnUnreadMessageCountUpdated(int count) { _shouldBadgeSupportIcons = count > 0; }
    void OnSupportSessionEnded();
    void ConnectSupportService();
    void SetupCredits(Ref<TarnCredits> credits);
    void OnCreditsComplete();

    SettingsTabScreens _defaultTabScreen;
    Ref<Button> _closeBG;
    Ref<Button> _closeButton;
    Ref<RectTransform> _deleteSaveConfirmationPanel;
    Ref<Button> _deleteSaveConfirmationYesButton;
    Ref<Button> _deleteSaveConfirmationNoButton;
    Ref<Button> _deleteSaveButton;
    std::vector<SettingsTabScreens> _settingsTabScreens;
    SceneReference _creditsScene;
    /// Shown while support has unread messages.
    std::vector<Ref<UIImage>> _badgeIcons;

    Ref<CanvasGroup> _canvasGroup;
    SettingsTabScreens _currentActiveTab;
    /// Those that are playing over the menu.
    Ref<TarnCredits> _credits;
    bool _shouldBadgeSupportIcons = false;
    Ref<Service::TarnIntegrationsSupportService> _supportService;
};

} // namespace Tarn
