/*
 * Shows a scripted line in a box, typed out over time or all at once, and lets the player move on
 * by tapping anywhere. A tap during the typing completes the text, and a later one hides the box.
 * Both kinds of line finish through the same step, which turns on the skip indicator and plays a
 * sound.
 */
#include "game/story/chatter/TextBox.h"

#include "audio/content/AudioAsset.h"
#include "engine/scene/Time.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "framework/core/FollowObject.h"
#include "framework/instancing/RunningGame.h"
#include "game/flow/audio/OneShot.h"
#include "game/flow/sprites/SpriteAnimator.h"
#include "game/story/chatter/PassiveDialogueManager.h"
#include "game/story/chatter/SpeechLayout.h"
#include "game/ui/readouts/WorldSpaceScaler.h"
#include "game/world/input/InputManager.h"
#include "game/world/utility/TextUtility.h"

namespace Tarn {

DESCRIBE(TextBox) {
    type.Field("_layoutElement", &TextBox::_layoutElement)
        .Field("_maxWidth", &TextBox::_maxWidth)
        .Field("_text", &TextBox::_text)
        .Field("_spriteAnimator", &TextBox::_spriteAnimator)
        .Field("_skipIndicator", &TextBox::_skipIndicator)
        .Field("_worldSpaceScaler", &TextBox::_worldSpaceScaler)
        .Field("_textBoxTapSource", &TextBox::_textBoxTapSource);
}

void TextBox::Show(std::string_view text, bool animate) {
    // A line that replaces an open one must not add the tap handler or the speaker again, since
    // Close takes away just one of each.
    if (!std::exchange(_shown, true)) {
        RunningGame::FindManager<InputManager>()->onTouchAnywhere.Add(this, &TextBox::OnTap);
        PassiveDialogueManager::CountSpeakers(1);
    }
    SetActive(true);
    setAnimating(true);

    const std::string line = TextUtility::EvaluateVariables(text);
    // The width comes from the whole line, before the text is emptied for typing, so the box does
    // not widen as the words appear.
    if (_layoutElement)
        SpeechLayout::FitWidth(*_text, *_layoutElement, line, _maxWidth);
    if (animate) {
        _text->setText("");
        _textAnimator->Animate(_text, line, {this, &TextBox::OnTextAnimComplete}, DEFAULT_TEXT_SPEED, false);
    } else {
        _text->setText(line);
        OnTextAnimComplete();
    }
    // Taps are ignored for a short while from here, so one meant for the line before does not
    // complete this one.
    _lastTapTime = Time::time();
}

void TextBox::Hide() {
    Close();
    if (_skipIndicator)
        _skipIndicator->SetActive(false);
    SetActive(false);
}

void TextBox::Follow(Transform* target, Vector3 offset) {
    if (_follow)
        SpeechLayout::Attach(*_follow, target, offset);
}

void TextBox::OnTap(Vector2) {
    if (Time::time() - _lastTapTime < TAP_AVAIL_DELAY)
        return;
    if (!_animating)
        return Hide();
    _textAnimator->CompleteText();
    // The delay starts again, so a quick double tap completes the text without also closing the
    // box.
    _lastTapTime = Time::time();
}

void TextBox::BWAwake() {
    _follow = GetComponent<FollowObject>();
}

void TextBox::Close() {
    if (!std::exchange(_shown, false))
        return;
    _textAnimator->Cancel(false);
    // Set directly, because setAnimating would turn the skip indicator on for a box that is
    // closing.
    _animating = false;
    PassiveDialogueManager::CountSpeakers(-1);
    // The manager may be missing here, though not in Show, so a box can still be closed after it
    // has gone.
    if (const Ref<InputManager> input = RunningGame::FindManager<InputManager>())
        input->onTouchAnywhere.Remove(this, &TextBox::OnTap);
}

void TextBox::OnTextAnimComplete() {
    setAnimating(false);
    PlayOneShot(_textBoxTapSource);
}

void TextBox::setAnimating(bool animating) {
    _animating = animating;
    if (_skipIndicator)
        _skipIndicator->SetActive(!animating);
    if (_spriteAnimator)
        _spriteAnimator->Play(animating ? "Idle" : "Active", 0);
}

} // namespace Tarn
