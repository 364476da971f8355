/*
 * Gives each cell with a picture a quad in the mesh for its texture. `Set` and `Animate` both end
 * in `Show`, which rewrites the quad in place or moves it to another page when the texture
 * differs. Quads that are given up are blanked and handed out again by `Claim`, so meshes grow but
 * do not shrink.
 */
#include "engine/render/TileQuads.h"

#include <algorithm>

namespace Engine {
namespace {

/// In texels. It keeps rounding from showing the sheet's next picture along a tile's edge.
constexpr float kInset = 0.02F;

/// It has no area, and so is not drawn.
constexpr std::array<Vertex, 4> kNoQuad{};

std::array<Vertex, 4> LayFlat(const Sprite& sprite, Vector2Int cell, Color32 color) {
    const Rect& uv = sprite.uvRect();
    // Turns the inset from texels into texture coordinates: for a sprite 16 texels wide that
    // covers 0.25 of the sheet it is 0.02 * 0.25 / 16, about 0.0003.
    const Vector2 inset(kInset * uv.width / sprite.rect().width, kInset * uv.height / sprite.rect().height);
    // Puts the sprite's local origin in the middle of the cell. A local rectangle that begins at
    // (-0.5, -0.5) starts at the corner of the cell.
    const Vector2 start = Vector2(cell) + Vector2::one / 2 + sprite.localRect().position();

    std::array<Vertex, 4> quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vector2 point = start + Vector2::Scale(sprite.localRect().size(), kQuadCorners[i]);
        const Vector2 texel = uv.position() + inset + Vector2::Scale(uv.size() - inset * 2, kQuadCorners[i]);
        quad[i] = {{point.x, 0, point.y}, texel, color};
    }
    return quad;
}

} // namespace

void TileQuads::Set(Vector2Int cell, const TileData& data) {
    Quad& quad = _quads[cell];
    // The quad has to leave its old sequence before `quad.sequence` is overwritten, as that is the
    // key to find it by. The pointers kept there stay valid because an `unordered_map` does not
    // move its elements when it grows.
    if (quad.sequence.IsSet())
        _animations[quad.sequence].quads.erase(&quad);
    quad.cell = cell;
    quad.color = data.color;
    quad.sequence = data.animation;

    if (data.animation) {
        Animation& animation = _animations[data.animation];
        animation.quads.insert(&quad);
        // A new sequence has no frame yet, so its quads stay hidden until the next `Animate`.
        Show(quad, animation.frame.Get());
    } else {
        Show(quad, data.sprite.Get());
    }
}

void TileQuads::Animate(double seconds) {
    for (auto& [sequence, animation] : _animations) {
        Sprite* frame = sequence ? sequence->FrameAt(seconds) : nullptr;
        // Quads are rewritten only when the frame changes, not on each call.
        if (animation.frame == frame)
            continue;
        animation.frame = frame;
        for (Quad* quad : animation.quads)
            Show(*quad, frame);
    }
}

void TileQuads::Show(Quad& quad, const Sprite* sprite) {
    if (quad.spot && (!sprite || _pages[quad.spot->page].texture != sprite->texture()))
        GiveUp(quad);
    if (!sprite)
        return;
    if (!quad.spot)
        quad.spot = Claim(sprite->texture());
    _pages[quad.spot->page].mesh->Replace(quad.spot->firstVertex, LayFlat(*sprite, quad.cell, quad.color));
}

TileQuads::Spot TileQuads::Claim(Texture* texture) {
    const auto found = std::ranges::find(_pages, Ref(texture), &Page::texture);
    // Taken before `emplace_back`, which may invalidate `found`. When no page matches, it equals
    // the old count, which is the index of the page about to be added.
    const auto index = static_cast<std::size_t>(found - _pages.begin());
    Page& page = found != _pages.end() ? *found : _pages.emplace_back(Page{texture, Make<Mesh>()});
    if (page.spare.empty()) {
        // Read before `Add`: in a mesh with three quads the new one starts at vertex 12.
        page.spare.push_back(page.mesh->vertices().size());
        page.mesh->Add(kNoQuad, kQuadIndices);
    }
    const Spot spot{index, page.spare.back()};
    page.spare.pop_back();
    return spot;
}

void TileQuads::GiveUp(Quad& quad) {
    Page& page = _pages[quad.spot->page];
    // The vertices are blanked, not removed, so the places that other cells hold in this mesh stay
    // right.
    page.mesh->Replace(quad.spot->firstVertex, kNoQuad);
    page.spare.push_back(quad.spot->firstVertex);
    quad.spot.reset();
}

} // namespace Engine
