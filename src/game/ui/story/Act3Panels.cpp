/*
 * Runs several story panels: a loading bar that moves in steps, a timed series of questions, a
 * readout that types its lines and a picture that fades. Work that lasts is spread over frames, by
 * OnUpdate for the bar and the question countdown, and by routines for typing and closing. The
 * series shows its question panels by index, hears of answers through onMakeChoice and shortens
 * its countdown, and at the end hides them all and triggers its closing actions.
 */
#include "game/ui/story/Act3Panels.h"

#include "audio/runtime/AudioEvent.h"
#include "engine/animation/Animator.h"
#include "engine/core/Describe.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ui/TarnTextAnimator.h"

namespace Tarn {
namespace {

constexpr float kFillSeconds = 5;
// The share of the remaining gap that would be closed per second, before the clamp in
// ApproachTarget.
constexpr float kFillRate = 5;
/// What an answer leaves of the wait for the next question.
constexpr float kTimeAfterChoice = 0.1F;
constexpr float kDimmedLineAlpha = 0.5F;
constexpr Delay kReadoutHideDelay{1};

void SetText(const Ref<Text>& text, std::string_view value) {
    if (text)
        text->setText(value);
}

void SetIsOn(const Ref<Animator>& animator, bool isOn) {
    if (animator)
        animator->SetBool("IsOn", isOn);
}

} // namespace

DESCRIBE(LoadingBarAct3) {
    using Self = LoadingBarAct3;
    type.Field("_text", &Self::_text)
        .Field("_textForEachStep", &Self::_textForEachStep)
        .Field("_altTextForEachStep", &Self::_altTextForEachStep)
        .Field("_slider", &Self::_slider)
        .Field("_progressBarIncrementSFX", &Self::_progressBarIncrementSFX)
        .PublicField("step", &Self::step);
    type.Method("ConfigureText", &Self::ConfigureText, "useAltText").Method("Step", &Self::Step);
}

void LoadingBarAct3::ConfigureText(bool useAltText) {
    _currentTextList = useAltText ? _altTextForEachStep : _textForEachStep;
}

// Expects ConfigureText to have been called since the panel was set up or last hidden, as both
// empty the current list. With an empty list the text stays as it is and the bar aims at 0.
void LoadingBarAct3::Step() {
    ++step;
    // The count goes up first, so the first call shows the line at index 1; index 0 is the opening
    // line. With four lines, steps 1 to 3 change the text and aim at 0.25, 0.5 and 0.75, while
    // step 4 keeps the last line and fills the bar.
    if (step < std::ssize(_currentTextList))
        SetText(_text, _currentTextList[static_cast<std::size_t>(step)].GetValue());
    // With an animator the stage number is all that is passed on: neither the fill routine nor the
    // sound starts.
    if (_animator)
        return _animator->SetInt("Stage", step);
    StartRoutine(IEFill());
    if (_audioEvent)
        _audioEvent->Play({}, {.owner = this});
}

void LoadingBarAct3::Setup() {
    _currentTextList.clear();
}

void LoadingBarAct3::OnStart() {
    if (!_textForEachStep.empty())
        SetText(_text, _textForEachStep.front().GetValue());
    if (_progressBarIncrementSFX)
        _audioEvent = MakeShared<Murmel::AudioEvent>(_progressBarIncrementSFX.Get(), this);
}

void LoadingBarAct3::OnUpdate() {
    ApproachTarget(Time::deltaTime());
}

void LoadingBarAct3::ApproachTarget(float deltaTime) {
    if (!_slider)
        return;
    const float target = _currentTextList.empty()
                             ? 0
                             : Math::Clamp01(static_cast<float>(step) / static_cast<float>(_currentTextList.size()));
    const float fill = _slider->fillAmount();
    // Moves a part of the remaining way, so the bar slows as it gets near. From 0.2 towards 0.6 in
    // a frame of 0.02 seconds it goes 0.4 * 0.1 further, to 0.24. The clamp keeps a frame longer
    // than 0.2 seconds from overshooting.
    _slider->setFillAmount(fill + (target - fill) * Math::Clamp01(kFillRate * deltaTime));
}

// Works beside OnUpdate, so while both run the bar approaches its target twice a frame. When the
// time is up it also stops the sound that Step began.
Routine LoadingBarAct3::IEFill() {
    for (float elapsed = 0; elapsed < kFillSeconds; elapsed += Time::deltaTime()) {
        co_yield EndOfFrame{};
        ApproachTarget(Time::deltaTime());
    }
    if (_audioEvent)
        _audioEvent->Stop();
}

// Takes the bar back to its beginning. The choice of lines goes too, so ConfigureText is needed
// again before the next Step.
void LoadingBarAct3::OnBecomeHidden() {
    _currentTextList.clear();
    if (_slider)
        _slider->setFillAmount(0);
    step = 0;
}

DESCRIBE(LayeringQuestionPanel) {
    using Self = LayeringQuestionPanel;
    type.Field("_group", &Self::_group)
        .Field("_consoleAnimator", &Self::_consoleAnimator)
        .Field("_choiceAnimators", &Self::_choiceAnimators)
        .Field("_consoleTextReference", &Self::_consoleTextReference)
        .Field("_choice1TextReference", &Self::_choice1TextReference)
        .Field("_choice2TextReference", &Self::_choice2TextReference)
        .Field("_consoleText", &Self::_consoleText)
        .Field("_choice1Text", &Self::_choice1Text)
        .Field("_choice2Text", &Self::_choice2Text)
        .Field("_choice1PressedAction", &Self::_choice1PressedAction)
        .Field("_choice2PressedAction", &Self::_choice2PressedAction)
        .Field("_choiceCanvasGroup", &Self::_choiceCanvasGroup);
    type.Method("ShowPanel", &Self::ShowPanel)
        .Method("HidePanel", &Self::HidePanel)
        .Method("MakeChoice", &Self::MakeChoice, "choice");
}

void LayeringQuestionPanel::Start() {
    if (_choiceCanvasGroup) {
        _choiceCanvasGroup->setInteractable(false);
        _choiceCanvasGroup->setBlocksRaycasts(false);
    }
}

void LayeringQuestionPanel::ShowPanel() {
    if (_group)
        _group->sceneObject().SetActive(true);
    SetText(_consoleText, _consoleTextReference.GetValue());
    SetText(_choice1Text, _choice1TextReference.GetValue());
    SetText(_choice2Text, _choice2TextReference.GetValue());
    SetIsOn(true);
    if (_choiceCanvasGroup) {
        _choiceCanvasGroup->setInteractable(true);
        _choiceCanvasGroup->setBlocksRaycasts(true);
    }
}

void LayeringQuestionPanel::HidePanel() {
    SetIsOn(false);
    if (_choiceCanvasGroup) {
        _choiceCanvasGroup->setInteractable(false);
        _choiceCanvasGroup->setBlocksRaycasts(false);
    }
    if (_group)
        _group->sceneObject().SetActive(false);
}

void LayeringQuestionPanel::MakeChoice(int choice) {
    TriggerActionExtensions::Trigger(choice == 0 ? _choice1PressedAction : _choice2PressedAction);
    SetIsOn(false);
    // The answer's actions above run on every call, but the event fires once until ClearChoice, so
    // that a second press on an old question cannot cut short the wait for a later one.
    if (std::exchange(_madeChoice, true))
        return;
    onMakeChoice.Fire();
}

void LayeringQuestionPanel::SetIsOn(bool isOn) {
    // The namespace is spelled out because the member of the same name hides the free function.
    Tarn::SetIsOn(_consoleAnimator, isOn);
    for (const Ref<Animator>& animator : _choiceAnimators)
        Tarn::SetIsOn(animator, isOn);
}

DESCRIBE(ManyLayeringQuestionsPanel) {
    using Self = ManyLayeringQuestionsPanel;
    type.Field("_panels", &Self::_panels)
        .Field("_timingCurve", &Self::_timingCurve)
        .Field("_onEndAction", &Self::_onEndAction)
        .Field("_timeBetweenPanels", &Self::_timeBetweenPanels)
        .Field("_timeUntilEnd", &Self::_timeUntilEnd);
    type.Method("BeginLayeringQuestions", &Self::BeginLayeringQuestions);
}

void ManyLayeringQuestionsPanel::BeginLayeringQuestions() {
    SetVisible(true);
}

void ManyLayeringQuestionsPanel::Setup() {
    // The wait after the first question comes from the start of the curve, which overrides the
    // value described for the field.
    _timeBetweenPanels = _timingCurve.Evaluate(0);
    for (const Ref<LayeringQuestionPanel>& panel : _panels) {
        if (!panel)
            continue;
        // Removing before adding keeps a repeated Setup from subscribing twice, which would report
        // each answer twice.
        panel->onMakeChoice.Remove(this, &ManyLayeringQuestionsPanel::OnChoiceMade);
        panel->onMakeChoice.Add(this, &ManyLayeringQuestionsPanel::OnChoiceMade);
    }
}

void ManyLayeringQuestionsPanel::OnStart() {
    const Ref<SceneObject> root = _uiCanvas ? &_uiCanvas->sceneObject() : &sceneObject();
    // Inactive objects are included so that the animators of questions not yet shown are switched
    // along with the rest.
    _animators = root->GetComponentsInChildren<Animator>(Inactive::Include);
    EnableAnimators(false);
}

void ManyLayeringQuestionsPanel::OnBecomeVisible() {
    EnableAnimators(true);
    // The first question appears at once; OnUpdate times those that follow.
    ShowNextPanel();
}

void ManyLayeringQuestionsPanel::OnUpdate() {
    if (_hasEnded)
        return;
    const int count = static_cast<int>(_panels.size());
    if (!_hasRun) {
        _timeBetweenPanels -= Time::deltaTime();
        if (_timeBetweenPanels >= 0)
            return;
        ShowNextPanel();
        // The wait depends on the share already shown. With four questions, the second is followed
        // by the curve's value at 0.5, the third by that at 0.75 and the last by that at 1. An
        // empty list takes the value at 1 and does not divide by zero.
        _timeBetweenPanels = _timingCurve.Evaluate(
            count > 0 ? Math::Clamp01(static_cast<float>(_panelsShown) / static_cast<float>(count)) : 1);
        if (_panelsShown == count) {
            // The wait after the last question becomes the time until the end, in a counter of its
            // own. OnChoiceMade does not touch that one, so an answer given from here on does not
            // bring the end closer.
            _timeUntilEnd = _timeBetweenPanels;
            _hasRun = true;
        }
        return;
    }
    _timeUntilEnd -= Time::deltaTime();
    if (_timeUntilEnd < 0 && _panelsShown >= count - 1)
        EndSequence();
}

void ManyLayeringQuestionsPanel::ShowNextPanel() {
    if (_panelsShown >= std::ssize(_panels))
        return;
    if (const Ref<LayeringQuestionPanel>& panel = _panels[static_cast<std::size_t>(_panelsShown)])
        panel->ShowPanel();
    // An empty entry shows nothing but still counts, so it takes up its turn and its wait.
    ++_panelsShown;
}

void ManyLayeringQuestionsPanel::OnChoiceMade() {
    // Only ever lowers the wait: with 2 seconds left it drops to 0.1, while 0.05 stays, so an
    // answer never delays the next question.
    if (_timeBetweenPanels > kTimeAfterChoice)
        _timeBetweenPanels = kTimeAfterChoice;
}

void ManyLayeringQuestionsPanel::EndSequence() {
    // The close animation keeps the panel updating; the end comes once.
    _hasEnded = true;
    for (const Ref<LayeringQuestionPanel>& panel : _panels) {
        if (panel)
            panel->HidePanel();
    }
    TriggerActionExtensions::Trigger(_onEndAction);
    SetVisible(false);
}

void ManyLayeringQuestionsPanel::OnBecomeHidden() {
    EnableAnimators(false);
    _hasRun = false;
    // A panel hidden before its end keeps its place, and goes on with the next question when it is
    // shown again. Only a sequence that has ended is reset below.
    if (!std::exchange(_hasEnded, false))
        return;
    // So that the sequence can run again in the same game.
    _panelsShown = 0;
    _timeBetweenPanels = _timingCurve.Evaluate(0);
    for (const Ref<LayeringQuestionPanel>& panel : _panels) {
        if (panel)
            panel->ClearChoice();
    }
}

void ManyLayeringQuestionsPanel::EnableAnimators(bool enabled) {
    for (const Ref<Animator>& animator : _animators) {
        if (animator)
            animator->setEnabled(enabled);
    }
}

DESCRIBE(VoidTextReadoutPanel) {
    using Self = VoidTextReadoutPanel;
    type.Field("_text", &Self::_text).Field("_textSpeed", &Self::_textSpeed).Field("_textSFX", &Self::_textSFX);
    type.Method("HideTextPanel", &Self::HideTextPanel);
}

VoidTextReadoutPanel::VoidTextReadoutPanel() : _textAnimator(Make<TarnTextAnimator>()) {}

VoidTextReadoutPanel::~VoidTextReadoutPanel() = default;

void VoidTextReadoutPanel::OnStart() {
    if (_textSFX)
        _textAudioEvent = MakeShared<Murmel::AudioEvent>(_textSFX.Get(), this);
}

// Waits for a line still being typed, then makes the new one from a copy of the last. The copy
// becomes the current text, so the next call will dim it and copy it in turn; the older lines stay
// under the same parent.
Routine VoidTextReadoutPanel::ShowTextPanel(TextLocalizationReference text) {
    SetVisible(true);
    while (!_textAnimator->isComplete())
        co_yield NextFrame{};

    const Ref<Text> previous = _text;
    if (!previous) {
        Log::Error("The readout has no line to copy", this);
        co_return;
    }
    SceneObject& old = previous->sceneObject();
    Transform* parent = old.transform().parent();
    // Copied before the original is dimmed, so that the new line keeps the full colour.
    SceneObject& line = Instantiate(old, parent);
    Color dimmed = previous->color();
    dimmed.a = kDimmedLineAlpha;
    previous->setColor(dimmed);
    line.setName(old.name());
    _text = line.GetComponent<Text>();
    line.SetActive(true);
    Transform& placed = line.transform();
    placed.setLocalScale({1, 1, 1});
    if (RectTransform* rect = line.GetComponent<RectTransform>())
        rect->setAnchoredPosition({0, 0});
    Vector3 local = placed.localPosition();
    local.z = 0;
    placed.setLocalPosition(local);
    placed.setLocalRotation(Quaternion::identity);

    // The copy still carries the words of the line before, which must not show until the typing
    // starts.
    _text->setText("");
    if (_animator) {
        _animator->setEnabled(true);
        _animator->SetBool("IsOn", true);
    }
    _textAnimator->setMaintainTextObjectSize(false);
    // The callback holds its own share of the sound, so it does not need the panel in order to
    // stop it.
    const Shared<Murmel::AudioEvent> sound = _textAudioEvent;
    _textAnimator->Animate(
        _text, text.GetValue(),
        [sound] {
            if (sound)
                sound->Stop();
        },
        _textSpeed, false);
    if (_textAudioEvent)
        _textAudioEvent->Play({}, {.owner = this});
    while (!_textAnimator->isComplete())
        co_yield NextFrame{};
}

void VoidTextReadoutPanel::HideTextPanel() {
    StartRoutine(IEHideTextPanel());
}

// Closes in stages: the animator is told to switch off, the panel is hidden after the delay, and
// the animator is disabled once the close animation is over. ShowTextPanel enables it again for
// the next line.
Routine VoidTextReadoutPanel::IEHideTextPanel() {
    if (_animator)
        _animator->SetBool("IsOn", false);
    co_yield kReadoutHideDelay;
    SetVisible(false);
    // Disabled at once, the animator would never finish the close.
    co_yield While([this] { return isPlayingCloseAnimation(); });
    if (_animator)
        _animator->setEnabled(false);
}

DESCRIBE(ImageFadePanel) {
    type.Field("_image", &ImageFadePanel::_image);
    type.Method("Fade", &ImageFadePanel::Fade, "alpha", "duration").Method("TurnOff", &ImageFadePanel::TurnOff);
}

// Starts with the canvas off and the picture fully transparent, so that a first fade in begins
// from nothing.
void ImageFadePanel::Start() {
    FindCanvas();
    if (_canvas)
        _canvas->setEnabled(false);
    if (_image)
        _image->setTintAlpha(0);
}

// Keeps the canvas once it is found. On an object without one, the callers skip it and Fade works
// on the picture alone.
void ImageFadePanel::FindCanvas() {
    if (!_canvas)
        _canvas = GetComponent<Canvas>();
}

void ImageFadePanel::Fade(float alpha, float duration) {
    FindCanvas();
    if (_canvas)
        _canvas->setEnabled(true);
    // A fade to 0 leaves the canvas enabled. Only TurnOff disables it afterwards, at once and
    // without touching the opacity.
    if (_image)
        _image->CrossFadeAlpha(alpha, duration, false);
}

void ImageFadePanel::TurnOff() {
    FindCanvas();
    if (_canvas)
        _canvas->setEnabled(false);
}

DESCRIBE(Act3FadeCanvas) {}

} // namespace Tarn
