/*
 * Lays out a styled text in three stages, to be run in this order. Shape parses the source and
 * makes words of glyphs, measured in ems; Break gathers the words into lines for a font size and
 * width; Place gives the glyphs their positions, which CaretX then reads. As shaping does not
 * depend on size, FittingSize can try many sizes by breaking alone. Shape also keeps the leading
 * words that the last text had in common with the new one.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/text/FontFace.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr float kTabEms = 2;
/// A text given exactly its own width must not wrap over a rounding error.
constexpr float kWidthTolerance = 0.01f;
constexpr float kFittingPrecision = 0.25f;

// These get no glyph from a font, and each of them ends the run of letters before it.
bool NeedsNoFace(char32_t character) {
    return character < ' ' || character == 0x7F || character == kZeroWidthSpace ||
           character == RichText::kSpriteCharacter;
}

} // namespace

void TextLayout::Shape(const TextSource& source) {
    SpriteSheet* sprites = source.sprites ? source.sprites : source.font.sprites();
    // This and the next line compare with the last text, so they must come before the members are
    // overwritten.
    const bool isSameSource = _font == &source.font && _sprites == sprites;
    const bool wasLeftToRight = _levels.empty();
    _font = source.font;
    _sprites = sprites;
    // The last text and its breaks move aside for the comparisons below.
    std::swap(_text, _lastText);
    std::swap(_breaks, _lastBreaks);
    if (source.isRichText)
        _text.Parse(source.text, source.style);
    else
        _text.SetPlain(source.text, source.style);
    TextAnalysis::FindLevels(_text.characters, _levels);
    TextAnalysis::FindLineBreaks(_text.characters, _breaks, _lastText.characters, _lastBreaks);

    // The words are still the last text's here; KeptWords counts how many of them may stay.
    const std::size_t kept = isSameSource ? KeptWords(_lastText, _lastBreaks, wasLeftToRight) : 0;
    _words.resize(kept);
    // The words are cut first, so the last one left tells where the kept glyphs end.
    _glyphs.resize(kept > 0 ? _words.back().endGlyph : 0);
    // Makes the next Break work even when its format has not changed.
    _isBroken = false;
    int begin = kept > 0 ? _breaks[kept - 1].position : 0;
    for (std::size_t i = kept; i < _breaks.size(); ++i)
        AddWord(std::exchange(begin, _breaks[i].position), _breaks[i].position, _breaks[i].isForced);
}

std::size_t TextLayout::KeptWords(const RichText& last, std::span<const TextAnalysis::LineBreak> lastBreaks,
                                  bool wasLeftToRight) const {
    // Where a character runs from the right, one further on may change the direction of those before it.
    if (!wasLeftToRight || !_levels.empty())
        return 0;
    // The glyphs are those of the characters, their faces and their pictures: colour and size change none of them.
    const std::size_t common = std::min(_text.characters.size(), last.characters.size());
    std::size_t same = 0;
    // Styles are compared only where either text's changes, as a style runs over many characters.
    std::uint32_t styleIndex = 0;
    std::uint32_t lastStyleIndex = 0;
    // False at first, so that the styles of the first character are always compared.
    bool isStyleSame = false;
    while (same < common && _text.characters[same] == last.characters[same]) {
        const std::uint32_t index = _text.styleIndices[same];
        const std::uint32_t lastIndex = last.styleIndices[same];
        if (!isStyleSame || index != styleIndex || lastIndex != lastStyleIndex) {
            const TextStyle& style = _text.styles[index];
            const TextStyle& lastStyle = last.styles[lastIndex];
            if (style.isBold != lastStyle.isBold || style.sprite != lastStyle.sprite)
                break;
            styleIndex = index;
            lastStyleIndex = lastIndex;
            isStyleSame = true;
        }
        ++same;
    }
    // A word is kept while it ends where it did, at a break of the same kind, before the first change.
    const std::size_t words = std::min({_words.size(), _breaks.size(), lastBreaks.size()});
    std::size_t kept = 0;
    // When "one tw" grows to "one two", the breaks go from 4 and 6 to 4 and 7, with 6 characters
    // the same. The first word stays; the second ends elsewhere and is shaped again.
    while (kept < words && _breaks[kept].position <= static_cast<int>(same) &&
           _breaks[kept].position == lastBreaks[kept].position && _breaks[kept].isForced == lastBreaks[kept].isForced)
        ++kept;
    return kept;
}

void TextLayout::AddWord(int begin, int end, bool endsLine) {
    Word word{.firstGlyph = static_cast<int>(_glyphs.size()), .endsLine = endsLine};
    while (begin < end)
        begin = AddRun(begin, end);
    // Blanks at the end are set apart, as Break lets them hang over the edge: "one " has its first
    // space at its fourth glyph.
    word.firstSpace = word.endGlyph = static_cast<int>(_glyphs.size());
    while (word.firstSpace > word.firstGlyph && IsBlank(_glyphs[word.firstSpace - 1]))
        --word.firstSpace;
    _words.push_back(word);
}

// Colour and size end no run, so that revealing a text through them never moves a letter.
int TextLayout::AddRun(int begin, int limit) {
    // Without a face the character becomes a single glyph of its own. Either way at least one
    // character is used up, which ends the loop in AddWord.
    FontFace* face = FaceAt(begin);
    if (!face)
        return AddFaceless(begin);

    const std::u32string_view characters = _text.characters;
    const auto continuesRun = [&](int index) {
        if (IsRightToLeft(index) != IsRightToLeft(begin) || NeedsNoFace(characters[index]))
            return false;
        // A mark stays with its letter even if another face would be chosen for it, so that the
        // two are shaped together.
        return FaceAt(index) == face || TextAnalysis::IsAttached(characters[index]);
    };
    int end = begin + 1;
    while (end < limit && continuesRun(end))
        ++end;

    // The face counts characters from the start of the run; adding `begin` makes them indices into
    // the text.
    for (const ShapedGlyph& glyph : face->Shape(characters.substr(begin, end - begin), IsRightToLeft(begin)))
        _glyphs.push_back({face, glyph.id, begin + glyph.character, glyph.advance, glyph.offset});
    return end;
}

int TextLayout::AddFaceless(int index) {
    // A picture counts as one em high and takes its width from its proportions: 64 by 32 advances
    // by 2 ems. The test of the height keeps the division from zero.
    TextGlyph& glyph = _glyphs.emplace_back(TextGlyph{.character = index});
    if (_text.characters[index] == '\t')
        glyph.advance = kTabEms;
    else if (const Sprite* sprite = SpriteOf(glyph); sprite && sprite->rect().height > 0)
        glyph.advance = sprite->rect().width / sprite->rect().height;
    return index + 1;
}

FontFace* TextLayout::FaceAt(int index) const {
    const char32_t character = _text.characters[index];
    return NeedsNoFace(character) ? nullptr : _font->FaceFor(character, _text.StyleAt(index).isBold);
}

// Controls count as blank, so a line feed at the end of a line adds nothing to its width.
bool TextLayout::IsBlank(const TextGlyph& glyph) const {
    const char32_t character = _text.characters[glyph.character];
    return character <= ' ' || character == kZeroWidthSpace || Strings::IsWhiteSpace(character);
}

Sprite* TextLayout::SpriteOf(const TextGlyph& glyph) const {
    const std::string& name = _text.StyleAt(glyph.character).sprite;
    return _sprites && !name.empty() ? _sprites->FindSprite(name) : nullptr;
}

Vector2 TextLayout::Break(const TextFormat& format) {
    // Marks the lines as made and, if they already were for this very format, leaves them as they
    // are.
    if (std::exchange(_isBroken, true) && format == _format)
        return _size;
    _format = format;
    _sizes.clear();
    for (const TextStyle& style : _text.styles)
        _sizes.push_back(style.SizeFor(format.fontSize));
    _lines.clear();
    _size = {};
    _hasSplitWord = false;

    const float limit = format.width + kWidthTolerance;
    float x = 0;
    for (const Word& word : _words) {
        // Without the spaces at the end: a word that fits is not pushed down by the space behind
        // it.
        const float width = WidthOf(word.firstGlyph, word.firstSpace);
        // With a limit of 100, a word of 50 at 60 goes to the next line. The second condition
        // keeps a word that already begins a line from leaving an empty one before it.
        if (x + width > limit && openLineStart() < word.firstGlyph) {
            EndLine(word.firstGlyph);
            x = 0;
        }
        // A word wider than the limit has just been given a fresh line above, so SplitWord can
        // count from 0. It answers the width of the last piece, after which the next word goes on.
        x += (width > limit ? SplitWord(word) : width) + WidthOf(word.firstSpace, word.endGlyph);
        // The last word ends its line even without a forced break.
        if (word.endsLine || &word == &_words.back()) {
            EndLine(word.endGlyph);
            x = 0;
        }
    }
    return _size;
}

float TextLayout::WidthOf(int firstGlyph, int endGlyph) const {
    float width = 0;
    for (int i = firstGlyph; i < endGlyph; ++i)
        width += _glyphs[i].advance * SizeOf(_glyphs[i]);
    return width;
}

// At a width of 100, five glyphs of 30 make a line of three and leave 60 on the open line.
float TextLayout::SplitWord(const Word& word) {
    _hasSplitWord = true;
    float x = 0;
    for (int i = word.firstGlyph; i < word.firstSpace; ++i) {
        const float width = WidthOf(i, i + 1);
        // Glyphs that come from the same character stay together, and the first glyph is placed
        // however narrow the line is, so each line gets something.
        const bool canBeginLine = i > word.firstGlyph && _glyphs[i].character != _glyphs[i - 1].character;
        if (canBeginLine && x + width > _format.width + kWidthTolerance) {
            EndLine(i);
            x = 0;
        }
        x += width;
    }
    return x;
}

void TextLayout::EndLine(int endGlyph) {
    Line line{.firstGlyph = openLineStart(), .endGlyph = endGlyph};
    // Blanks at the end stay in the line but not in its width, so that centred and right-aligned
    // lines go by what is seen.
    int inkEnd = endGlyph;
    while (inkEnd > line.firstGlyph && IsBlank(_glyphs[inkEnd - 1]))
        --inkEnd;
    line.width = WidthOf(line.firstGlyph, inkEnd);

    // Fallbacks do not count, so that a borrowed character does not push lines apart.
    if (const FontFace* face = _font->FaceFor(' ', false)) {
        float size = 0;
        for (int i = line.firstGlyph; i < endGlyph; ++i)
            size = Math::Max(size, SizeOf(_glyphs[i]));
        line.ascent = face->ascent() * size;
        line.descent = face->descent() * size;
    }

    // Baselines are measured downward from the top of the text. With ascent 16, descent 4 and
    // spacing 1.5 they lie at 16 and 46, and the height is 50: spacing stretches only what is
    // between lines.
    line.baseline = line.ascent;
    if (!_lines.empty())
        line.baseline = _lines.back().baseline + (_lines.back().descent + line.ascent) * _format.lineSpacing;
    _size = {Math::Max(_size.x, line.width), line.baseline + line.descent};
    _lines.push_back(line);
}

// Leaves behind the lines of the last size tried, if any, so Break has to run with the answer
// before Place.
float TextLayout::FittingSize(TextFormat format, float minSize, Vector2 room) {
    const auto fits = [&](float fontSize) {
        format.fontSize = fontSize;
        const Vector2 size = Break(format);
        // A word broken in two counts as not fitting, even when the lines themselves have room.
        return !_hasSplitWord && size.x <= room.x + kWidthTolerance && size.y <= room.y + kWidthTolerance;
    };
    float tooLarge = format.fontSize;
    if (minSize >= tooLarge || fits(tooLarge))
        return tooLarge;

    // From 10 to 42 the range is 32, and 7 halvings bring it down to 0.25. A range already below
    // that takes no step and gives the smallest size.
    const int halvings = Math::Min(Math::CeilToInt(std::log2((tooLarge - minSize) / kFittingPrecision)), 16);
    // `tooLarge` never fits. `minSize` moves up only to sizes that did, so the smallest size is
    // answered untested if nothing larger fits.
    for (int i = 0; i < halvings; ++i) {
        const float middle = (minSize + tooLarge) / 2;
        (fits(middle) ? minSize : tooLarge) = middle;
    }
    return minSize;
}

void TextLayout::Place(const Rect& area, Alignment alignment) {
    const Vector2 fractions = FractionsOf(alignment);
    // Here y grows upward. A text 40 high, centred in an area of 100 that starts at 0, has its top
    // at 70 and its bottom at 30.
    const float top = area.y + _size.y + (area.height - _size.y) * fractions.y;
    // Gives the caret a place when there are no lines.
    _endX = area.x + area.width * fractions.x;
    for (const Line& line : _lines)
        PlaceLine(line, {area.x + (area.width - line.width) * fractions.x, top - line.baseline});
}

void TextLayout::PlaceLine(const Line& line, Vector2 origin) {
    const std::span<TextGlyph> glyphs = std::span(_glyphs).subspan(line.firstGlyph, line.endGlyph - line.firstGlyph);
    const auto place = [&](TextGlyph& glyph) {
        const float size = SizeOf(glyph);
        // The offset shifts this glyph alone; only the advance moves the pen on.
        glyph.position = origin + glyph.offset * size;
        origin.x += glyph.advance * size;
    };

    if (_levels.empty()) {
        std::ranges::for_each(glyphs, place);
    } else {
        // Directions are put in order line by line, after breaking, since what shares a line
        // decides the order.
        std::vector<std::uint8_t> levels;
        for (const TextGlyph& glyph : glyphs)
            levels.push_back(_levels[glyph.character]);
        // The spaces at the end stay on the right, outside the line's width.
        for (std::size_t i = glyphs.size(); i > 0 && IsBlank(glyphs[i - 1]); --i)
            levels[i - 1] = 0;
        for (const int index : TextAnalysis::VisualOrder(levels))
            place(glyphs[index]);
    }
    // The last line placed has the final say, so this ends up as the caret's place behind the
    // whole text.
    _endX = origin.x;
}

// Relies on the glyphs being in the order of their characters. A character without a glyph of its
// own, as inside a ligature, gets the place of the next one that has.
float TextLayout::CaretX(int character) const {
    const auto next = std::ranges::lower_bound(_glyphs, character, {}, &TextGlyph::character);
    return next == _glyphs.end() ? _endX : next->position.x;
}

} // namespace Engine
