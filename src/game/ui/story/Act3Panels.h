#pragma once

#include "engine/core/Event.h"
#include "engine/math/Curve.h"
#include "framework/dialogue/LocalizationReference.h"
#include "framework/scene/TriggerAction.h"
#include "game/ui/BaseUIPanel.h"

#include <vector>

namespace Engine {
class CanvasGroup;
class RectTransform;
class Text;
class UIImage;
} // namespace Engine

namespace Tarn {

class TarnTextAnimator;

/// A loading bar that the story steps, with a line for each step.
class LoadingBarAct3 final : public BaseUIPanel {
    REFLECTED(LoadingBarAct3, BaseUIPanel);

public:
    /// Chooses the normal or the alternative lines; the line on display stays.
    void ConfigureText(bool useAltText);
    void Step();

    int step = 0;

private:
    void Setup() override;
    void TearDownPanel() override {}
    void OnStart() override;
    void OnUpdate() override;
    void OnBecomeHidden() override;
    void ApproachTarget(float deltaTime);
    Routine IEFill();

    Ref<Text> _text;
    std::vector<TextLocalizationReference> _textForEachStep;
    std::vector<TextLocalizationReference> _altTextForEachStep;
    /// Filled from 0 to 1.
    Ref<UIImage> _slider;
    /// May be empty.
    Ref<Murmel::AudioAsset> _progressBarIncrementSFX;
    Shared<Murmel::AudioEvent> _audioEvent;
    std::vector<TextLocalizationReference> _currentTextList;
};

/// One question of the layering sequence, with two answers.
class LayeringQuestionPanel final : public Component {
    REFLECTED(LayeringQuestionPanel, Component);

public:
    void ShowPanel();
    void HidePanel();
    /// 0 is the first answer, anything else the second.
    void MakeChoice(int choice);

    /// Only for the first answer pressed.
    Event<> onMakeChoice;

    bool madeChoice() const { return _madeChoice; }
    /// For the sequence, when it starts again.
    void ClearChoice() { _madeChoice = false; }

private:
    void Start();
    void SetIsOn(bool isOn);

    Ref<RectTransform> _group;
    Ref<Animator> _consoleAnimator;
    std::vector<Ref<Animator>> _choiceAnimators;
    TextLocalizationReference _consoleTextReference;
    TextLocalizationReference _choice1TextReference;
    TextLocalizationReference _choice2TextReference;
    Ref<Text> _consoleText;
    Ref<Text> _choice1Text;
    Ref<Text> _choice2Text;
    TriggerActions _choice1PressedAction;
    TriggerActions _choice2PressedAction;
    Ref<CanvasGroup> _choiceCanvasGroup;
    bool _madeChoice = false;
};

/// Asks its questions one after another, ever faster, and ends with its own actions.
class ManyLayeringQuestionsPanel final : public BaseUIPanel {
    REFLECTED(ManyLayeringQuestionsPanel, BaseUIPanel);

public:
    /// Opens the panel, which starts the sequence.
    void BeginLayeringQuestions();

    int panelsShown() const { return _panelsShown; }
    bool hasRun() const { return _hasRun; }

private:
    void Setup() override;
    void TearDownPanel() override {}
    void OnStart() override;
    void OnUpdate() override;
    void OnBecomeVisible() override;
    void OnBecomeHidden() override;
    void ShowNextPanel();
    void OnChoiceMade();
    void EndSequence();
    void EnableAnimators(bool enabled);

    /// In the order they are shown.
    std::vector<Ref<LayeringQuestionPanel>> _panels;
    /// Seconds to the next question, by the share of the questions already shown.
    Curve _timingCurve = Curve::Constant(0, 1, 3);
    TriggerActions _onEndAction;
    float _timeBetweenPanels = 3;
    float _timeUntilEnd = 5;
    bool _hasRun = false;
    int _panelsShown = 0;
    bool _hasEnded = false;
    std::vector<Ref<Animator>> _animators;
};

/// Types lines into the void, one under another, dimming those before.
class VoidTextReadoutPanel final : public BaseUIPanel {
    REFLECTED(VoidTextReadoutPanel, BaseUIPanel);

public:
    VoidTextReadoutPanel();
    ~VoidTextReadoutPanel() override;

    /// Ends when the line has been typed.
    Routine ShowTextPanel(TextLocalizationReference text);
    /// Returns at once; the panel closes a second later.
    void HideTextPanel();

private:
    void Setup() override {}
    void TearDownPanel() override {}
    void OnStart() override;
    Routine IEHideTextPanel();

    Ref<Text> _text;
    float _textSpeed = 50;
    Own<TarnTextAnimator> _textAnimator;
    Ref<Murmel::AudioAsset> _textSFX;
    Shared<Murmel::AudioEvent> _textAudioEvent;
};

/// A picture on a canvas of its own, faded in and out by the story.
class ImageFadePanel final : public Component {
    REFLECTED(ImageFadePanel, Component);

public:
    /// From the present opacity, in scaled time.
    void Fade(float alpha, float duration);
    void TurnOff();

private:
    void Start();
    void FindCanvas();

    Ref<UIImage> _image;
    Ref<Canvas> _canvas;
};

/// A fade of the third act, carried by its open and close animations.
class Act3FadeCanvas final : public BaseUIPanel {
    REFLECTED(Act3FadeCanvas, BaseUIPanel);

private:
    void Setup() override {}
    void TearDownPanel() override {}
    void OnStart() override {}
};

} // namespace Tarn
