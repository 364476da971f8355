#pragma once

#include "engine/animation/Timeline.h"
#include "framework/dialogue/LocalizationReference.h"
#include "framework/runtime/BWBehaviour.h"
#include "game/Prelude.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class RectTransform;
class TapRecognizer;
class Text;
class UIImage;
} // namespace Engine

namespace BwsCredits::Runtime {
class CreditsController;
}

namespace Tarn {

class LocalizedEmaugBoolConfig;
class PlayerChoiceManager;
class TarnTextAnimator;

/// Where the credits were opened from.
enum class CreditsContext { None = 0, Settings = 1, Epilogue = 2 };

/// Shows, flag after flag, the share of all players who finished the game with it: a reflection text and a pie.
class EmaugAnalyticsPresentation final : public Component {
    REFLECTED(EmaugAnalyticsPresentation, Component);

public:
    EmaugAnalyticsPresentation();
    ~EmaugAnalyticsPresentation() override;

    /// The next flag of the list; past its end, nothing.
    void ShowNextEmaug();
    /// Only while its object is active.
    void ShowEmaug(const std::string& text, float percentage);
    void Hide();

    const std::vector<Ref<LocalizedEmaugBoolConfig>>& emaugConfigs() const { return _emaugConfigs; }
    void setEmaugConfigs(std::vector<Ref<LocalizedEmaugBoolConfig>> configs) { _emaugConfigs = std::move(configs); }
    int emaugIndex() const { return _emaugIndex; }
    Ref<PlayerChoiceManager> playerChoiceManager();

private:
    void Awake();
    Routine IEShowEmaug(std::string text, float percentage);
    Routine IEHide();
    void UpdatePieChart(float percentage);

    float _textAnimSpeed = 16;
    float _pieChartFillDuration = 0.8F;
    float _fadeInDuration = 0.2F;
    float _fadeOutDuration = 0.2F;
    Ref<Text> _text;
    Ref<UIImage> _pieChart;
    Ref<CanvasGroup> _canvasGroup;
    int _emaugIndex = -1;
    std::vector<Ref<LocalizedEmaugBoolConfig>> _emaugConfigs;
    Own<TarnTextAnimator> _textAnimator;
    RoutineHandle _showEmaugCoroutine;
    RoutineHandle _hideCoroutine;
    Ref<PlayerChoiceManager> _playerChoiceManager;
};

/// The credits scene's own part: it announces itself, offers a skip button after a tap, ends the credits shortly
/// before their timeline does, and closes the scene behind a fade.
class TarnCredits final : public BWBehaviour {
    REFLECTED(TarnCredits, BWBehaviour);

public:
    /// When a credits object wakes.
    static inline Event<Ref<TarnCredits>> OnTarnCreditsAwake;
    /// Once, when the credits end, near the end or skipped; and when the scroll reports its end.
    Event<> OnCreditsComplete;

    TarnCredits();
    ~TarnCredits() override;

    /// The start screen's settings menu plays them too, where there is no game.
    bool requiresGameInstance() const override { return false; }

    CreditsContext context() const { return _context; }
    void setContext(CreditsContext context);
    Ref<BwsCredits::Runtime::CreditsController> creditsController() const { return _creditsController; }
    Ref<EmaugAnalyticsPresentation> emaugPresentation() const { return _emaugPresentation; }

    /// Fades to black, unloads the credits scene, brings the picture back at once, then calls `onComplete`.
    void CloseCreditsSequence(Action<> onComplete);
    void OnSkipButtonClicked();

private:
    void BWAwake();
    void BWOnEnable();
    void BWOnDisable();
    void BWUpdate(float deltaTime);

    void OnTap(TapRecognizer&);
    void HandleCreditScrollComplete();
    void LinkSkipLocalizationText();
    void UnlinkSkipLocalizationText();
    void SetSkipText(const std::string& caption);
    TextLocalizationReference& skipLocRef();

    float _endFadeDuration = 2;
    Ref<BwsCredits::Runtime::CreditsController> _creditsController;
    Ref<Button> _skipButton;
    Ref<EmaugAnalyticsPresentation> _emaugPresentation;
    Ref<Text> _skipText;
    TextLocalizationReference _settingsSkipLocRef;
    TextLocalizationReference _epilogueSkipLocRef;
    CreditsContext _context = CreditsContext::None;
    Own<TapRecognizer> _tapAnyLength;
    bool _skipButtonPressed = false;
    bool _isSkipTextLinked = false;
};

/// A credit line that types itself in once it has scrolled this high above the canvas's bottom edge.
class CreditsTextAnimateIn final : public Component {
    REFLECTED(CreditsTextAnimateIn, Component);

public:
    CreditsTextAnimateIn();
    ~CreditsTextAnimateIn() override;

    bool animated() const { return _animated; }

private:
    void Awake();
    void LateUpdate();

    float _heightToStart = 0;
    float _textSpeed = 40;
    bool _animated = false;
    Own<TarnTextAnimator> _textAnimator;
    Ref<RectTransform> _rect;
    Ref<RectTransform> _canvasRect;
    Ref<Text> _text;
};

/// A clip of the statistics track: it shows the next flag, and hides it a tenth of a second before its end.
class EmaugPlayableAsset final : public PlayableAsset {
    REFLECTED(EmaugPlayableAsset, PlayableAsset);

public:
    Own<PlayableBehaviour> CreatePlayable(SceneObject& owner) override;
};

class EmaugPlayableBehaviour final : public PlayableBehaviour {
    REFLECTED(EmaugPlayableBehaviour, PlayableBehaviour);

private:
    void OnFrame() override;

    Ref<EmaugAnalyticsPresentation> _presentation;
    bool _processedFirstFrame = false;
};

/// Bound to an `EmaugAnalyticsPresentation`.
class EmaugTrackAsset final : public TimelineTrack {
    REFLECTED(EmaugTrackAsset, TimelineTrack);
};

} // namespace Tarn
