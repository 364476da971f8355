/*
 * Edits one line of text from key and pointer events. While focused, `OnKeyboard` inserts the
 * typed characters, then runs the key strokes, then looks for the keys that end the typing, and
 * last places the caret. Edits are made on a decoded copy and go back through `Replace`. `_caret`
 * and `_anchor` count characters of `_text`, not bytes; they bound the selection and change in
 * `MoveCaret` alone, which keeps them within the text. `Focus` and `Unfocus` enclose the typing
 * and the life of the caret image.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace Engine {
namespace {

constexpr float kCaretWidth = 2;
/// In ems.
constexpr float kCaretHeight = 1.15f;
constexpr float kBlinkSeconds = 1;
constexpr float kSelectionAlpha = 0.3f;

bool IsHeld(KeyCode left, KeyCode right) {
    return Input::keyboard().key(left).isPressed || Input::keyboard().key(right).isPressed;
}

bool IsControl(char32_t character) {
    return character < ' ' || character == 0x7F;
}

} // namespace

DESCRIBE_ENUM(InputContent, Standard, Integer, Decimal);

DESCRIBE(InputField) {
    type.Attribute(ObjectKey{"input"})
        .Field("text", &InputField::_text)
        .Field("textComponent", &InputField::_textComponent)
        .Field("placeholder", &InputField::_placeholder)
        .PublicField("content", &InputField::content)
        .PublicField("characterLimit", &InputField::characterLimit)
        .PublicField("onValueChanged", &InputField::onValueChanged)
        .PublicField("onSubmit", &InputField::onSubmit)
        .PublicField("onEndEdit", &InputField::onEndEdit)
        .Property("text", &InputField::text, &InputField::setText);
}

void InputField::setText(std::string_view text) {
    if (text == _text)
        return;
    SetTextWithoutNotify(text);
    onValueChanged.Fire(_text);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    _text = text;
    // The new text must be in place first, as the caret is clamped to its length; the largest
    // integer thus means its end.
    MoveCaret(Math::MaxInt, false);
    ShowText();
}

Text* InputField::textComponent() const {
    return _textComponent.Get();
}

Graphic* InputField::placeholder() const {
    return _placeholder.Get();
}

void InputField::Focus() {
    if (_isFocused || !IsOperable())
        return;
    Select();
    _isFocused = true;
    _textAtFocus = _text;
    MoveCaret(Math::MaxInt, false);
    if (_textComponent) {
        _caretImage = SceneObject::Create("Caret", &_textComponent->transform()).AddComponent<UIImage>();
        _caretImage->setIsRaycastTarget(false);
        ShowCaret();
    }
}

void InputField::Unfocus() {
    // The flag falls first, so that a nested call, such as one from a listener of `onEndEdit`,
    // returns here.
    if (!std::exchange(_isFocused, false))
        return;
    if (const Ref<UIImage> caret = std::exchange(_caretImage, nullptr))
        DestroyNow(caret->sceneObject());
    ScrollTo(0);
    onEndEdit.Fire(_text);
}

void InputField::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    // Measured before `Focus`, which puts the caret at the end and may scroll the line there,
    // leaving another character under the pointer.
    const int position = PositionAt(event);
    Focus();
    MoveCaret(position, false);
}

void InputField::OnDrag(const PointerEventData& event) {
    MoveCaret(PositionAt(event), true);
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    Unfocus();
}

bool InputField::OnKeyboard() {
    if (!IsTyping())
        return false;
    Type(Input::keyboard().text());
    // A listener may lock, hide or destroy the field: the rest of the frame's keys are then no longer its own.
    for (const KeyCode key : Input::keyboard().strokes()) {
        if (!IsTyping())
            return true;
        Strike(key);
    }
    if (IsTyping())
        ReadEndingKeys();
    ShowCaret();
    return true;
}

bool InputField::IsTyping() {
    if (!IsOperable())
        Unfocus();
    return _isFocused;
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void InputField::OnDisable() {
    Unfocus();
    Selectable::OnDisable();
}

void InputField::Strike(KeyCode key) {
    const bool extends = IsHeld(KeyCode::LeftShift, KeyCode::RightShift);
    // Without shift an arrow key first drops the selection at its edge: with the caret at 5 and
    // the anchor at 2, left goes to 2 and right stays at 5.
    const bool collapses = !extends && _caret != _anchor;
    if (key == KeyCode::LeftArrow) {
        MoveCaret(collapses ? Math::Min(_caret, _anchor) : _caret - 1, extends);
    } else if (key == KeyCode::RightArrow) {
        MoveCaret(collapses ? Math::Max(_caret, _anchor) : _caret + 1, extends);
    } else if (key == KeyCode::Home || key == KeyCode::End) {
        MoveCaret(key == KeyCode::Home ? 0 : Math::MaxInt, extends);
    } else if (key == KeyCode::Backspace || key == KeyCode::Delete) {
        Erase(key == KeyCode::Backspace ? -1 : 1);
    } else if (key == KeyCode::A && IsHeld(KeyCode::LeftControl, KeyCode::RightControl)) {
        MoveCaret(0, false);
        MoveCaret(Math::MaxInt, true);
    }
}

void InputField::ReadEndingKeys() {
    if (Input::WasKeyPressed(KeyCode::Enter)) {
        onSubmit.Fire(_text);
        Unfocus();
    } else if (Input::WasKeyPressed(KeyCode::Escape)) {
        setText(_textAtFocus);
        Unfocus();
    }
}

void InputField::Type(std::string_view typed) {
    if (typed.empty())
        return;
    const int start = Math::Min(_caret, _anchor);
    // The selection is cut from a copy, so it stays as it was if no character is accepted. With
    // "abcd", the anchor at 1 and the caret at 3, typing X makes "ad", then "aXd" with the caret
    // at 2.
    std::u32string line = Strings::Decode(_text).erase(start, Math::Abs(_caret - _anchor));
    int caret = start;
    for (const char32_t character : Strings::Decode(typed)) {
        // Each character is judged against the line so far: "1.2.3" arriving at once in an empty
        // decimal field gives "1.23".
        if (Accepts(character, line, caret))
            line.insert(caret++, 1, character);
    }
    if (caret > start)
        Replace(line, caret);
}

bool InputField::Accepts(char32_t character, std::u32string_view line, int position) const {
    if (IsControl(character) || (characterLimit > 0 && std::ssize(line) >= characterLimit))
        return false;
    if (content == InputContent::Standard)
        return true;
    // Nothing may go in front of a minus, another minus included.
    if (position == 0 && line.starts_with('-'))
        return false;
    if (character == '.')
        return content == InputContent::Decimal && line.find('.') == std::u32string_view::npos;
    return (character >= '0' && character <= '9') || (character == '-' && position == 0);
}

void InputField::Erase(int direction) {
    // With nothing selected, one character is selected here and then cut. Backspace at the start
    // cannot move the caret, so nothing is cut and no event fires.
    if (_caret == _anchor)
        MoveCaret(_caret + direction, true);
    const int start = Math::Min(_caret, _anchor);
    if (_caret != _anchor)
        Replace(Strings::Decode(_text).erase(start, Math::Abs(_caret - _anchor)), start);
}

void InputField::Replace(const std::u32string& line, int caret) {
    SetTextWithoutNotify(Strings::Encode(line));
    // Setting the text left the caret at the end. It is put right before the event, so that
    // listeners see the finished state.
    MoveCaret(caret, false);
    onValueChanged.Fire(_text);
}

void InputField::MoveCaret(int position, bool extendsSelection) {
    _caret = Math::Clamp(position, 0, Strings::Length(_text));
    if (!extendsSelection)
        _anchor = _caret;
    _caretMovedAt = Time::unscaledTime();
}

int InputField::PositionAt(const PointerEventData& event) const {
    const int length = Strings::Length(_text);
    if (!_textComponent)
        return length;
    const std::optional<Vector2> point =
        _textComponent->rectTransform().ScreenToLocal(event.position, event.pressEventCamera());
    if (!point)
        return length;
    const TextLayout& layout = _textComponent->layout();
    // Picks the nearest gap between characters: with gaps at 0, 10 and 20, a pointer at 14 gives
    // position 1.
    return std::ranges::min(std::views::iota(0, length + 1), {},
                            [&](int position) { return Math::Abs(layout.CaretX(position) - point->x); });
}

void InputField::ShowText() {
    if (_placeholder)
        _placeholder->setEnabled(_text.empty());
    if (!_textComponent)
        return;
    _textComponent->setIsRichText(false);
    _textComponent->setWraps(false);
    _textComponent->setText(_text);
}

void InputField::ShowCaret() {
    if (!_caretImage)
        return;
    const TextLayout& layout = _textComponent->layout();
    const Rect window = _textComponent->rectTransform().rect();
    const float x = layout.CaretX(_caret) - window.x;
    const float anchorX = layout.CaretX(_anchor) - window.x;
    const float overflow = layout.CaretX(Math::MaxInt) + kCaretWidth - window.xMax();
    // Scrolls no further than the caret needs, and `overflow` keeps a shortened line from leaving
    // room at its right. In a window 100 wide with a line of 150, a caret at the end gives an
    // overflow and a scroll of 52; moved to 30, it pulls the scroll down to 30. A line that fits
    // gives 0.
    ScrollTo(Math::Max(Math::Clamp(Math::Min(_scroll, overflow), x + kCaretWidth - window.width, x), 0));

    const float height = layout.fontSize() * kCaretHeight;
    RectTransform& rect = _caretImage->rectTransform();
    // One image serves as both: a caret 2 wide, or a block from the anchor to the caret.
    rect.SetSpan(Horizontal, Math::Min(x, anchorX), Math::Max(Math::Abs(x - anchorX), kCaretWidth));
    rect.SetSpan(Vertical, (window.height - height) * FractionsOf(_textComponent->alignment()).y, height);

    const bool isLit = Math::Repeat(Time::unscaledTime() - _caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    _caretImage->setColor(_textComponent->color());
    // Blinking goes through the tint, which leaves the mesh alone.
    _caretImage->setTintAlpha(_caret != _anchor ? kSelectionAlpha : static_cast<float>(isLit));
}

void InputField::ScrollTo(float scroll) {
    if (!_textComponent)
        return;
    RectTransform& rect = _textComponent->rectTransform();
    // Moves by the difference, so the text's own position is kept and a scroll of 0 restores it.
    rect.setAnchoredPosition(rect.anchoredPosition() + Vector2::left * (scroll - _scroll));
    _scroll = scroll;
}

} // namespace Engine
