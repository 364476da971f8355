/*
 * Keeps a text's settings and its layout, and hands the placed glyphs to the mesh. The work is
 * done in stages: Shaped() shapes the string when it is out of date, Break() makes lines for a
 * width, and Place() puts them into the rectangle. One TextLayout serves both measuring and
 * drawing, so PreferredSize() breaks anew the same layout that layout() returns by reference.
 */
#include "engine/ui/Text.h"

#include "engine/assets/Serialization.h"
#include "engine/render/Sprite.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/TextMesh.h"

namespace Engine {
namespace {

void ReadText(Text& text, const Json& json, FieldReader& reader) {
    // A bare string is short for an object: "Hello" is read as {"text": "Hello"}.
    reader.ReadFields(json.isString() ? Json::Object({{"text", json}}) : json, text);
}

} // namespace

DESCRIBE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

DESCRIBE(Text) {
    type.Attribute(ObjectKey{"text"})
        .Attribute(ShortForm(&ReadText))
        .Field("text", &Text::_text)
        .Field("font", &Text::_font)
        .Field("sprites", &Text::_sprites)
        .Field("size", &Text::_fontSize)
        .Field("minSize", &Text::_minFontSize)
        .Field("lineSpacing", &Text::_lineSpacing)
        .Field("align", &Text::_alignment)
        .Field("wrap", &Text::_wraps)
        .Field("richText", &Text::_isRichText)
        .Field("bold", &Text::_isBold)
        .Field("italic", &Text::_isItalic)
        .Field("shadow", &Text::_underlayColor)
        .Field("shadowOffset", &Text::_underlayOffset)
        .Property("text", &Text::text, &Text::setText)
        .Property("size", &Text::fontSize, &Text::setFontSize)
        .Property("_UnderlayColor", &Text::underlayColor, &Text::setUnderlayColor);
}

Event<Text&>& Text::onAnyChanged() {
    return GetSystem<CanvasSystem>().onTextChanged;
}

void Text::setText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    _isShaped = false;
    MarkChanged();
}

Font& Text::font() const {
    return _font ? *_font : Font::Default();
}

void Text::setIsRichText(bool isRichText) {
    // Must come before Change(), which overwrites the old setting compared here. Rich text is an
    // input of the shaping, so a real change calls for a new one.
    _isShaped &= isRichText == _isRichText;
    Change(_isRichText, isRichText);
}

void Text::setUnderlayColor(Color color) {
    _underlayColor = color;
    // The shadow is no part of the layout, so the mesh alone is marked and no change is queued.
    MarkMeshDirty();
}

float Text::preferredWidth() {
    return PreferredSize(Math::Infinity).x;
}

float Text::preferredHeight() {
    return PreferredSize(rectTransform().rect().width).y;
}

Vector2 Text::PreferredSize(float width) {
    return Shaped().Break(FormatFor(width));
}

const TextLayout& Text::layout() {
    TextLayout& layout = Shaped();
    const Rect area = rectTransform().rect();
    TextFormat format = FormatFor(area.width);
    // The size has to be settled before the lines are broken for good, and they must be broken
    // before they are placed.
    if (_minFontSize > 0)
        format.fontSize = layout.FittingSize(format, _minFontSize, area.size());
    layout.Break(format);
    layout.Place(area, _alignment);
    return layout;
}

LayoutSize Text::MeasureContent(Axis axis) {
    const float preferred = axis == Horizontal ? preferredWidth() : preferredHeight();
    // Wrapping lets a text get narrower but not shorter, so it frees the width alone; auto-sizing
    // frees both.
    const bool canShrink = _minFontSize > 0 || (axis == Horizontal && _wraps);
    return {.min = canShrink ? 0 : preferred, .preferred = preferred};
}

void Text::OnEnable() {
    Graphic::OnEnable();
    QueueChange();
}

void Text::BuildMesh(UIMesh& mesh) {
    // Read before the glyphs are looked up: if the generation moves on while the mesh is built,
    // the older number makes IsMeshStale() report it.
    _atlasGeneration = GetSystem<GlyphAtlas>().generation();
    AddText(mesh, layout(), {color(), _underlayColor, _underlayOffset});
}

bool Text::IsMeshStale() const {
    return _atlasGeneration != GetSystem<GlyphAtlas>().generation();
}

void Text::MarkChanged() {
    MarkContentDirty();
    QueueChange();
}

void Text::QueueChange() {
    // The enabled test comes first, so a disabled text does not set the flag and OnEnable can
    // still queue it. The flag keeps a waiting text from being queued twice.
    if (isActiveAndEnabled() && !std::exchange(_isChangeQueued, true))
        GetSystem<CanvasSystem>().changedTexts.emplace_back(this);
}

TextLayout& Text::Shaped() {
    if (!std::exchange(_isShaped, true))
        _layout.Shape({_text, font(), _sprites.Get(), _isRichText, {.isBold = _isBold, .isItalic = _isItalic}});
    return _layout;
}

TextFormat Text::FormatFor(float width) const {
    return {_fontSize, _wraps ? width : Math::Infinity, _lineSpacing};
}

} // namespace Engine
