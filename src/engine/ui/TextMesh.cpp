/*
 * Turns a placed text into textured quads. AddText() walks the glyphs once for the faces and, if
 * there is a shadow colour, once before that for the shadows, so that no shadow lies over a
 * neighbouring glyph. Both walks share one mesher, which remembers the atlas page in use and
 * switches the mesh's texture when a glyph needs another.
 */
#include "engine/ui/TextMesh.h"

#include "engine/render/Sprite.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/UIMesh.h"

namespace Engine {
namespace {

constexpr float kItalicSlant = 0.22f;

enum class Layer { Shadow, Face };

class TextMesher {
public:
    TextMesher(UIMesh& mesh, const TextLayout& layout, const TextPaint& paint)
        : _mesh(mesh), _layout(layout), _paint(paint) {}

    void Add(Layer layer) {
        const TextStyle* style = nullptr;
        Color32 color;
        for (const TextGlyph& glyph : _layout.glyphs()) {
            // The colour is worked out again when the style changes, not for every glyph. The null
            // start differs from any style, so `color` is set before it is first read.
            if (const TextStyle* next = &_layout.richText().StyleAt(glyph.character); next != style) {
                style = next;
                color = ColorOf(*style, layer);
            }
            if (color.a == 0)
                continue;
            if (glyph.face)
                AddGlyph(glyph, color, style->isItalic, layer == Layer::Shadow ? _paint.shadowOffset : Vector2::zero);
            else if (layer == Layer::Face)
                AddSprite(glyph, color.a);
        }
    }

private:
    Color ColorOf(const TextStyle& style, Layer layer) const {
        // A tag's colour is faded by the text's alpha: 0.5 in the tag and 0.5 in the text give
        // 0.25. The shadow is faded by that result, so it vanishes along with its glyph.
        const Color face = style.color ? Color(*style.color) * Color(1, 1, 1, _paint.color.a) : _paint.color;
        return layer == Layer::Face ? face : _paint.shadowColor * Color(1, 1, 1, face.a);
    }

    void AddGlyph(const TextGlyph& glyph, Color32 color, bool isItalic, Vector2 offset) {
        const AtlasGlyph drawn = _atlas.Find(*glyph.face, glyph.id);
        if (!drawn.page)
            return;
        const float size = _layout.SizeOf(glyph);
        const Vector2 origin = glyph.position + offset * size;
        auto quad = UIMesh::QuadOf({origin + drawn.box.min() * size, drawn.box.size() * size}, color, drawn.uv);
        if (isItalic) {
            // Slants around the glyph's origin: a corner 10 units above it moves 2.2 to the right,
            // and one below it moves to the left.
            for (Vertex& corner : quad)
                corner.position.x += (corner.position.y - origin.y) * kItalicSlant;
        }
        // Most glyphs lie on the page of the one before.
        if (Texture* page = drawn.page.Get(); page != _page) {
            _page = page;
            _mesh.Use(page, &_atlas.material());
        }
        _mesh.AddPolygon(quad);
    }

    void AddSprite(const TextGlyph& glyph, std::uint8_t alpha) {
        const Sprite* sprite = _layout.SpriteOf(glyph);
        if (!sprite)
            return;
        const float size = _layout.SizeOf(glyph);
        const Vector2 corner = glyph.position + Vector2::down * (TextLayout::kSpriteDrop * size);
        // The mesh is about to use the sprite's texture. If the page were not forgotten, the next
        // glyph on it would skip Use() and be drawn from the sprite.
        _page = nullptr;
        _mesh.Use(sprite->texture());
        _mesh.AddQuad({corner, Vector2(glyph.advance, 1) * size}, {255, 255, 255, alpha}, sprite->uvRect());
    }

    UIMesh& _mesh;
    const TextLayout& _layout;
    const TextPaint& _paint;
    GlyphAtlas& _atlas = GetSystem<GlyphAtlas>();
    /// What the mesh uses now, if it is a page of the atlas.
    Texture* _page = nullptr;
};

} // namespace

void AddText(UIMesh& mesh, const TextLayout& layout, const TextPaint& paint) {
    TextMesher mesher(mesh, layout, paint);
    if (paint.shadowColor.a > 0)
        mesher.Add(Layer::Shadow);
    mesher.Add(Layer::Face);
}

} // namespace Engine
