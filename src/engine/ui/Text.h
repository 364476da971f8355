#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// A text in a rectangle. It understands the tags `<color>`, `<b>`, `<i>`, `<size>`, `<sprite>` and `<br>`.
class Text : public Graphic, public ILayoutContent {
    REFLECTED(Text, Graphic, ILayoutContent);

public:
    /// Fired before a frame's layout for each enabled text that has changed, or been enabled, since the last one.
    static Event<Text&>& onAnyChanged();

    /// UTF-8, with its tags.
    const std::string& text() const { return _text; }
    void setText(std::string_view text);

    /// The default font unless it has one of its own.
    Font& font() const;
    /// The height of an em in canvas units; with auto-sizing the largest that is tried.
    float fontSize() const { return _fontSize; }
    void setFontSize(float size) { Change(_fontSize, size); }

    Alignment alignment() const { return _alignment; }
    void setAlignment(Alignment alignment) { Change(_alignment, alignment); }
    bool wraps() const { return _wraps; }
    void setWraps(bool wraps) { Change(_wraps, wraps); }
    /// Without it, tags and escapes are shown as they stand.
    bool isRichText() const { return _isRichText; }
    void setIsRichText(bool isRichText);

    /// Of the drop shadow; transparent for none.
    Color underlayColor() const { return _underlayColor; }
    void setUnderlayColor(Color color);

    /// Of its longest line, unwrapped. Like the next three, it is right as soon as the text is set.
    float preferredWidth();
    /// At the width of its rectangle.
    float preferredHeight();
    /// What it takes when it is wrapped at `width`.
    Vector2 PreferredSize(float width);
    /// The lines and characters as they lie in the rectangle.
    const TextLayout& layout();

    LayoutSize MeasureContent(Axis axis) override;

private:
    friend class CanvasSystem;

    void OnEnable() override;
    void BuildMesh(UIMesh& mesh) override;
    bool IsMeshStale() const override;

    template <class T>
    void Change(T& setting, T value) {
        if (std::exchange(setting, value) != value)
            MarkChanged();
    }
    void MarkChanged();
    void QueueChange();
    TextLayout& Shaped();
    TextFormat FormatFor(float width) const;

    std::string _text;
    Ref<Font> _font;
    Ref<SpriteSheet> _sprites;
    float _fontSize = 36;
    float _minFontSize = 0;
    float _lineSpacing = 1;
    Alignment _alignment = Alignment::TopLeft;
    bool _wraps = true;
    bool _isRichText = true;
    bool _isBold = false;
    bool _isItalic = false;
    Color _underlayColor = Color::clear;
    /// In ems.
    Vector2 _underlayOffset{0.06f, -0.06f};

    TextLayout _layout;
    bool _isShaped = false;
    bool _isChangeQueued = false;
    int _atlasGeneration = 0;
};

} // namespace Engine
