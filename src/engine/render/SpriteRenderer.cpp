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
    return ToWorld({Vector3(rect.center()), Vector3(rect.size())});
}

void SpriteRenderer::OnPropertiesChanged() {
    const Properties& own = properties();
    const Color amounts(own.GetFloat(kDirtyAmount), own.GetFloat(kEnableOutline) * own.GetFloat(kOutlineAlpha),
                        own.GetFloat(kEnableTint), own.GetFloat(kEnableColorShift));
    _look = {amounts, own.GetColor(kTintColor), own.GetColor(kOutlineColor)};
    _hasOtherProperties = std::ranges::any_of(own.entries(), [](const Properties::Entry& entry) {
        return std::ranges::find(kInVertices, entry.id) == kInVertices.end();
    });
}

void SpriteRenderer::Draw(Batcher& batcher) {
    const Sprite& sprite = *_sprite;
    const Matrix4& toWorld = transform().localToWorld();
    const Rect rect = FlippedRect(sprite);
    const Color32 color = _color;
    const std::span<Vertex, 4> quad =
        batcher.AddQuad({sprite.texture(), &sharedMaterial(), _hasOtherProperties ? &properties() : nullptr});

    // The corners go round as `kQuadCorners` do: the sides' steps in the world are worked out once for all four.
    const Vector3 first = toWorld.MultiplyAffine(Vector3(rect.position()));
    const Vector3 across = toWorld.columns[0].xyz() * rect.width;
    const Vector3 up = toWorld.columns[1].xyz() * rect.height;
    const Rect& uv = sprite.uvRect();
    const Vector2 size = sprite.rect().size();
    const std::array<Vector3, 4> positions{first, first + across, first + across + up, first + up};
    const std::array<Vector2, 4> uvs{
        {{uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}, {uv.xMin(), uv.yMax()}}};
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

Rect SpriteRenderer::FlippedRect(const Sprite& sprite) const {
    const Vector2 flip(_flipX ? -1 : 1, _flipY ? -1 : 1);
    return {Vector2::Scale(sprite.localRect().position(), flip), Vector2::Scale(sprite.localRect().size(), flip)};
}

} // namespace Engine
