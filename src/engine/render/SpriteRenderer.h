#pragma once

#include "engine/math/Matrix.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <array>

namespace Engine {

/// Draws a sprite in the x-y plane of its object, with the pivot at its origin.
///
/// These properties of the renderer travel with its vertices, so that they never break a batch:
///
///     "_DirtyAmount"                                         how much of it specks of mud cover, 0..1
///     "_Enable_Outline", "_Alpha_Outline", "_OutlineColor"   a line of one texel around its shape
///     "_Enable_Tint", "_TintColor"                           multiplies it
///     "_EnableColorShift"                                    gives it the hue of "_TintColor" and keeps its shading
class SpriteRenderer final : public Renderer {
    REFLECTED(SpriteRenderer, Renderer);

public:
    Sprite* sprite() const { return _sprite.Get(); }
    void setSprite(Ref<Sprite> sprite) { _sprite = sprite; }
    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    /// Mirrored about the pivot.
    bool flipX() const { return _flipX; }
    void setFlipX(bool flip) { _flipX = flip; }
    bool flipY() const { return _flipY; }
    void setFlipY(bool flip) { _flipY = flip; }

    /// The corners of a rectangle of the local plane in the world, as `kQuadCorners` go round: each exactly where
    /// `toWorld.MultiplyAffine` puts it.
    static std::array<Vector3, 4> CornersInWorld(const Matrix4& toWorld, const Rect& rect);

private:
    std::optional<Bounds> Measure() const override;
    Material& defaultMaterial() const override { return Material::sprite(); }
    void OnPropertiesChanged() override;
    void Draw(Batcher& batcher) override;

    /// The sprite's rectangle after flipping, which makes a side negative.
    Rect FlippedRect(const Sprite& sprite) const;

    Ref<Sprite> _sprite;
    Color _color = Color::white;
    bool _flipX = false;
    bool _flipY = false;
    std::array<Color32, 3> _look;
    bool _hasOtherProperties = false;
};

} // namespace Engine
