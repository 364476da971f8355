#pragma once

#include "engine/animation/KeyedStateMachine.h"
#include "framework/dialogue/LocalizationReference.h"
#include "framework/runtime/BWBehaviour.h"
#include "framework/scene/SceneReference.h"
#include "game/ui/BaseUIPanel.h"

#include <string>

namespace Engine {
class Animator;
class PlayableDirector;
class Text;
class TextAsset;
class UIImage;
class Volume;
} // namespace Engine

namespace BrindleTools {
class BrindleScriptPlayer;
class Zone;
} // namespace BrindleTools

namespace Murmel {
class AudioAsset;
}

namespace Tarn {

class EpilogueDirector;
class MusicTrigger;
class SharableUIPanel;
class TarnCredits;
class TarnTextAnimator;
class UIManager;

/// The epilogue's loading overlay. It has nothing to set up.
class EpilogueLoadingPanel final : public BaseUIPanel {
    REFLECTED(EpilogueLoadingPanel, BaseUIPanel);

private:
    void Setup() override {}
    void TearDownPanel() override {}
    void OnStart() override {}

    Ref<UIImage> _loadingSpinner;
};

/// The epilogue's readout: code typed out, then the update message, then a loading bar.
class EpilogueQRCanvas final : public Component {
    REFLECTED(EpilogueQRCanvas, Component);

public:
    EpilogueQRCanvas();
    ~EpilogueQRCanvas() override;

    void StartSequence(Action<> callback);

private:
    void Awake();
    Routine IERunSequence(Action<> callback);

    Ref<Text> _preUpdateCodeText;
    Ref<Text> _youWillBeUpdatedText;
    /// Typed first, as it stands.
    Ref<TextAsset> _locTextPreUpdateText;
    TextLocalizationReference _locTextUpdate;
    float _textSpeed = 200;
    /// Its object animates by itself once it is active.
    Ref<Animator> _loadingBarAnimator;
    float _loadingBarAnimationDuration = 8;
    Ref<Volume> _readoutVolume;
    Own<TarnTextAnimator> _textAnimator;
};

/// A flag's reflection typed out beside a pie of the players who share it.
class EmaugReviewTextBox final : public Component {
    REFLECTED(EmaugReviewTextBox, Component);

public:
    EmaugReviewTextBox();
    ~EmaugReviewTextBox() override;

    void ShowEmaug(const std::string& text, float percentage);
    void UpdatePieChart(float percentage);
    void SkipAnimation();
    bool animating() const { return _animating; }

private:
    Ref<Text> _text;
    /// Shown once the text is complete.
    Ref<SceneObject> _skipIndicator;
    float _textAnimSpeed = 16;
    Ref<UIImage> _pieChart;
    Ref<Text> _pieChartText;
    /// Its first placeholder takes the whole percentage.
    TextLocalizationReference _locText;
    Own<TarnTextAnimator> _textAnimator;
    bool _animating = false;
};

/// One step of the epilogue. It is entered and left at once: no step needs exit time.
class EpilogueState : public KeyedState {
    REFLECTED(EpilogueState, KeyedState);

public:
    explicit EpilogueState(EpilogueDirector& director) : _epilogueDirector(&director) {}

protected:
    Ref<EpilogueDirector> _epilogueDirector;
};

/// Ends the game: it records the end, then plays the cutscene, the galaxy and its readout, the personality card and the
/// credits, and goes back to the start screen. Each step moves on when the step before calls back.
class EpilogueDirector final : public BWBehaviour {
    REFLECTED(EpilogueDirector, BWBehaviour);

public:
    static constexpr std::string_view STATE_BRINDLE_SCRIPT_CUTSCENE = "STATE_BRINDLE_SCRIPT_CUTSCENE";
    static constexpr std::string_view STATE_QUIMBLE_GALAXY = "STATE_QUIMBLE_GALAXY";
    static constexpr std::string_view STATE_SHARABLE = "STATE_SHARABLE";
    static constexpr std::string_view STATE_CREDITS = "STATE_CREDITS";
    static constexpr std::string_view STATE_TRANSITION_TO_MAIN_MENU = "STATE_TRANSITION_TO_MAIN_MENU";
    static constexpr std::string_view GAME_COMPLETE_USER_VARIABLE_KEY = "game_complete";
    static constexpr std::string_view USERS_COMPLETED_GAME_COUNT = "users_completed_game_count";

    EpilogueDirector();
    ~EpilogueDirector() override;

    /// Takes effect before it returns.
    void ChangeState(std::string_view state);
    /// Stops the cutscene if it runs, and shows the card.
    void SkipToSharable();
    /// Empty before the start.
    std::string currentState() const;

    Ref<SharableUIPanel> sharablePanel() const { return _sharablePanel; }
    Ref<SceneObject> quimbleGalaxyGroup() const { return _quimbleGalaxyGroup; }
    Ref<BrindleScriptPlayer> epilogueBrindleScript() const { return _epilogueBrindleScript; }
    const SceneReference& creditsScene() const { return _creditsScene; }
    Ref<EpilogueQRCanvas> qrCanvas() const { return _qrCanvas; }
    Ref<Murmel::AudioAsset> mainTheme() const { return _mainTheme; }
    Ref<MusicTrigger> quimbryIsFullOfLove() const { return _quimbryIsFullOfLove; }

private:
    void BWStart();
    void BWUpdate(float deltaTime);

    void SetupScene();
    void HideHud(UIManager& ui);
    void OnZoneLoaded(Ref<Zone> zone);
    Routine IEHideHudAfterZoneLoad();
    void TriggerEndOfGameAnalytics();
    void SetGameCompleteUserVariable();
    void SavePersonalityProfile(const std::string& analyticsName);

    Ref<EpilogueLoadingPanel> _epilogueLoadingPanel;
    Ref<SharableUIPanel> _sharablePanel;
    /// Holds a timeline director among its children.
    Ref<SceneObject> _quimbleGalaxyGroup;
    Ref<BrindleScriptPlayer> _epilogueBrindleScript;
    SceneReference _creditsScene;
    Ref<EpilogueQRCanvas> _qrCanvas;
    Own<KeyedStateMachine> _stateMachine;
    Ref<Murmel::AudioAsset> _mainTheme;
    Ref<MusicTrigger> _quimbryIsFullOfLove;
};

} // namespace Tarn
