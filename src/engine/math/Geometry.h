#pragma once

#include "engine/math/Vector.h"

#include <optional>

namespace Engine {

/// An upright rectangle, from its lowest corner. It holds its lower edges but not its upper ones.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static const Rect zero;

    constexpr Rect() = default;
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
    constexpr Rect(Math::Number auto x, Math::Number auto y, Math::Number auto width, Math::Number auto height)
        : Rect({x, y}, {width, height}) {}
    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min, max - min}; }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr Vector2 center() const { return position() + size() / 2; }

    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    constexpr bool Overlaps(const Rect& r) const {
        return r.xMax() > x && r.x < xMax() && r.yMax() > y && r.y < yMax();
    }

    /// The area in both; without size if there is none.
    Rect Intersection(const Rect& other) const;

    /// Between points and fractions of the rectangle, clamped to it.
    Vector2 NormalizedToPoint(Vector2 fraction) const;
    Vector2 PointToNormalized(Vector2 point) const;

    std::string ToString(std::string_view specifier = "F2") const;
    bool operator==(const Rect&) const = default;
};

inline constexpr Rect Rect::zero{};

/// A block of cells or pixels; `xMax` and `yMax` lie just outside it.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr RectInt() = default;
    constexpr RectInt(int x, int y, int width, int height) : x(x), y(y), width(width), height(height) {}
    constexpr RectInt(Vector2Int position, Vector2Int size) : RectInt(position.x, position.y, size.x, size.y) {}

    constexpr int xMin() const { return x; }
    constexpr int yMin() const { return y; }
    constexpr int xMax() const { return Math::SaturatingAdd(x, width); }
    constexpr int yMax() const { return Math::SaturatingAdd(y, height); }
    constexpr Vector2Int position() const { return {x, y}; }
    constexpr Vector2Int size() const { return {width, height}; }
    constexpr Vector2Int min() const { return {x, y}; }
    constexpr Vector2Int max() const { return {xMax(), yMax()}; }
    constexpr Vector2 center() const { return Vector2(position()) + Vector2(size()) / 2; }

    constexpr bool Contains(Vector2Int p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    constexpr bool Overlaps(const RectInt& r) const {
        return r.xMax() > x && r.x < xMax() && r.yMax() > y && r.y < yMax();
    }

    std::string ToString() const;
    bool operator==(const RectInt&) const = default;
};

/// A half-line. The constructor makes its direction of unit length.
struct Ray {
    Vector3 origin;
    Vector3 direction;

    constexpr Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    std::string ToString() const;
    bool operator==(const Ray&) const = default;
};

/// A box along the axes, surface included.
struct Bounds {
    Vector3 center;
    /// Half the size.
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size / 2) {}
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2, max - min}; }

    constexpr Vector3 size() const { return extents * 2; }
    constexpr void setSize(Vector3 size) { extents = size / 2; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }

    /// Grows just enough to hold the argument.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);

    /// Adds `amount` to the size on every axis.
    constexpr void Expand(float amount) { extents += Vector3::one * (amount / 2); }

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const { return Vector3::Min(Vector3::Max(point, min()), max()); }

    /// How far along the ray it enters the box: 0 from inside, none for a miss.
    std::optional<float> Raycast(const Ray& ray) const;

    std::string ToString() const;
    bool operator==(const Bounds&) const = default;
};

/// A block of cells in space; `max` lies just outside it.
struct BoundsInt {
    Vector3Int position;
    Vector3Int size;

    constexpr Vector3Int min() const { return position; }
    constexpr Vector3Int max() const { return position + size; }
    constexpr int xMin() const { return position.x; }
    constexpr int yMin() const { return position.y; }
    constexpr int zMin() const { return position.z; }
    constexpr int xMax() const { return max().x; }
    constexpr int yMax() const { return max().y; }
    constexpr int zMax() const { return max().z; }
    constexpr Vector3 center() const { return Vector3(position) + Vector3(size) / 2; }

    bool Contains(Vector3Int cell) const;

    std::string ToString() const;
    bool operator==(const BoundsInt&) const = default;
};

/// The points p with `Dot(normal, p) + distance == 0`.
struct Plane {
    Vector3 normal = Vector3::up;
    float distance = 0;

    constexpr Plane() = default;
    Plane(Vector3 normal, float distance) : normal(normal.normalized()), distance(distance) {}
    Plane(Vector3 normal, Vector3 point) : normal(normal.normalized()), distance(-Vector3::Dot(this->normal, point)) {}

    /// Faces the side from which the points go round clockwise.
    Plane(Vector3 a, Vector3 b, Vector3 c) : Plane(Vector3::Cross(b - a, c - a), a) {}

    /// Positive on the side the normal points to.
    constexpr float SignedDistance(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    constexpr Vector3 ClosestPoint(Vector3 point) const { return point - normal * SignedDistance(point); }

    /// How far along the ray it meets the plane; none if it runs parallel or away.
    std::optional<float> Raycast(const Ray& ray) const;

    std::string ToString() const;
    bool operator==(const Plane&) const = default;
};

} // namespace Engine
