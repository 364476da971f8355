#pragma once

#include "engine/core/Action.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/Prelude.h"

#include <string>
#include <string_view>

namespace Engine {
class Text;
}

namespace BrindleTools {
class BWCoroutine;
class TextLocalizationReference;
} // namespace BrindleTools

namespace Tarn {

/// Types a text out, character by character. Its owner keeps it in an `Own`, one for each text object.
///
/// The text steers it with tags that are never shown: `<speed=N>` (characters a second), `<delay=S>`, `<pause=S>` or
/// `<wait=S>`, `<lock>` and `<unlock>` (against skipping) and `<auto>`. A lock, the auto mark and what is left of a
/// delay carry over to the next text. Other tags pass through.
class TarnTextAnimator final : public Object {
    REFLECTED(TarnTextAnimator, Object);

public:
    /// Abandons the current text without its callback. The object keeps what it shows until the typing starts, a
    /// tenth of a second later. `onComplete` comes at most once.
    void Animate(Ref<Text> textObject, std::string_view text, Action<> onComplete, float textSpeed, bool unscaledTime);
    /// Also empties the object at once.
    void Animate(Ref<Text> textObject, TextLocalizationReference& textRef, Action<> onComplete, float textSpeed,
                 bool unscaledTime);
    /// Shows the whole text now, unless the typing is locked.
    void CompleteText();
    /// Leaves the text as far as it has come.
    void Cancel(bool useCallback);

    /// What follows the last character typed, such as a cursor.
    void SetTrailText(std::string trailText);
    void SetSpeed(float textSpeed) { _textSpeed = textSpeed; }

    bool isComplete() const { return _textProgress >= static_cast<float>(_currentTextTarget.size()); }
    bool autoadvance() const { return _autoadvance; }
    /// Whether what is yet to come is laid out, invisibly, so that nothing moves.
    bool maintainTextObjectSize() const { return _maintainTextObjectSize; }
    void setMaintainTextObjectSize(bool maintain) { _maintainTextObjectSize = maintain; }

private:
    /// Which tags are left out of a copy.
    enum class ClearTagMode { All, KeepEndTags, CustomOnly };

    static constexpr std::size_t STRINGBUILDER_BUFFER_SIZE = 2048;
    static constexpr std::size_t TAG_BUFFER_SIZE = 2048;

    void LoadBuffers();
    Routine IEReveal(bool unscaledTime);
    /// Moves on by one frame, obeying the tags on the way, and answers how many characters are revealed.
    std::size_t Advance(float deltaTime);
    float ProgressAfter(float from, float characters) const;
    void ProcessTag(std::u32string_view text);
    void ShowRevealed(std::size_t end);
    void Append(std::u32string_view span, ClearTagMode mode);

    Ref<Text> _currentTextObject;
    std::u32string _currentTextTarget;
    /// In characters of the target, those of its tags included.
    float _textProgress = 0;
    float _textSpeed = 100;
    /// What the object is to show, in UTF-8.
    std::string _textBuffer;
    /// The target's tags, back to back, and where the first one starts that has not been reached.
    std::u32string _tagBuffer;
    std::size_t _tagBufferStart = 0;
    float _delay = 0;
    bool _locked = false;
    bool _autoadvance = false;
    bool _maintainTextObjectSize = true;
    std::string _trailText;
    Action<> _callback;
    Ref<BWCoroutine> _currentCoroutine;
};

} // namespace Tarn
