/*
 * Draws the distance field of each glyph once and keeps it in square texture pages, from which one
 * shader shows it at whatever size. Find looks in a list kept for each face and falls back to Add,
 * which has Reserve pick a place, copies the pixels there and answers the coordinates. Clear drops
 * lists and pages together and raises the generation.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"

namespace Engine {
namespace {

constexpr int kPageSide = 1024;
constexpr int kGap = 1;

// An alpha of 0.5 is the outline, and the edge is blended over about one screen pixel.
constexpr std::string_view kShaderSource = R"(
uniform float _Spread;

vec4 Shade() {
    vec2 texel = uv * MainTextureSize();
    float texelsPerPixel = 0.5 * (length(dFdx(texel)) + length(dFdy(texel)));
    float texelsInside = (MainTexture(uv).a - 0.5) * 2.0 * _Spread;
    float coverage = texelsInside / clamp(texelsPerPixel, 0.001, 2.0 * _Spread) + 0.5;
    return vec4(color.rgb, color.a * clamp(coverage, 0.0, 1.0));
}
)";

} // namespace

DESCRIBE(GlyphAtlas) {}

GlyphAtlas::GlyphAtlas()
    : _shader(Make<Shader>("Text", std::string(kShaderSource))), _material(Make<Material>(Ref<Shader>(_shader))) {
    _material->SetFloat("_Spread", GlyphPicture::kSpread);
}

AtlasGlyph GlyphAtlas::Find(const FontFace& face, std::uint32_t glyph) {
    // The map's entries stay where they are as it grows.
    if (_lastFace != &face) {
        _lastFace = &face;
        _lastGlyphs = &_glyphs[&face];
    }
    std::vector<std::optional<AtlasGlyph>>& known = *_lastGlyphs;
    if (glyph >= known.size())
        known.resize(glyph + 1);
    // A glyph without a picture is stored too, with no page, so that it is not drawn again.
    if (!known[glyph])
        known[glyph] = Add(face, glyph);
    return *known[glyph];
}

void GlyphAtlas::Clear() {
    _glyphs.clear();
    _lastFace = nullptr;
    _lastGlyphs = nullptr;
    // Reserve starts at the corner again once there are no pages, so the shelf needs no reset
    // here.
    _pages.clear();
    ++_generation;
}

AtlasGlyph GlyphAtlas::Add(const FontFace& face, std::uint32_t glyph) {
    const GlyphPicture picture = face.Draw(glyph);
    if (picture.field.isEmpty())
        return {};
    const Vector2Int corner = Reserve(picture.field.size());
    _pages.back()->SetPixels(picture.field, corner);

    const Vector2 size(picture.field.size());
    return {.page = _pages.back(),
            .uv = {Vector2(corner) / kPageSide, size / kPageSide},
            .box = {Vector2(picture.corner) / GlyphPicture::kPixelsPerEm, size / GlyphPicture::kPixelsPerEm}};
}

Vector2Int GlyphAtlas::Reserve(Vector2Int size) {
    // A glyph 30 wide at x 1000 would pass 1024, so it opens a new shelf below the tallest glyph
    // of this one.
    if (_nextCorner.x + size.x > kPageSide)
        _nextCorner = {0, _nextCorner.y + std::exchange(_shelfHeight, 0) + kGap};
    if (_pages.empty() || _nextCorner.y + size.y > kPageSide) {
        _pages.push_back(Make<Texture>(Image({kPageSide, kPageSide}, {255, 255, 255, 0})));
        _nextCorner = {};
        _shelfHeight = 0;
    }
    const Vector2Int corner = _nextCorner;
    _nextCorner.x += size.x + kGap;
    _shelfHeight = Math::Max(_shelfHeight, size.y);
    return corner;
}

} // namespace Engine
