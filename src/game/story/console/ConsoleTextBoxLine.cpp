/*
 * Takes one console line from typing through waiting to completion. `Show` resets the state and
 * starts the text animator, whose callback `OnTextAnimComplete` ends the typing. After that a tap
 * or the countdown in `Update` leads to `Complete`, which fires `onComplete`. The component is
 * enabled only from `Show` to `Complete`, so blinking and countdown stop with the line.
 */
#include "game/story/console/ConsoleTextBoxLine.h"

#include "audio/content/AudioAsset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/runtime/ActionHelper.h"
#include "game/flow/audio/OneShot.h"
#include "game/world/utility/TextUtility.h"

namespace Tarn {
namespace {

/// The cursor takes its room even while it is dark, so that the line does not wrap anew with each blink.
constexpr const char* HIDDEN_TRAIL_TEXT = "<color=#00000000>\u200B_</color>";
constexpr const char* SHOWN_TRAIL_TEXT = "\u200B_";
constexpr float kFadedAlpha = 0.65F;

} // namespace

DESCRIBE(ConsoleTextBoxLine) {
    type.Field("_text", &ConsoleTextBoxLine::_text)
        .Field("_skipIndicator", &ConsoleTextBoxLine::_skipIndicator)
        .Field("_textBoxTapSource", &ConsoleTextBoxLine::_textBoxTapSource);
}

void ConsoleTextBoxLine::Show(std::string_view text, bool animate, float textSpeed, bool autoAdvance) {
    setEnabled(true);
    _firstFrame = true;
    _animating = true;
    _autoAdvance = autoAdvance;
    _autoAdvanceTimer = AUTO_ADVANCE_DELAY;
    _lastTapTime = Time::time();
    _isActive = true;
    sceneObject().SetActive(true);
    ShowSkipIndicator(false);

    const std::string shown = TextUtility::EvaluateVariables(text);
    if (animate) {
        _text->setText("");
        _textAnimator->Animate(_text, shown, {this, &ConsoleTextBoxLine::OnTextAnimComplete}, textSpeed, false);
    } else {
        _text->setText(shown);
        // This reads `_isActive` and `_autoAdvance` to decide on the skip indicator, so both are
        // set above.
        OnTextAnimComplete();
    }
}

void ConsoleTextBoxLine::OnTap() {
    if (_firstFrame || Time::time() - _lastTapTime < TAP_AVAIL_DELAY)
        return;
    if (_animating)
        _textAnimator->CompleteText();
    else
        Complete();
}

void ConsoleTextBoxLine::Complete() {
    // The flag drops before the event fires, so a listener sees an inactive line and a repeated
    // call ends here.
    if (!std::exchange(_isActive, false))
        return;
    setEnabled(false);
    ShowSkipIndicator(false);
    _textAnimator->SetTrailText("");
    ActionHelper::FireAction(onComplete);
}

void ConsoleTextBoxLine::Fade() {
    if (CanvasGroup* group = GetComponent<CanvasGroup>())
        group->setAlpha(kFadedAlpha);
}

void ConsoleTextBoxLine::Update() {
    _firstFrame = false;
    _cursorBlinkTimer.Tick();
    if (_cursorBlinkTimer.IsComplete())
        Blink();

    // The countdown starts only once the typing has ended. With frames of 0.1 seconds, the delay
    // of 0.5 takes about five of them.
    if (_animating || !advancesByItself())
        return;
    _autoAdvanceTimer -= Time::deltaTime();
    if (_autoAdvanceTimer <= 0)
        Complete();
}

void ConsoleTextBoxLine::Blink() {
    _cursorShown = !_cursorShown;
    const char* cursor = _cursorShown ? SHOWN_TRAIL_TEXT : HIDDEN_TRAIL_TEXT;
    _textAnimator->SetTrailText(_animating ? "" : cursor);
    _cursorBlinkTimer.Reset();
}

void ConsoleTextBoxLine::OnTextAnimComplete() {
    _animating = false;
    // A line that was skipped types on to its end, but waits for no tap.
    ShowSkipIndicator(_isActive && !advancesByItself());
    PlayOneShot(_textBoxTapSource);
    // The tap delay starts afresh, so a tap within 0.2 seconds of the typing's end does not
    // complete the line.
    _lastTapTime = Time::time();
}

void ConsoleTextBoxLine::ShowSkipIndicator(bool show) {
    if (_skipIndicator)
        _skipIndicator->SetActive(show);
}

} // namespace Tarn
