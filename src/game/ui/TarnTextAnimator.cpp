/*
 * Reveals a text over time by rebuilding, frame by frame, the string that the text object shows.
 * Animate cancels the previous run, decodes the text and collects its tags, then IEReveal lets
 * Advance move _textProgress and ShowRevealed write the result. Progress counts the characters of
 * tags too, and _tagBufferStart must equal the length of the tags already passed, because the
 * closing tags still owed are read from there. The natural end and a skip both go through
 * CompleteText, which hands out the callback by way of Cancel.
 */
#include "game/ui/TarnTextAnimator.h"

#include "engine/core/Describe.h"
#include "engine/core/Strings.h"
#include "engine/math/Math.h"
#include "engine/ui/Text.h"
#include "framework/dialogue/LocalizationReference.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/AsyncHelper.h"

#include <algorithm>

namespace Tarn {
namespace {

constexpr std::string_view kColorTagStart = "<color=#0000>";
constexpr std::string_view kColorTagEnd = "</color>";
/// What the buffer needs beyond the text, for the two tags above.
constexpr std::size_t kBufferMargin = 25;
constexpr float kStartDelay = 0.1F;

/// The tag that `text` starts with, brackets included; empty when it starts with none.
std::u32string_view LeadingTag(std::u32string_view text) {
    // A '<' with no '>' after it is ordinary text. A tag found here has at least its two brackets,
    // which Tag relies on when it cuts them off.
    const std::size_t close = text.starts_with(U'<') ? text.find(U'>') : text.npos;
    return close == text.npos ? std::u32string_view() : text.substr(0, close + 1);
}

/// A tag's name, without slashes, and what follows its first '='.
struct Tag {
    std::string name;
    std::optional<std::string> value;

    explicit Tag(std::u32string_view tag) {
        // "<speed=20>" gives the name "speed" and the value "20". "</speed>" gives the same name
        // without a value, so isCustom holds for a closing form too.
        const std::vector<std::string> parts = Strings::Split(Strings::Encode(tag.substr(1, tag.size() - 2)), '=');
        if (!parts.empty())
            name = Strings::Trim(Strings::Replace(parts[0], "/", ""));
        if (parts.size() > 1)
            value = parts[1];
    }

    bool isDelay() const { return name == "delay" || name == "pause" || name == "wait"; }
    bool isCustom() const {
        return isDelay() || name == "speed" || name == "lock" || name == "unlock" || name == "auto";
    }
};

} // namespace

DESCRIBE(TarnTextAnimator) {}

void TarnTextAnimator::Animate(Ref<Text> textObject, std::string_view text, Action<> onComplete, float textSpeed,
                               bool unscaledTime) {
    Cancel(false);
    _currentTextObject = textObject;
    _currentTextTarget = Strings::Decode(text);
    _textProgress = 0;
    _textSpeed = textSpeed;
    _callback = std::move(onComplete);
    LoadBuffers();
    _currentCoroutine = AsyncHelper::StartBWCoroutine(IEReveal(unscaledTime), CoroutineType::Gameplay);
}

void TarnTextAnimator::Animate(Ref<Text> textObject, TextLocalizationReference& textRef, Action<> onComplete,
                               float textSpeed, bool unscaledTime) {
    textObject->setText("");
    Animate(textObject, textRef.GetValue(), std::move(onComplete), textSpeed, unscaledTime);
}

void TarnTextAnimator::CompleteText() {
    // The lock holds off a skip but not the end of the typing, when IEReveal calls this with the
    // text complete. Custom tags that a skip jumps over do not go through ProcessTag.
    if (_locked && !isComplete())
        return;
    _textProgress = static_cast<float>(_currentTextTarget.size());
    if (_currentTextObject) {
        _textBuffer.clear();
        Append(_currentTextTarget, ClearTagMode::CustomOnly);
        _textBuffer += _trailText;
        _currentTextObject->setText(_textBuffer);
    }
    Cancel(true);
}

void TarnTextAnimator::Cancel(bool useCallback) {
    AsyncHelper::StopBWCoroutine(std::exchange(_currentCoroutine, {}), false);
    // Taken out of the member before it is fired, so a callback that calls Animate can set its own
    // without losing it, and a second Cancel finds nothing to fire.
    const Action<> callback = std::exchange(_callback, {});
    if (useCallback)
        ActionHelper::FireAction(callback);
}

void TarnTextAnimator::SetTrailText(std::string trailText) {
    _trailText = std::move(trailText);
    if (isComplete())
        CompleteText();
}

void TarnTextAnimator::LoadBuffers() {
    _tagBuffer.reserve(TAG_BUFFER_SIZE);
    _tagBuffer.clear();
    _tagBufferStart = 0;
    // Gathers the tags without the text between them: "a<b>cd</b>" gives "<b></b>". The minimum of
    // 1 steps over a plain character, for which the tag is empty.
    for (std::u32string_view rest = _currentTextTarget; !rest.empty();) {
        const std::u32string_view tag = LeadingTag(rest);
        _tagBuffer += tag;
        rest.remove_prefix(std::max<std::size_t>(tag.size(), 1));
    }

    _textBuffer.reserve(STRINGBUILDER_BUFFER_SIZE);
    if (const std::size_t needed = _currentTextTarget.size() + kBufferMargin; _textBuffer.capacity() < needed) {
        _textBuffer.reserve(needed);
        Log::Warning("TextAnimator array was resized! Consider changing the size of the text buffer.");
    }
}

Routine TarnTextAnimator::IEReveal(bool unscaledTime) {
    if (unscaledTime)
        co_yield RealDelay{kStartDelay};
    else
        co_yield Delay{kStartDelay};

    while (!isComplete()) {
        const float deltaTime = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (_delay > Math::Epsilon)
            _delay = Math::MoveTowards(_delay, 0, deltaTime);
        else
            ShowRevealed(Advance(deltaTime));
        co_yield NextFrame{};
    }
    CompleteText();
}

std::size_t TarnTextAnimator::Advance(float deltaTime) {
    // With two characters due at the start of "a<b>cd", progress is first 2. The "a" takes one,
    // then the tag of three adds its other two, so progress becomes 4 and "a<b>" is out. A frame
    // therefore does not end inside a tag, and the next one starts on a whole character or tag.
    const float start = std::trunc(_textProgress);
    float frameSpeed = _textSpeed;
    _textProgress = ProgressAfter(_textProgress, deltaTime * frameSpeed);

    for (auto i = static_cast<std::size_t>(start); i < static_cast<std::size_t>(_textProgress);) {
        const std::u32string_view tag = LeadingTag(std::u32string_view(_currentTextTarget).substr(i));
        if (tag.empty()) {
            ++i;
            continue;
        }
        // A tag takes the time of one character.
        _textProgress = ProgressAfter(std::trunc(_textProgress), static_cast<float>(tag.size() - 1));
        _tagBufferStart += tag.size();
        i += tag.size();
        ProcessTag(tag);

        // A delay ends the frame at the tag: characters due beyond it are given up, and the loop
        // stops because i has caught up.
        if (_delay > 0) {
            _textProgress = static_cast<float>(i);
        } else if (!Math::Approximately(_textSpeed, frameSpeed)) {
            // The frame is worked out anew from its start, but not back behind the tag. From 0,
            // with 0.1 seconds at speed 100, "<speed=20>" first brings progress to 19; the new
            // speed allows 2, so it settles at 10, the end of the tag.
            frameSpeed = _textSpeed;
            _textProgress = std::max(static_cast<float>(i), ProgressAfter(start, deltaTime * frameSpeed));
        }
    }
    return static_cast<std::size_t>(_textProgress);
}

float TarnTextAnimator::ProgressAfter(float from, float characters) const {
    return std::min(from + std::max(0.0F, characters), static_cast<float>(_currentTextTarget.size()));
}

void TarnTextAnimator::ProcessTag(std::u32string_view text) {
    const Tag tag(text);
    // Forms such as "<lock=1>" or "<speed>" change nothing, and a value that does not parse keeps
    // the former speed or delay.
    if (!tag.value) {
        if (tag.name == "lock" || tag.name == "unlock")
            _locked = tag.name == "lock";
        else if (tag.name == "auto")
            _autoadvance = true;
    } else if (tag.name == "speed") {
        if (const std::optional<int> speed = Strings::ParseInt(*tag.value))
            _textSpeed = static_cast<float>(*speed);
        else
            Log::Warning("Speed was set to '" + *tag.value + "` which is not a valid integer.");
    } else if (tag.isDelay()) {
        if (const std::optional<float> delay = Strings::ParseFloat(*tag.value))
            _delay = *delay;
        else
            Log::Warning("Delay was set to '" + *tag.value + "` which is not a valid integer.");
    }
}

// For "a<b>cd</b>" with "a<b>c" reached and no trail, _tagBufferStart is 3 and "</b>" is still
// owed, so the object gets "a<b>c</b>" and then a transparent "d". The part to come loses its own
// tags, since a colour among them could make it show.
void TarnTextAnimator::ShowRevealed(std::size_t end) {
    const std::u32string_view target = _currentTextTarget;
    _textBuffer.clear();
    Append(target.substr(0, end), ClearTagMode::CustomOnly);
    _textBuffer += _trailText;
    Append(std::u32string_view(_tagBuffer).substr(_tagBufferStart), ClearTagMode::KeepEndTags);
    if (_maintainTextObjectSize) {
        _textBuffer += kColorTagStart;
        Append(target.substr(end), ClearTagMode::All);
        _textBuffer += kColorTagEnd;
    }
    if (_currentTextObject)
        _currentTextObject->setText(_textBuffer);
}

void TarnTextAnimator::Append(std::u32string_view span, ClearTagMode mode) {
    const auto isLeftOut = [mode](std::u32string_view tag) {
        if (mode == ClearTagMode::CustomOnly)
            return Tag(tag).isCustom();
        return mode == ClearTagMode::All || !tag.starts_with(U"</");
    };
    while (!span.empty()) {
        if (const std::u32string_view tag = LeadingTag(span); !tag.empty() && isLeftOut(tag)) {
            span.remove_prefix(tag.size());
        } else {
            Strings::Append(_textBuffer, span.front());
            span.remove_prefix(1);
        }
    }
}

} // namespace Tarn
