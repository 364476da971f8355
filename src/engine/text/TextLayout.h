#pragma once

#include "engine/math/Geometry.h"
#include "engine/text/Alignment.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/TextAnalysis.h"

#include <span>

namespace Engine {

class Sprite;

/// What decides where a text's lines break and how tall they are.
struct TextFormat {
    float fontSize = 36;
    /// At which lines wrap.
    float width = Math::Infinity;
    /// A factor on the distance between lines.
    float lineSpacing = 1;

    bool operator==(const TextFormat&) const = default;
};

/// A text to be shaped.
struct TextSource {
    std::string_view text;
    Font& font;
    /// The sheet for `<sprite>` tags; null for the font's.
    SpriteSheet* sprites = nullptr;
    bool isRichText = true;
    TextStyle style;
};

/// A glyph or a sprite of a text.
struct TextGlyph {
    /// Null for a sprite and for what shows nothing.
    FontFace* face = nullptr;
    std::uint32_t id = 0;
    /// The first of the characters that it stands for.
    int character = 0;
    /// In ems.
    float advance = 0;
    Vector2 offset;
    /// Its origin on the baseline, once the text is placed.
    Vector2 position;
};

/// Turns a text into placed glyphs in three steps, each of which can be repeated without those before it: `Shape`,
/// `Break`, `Place`. It keeps its memory from one text to the next, and the glyphs of the words with which the next
/// text begins too, as a text that is revealed a letter at a time does.
class TextLayout {
public:
    /// How far below the baseline a sprite begins, in ems. It is one em tall.
    static constexpr float kSpriteDrop = 0.15f;

    struct Line {
        int firstGlyph = 0;
        int endGlyph = 0;
        /// Without the spaces at its end.
        float width = 0;
        float ascent = 0;
        float descent = 0;
        /// How far below the top of the text it lies.
        float baseline = 0;
    };

    /// Finds the glyphs, and the places at which a line may end.
    void Shape(const TextSource& source);
    /// Makes the lines and answers the size that they take.
    Vector2 Break(const TextFormat& format);
    /// The largest size from `minSize` to that of `format` at which the lines fit `room` with no word split.
    float FittingSize(TextFormat format, float minSize, Vector2 room);
    void Place(const Rect& area, Alignment alignment);

    const RichText& richText() const { return _text; }
    std::span<const TextGlyph> glyphs() const { return _glyphs; }
    std::span<const Line> lines() const { return _lines; }
    /// The size of the last `Break`.
    float fontSize() const { return _format.fontSize; }
    float SizeOf(const TextGlyph& glyph) const { return _sizes[_text.styleIndices[glyph.character]]; }
    /// The picture that a glyph stands for, or null.
    Sprite* SpriteOf(const TextGlyph& glyph) const;

    /// The x of a caret before that character, or after the last, in a placed text of one line.
    float CaretX(int character) const;

private:
    /// Glyphs that stay on one line if they can, followed by any spaces.
    struct Word {
        int firstGlyph = 0;
        int firstSpace = 0;
        int endGlyph = 0;
        bool endsLine = false;
    };

    /// How many of the last text's words the new one begins with, glyph for glyph.
    std::size_t KeptWords(const RichText& last, std::span<const TextAnalysis::LineBreak> lastBreaks,
                          bool wasLeftToRight) const;
    void AddWord(int begin, int end, bool endsLine);
    /// Each answers where it stopped.
    int AddRun(int begin, int limit);
    int AddFaceless(int index);
    FontFace* FaceAt(int index) const;
    bool IsBlank(const TextGlyph& glyph) const;
    bool IsRightToLeft(int index) const { return !_levels.empty() && _levels[index] % 2 == 1; }

    float WidthOf(int firstGlyph, int endGlyph) const;
    int openLineStart() const { return _lines.empty() ? 0 : _lines.back().endGlyph; }
    /// Ends lines inside a word that is wider than one, and answers the width of what is left.
    float SplitWord(const Word& word);
    void EndLine(int endGlyph);
    void PlaceLine(const Line& line, Vector2 origin);

    RichText _text;
    /// The one before, kept for its memory.
    RichText _lastText;
    Ref<Font> _font;
    Ref<SpriteSheet> _sprites;
    /// The embedding level of each character; empty when all run left to right.
    std::vector<std::uint8_t> _levels;
    std::vector<TextAnalysis::LineBreak> _breaks;
    std::vector<TextAnalysis::LineBreak> _lastBreaks;
    /// In reading order.
    std::vector<TextGlyph> _glyphs;
    std::vector<Word> _words;

    TextFormat _format;
    /// Of each style.
    std::vector<float> _sizes;
    std::vector<Line> _lines;
    Vector2 _size;
    bool _isBroken = false;
    bool _hasSplitWord = false;
    float _endX = 0;
};

} // namespace Engine
