/*
 * Reveals a text bit by bit, by writing the whole of it to the text object again in each frame
 * with the part not yet reached made transparent. SetTarget loads a text and goes back to its
 * start, Advance moves the progress, and ShowUpTo builds the output, until AnimateText ends with
 * CompleteText. All of them share one target and one progress, so two reveals on the same object
 * would disturb each other.
 */
#include "uitools/util/TextAnimator.h"

#include "engine/core/Pending.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "framework/runtime/AsyncHelper.h"

namespace BT::Packages::UITools::Util {
namespace {

constexpr std::u32string_view kColorTagStart = U"<color=#0000>";
constexpr std::u32string_view kColorTagEnd = U"</color>";
/// What the output needs beyond the text, for those two.
constexpr std::size_t kMarkupRoom = 25;

} // namespace

DESCRIBE(TextAnimator) {}

void TextAnimator::Animate(Ref<Text> textObject, std::string text, Action<> onComplete, float textSpeed) {
    AsyncHelper::StopBWCoroutine(_currentCoroutine, true);
    _currentCoroutine = AsyncHelper::StartBWCoroutine(
        AnimateText(textObject, std::move(text), std::move(onComplete), textSpeed), CoroutineType::Gameplay);
}

void TextAnimator::Animate(Ref<Text> textObject, const TextLocalizationReference& text, Action<> onComplete,
                           float textSpeed) {
    if (textObject)
        textObject->setText({});
    AsyncHelper::StartBWCoroutine(IEAnimateLocalized(textObject, text, std::move(onComplete), textSpeed),
                                  CoroutineType::Gameplay);
}

void TextAnimator::CompleteText() {
    _textProgress = targetLength();
    if (_currentTextObject)
        _currentTextObject->setText(Strings::Encode(_currentTextTarget));
    // The callback comes after this stop, so that a reveal which it starts on this object is not
    // stopped here.
    AsyncHelper::StopBWCoroutine(_currentCoroutine, true);
    _callback();
}

Routine TextAnimator::AnimateText(Ref<Text> textObject, std::string text, Action<> onComplete, float textSpeed) {
    _currentTextObject = textObject;
    _textSpeed = textSpeed;
    _callback = std::move(onComplete);
    SetTarget(text);
    co_yield AsyncHelper::seconds_0_1;

    // The length is read anew in each round, because a change of language can swap the target and
    // put the progress back to 0 between two frames.
    while (_textProgress < targetLength()) {
        ShowUpTo(Advance(_textSpeed * Time::deltaTime()));
        co_yield NextFrame{};
    }
    CompleteText();
}

// The link is that of this routine's copy of the reference, and so ends with it.
Routine TextAnimator::IEAnimateLocalized(Ref<Text> textObject, TextLocalizationReference text, Action<> onComplete,
                                         float textSpeed) {
    text.Link({this, &TextAnimator::OnLanguageChanged});
    const Pending<std::string> value;
    text.GetValue(value.Callback());
    co_yield value;
    co_yield AnimateText(textObject, *value, std::move(onComplete), textSpeed);
}

void TextAnimator::SetTarget(std::string_view text) {
    _currentTextTarget = Strings::Decode(text);
    _textProgress = 0;
    LoadTagBuffer();
    GrowTextBuffer();
}

void TextAnimator::LoadTagBuffer() {
    _tagBuffer.clear();
    _tagBufferStart = 0;
    for (std::size_t i = 0; i < _currentTextTarget.size();) {
        const std::size_t tagLength = TagLengthAt(i);
        _tagBuffer.append(_currentTextTarget, i, tagLength);
        i += Math::Max(tagLength, 1U);
    }
}

void TextAnimator::GrowTextBuffer() {
    const std::size_t needed = _currentTextTarget.size() + kMarkupRoom;
    if (_textBufferSize < needed)
        Log::Error("TextAnimator array was resized! Consider changing the size of the text buffer.");
    // A text of 500 characters needs 525, so 512 becomes 1024. The size is kept for later texts.
    while (_textBufferSize < needed)
        _textBufferSize *= 2;
    _textBuffer.reserve(_textBufferSize);
}

// Take a text that opens with a tag of three characters. A step of 1 moves the progress to 1, the
// loop finds the tag at 0, and the progress becomes 1 + 3 - 1 = 3, so the step is spent on the tag
// and no letter shows yet. The start within the tag buffer moves by the same 3, and so stays with
// the tags still ahead.
std::size_t TextAnimator::Advance(float characters) {
    const auto revealed = [this] { return Math::ToInteger<std::size_t>(_textProgress); };
    std::size_t index = revealed();
    _textProgress = Math::MoveTowards(_textProgress, targetLength(), Math::Max(characters, 0));
    while (index < revealed()) {
        const std::size_t tagLength = TagLengthAt(index);
        if (tagLength > 0) {
            _tagBufferStart += tagLength;
            _textProgress = Math::Min(static_cast<float>(revealed() + tagLength - 1), targetLength());
        }
        index += Math::Max(tagLength, 1U);
    }
    return revealed();
}

void TextAnimator::ShowUpTo(std::size_t end) {
    if (!_currentTextObject)
        return;
    // The tags to come stand before the hidden rest, so that all are closed and none can colour it.
    _textBuffer.assign(_currentTextTarget, 0, end).append(_tagBuffer, _tagBufferStart).append(kColorTagStart);
    for (std::size_t i = end; i < _currentTextTarget.size();) {
        if (const std::size_t tagLength = TagLengthAt(i))
            i += tagLength;
        else
            _textBuffer += _currentTextTarget[i++];
    }
    _currentTextObject->setText(Strings::Encode(_textBuffer.append(kColorTagEnd)));
}

// The index must lie within the text. A bracket that is never closed counts as a plain character.
std::size_t TextAnimator::TagLengthAt(std::size_t index) const {
    if (_currentTextTarget[index] != U'<')
        return 0;
    const std::size_t close = _currentTextTarget.find(U'>', index);
    return close == std::u32string::npos ? 0 : close - index + 1;
}

} // namespace BT::Packages::UITools::Util
