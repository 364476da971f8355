/*
 * Builds the triangles of sprite images and raw textures, and measures the size that a sprite asks
 * of the layout. A sprite's mesh is a grid of three by three cells, each of which goes through
 * `AddCell`, where the fill cuts it before it reaches the mesh, so that slicing and filling
 * combine. The cuts are placed by the whole drawn area and not by the cell, so neighbouring cells
 * are cut along one line. Drawing prefers the override sprite, while measuring looks at the
 * image's own sprite alone.
 */
#include "engine/ui/UIImage.h"

#include "engine/assets/Serialization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Insets.h"

namespace Engine {
namespace {

/// A convex outline: a quad, and one more corner for each of at most two cuts.
class Outline {
public:
    explicit Outline(const std::array<Vertex, 4>& quad) : _count(quad.size()) {
        std::ranges::copy(quad, _corners.begin());
    }

    std::span<const Vertex> corners() const { return std::span(_corners).first(_count); }

    /// The part on the side of the line through `point` to which `normal` points.
    Outline Cut(Vector2 point, Vector2 normal) const {
        // Only the signs and ratios of these heights are used, so `normal` need not have a length
        // of 1.
        const auto heightOf = [&](const Vertex& corner) { return Vector2::Dot(corner.position.xy() - point, normal); };
        Outline kept;
        for (std::size_t i = 0; i < _count; ++i) {
            const Vertex& from = _corners[i];
            const Vertex& to = _corners[(i + 1) % _count];
            // A corner exactly on the line is kept here and makes the product below zero, so it is
            // not added a second time as a crossing.
            if (heightOf(from) >= 0)
                kept.Add(from);
            if (heightOf(from) * heightOf(to) < 0) {
                // Heights of 3 and -1 give 3 / (3 + 1) = 0.75: the line is crossed three quarters
                // of the way to `to`. The colour needs no blending, because a quad has one colour.
                const float t = heightOf(from) / (heightOf(from) - heightOf(to));
                kept.Add({Vector3::Lerp(from.position, to.position, t), Vector2::Lerp(from.uv, to.uv, t), from.color});
            }
        }
        // Empty when the whole outline lies behind the line; `AddPolygon` then adds nothing.
        return kept;
    }

private:
    Outline() = default;

    void Add(const Vertex& corner) {
        if (_count < _corners.size())
            _corners[_count++] = corner;
    }

    std::array<Vertex, 6> _corners;
    std::size_t _count = 0;
};

// Meant for the four linear fills; `AddCell` deals with the others before it calls this. `FromTop`
// is the default case.
Vector2 GrowthOf(ImageFill linearFill) {
    switch (linearFill) {
    case ImageFill::FromLeft: return Vector2::right;
    case ImageFill::FromRight: return Vector2::left;
    case ImageFill::FromBottom: return Vector2::up;
    default: return Vector2::down;
    }
}

/// Adds what a hand has swept after `turns` from the top, half a turn at a time: a wider wedge is not convex.
void AddSwept(UIMesh& mesh, const Outline& outline, Vector2 center, float turns, bool isClockwise) {
    // The direction in which the hand moves, at right angles to the hand itself. Clockwise, it is
    // (1, 0) at the top and (0, -1) after a quarter turn; anticlockwise mirrors x.
    const auto headingAt = [isClockwise](float turn) {
        const float angle = turn * 2 * Math::Pi;
        return Vector2(isClockwise ? Math::Cos(angle) : -Math::Cos(angle), -Math::Sin(angle));
    };
    for (const float start : {0.0f, 0.5f}) {
        if (turns > start) {
            // The first cut keeps the half that lies ahead of the hand at `start`, the second what
            // lies behind the hand at `turns`. Clockwise, 0.75 turns give the whole right half,
            // then the lower quarter of the left half.
            const Outline half = outline.Cut(center, headingAt(start));
            mesh.AddPolygon((turns < start + 0.5f ? half.Cut(center, -headingAt(turns)) : half).corners());
        }
    }
}

Insets BorderOf(const Sprite& sprite) {
    return {sprite.border().x, sprite.border().y, sprite.border().z, sprite.border().w};
}

/// The four lines of a nine-slice along one axis. Borders that do not fit shrink.
std::array<float, 4> SliceLines(const Rect& area, const Insets& border, float scale, Axis axis) {
    if (border.total()[axis] > 0)
        scale = Math::Min(scale, area.size()[axis] / border.total()[axis]);
    const float min = area.min()[axis];
    const float max = area.max()[axis];
    return {min, min + border.lower()[axis] * scale, max - border.upper()[axis] * scale, max};
}

/// A sprite's key, or a colour, stands for an image with nothing else.
void ReadImage(UIImage& image, const Json& json, FieldReader& reader) {
    // The string is wrapped in an object of one field, so that both forms are read in the same
    // way.
    if (json.isString())
        reader.ReadFields(Json::Object({{json.AsString().starts_with('#') ? "color" : "sprite", json}}), image);
    else
        reader.ReadFields(json, image);
}

} // namespace

DESCRIBE_ENUM(ImageFill, None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise);

// The fields are bound to the members themselves, the properties to the accessors, so a value set
// as a property is also clamped and marks the mesh.
DESCRIBE(UIImage) {
    type.Attribute(ObjectKey{"image"})
        .Attribute(ShortForm(&ReadImage))
        .Field("sprite", &UIImage::_sprite)
        .Field("preserveAspect", &UIImage::_preservesAspect)
        .Field("pixelScale", &UIImage::_pixelScale)
        .Field("fill", &UIImage::_fill)
        .Field("fillAmount", &UIImage::_fillAmount)
        .Property("sprite", &UIImage::sprite, &UIImage::setSprite)
        .Property("fillAmount", &UIImage::fillAmount, &UIImage::setFillAmount);
}

Sprite* UIImage::sprite() const {
    return _sprite.Get();
}

void UIImage::setSprite(Sprite* sprite) {
    if (_sprite == sprite)
        return;
    // Must be measured before the sprite is replaced, since `MeasureContent` reads `_sprite`.
    const std::array sizes{MeasureContent(Horizontal).preferred, MeasureContent(Vertical).preferred};
    _sprite = sprite;
    // The frames of an animation, being of one size, run no layout.
    if (sizes == std::array{MeasureContent(Horizontal).preferred, MeasureContent(Vertical).preferred})
        MarkMeshDirty();
    else
        MarkContentDirty();
}

void UIImage::setOverrideSprite(Sprite* sprite) {
    // The override has no part in `MeasureContent`, so the layout need not run.
    if (std::exchange(_overrideSprite, sprite) != sprite)
        MarkMeshDirty();
}

void UIImage::setPreservesAspect(bool preserves) {
    _preservesAspect = preserves;
    MarkContentDirty();
}

void UIImage::setFillAmount(float amount) {
    // Clamped before the comparison: 1.5 on a full image changes nothing and rebuilds nothing.
    amount = Math::Clamp01(amount);
    if (std::exchange(_fillAmount, amount) != amount)
        MarkMeshDirty();
}

Vector2 UIImage::nativeSize() const {
    return _sprite ? _sprite->rect().size() * UnitsPerPixel(*_sprite) : Vector2::zero;
}

LayoutSize UIImage::MeasureContent(Axis axis) {
    // A sliced sprite asks for no more than its borders, because its middle stretches. The
    // condition must agree with the choice of border in `BuildMesh`.
    if (_sprite && !_preservesAspect && BorderOf(*_sprite) != Insets())
        return {.preferred = BorderOf(*_sprite).total()[axis] * UnitsPerPixel(*_sprite)};
    return {.preferred = nativeSize()[axis]};
}

void UIImage::BuildMesh(UIMesh& mesh) {
    const Rect area = DrawnArea();
    if (color().a <= 0 || area.width <= 0 || area.height <= 0)
        return;
    const Sprite* shown = shownSprite();
    // `Use` has not been called, so this one cell is plain colour.
    if (!shown)
        return AddCell(mesh, area, {0, 0, 1, 1}, area);

    mesh.Use(shown->texture());
    const Insets border = _preservesAspect ? Insets() : BorderOf(*shown);
    const Rect& uv = shown->uvRect();
    // The same borders are laid out twice, in canvas units here and in texture fractions below. A
    // sprite 50 pixels wide that covers 0.5 of its texture has 0.01 to the pixel, so a border of
    // 10 pixels takes 0.1.
    const auto xs = SliceLines(area, border, UnitsPerPixel(*shown), Horizontal);
    const auto ys = SliceLines(area, border, UnitsPerPixel(*shown), Vertical);
    const auto us = SliceLines(uv, border, uv.width / shown->rect().width, Horizontal);
    const auto vs = SliceLines(uv, border, uv.height / shown->rect().height, Vertical);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            AddCell(mesh, Rect::FromMinMax({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}),
                    Rect::FromMinMax({us[x], vs[y]}, {us[x + 1], vs[y + 1]}), area);
        }
    }
}

const Sprite* UIImage::shownSprite() const {
    return _overrideSprite ? _overrideSprite.Get() : _sprite.Get();
}

float UIImage::UnitsPerPixel(const Sprite& sprite) const {
    // With a pixel scale of 1, a sprite of 200 pixels to the unit gives 100 / 200 = 0.5, so 200 of
    // its pixels span 100 canvas units.
    return _pixelScale * kReferencePixelsPerUnit / sprite.pixelsPerUnit();
}

Rect UIImage::DrawnArea() const {
    const Rect rect = rectTransform().rect();
    const Sprite* shown = shownSprite();
    if (!_preservesAspect || !shown)
        return rect;
    const Vector2 pixels = shown->rect().size();
    // The smaller ratio makes the sprite fit both ways: 100 by 50 pixels in a rect of 200 by 200
    // become 200 by 100, centred.
    const Vector2 size = pixels * Math::Min(rect.width / pixels.x, rect.height / pixels.y);
    return {rect.center() - size / 2, size};
}

void UIImage::AddCell(UIMesh& mesh, const Rect& cell, const Rect& uv, const Rect& area) const {
    // Drops the cells of missing borders and of a middle that has been squeezed out.
    if (cell.width <= 0 || cell.height <= 0)
        return;
    const Outline outline(UIMesh::QuadOf(cell, color(), uv));
    if (_fill == ImageFill::None || _fillAmount >= 1) {
        mesh.AddPolygon(outline.corners());
    } else if (_fill == ImageFill::Clockwise || _fill == ImageFill::Anticlockwise) {
        AddSwept(mesh, outline, area.center(), _fillAmount, _fill == ImageFill::Clockwise);
    } else {
        const Vector2 growth = GrowthOf(_fill);
        // From the left, over an area from 0 to 100, an amount of 0.25 puts the edge at 50 + 100 *
        // (0.25 - 0.5) = 25. The cut then keeps the side that the fill has come from.
        const Vector2 edge = area.center() + Vector2::Scale(growth, area.size()) * (_fillAmount - 0.5f);
        mesh.AddPolygon(outline.Cut(edge, -growth).corners());
    }
}

DESCRIBE(RawImage) {
    type.Attribute(ObjectKey{"rawImage"})
        .Field("texture", &RawImage::_texture)
        .Field("uvRect", &RawImage::_uvRect)
        .Property("uvRect", &RawImage::uvRect, &RawImage::setUvRect);
}

Texture* RawImage::texture() const {
    return _texture.Get();
}

void RawImage::setTexture(Texture* texture) {
    _texture = texture;
    MarkMeshDirty();
}

void RawImage::setUvRect(Rect uvRect) {
    _uvRect = uvRect;
    // A raw image has no measured content, so a new mesh is enough.
    MarkMeshDirty();
}

void RawImage::BuildMesh(UIMesh& mesh) {
    mesh.Use(_texture.Get());
    mesh.AddQuad(rectTransform().rect(), color(), _uvRect);
}

} // namespace Engine
