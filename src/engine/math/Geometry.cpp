/*
 * Works out overlaps, growth, ray hits and text for rectangles, boxes and planes. `Bounds` stores
 * a centre and half its size, so its methods compare the corners from `min` and `max` and rebuild
 * the box with `FromMinMax`. Both `Raycast` methods answer in multiples of the ray's direction,
 * which is a distance only while that direction has unit length.
 */
#include "engine/math/Geometry.h"

#include "engine/core/Format.h"

namespace Engine {

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 low = Vector2::Max(min(), other.min());
    // The outer `Max` keeps the size from going negative: for 0..2 and 3..5 the upper edge 2 is
    // raised to 3, which leaves width 0.
    return FromMinMax(low, Vector2::Max(low, Vector2::Min(max(), other.max())));
}

Vector2 Rect::NormalizedToPoint(Vector2 fraction) const {
    return {Math::Lerp(x, xMax(), fraction.x), Math::Lerp(y, yMax(), fraction.y)};
}

Vector2 Rect::PointToNormalized(Vector2 point) const {
    return {Math::InverseLerp(x, xMax(), point.x), Math::InverseLerp(y, yMax(), point.y)};
}

std::string Rect::ToString(std::string_view specifier) const {
    return Format("(x:{}, y:{}, width:{}, height:{})", ToText(x, specifier), ToText(y, specifier),
                  ToText(width, specifier), ToText(height, specifier));
}

std::string RectInt::ToString() const {
    return Format("(x:{}, y:{}, width:{}, height:{})", x, y, width, height);
}

std::string Ray::ToString() const {
    return Format("(origin:{}, direction:{})", origin, direction);
}

// No box counts as empty, since one without size still holds its centre. Start from the first
// point, not from a default box.
void Bounds::Encapsulate(Vector3 point) {
    *this = FromMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

bool Bounds::Contains(Vector3 point) const {
    // A point is tested as a box without size, so the surface counts as inside.
    return Intersects(Bounds(point, Vector3::zero));
}

bool Bounds::Intersects(const Bounds& other) const {
    // Negative on an axis with a gap. Boxes that only touch, such as 0..1 and 1..2, give 0 and do
    // intersect.
    const Vector3 overlap = Vector3::Min(max(), other.max()) - Vector3::Max(min(), other.min());
    return overlap.x >= 0 && overlap.y >= 0 && overlap.z >= 0;
}

// Narrows the stretch of the ray that lies between each pair of faces. From (-3, 0, 0) along +x, a
// box from -1 to 1 gives 2..4 and so 2. `enter` starts at 0, so a box behind the origin ends with
// `leave` below it and is a miss.
std::optional<float> Bounds::Raycast(const Ray& ray) const {
    float enter = 0;
    float leave = Math::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = min()[axis] - ray.origin[axis];
        const float toMax = max()[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        if (speed != 0) {
            // A negative speed meets the upper face first, hence the inner `Min` and `Max`.
            enter = Math::Max(enter, Math::Min(toMin / speed, toMax / speed));
            leave = Math::Min(leave, Math::Max(toMin / speed, toMax / speed));
        } else if (toMin > 0 || toMax < 0) {
            // A ray parallel to these faces stays outside them if it starts there.
            return std::nullopt;
        }
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

std::string Bounds::ToString() const {
    return Format("(center:{}, extents:{})", center, extents);
}

bool BoundsInt::Contains(Vector3Int cell) const {
    // The upper sides are excluded, so a flat layer of cells needs a z size of 1; with 0 it holds
    // none.
    return RectInt(position.x, position.y, size.x, size.y).Contains({cell.x, cell.y}) && cell.z >= zMin() &&
           cell.z < zMax();
}

std::string BoundsInt::ToString() const {
    return Format("(position:{}, size:{})", position, size);
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = Vector3::Dot(ray.direction, normal);
    // A ray lying within the plane counts as parallel too.
    if (approach == 0)
        return std::nullopt;
    // From 5 above the plane straight down, `approach` is -1 and the result 5. Either side can be
    // hit; a negative result lies behind the origin.
    const float along = -SignedDistance(ray.origin) / approach;
    return along >= 0 ? std::optional(along) : std::nullopt;
}

std::string Plane::ToString() const {
    return Format("(normal:{}, distance:{:F2})", normal, distance);
}

} // namespace Engine
