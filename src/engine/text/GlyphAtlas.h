#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Frame.h"

#include <unordered_map>
#include <vector>

namespace Engine {

class FontFace;
class Material;
class Shader;
class Texture;

/// Where a glyph lies in the atlas.
struct AtlasGlyph {
    /// Empty for a glyph that shows nothing.
    Ref<Texture> page;
    Rect uv;
    /// What that covers round the glyph's origin, in ems.
    Rect box;
};

/// The distance fields of all glyphs that have been shown. One field serves every size, so a text stays crisp when it
/// is scaled or stands in the world.
class GlyphAtlas final : public System {
    REFLECTED(GlyphAtlas, System);

public:
    GlyphAtlas();

    /// Draws the glyph when it is first asked for.
    AtlasGlyph Find(const FontFace& face, std::uint32_t glyph);
    /// What turns the fields into letters.
    Material& material() const { return *_material; }

    void Clear();
    /// Changes with every `Clear`, after which earlier answers of `Find` are useless.
    int generation() const { return _generation; }

private:
    AtlasGlyph Add(const FontFace& face, std::uint32_t glyph);
    /// Answers the corner of a free place on the last page.
    Vector2Int Reserve(Vector2Int size);

    Own<Shader> _shader;
    Own<Material> _material;
    /// For each face, by glyph id.
    std::unordered_map<const FontFace*, std::vector<std::optional<AtlasGlyph>>> _glyphs;
    /// A text asks for the glyphs of one face after another: the last face's list, found without the map.
    const FontFace* _lastFace = nullptr;
    std::vector<std::optional<AtlasGlyph>>* _lastGlyphs = nullptr;
    std::vector<Own<Texture>> _pages;
    /// Glyphs go side by side on shelves.
    Vector2Int _nextCorner;
    int _shelfHeight = 0;
    int _generation = 0;
};

} // namespace Engine
