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

    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vector2 corner = kQuadCorners[i];
        Vertex& vertex = quad[i];
        vertex.position = toWorld.MultiplyAffine(Vector3(rect.position() + Vector2::Scale(rect.size(), corner)));
        vertex.uv = sprite.uvRect().position() + Vector2::Scale(sprite.uvRect().size(), corner);
        vertex.color = color;
        vertex.uv2 = Vector2::Scale(sprite.rect().size(), corner);
        vertex.extra = _look;
    }
}

Rect SpriteRenderer::FlippedRect(const Sprite& sprite) const {
    const Vector2 flip(_flipX ? -1 : 1, _flipY ? -1 : 1);
    return {Vector2::Scale(sprite.localRect().position(), flip), Vector2::Scale(sprite.localRect().size(), flip)};
}

} // namespace Engine
