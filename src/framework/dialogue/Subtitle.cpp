/*
 * Shows one caption by running its timed parts in a coroutine and fading its canvas group in and
 * out. Show and ShowSFX first end the previous caption through BeginCaption; Show then hands the
 * prepared parts to IEShowLines, while ShowSFX sets its text at once. Hide starts IEFadeOut, which
 * deactivates the object after the fade. The fade itself runs in a coroutine of its own, which
 * Fade replaces whenever the direction changes. Text order and alignment follow the reading
 * direction of the current text language.
 */
#include "framework/dialogue/Subtitle.h"

#include "engine/core/Strings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/FadeExtensions.h"
#include "framework/dialogue/LanguageSupport.h"
#include "framework/instancing/LocalizationService.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/AsyncHelper.h"

namespace BrindleTools {
namespace {

constexpr float kFadeSeconds = 0.15F;

/// What runs in real time also runs on between games.
Shared<BWCoroutine> Run(Routine routine, bool useUnscaledTime) {
    return AsyncHelper::StartBWCoroutine(std::move(routine),
                                         useUnscaledTime ? CoroutineType::Core : CoroutineType::Gameplay);
}

// The delay has to use the same clock as the coroutine type chosen in Run, so callers pass the
// same flag to both.
Yield Wait(float seconds, bool useUnscaledTime) {
    return useUnscaledTime ? Yield(RealDelay{seconds}.Begin()) : Yield(Delay{seconds});
}

void Place(Text& text, int siblingIndex, Alignment alignment) {
    text.transform().setSiblingIndex(siblingIndex);
    text.setAlignment(alignment);
}

} // namespace

DESCRIBE(Subtitle) {
    type.Attribute(RequiresComponent{&TypeOf<RectTransform>()}).Attribute(RequiresComponent{&TypeOf<CanvasGroup>()});
    type.Field("_characterNameText", &Subtitle::_characterNameText);
    type.Field("_dialogueLineText", &Subtitle::_dialogueLineText);
}

void Subtitle::Show(std::string characterName, std::string_view dialogueLine, bool showWhilePaused, float duration,
                    std::string tag) {
    BeginCaption(std::move(tag));
    const LanguageSupportInfo& language = LanguageSupportInfo::currentText();
    // The last argument decides whether the caption hides itself. With a duration of 0 the parts
    // without a hold tag pass without a pause, and the last one stays.
    _showLinesCoroutine =
        Run(IEShowLines(SubtitleText::PrepareName(characterName, language),
                        SubtitleText::Prepare(dialogueLine, duration, language), showWhilePaused, duration > 0),
            showWhilePaused);
}

void Subtitle::ShowSFX(std::string sfxText, std::string tag) {
    BeginCaption(std::move(tag));
    FadeIn(false);
    // An empty name deactivates the name text, which may still be active from a spoken line on the
    // same pooled caption.
    SetName({});
    _dialogueLineText->setText(sfxText);
}

void Subtitle::Hide(bool useUnscaledTime) {
    StopRoutines();
    _fadeOutCoroutine = Run(IEFadeOut(useUnscaledTime), useUnscaledTime);
}

void Subtitle::BWAwake() {
    _rectTransform = GetComponent<RectTransform>();
    _canvasGroup = GetComponent<CanvasGroup>();
    _rectTransform->onSizeChanged.Add(this, &Subtitle::OnSizeChanged);
    // Called once by hand, so that height() has a value before the first size change is reported.
    OnSizeChanged();
    SetSubtitleTextLayout(LanguageSupportInfo::currentText().rightToLeft());
    if (const Ref<ILocalizationService> localization = RunningGame::FindService<ILocalizationService>())
        localization->onTextLanguageChanged.Add(this, &Subtitle::OnTextLanguageChanged);
}

void Subtitle::BWOnDestroy() {
    if (const Ref<ILocalizationService> localization = RunningGame::FindService<ILocalizationService>())
        localization->onTextLanguageChanged.Remove(this, &Subtitle::OnTextLanguageChanged);
}

void Subtitle::OnSizeChanged() {
    _height = _rectTransform->rect().height;
}

void Subtitle::OnTextLanguageChanged(const std::string&) {
    SetSubtitleTextLayout(LanguageSupportInfo::currentText().rightToLeft());
}

// Left to right, the name takes index 0 and is aligned right, and the line takes index 2 and is
// aligned left. Right to left, the two swap places, and the inner edges still meet. A text that is
// not set is skipped.
void Subtitle::SetSubtitleTextLayout(bool isRightToLeft) {
    // Each text leans towards the other.
    if (Text* left = (isRightToLeft ? _dialogueLineText : _characterNameText).Get())
        Place(*left, LEFTMOST_TEXT_INDEX, Alignment::TopRight);
    if (Text* right = (isRightToLeft ? _characterNameText : _dialogueLineText).Get())
        Place(*right, RIGHTMOST_TEXT_INDEX, Alignment::TopLeft);
}

void Subtitle::BeginCaption(std::string tag) {
    StopRoutines();
    _tag = std::move(tag);
    // Without this reset a reused caption would still count as hidden, and the manager would give
    // it no room in the stack.
    _hasHiddenItself = false;
    ++_showCount;
}

void Subtitle::StopRoutines() {
    // The running fade is not stopped here: the next call of Fade does that before it starts its
    // own.
    AsyncHelper::StopBWCoroutine(_showLinesCoroutine, true);
    AsyncHelper::StopBWCoroutine(_fadeOutCoroutine, true);
}

void Subtitle::SetName(const std::string& characterName) {
    if (!_characterNameText)
        return;
    _characterNameText->setText(characterName);
    _characterNameText->sceneObject().SetActive(!Strings::IsBlank(characterName));
}

void Subtitle::FadeIn(bool useUnscaledTime) {
    // The object is inactive after an earlier fade out, so it has to be activated before the new
    // fade starts.
    SetActive(true);
    if (!_canvasGroup)
        return;
    _canvasGroup->setAlpha(0);
    Fade(1, useUnscaledTime);
}

void Subtitle::Fade(float alpha, bool useUnscaledTime) {
    AsyncHelper::StopBWCoroutine(_fadeCoroutine, true);
    _fadeCoroutine = Run(useUnscaledTime ? UIExtensions::FadeUnscaled(_canvasGroup, alpha, kFadeSeconds)
                                         : UIExtensions::Fade(_canvasGroup, alpha, kFadeSeconds),
                         useUnscaledTime);
}

Routine Subtitle::IEShowLines(std::string characterName, std::vector<Subline> sublines, bool showWhilePaused,
                              bool hides) {
    for (const Subline& subline : sublines) {
        SetName(characterName);
        _dialogueLineText->setText(subline.text);
        if (subline.wait > 0)
            co_yield Wait(subline.wait, showWhilePaused);
        // Fades in from zero for each part. This does not wait for the fade, so the hold below
        // includes the fade time.
        FadeIn(showWhilePaused);
        if (subline.hold > 0)
            co_yield Wait(subline.hold, showWhilePaused);
    }
    if (hides) {
        // Has to be set before Hide, because Hide stops the show coroutine, which is the one
        // running here.
        _hasHiddenItself = true;
        Hide(showWhilePaused);
    }
}

Routine Subtitle::IEFadeOut(bool useUnscaledTime) {
    if (!isActiveAndEnabled())
        co_return;
    Fade(0, useUnscaledTime);
    co_yield Wait(kFadeSeconds, useUnscaledTime);
    // Fade and this wait are separate coroutines, so the end value is set here and does not depend
    // on which finishes first.
    _canvasGroup->setAlpha(0);
    SetActive(false);
}

} // namespace BrindleTools
