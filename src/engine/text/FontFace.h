#pragma once

#include "engine/core/Hash.h"
#include "engine/render/Image.h"

#include <bitset>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

/// A glyph as the shaper places it, in ems.
struct ShapedGlyph {
    std::uint32_t id = 0;
    /// The first of its characters, counted in the run.
    int character = 0;
    float advance = 0;
    Vector2 offset;
};

/// A glyph as a distance field: the alpha is a half on its outline, and rises inwards.
struct GlyphPicture {
    static constexpr int kPixelsPerEm = 64;
    /// How many pixels from the outline the alpha reaches 0 and 1.
    static constexpr int kSpread = 8;

    /// Empty for a glyph that shows nothing.
    Image field;
    /// Of its bottom left from the glyph's origin, in pixels.
    Vector2Int corner;
};

/// One font file, at one weight. All its measures are in ems, so that one face serves every size.
class FontFace {
public:
    /// `extraWeight` thickens its strokes. Null when the file is no scalable font.
    static std::unique_ptr<FontFace> Open(const std::string& path, float extraWeight);
    ~FontFace();

    /// Above and below the baseline; both are positive, and together they are the distance between lines.
    float ascent() const { return _ascent; }
    float descent() const { return _descent; }

    bool Has(char32_t character) const { return character < _ascii.size() ? _ascii[character] : Lookup(character); }
    /// The glyphs of a run, in reading order and good until the next call. Runs are remembered, so keep them short.
    std::span<const ShapedGlyph> Shape(std::u32string_view run, bool isRightToLeft);
    GlyphPicture Draw(std::uint32_t glyph) const;

private:
    struct Libraries;

    struct RunHash {
        using is_transparent = void;
        std::size_t operator()(std::u32string_view run) const { return std::hash<std::u32string_view>{}(run); }
    };
    using RunCache = std::unordered_map<std::u32string, std::vector<ShapedGlyph>, RunHash, std::equal_to<>>;

    FontFace(std::unique_ptr<Libraries> libraries, float extraWeight);

    bool Lookup(char32_t character) const;
    std::vector<ShapedGlyph> ShapeAfresh(std::u32string_view run, bool isRightToLeft) const;

    std::unique_ptr<Libraries> _libraries;
    float _extraWeight;
    float _ascent;
    float _descent;
    std::bitset<128> _ascii;
    RunCache _leftToRightRuns;
    RunCache _rightToLeftRuns;
};

} // namespace Engine
