/*
 * Draws a sprite as one quad. Some shader values travel in the vertices instead of as uniforms:
 * OnPropertiesChanged packs them into _look whenever the properties are replaced, and Draw copies
 * that into each corner. Properties are passed along with the paint only when there are others
 * besides these.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Batcher.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr PropertyId kDirtyAmount = "_DirtyAmount";
constexpr PropertyId kEnableOutline = "_Enable_Outline";
constexpr PropertyId kOutlineAlpha = "_Alpha_Outline";
constexpr PropertyId kOutlineColor = "_OutlineColor";
constexpr PropertyId kEnableTint = "_Enable_Tint";
constexpr PropertyId kTintColor = "_TintColor";
constexpr PropertyId kEnableColorShift = "_EnableColorShift";
// Must list exactly the ids that OnPropertiesChanged packs into _look. One missing here would
// count as another property, and one listed but not packed would never reach the shader.
constexpr std::array kInVertices{kDirtyAmount, kEnableOutline, kOutlineAlpha,    kOutlineColor,
                                 kEnableTint,  kTintColor,     kEnableColorShift};

} // namespace

DESCRIBE(SpriteRenderer) {
    type.Field("sprite", &SpriteRenderer::_sprite)
        .Field("color", &SpriteRenderer::_color)
        .Field("flipX", &SpriteRenderer::_flipX)
        .Field("flipY", &SpriteRenderer::_flipY);
}

std::optional<Bounds> SpriteRenderer::Measure() const {
    const Sprite* sprite = _sprite.Get();
    if (!sprite)
        return std::nullopt;
    const Rect rect = FlippedRect(*sprite);
    // A flipped rect has a negative size, which ToWorld evens out by taking absolute values.
    return ToWorld({Vector3(rect.center()), Vector3(rect.size())});
}

void SpriteRenderer::OnPropertiesChanged() {
    const Properties& own = properties();
    // The switch and the alpha of the outline share one number: 1 and 0.4 give 0.4, while a switch
    // at 0 gives 0 whatever the alpha. Values that are not set read as zero.
    const Color amounts(own.GetFloat(kDirtyAmount), own.GetFloat(kEnableOutline) * own.GetFloat(kOutlineAlpha),
                        own.GetFloat(kEnableTint), own.GetFloat(kEnableColorShift));
    _look = {amounts, own.GetColor(kTintColor), own.GetColor(kOutlineColor)};
    _hasOtherProperties = std::ranges::any_of(own.entries(), [](const Properties::Entry& entry) {
        return std::ranges::find(kInVertices, entry.id) == kInVertices.end();
    });
}

void SpriteRenderer::Draw(Batcher& batcher) {
    // Needs a sprite. Place gives no sort key without one, as Measure then answers nothing.
    const Sprite& sprite = *_sprite;
    const Matrix4& toWorld = transform().localToWorld();
    const Rect rect = FlippedRect(sprite);
    const Color32 color = _color;
    // With null here, sprites that differ only in the values carried by their vertices can have
    // equal paints.
    const std::span<Vertex, 4> quad =
        batcher.AddQuad({sprite.texture(), &sharedMaterial(), _hasOtherProperties ? &properties() : nullptr});

    const Rect& uv = sprite.uvRect();
    const Vector2 size = sprite.rect().size();
    // The corners run bottom left, bottom right, top right, top left, and the two lists of
    // coordinates below must keep that order.
    const std::array<Vector3, 4> positions = CornersInWorld(toWorld, rect);
    const std::array<Vector2, 4> uvs{
        {{uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}, {uv.xMin(), uv.yMax()}}};
    // Pixels within the sprite, not the texture: one of 32 by 16 has (32, 16) at its top right.
    const std::array<Vector2, 4> uv2s{{{0, 0}, {size.x, 0}, size, {0, size.y}}};
    for (std::size_t i = 0; i < quad.size(); ++i) {
        Vertex& vertex = quad[i];
        vertex.position = positions[i];
        vertex.uv = uvs[i];
        vertex.color = color;
        vertex.uv2 = uv2s[i];
        vertex.extra = _look;
    }
}

std::array<Vector3, 4> SpriteRenderer::CornersInWorld(const Matrix4& toWorld, const Rect& rect) {
    // Each corner sums the terms of the whole product in its order; only the products of the sides' two ends are
    // shared, which a corner given as one corner and its sides would round differently.
    const Vector3 left = toWorld.columns[0].xyz() * rect.xMin();
    const Vector3 right = toWorld.columns[0].xyz() * rect.xMax();
    const Vector3 bottom = toWorld.columns[1].xyz() * rect.yMin();
    const Vector3 top = toWorld.columns[1].xyz() * rect.yMax();
    // The term for z, which is 0 all over a sprite.
    const Vector3 flat = toWorld.columns[2].xyz() * 0.0F;
    const Vector3 origin = toWorld.position();
    return {left + bottom + flat + origin, right + bottom + flat + origin, right + top + flat + origin,
            left + top + flat + origin};
}

Rect SpriteRenderer::FlippedRect(const Sprite& sprite) const {
    // Mirrors about the pivot: a position of 0 and a width of 2 become 0 and -2. The size stays
    // negative on purpose, so the corners change sides while their texture coordinates do not.
    const Vector2 flip(_flipX ? -1 : 1, _flipY ? -1 : 1);
    return {Vector2::Scale(sprite.localRect().position(), flip), Vector2::Scale(sprite.localRect().size(), flip)};
}

} // namespace Engine
