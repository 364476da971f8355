#pragma once

#include "engine/scene/DesignerEvent.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Text;
enum class KeyCode;

/// Which characters can be typed.
enum class InputContent { Standard, Integer, Decimal };

/// One line of text to type. It shows in a `Text` whose parent is the window that the line scrolls in.
class InputField final : public Selectable, public IDragHandler, public ISubmitHandler, public IKeyboardHandler {
    REFLECTED(InputField, Selectable, IDragHandler, ISubmitHandler, IKeyboardHandler);

public:
    /// Fired for every change, also one made by code.
    DesignerEvent<std::string> onValueChanged;
    /// Fired when the typing is confirmed with the return key, before `onEndEdit`.
    DesignerEvent<std::string> onSubmit;
    /// Fired when the typing ends in any way.
    DesignerEvent<std::string> onEndEdit;

    InputContent content = InputContent::Standard;
    /// The most characters that can be typed; 0 for no limit.
    int characterLimit = 0;

    const std::string& text() const { return _text; }
    void setText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    Text* textComponent() const;
    /// What shows while it is empty, or null.
    Graphic* placeholder() const;

    /// Whether keys go into it.
    bool isFocused() const { return _isFocused; }
    /// Selects it and starts the typing, with the caret at the end.
    void Focus();
    void Unfocus();
    /// In characters.

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnSubmit() override { Focus(); }
    void OnDeselect() override;
    bool OnKeyboard() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Whether keys still go into it; a field that can no longer be used stops typing.
    bool IsTyping();
    void Strike(KeyCode key);
    void ReadEndingKeys();
    void Type(std::string_view typed);
    bool Accepts(char32_t character, std::u32string_view line, int position) const;
    void Erase(int direction);
    void Replace(const std::u32string& line, int caret);
    void MoveCaret(int position, bool extendsSelection);
    int PositionAt(const PointerEventData& event) const;
    void ShowText();
    void ShowCaret();
    void ScrollTo(float scroll);

    std::string _text;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;

    bool _isFocused = false;
    std::string _textAtFocus;
    int _caret = 0;
    /// The other end of the selected stretch; at the caret when there is none.
    int _anchor = 0;
    float _caretMovedAt = 0;
    /// How far the line is moved to the left to keep the caret in sight.
    float _scroll = 0;
    Ref<UIImage> _caretImage;
};

} // namespace Engine
