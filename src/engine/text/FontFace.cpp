/*
 * Opens a font file in two libraries: HarfBuzz looks up characters and turns runs into glyphs,
 * FreeType draws a glyph as a distance field. `Open` fills `Libraries` before the constructor
 * reads from it, and font measures are divided by the units per em. Shaped runs are cached by
 * direction.
 */
#include "engine/text/FontFace.h"

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr std::size_t kMaxRememberedRuns = 8192;
/// FreeType measures outlines in 64ths of a pixel.
constexpr int kOutlineUnitsPerEm = GlyphPicture::kPixelsPerEm * 64;

/// A ligature would make letters jump while a text is typed, and leave no place for a caret.
constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

Image ToImage(const FT_Bitmap& bitmap) {
    Image image({static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)});
    for (int y = 0; y < image.height(); ++y) {
        // FreeType's rows start at the top and the image's at the bottom: of 3 rows, y 0 reads row
        // 2. Rows are `pitch` bytes apart, which may exceed the width.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(image.height() - 1 - y) * bitmap.pitch;
        for (int x = 0; x < image.width(); ++x)
            image.At(x, y) = {255, 255, 255, row[x]};
    }
    return image;
}

} // namespace

struct FontFace::Libraries {
    // Also runs for a half-filled object when `Open` gives up early; null is accepted here.
    // Closing the library closes its face as well.
    ~Libraries() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        FT_Done_FreeType(freeType);
    }

    FT_Library freeType = nullptr;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
};

std::unique_ptr<FontFace> FontFace::Open(const std::string& path, float extraWeight) {
    auto libraries = std::make_unique<Libraries>();
    if (FT_Init_FreeType(&libraries->freeType) ||
        FT_New_Face(libraries->freeType, path.c_str(), 0, &libraries->outlines))
        return nullptr;
    // A width of 0 means the same as the height, so an em is 64 pixels.
    if (!FT_IS_SCALABLE(libraries->outlines) || FT_Set_Pixel_Sizes(libraries->outlines, 0, GlyphPicture::kPixelsPerEm))
        return nullptr;
    // `bsdf` is the renderer that works from a picture, which is what `Draw` uses.
    FT_Property_Set(libraries->freeType, "bsdf", "spread", &GlyphPicture::kSpread);

    hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    libraries->shaper = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return std::unique_ptr<FontFace>(new FontFace(std::move(libraries), extraWeight));
}

FontFace::FontFace(std::unique_ptr<Libraries> libraries, float extraWeight)
    : _libraries(std::move(libraries)), _extraWeight(extraWeight) {
    const FT_FaceRec& face = *_libraries->outlines;
    const float unitsPerEm = face.units_per_EM;
    // The descender is negative. With 1000 units per em, 800, -200 and a height of 1200 leave a
    // gap of 200, so the ascent is 0.9 and the descent 0.3.
    const float halfGap = Math::Max(face.height - face.ascender + face.descender, 0) / 2.0f;
    _ascent = (face.ascender + halfGap) / unitsPerEm;
    _descent = (halfGap - face.descender) / unitsPerEm;
    for (char32_t character = 0; character < _ascii.size(); ++character)
        _ascii[character] = Lookup(character);
}

FontFace::~FontFace() = default;

bool FontFace::Lookup(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_libraries->shaper, character, &glyph);
}

std::span<const ShapedGlyph> FontFace::Shape(std::u32string_view run, bool isRightToLeft) {
    RunCache& cache = isRightToLeft ? _rightToLeftRuns : _leftToRightRuns;
    if (const auto found = cache.find(run); found != cache.end())
        return found->second;
    // A full cache is dropped whole, which ends the spans handed out from it.
    if (cache.size() >= kMaxRememberedRuns)
        cache.clear();
    return cache.emplace(run, ShapeAfresh(run, isRightToLeft)).first->second;
}

std::vector<ShapedGlyph> FontFace::ShapeAfresh(std::u32string_view run, bool isRightToLeft) const {
    hb_buffer_t* buffer = _libraries->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(run.data()), static_cast<int>(run.size()), 0,
                        -1);
    // Set before the guess, which fills in only what is still unset.
    hb_buffer_set_direction(buffer, isRightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_libraries->shaper, buffer, &kNoLigatures, 1);
    // HarfBuzz returns such runs from left to right as seen; reversed, they are in reading order.
    if (isRightToLeft)
        hb_buffer_reverse(buffer);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float unitsPerEm = _libraries->outlines->units_per_EM;
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // A glyph without an advance, such as a combining mark, gets no extra weight, so it moves
        // nothing after it.
        const float advance = static_cast<float>(positions[i].x_advance) / unitsPerEm;
        glyphs.push_back({.id = infos[i].codepoint,
                          .character = static_cast<int>(infos[i].cluster),
                          .advance = advance > 0 ? advance + _extraWeight : 0,
                          .offset = Vector2(positions[i].x_offset, positions[i].y_offset) / unitsPerEm});
    }
    return glyphs;
}

GlyphPicture FontFace::Draw(std::uint32_t glyph) const {
    FT_GlyphSlot slot = _libraries->outlines->glyph;
    if (FT_Load_Glyph(_libraries->outlines, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || !slot->outline.n_points)
        return {};
    // In 64ths of a pixel: a weight of 0.035 times 4096 gives 143, a little over 2 pixels.
    FT_Outline_Embolden(&slot->outline, Math::RoundToInt(_extraWeight * kOutlineUnitsPerEm));
    // A field made from the picture, unlike one made from the outline, is right where contours overlap.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF))
        return {};
    // `bitmap_top` is the height of the top edge above the baseline: at 50 with 66 rows, the
    // bottom is at -16.
    return {ToImage(slot->bitmap), {slot->bitmap_left, slot->bitmap_top - static_cast<int>(slot->bitmap.rows)}};
}

} // namespace Engine
