/*
 * Runs the credits scene: its skip button and ending, a panel of player statistics driven by
 * timeline clips, and lines that type themselves in. setContext() adapts the scene to where it was
 * opened from and, for the epilogue, hands the panel its list of flags. Each clip's behaviour then
 * asks the panel for the next flag on its first frame and hides it near the clip's end. A skip,
 * the approaching end of the timeline and the end of the scroll all report through
 * `OnCreditsComplete`. That event closes nothing by itself: the scene is unloaded by
 * CloseCreditsSequence().
 */
#include "game/ui/epilogue/TarnCredits.h"

#include "engine/animation/PlayableDirector.h"
#include "engine/animation/Tween.h"
#include "engine/core/Describe.h"
#include "engine/input/Gestures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/instancing/ISceneLoadingService.h"
#include "framework/instancing/RunningGame.h"
#include "game/story/choices/LocalizedEmaugBoolConfig.h"
#include "game/story/choices/PlayerChoiceManager.h"
#include "game/ui/TarnTextAnimator.h"
#include "game/world/utility/TextUtility.h"
#include "uitools/credits/CreditsController.h"
#include "uitools/util/ColorCard.h"

#include <cmath>

namespace Tarn {
namespace {

constexpr float kHideBeforeClipEnd = 0.1F;
// Hide() treats an alpha up to this as already hidden and starts no fade.
constexpr float kAlmostTransparent = 0.001F;
constexpr std::string_view kPercentageTag = "{PercentagePlayer}";

} // namespace

DESCRIBE_ENUM(CreditsContext, None, Settings, Epilogue);

// The statistics.

DESCRIBE(EmaugAnalyticsPresentation) {
    using Self = EmaugAnalyticsPresentation;
    type.Field("_textAnimSpeed", &Self::_textAnimSpeed)
        .Field("_pieChartFillDuration", &Self::_pieChartFillDuration)
        .Field("_fadeInDuration", &Self::_fadeInDuration)
        .Field("_fadeOutDuration", &Self::_fadeOutDuration)
        .Field("_text", &Self::_text)
        .Field("_pieChart", &Self::_pieChart)
        .Field("_canvasGroup", &Self::_canvasGroup)
        .Field("_emaugConfigs", &Self::_emaugConfigs);
    type.Method("ShowNextEmaug", &Self::ShowNextEmaug).Method("Hide", &Self::Hide);
}

// The header only forward-declares TarnTextAnimator, so the animator is made and destroyed here,
// where its full type is known.
EmaugAnalyticsPresentation::EmaugAnalyticsPresentation() : _textAnimator(Make<TarnTextAnimator>()) {}
EmaugAnalyticsPresentation::~EmaugAnalyticsPresentation() = default;

// Starts invisible; the first IEShowEmaug() fades the panel in.
void EmaugAnalyticsPresentation::Awake() {
    if (_canvasGroup)
        _canvasGroup->setAlpha(0);
}

// Looked up on first use and kept. While none is found, each call searches again, and the result
// may be null.
Ref<PlayerChoiceManager> EmaugAnalyticsPresentation::playerChoiceManager() {
    if (!_playerChoiceManager)
        _playerChoiceManager = RunningGame::FindManager<PlayerChoiceManager>();
    return _playerChoiceManager;
}

// The index starts at -1 and moves before it is used, so the first call shows entry 0. It also
// moves when the entry or the choice manager is missing, so that call shows nothing and the next
// one goes on to the following entry. An empty list leaves the index alone, so a list set later
// still starts at its first entry.
void EmaugAnalyticsPresentation::ShowNextEmaug() {
    if (_emaugConfigs.empty())
        return;
    ++_emaugIndex;
    if (_emaugIndex >= static_cast<int>(_emaugConfigs.size()))
        return;
    const Ref<LocalizedEmaugBoolConfig>& flag = _emaugConfigs[static_cast<std::size_t>(_emaugIndex)];
    const Ref<PlayerChoiceManager> choices = playerChoiceManager();
    if (!flag || !choices)
        return;
    // A share of 0.376 becomes 37.6, then 38, then 0.38; 0.125 becomes 12.5 and, by the even rule,
    // 0.12. The text and the pie both get the rounded value, so they agree.
    const float share = choices->GetPercentageOfTotal(*flag, true);
    // To whole hundredths, halves to the even one.
    const float percentage = std::nearbyint(share * 100) / 100;
    ShowEmaug(flag->GetEpilogueReflectionText(kPercentageTag, percentage), percentage);
}

void EmaugAnalyticsPresentation::ShowEmaug(const std::string& text, float percentage) {
    if (!sceneObject().activeInHierarchy())
        return;
    // Two running sequences would both write the same alpha, text and pie, so the older one is
    // stopped first.
    if (_showEmaugCoroutine && _showEmaugCoroutine->isRunning()) {
        Log::Warning("EmaugAnalyticsPresentation - ShowEmaug() called during an active ShowEmaug sequence. There will "
                     "probably be visual problems!",
                     this);
        StopRoutine(_showEmaugCoroutine);
    }
    // A fade-out still under way would pull the alpha down against the new fade-in, and clear the
    // text at its end.
    if (_hideCoroutine && _hideCoroutine->isRunning())
        StopRoutine(_hideCoroutine);
    _showEmaugCoroutine = StartRoutine(IEShowEmaug(text, percentage));
}

// Takes the text by value because a coroutine outlives the call that starts it: a reference would
// dangle after the first yield. It resets the panel, waits for the fade-in, then starts the typing
// and the pie without waiting for either. Without a canvas group there is no fade and no wait.
Routine EmaugAnalyticsPresentation::IEShowEmaug(std::string text, float percentage) {
    if (_canvasGroup)
        _canvasGroup->setAlpha(0);
    if (_text)
        _text->setText("");
    UpdatePieChart(0);
    if (_canvasGroup)
        co_yield Tweens::Alpha(*_canvasGroup, 1, {.duration = _fadeInDuration, .ease = Ease::InQuad});
    if (_text) {
        _text->setText("");
        _textAnimator->Animate(_text, TextUtility::EvaluateVariables(text), {}, _textAnimSpeed, false);
    }
    UpdatePieChart(percentage);
    _showEmaugCoroutine = nullptr;
}

// Cuts off a show sequence that is still running, so that it can't go on to fill the panel while
// it fades out.
void EmaugAnalyticsPresentation::Hide() {
    if (!sceneObject().activeInHierarchy())
        return;
    if (_hideCoroutine && _hideCoroutine->isRunning()) {
        Log::Warning("EmaugAnalyticsPresentation - Hide() called during an active Hide sequence. There will probably "
                     "be visual problems!",
                     this);
        StopRoutine(_hideCoroutine);
    }
    if (_showEmaugCoroutine && _showEmaugCoroutine->isRunning())
        StopRoutine(_showEmaugCoroutine);
    // This test also guarantees the canvas group that IEHide() uses unchecked.
    if (_canvasGroup && std::abs(_canvasGroup->alpha()) > kAlmostTransparent)
        _hideCoroutine = StartRoutine(IEHide());
}

// Fades from full opacity, whatever the alpha was. The text and the pie are emptied after the
// fade, so they don't vanish while still visible.
Routine EmaugAnalyticsPresentation::IEHide() {
    _canvasGroup->setAlpha(1);
    co_yield Tweens::Alpha(*_canvasGroup, 0, {.duration = _fadeOutDuration, .ease = Ease::Linear});
    if (_text)
        _text->setText("");
    UpdatePieChart(0);
    _hideCoroutine = nullptr;
}

// Zero or less applies at once and switches the image off; a positive share switches it on and
// animates the fill. IEShowEmaug() passes 0 first, so the pie grows from empty for each flag.
void EmaugAnalyticsPresentation::UpdatePieChart(float percentage) {
    if (!_pieChart)
        return;
    if (percentage <= 0) {
        _pieChart->setFillAmount(percentage);
        _pieChart->setEnabled(false);
        return;
    }
    _pieChart->setEnabled(true);
    Tweens::Fill(*_pieChart, percentage, {.duration = _pieChartFillDuration, .ease = Ease::InOutQuad});
}

// The timeline's clips.

DESCRIBE(EmaugPlayableAsset) {}

// A new behaviour for each playable gives each its own first-frame flag, and so its own step
// through the list.
Own<PlayableBehaviour> EmaugPlayableAsset::CreatePlayable(SceneObject& /*owner*/) {
    return Make<EmaugPlayableBehaviour>();
}

DESCRIBE(EmaugPlayableBehaviour) {}

void EmaugPlayableBehaviour::OnFrame() {
    // The binding is fetched here and kept. Until it resolves, the method returns before the
    // first-frame flag is touched, so a late binding doesn't lose the clip's flag.
    if (!_presentation)
        _presentation = binding<EmaugAnalyticsPresentation>();
    if (!_presentation)
        return;
    // std::exchange returns the old value while setting the new one, so this passes once per
    // behaviour.
    if (!std::exchange(_processedFirstFrame, true))
        _presentation->ShowNextEmaug();
    if (duration() - time() <= kHideBeforeClipEnd)
        _presentation->Hide();
}

// Names the component type that OnFrame() asks for through binding(), and the type of clip the
// track takes.
DESCRIBE(EmaugTrackAsset) {
    type.Attribute(TrackBinding{&TypeOf<EmaugAnalyticsPresentation>()})
        .Attribute(TrackClips{&TypeOf<EmaugPlayableAsset>()});
}

// The credits.

DESCRIBE(TarnCredits) {
    using Self = TarnCredits;
    type.Field("_endFadeDuration", &Self::_endFadeDuration)
        .Field("_creditsController", &Self::_creditsController)
        .Field("_skipButton", &Self::_skipButton)
        .Field("_emaugPresentation", &Self::_emaugPresentation)
        .Field("_skipText", &Self::_skipText)
        .Field("_settingsSkipLocRef", &Self::_settingsSkipLocRef)
        .Field("_epilogueSkipLocRef", &Self::_epilogueSkipLocRef);
    type.Method("OnSkipButtonClicked", &Self::OnSkipButtonClicked);
}

TarnCredits::TarnCredits() = default;
TarnCredits::~TarnCredits() = default;

// The controller is found before the event fires, so a listener that calls setContext() at once
// can already reach the timeline.
void TarnCredits::BWAwake() {
    if (!_creditsController)
        _creditsController = GetComponent<BwsCredits::Runtime::CreditsController>();
    OnTarnCreditsAwake.Fire(this);
}

// Everything subscribed here is undone in BWOnDisable(), so the two must change together. The skip
// button starts hidden on each enable and appears on a tap.
void TarnCredits::BWOnEnable() {
    if (_skipButton) {
        _skipButton->onClick.Add(this, &TarnCredits::OnSkipButtonClicked);
        _skipButton->sceneObject().SetActive(false);
    }
    if (_creditsController)
        _creditsController->OnScrollComplete.Add(this, &TarnCredits::HandleCreditScrollComplete);
    _tapAnyLength = Make<TapRecognizer>();
    _tapAnyLength->onRecognized.Add(this, &TarnCredits::OnTap);
    Gestures::Add(*_tapAnyLength);
}

void TarnCredits::BWOnDisable() {
    if (_skipButton)
        _skipButton->onClick.Remove(this, &TarnCredits::OnSkipButtonClicked);
    if (_creditsController)
        _creditsController->OnScrollComplete.Remove(this, &TarnCredits::HandleCreditScrollComplete);
    // Unregistered while it still exists; the next statement releases it.
    if (_tapAnyLength)
        Gestures::Remove(_tapAnyLength.Get());
    _tapAnyLength = nullptr;
}

void TarnCredits::OnTap(TapRecognizer& /*tap*/) {
    if (_skipButton)
        _skipButton->sceneObject().SetActive(true);
}

// Ends the credits ahead of the timeline's end: with 60 seconds and a fade of 2, from second 58
// on. CloseCreditsSequence() fades for the same time, so a close begun then reaches black about
// when the timeline ends. The condition stays true on later frames, and the flag in
// OnSkipButtonClicked() turns those calls away.
void TarnCredits::BWUpdate(float /*deltaTime*/) {
    const Ref<PlayableDirector> director = _creditsController ? _creditsController->playableDirector() : nullptr;
    if (director && director->time() >= director->duration() - _endFadeDuration)
        OnSkipButtonClicked();
}

// Serves both the button and BWUpdate(). It drops the scroll handler first, so that a scroll
// ending afterwards doesn't report completion again.
void TarnCredits::OnSkipButtonClicked() {
    if (_skipButtonPressed)
        return;
    if (_creditsController)
        _creditsController->OnScrollComplete.Remove(this, &TarnCredits::HandleCreditScrollComplete);
    OnCreditsComplete.Fire();
    _skipButtonPressed = true;
}

void TarnCredits::HandleCreditScrollComplete() {
    OnCreditsComplete.Fire();
}

// Setting the current context again does nothing, and that includes None on a new object.
void TarnCredits::setContext(CreditsContext context) {
    if (context == _context)
        return;
    // Must come before `_context` changes: skipLocRef() chooses by context, so unlinking later
    // would address the other reference and leave the old link in place.
    UnlinkSkipLocalizationText();
    _context = context;
    LinkSkipLocalizationText();
    if (context == CreditsContext::Settings) {
        // Unscaled time keeps the timeline independent of the game's time scale.
        if (const Ref<PlayableDirector> director =
                _creditsController ? _creditsController->playableDirector() : nullptr)
            director->setUsesUnscaledTime(true);
        if (_emaugPresentation)
            _emaugPresentation->sceneObject().SetActive(false);
    } else if (context == CreditsContext::Epilogue && _emaugPresentation) {
        // Without a choice manager the panel keeps the list it already has.
        if (const Ref<PlayerChoiceManager> choices = _emaugPresentation->playerChoiceManager())
            _emaugPresentation->setEmaugConfigs(choices->GetCachedTalkingPointsForEpilogue());
    }
}

TextLocalizationReference& TarnCredits::skipLocRef() {
    return _context == CreditsContext::Settings ? _settingsSkipLocRef : _epilogueSkipLocRef;
}

void TarnCredits::SetSkipText(const std::string& caption) {
    if (_skipText)
        _skipText->setText(caption);
}

// Fetches the caption once for now and links the setter for later changes. An unset reference
// returns before the flag is set, so there is nothing to unlink afterwards.
void TarnCredits::LinkSkipLocalizationText() {
    TextLocalizationReference& reference = skipLocRef();
    if (!reference.isSet())
        return;
    reference.GetValue(Bind(this, [this](const std::string& caption) { SetSkipText(caption); }));
    reference.Link({this, &TarnCredits::SetSkipText});
    _isSkipTextLinked = true;
}

// Clears the flag as it reads it, so a second call, such as CloseCreditsSequence() after a context
// change that linked nothing, does no work.
void TarnCredits::UnlinkSkipLocalizationText() {
    if (std::exchange(_isSkipTextLinked, false))
        skipLocRef().Unlink({this, &TarnCredits::SetSkipText});
}

// Unloading the scene can destroy this object, so the callbacks capture the path and `onComplete`
// by value and never `this`. The unload starts once the screen is black, and the picture returns
// when it is done.
void TarnCredits::CloseCreditsSequence(Action<> onComplete) {
    UnlinkSkipLocalizationText();
    const std::string scenePath = sceneObject().scene().path();
    BT::Packages::UITools::Util::ColorCard::FadeToBlack(_endFadeDuration, [scenePath, onComplete] {
        const Ref<ISceneLoadingService> loading = ISceneLoadingService::current();
        const auto reveal = [onComplete] {
            BT::Packages::UITools::Util::ColorCard::FadeToPicture(0, 0);
            if (onComplete)
                onComplete();
        };
        // With no loading service nothing is unloaded, but the picture still comes back and
        // `onComplete` still runs.
        if (!loading)
            return reveal();
        loading->UnloadSceneAsync(scenePath, false, reveal);
    });
}

// A line that types itself in.

DESCRIBE(CreditsTextAnimateIn) {
    using Self = CreditsTextAnimateIn;
    type.Field("_heightToStart", &Self::_heightToStart).Field("_textSpeed", &Self::_textSpeed);
}

CreditsTextAnimateIn::CreditsTextAnimateIn() : _textAnimator(Make<TarnTextAnimator>()) {}
CreditsTextAnimateIn::~CreditsTextAnimateIn() = default;

// Only the text component is disabled; the object stays active, so LateUpdate() can follow its
// position. Without a canvas above it the line stays hidden.
void CreditsTextAnimateIn::Awake() {
    _rect = GetComponent<RectTransform>();
    _text = GetComponent<Text>();
    if (_text)
        _text->setEnabled(false);
    if (const Canvas* canvas = GetComponentInParent<Canvas>(Inactive::Include))
        _canvasRect = canvas->GetComponent<RectTransform>();
}

void CreditsTextAnimateIn::LateUpdate() {
    if (_animated || !_rect || !_canvasRect || !_text)
        return;
    const Bounds bounds = _rect->BoundsIn(_canvasRect->transform());
    // Measured from the canvas centre, y runs from minus half the height, so adding half gives the
    // height above the bottom edge. On a canvas 1080 high, y = -400 gives 140 and waits for a
    // start height of 200; y = -340 gives 200 and starts.
    if (bounds.center.y + _canvasRect->rect().height / 2 < _heightToStart)
        return;
    _text->setEnabled(true);
    // Copied before the text is emptied, since the animator types into the same component.
    const std::string content = _text->text();
    _text->setText("");
    // A visible underscore trails the typing. The callback swaps it for one in a fully transparent
    // colour, which still takes up its width, so the finished line doesn't shift.
    _textAnimator->SetTrailText("_");
    _textAnimator->Animate(_text, content,
                           Bind(this, [this] { _textAnimator->SetTrailText("<color=#0000>_</color>"); }), _textSpeed,
                           true);
    _animated = true;
}

} // namespace Tarn
