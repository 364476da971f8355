#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;

/// How an image shows only a part of itself: from an edge, or round its centre from the top.
enum class ImageFill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// A sprite, or plain colour without one. A sprite with a border is nine-sliced unless it keeps its aspect.
class UIImage : public Graphic, public ILayoutContent {
    REFLECTED(UIImage, Graphic, ILayoutContent);

public:
    /// A sprite of this many pixels to its unit has a pixel to the canvas unit.
    static constexpr float kReferencePixelsPerUnit = 100;

    Sprite* sprite() const;
    void setSprite(Sprite* sprite);
    /// Shown in place of the sprite while it is set. Widgets show their states with it.
    void setOverrideSprite(Sprite* sprite);

    void setPreservesAspect(bool preserves);

    ImageFill fill() const { return _fill; }
    /// How much a fill shows; clamped to 0..1.
    float fillAmount() const { return _fillAmount; }
    void setFillAmount(float amount);

    /// The sprite's size in canvas units.
    Vector2 nativeSize() const;

    LayoutSize MeasureContent(Axis axis) override;

private:
    void BuildMesh(UIMesh& mesh) override;
    const Sprite* shownSprite() const;
    float UnitsPerPixel(const Sprite& sprite) const;
    Rect DrawnArea() const;
    void AddCell(UIMesh& mesh, const Rect& cell, const Rect& uv, const Rect& area) const;

    Ref<Sprite> _sprite;
    Ref<Sprite> _overrideSprite;
    bool _preservesAspect = false;
    float _pixelScale = 1;
    ImageFill _fill = ImageFill::None;
    float _fillAmount = 1;
};

/// A whole texture, such as a camera's or a video's.
class RawImage final : public Graphic {
    REFLECTED(RawImage, Graphic);

public:
    Texture* texture() const;
    void setTexture(Texture* texture);
    /// The part that is shown, as fractions from the bottom left.
    Rect uvRect() const { return _uvRect; }
    void setUvRect(Rect uvRect);

private:
    void BuildMesh(UIMesh& mesh) override;

    Ref<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

} // namespace Engine
