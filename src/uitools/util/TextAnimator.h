#pragma once

#include "framework/dialogue/LocalizationReference.h"
#include "framework/runtime/BWCoroutine.h"
#include "uitools/Prelude.h"

namespace Engine {
class Text;
}

namespace BT::Packages::UITools::Util {

/// A typewriter. The rest of the text is there from the start, transparent, so that the lines never move. A tag costs
/// one character, however long it is. It runs in scaled time, and carries on when its text object is destroyed.
class TextAnimator final : public Object {
    REFLECTED(TextAnimator, Object);

public:
    /// Replaces the reveal that this overload has started. The speed is in characters a second.
    void Animate(Ref<Text> textObject, std::string text, Action<> onComplete, float textSpeed);
    /// Begins once the text has loaded, and again when the language changes. Nothing but the end of the game stops it.
    void Animate(Ref<Text> textObject, const TextLocalizationReference& text, Action<> onComplete, float textSpeed);

    void SetSpeed(float speed) { _textSpeed = speed; }
    /// Shows the whole text, and calls the callback.
    void CompleteText();

private:
    static constexpr std::size_t STRINGBUILDER_BUFFER_SIZE = 512;

    Routine AnimateText(Ref<Text> textObject, std::string text, Action<> onComplete, float textSpeed);
    Routine IEAnimateLocalized(Ref<Text> textObject, TextLocalizationReference text, Action<> onComplete,
                               float textSpeed);
    void OnLanguageChanged(const std::string& value) { SetTarget(value); }

    /// Goes back to the start, with that text.
    void SetTarget(std::string_view text);
    void LoadTagBuffer();
    void GrowTextBuffer();
    /// Answers how many characters are revealed then.
    std::size_t Advance(float characters);
    void ShowUpTo(std::size_t end);
    /// Of the tag that begins there; 0 when none does.
    std::size_t TagLengthAt(std::size_t index) const;
    float targetLength() const { return static_cast<float>(_currentTextTarget.size()); }

    Ref<Text> _currentTextObject;
    std::u32string _currentTextTarget;
    float _textProgress = 0;
    float _textSpeed = 100;
    std::u32string _textBuffer;
    std::size_t _textBufferSize = STRINGBUILDER_BUFFER_SIZE;
    /// All tags of the text, and where those begin that the reveal has yet to reach.
    std::u32string _tagBuffer;
    std::size_t _tagBufferStart = 0;
    Action<> _callback;
    Ref<BWCoroutine> _currentCoroutine;
};

} // namespace BT::Packages::UITools::Util
