#include "engine/physics/Shape.h"

#include <array>

namespace Engine {
namespace {

/// Shapes that overlap by less than this merely touch. It absorbs the rounding of neighbours on a grid.
constexpr float kTouchingDepth = 1e-4F;
/// Rounded shapes whose cores meet overlap by more than this less their gap, far beyond any rounding.
constexpr float kSureDepth = 10 * kTouchingDepth;

using Axes = std::array<Vector3, 3>;

Axes AxesOf(const Shape& shape) {
    return {shape.rotation * Vector3::right, shape.rotation * Vector3::up, shape.rotation * Vector3::forward};
}

Vector3 Abs(Vector3 vector) {
    return Vector3::Max(vector, -vector);
}

Vector3 ClampToBox(Vector3 point, Vector3 halfExtents) {
    return Vector3::Min(Vector3::Max(point, -halfExtents), halfExtents);
}

/// From `point` to the nearest point of the core; exactly zero inside it.
Vector3 WayToCore(const Shape& shape, Vector3 point) {
    const Vector3 local = Quaternion::Inverse(shape.rotation) * (point - shape.center);
    return shape.rotation * (ClampToBox(local, shape.halfExtents) - local);
}

/// The shortest way from the core of a sphere or capsule to that of `other`.
Vector3 WayBetweenCores(const Shape& round, const Shape& other) {
    if (round.isSphere())
        return WayToCore(other, round.center);

    // The distance is convex along the segment, so the way always leans towards its minimum.
    constexpr int kHalvings = 20;
    const Vector3 axis = round.rotation * Vector3::up;
    float along = 0;
    float step = round.halfExtents.y;
    for (int i = 0; i < kHalvings; ++i) {
        step /= 2;
        along += Vector3::Dot(WayToCore(other, round.center + axis * along), axis) > 0 ? step : -step;
    }
    return WayToCore(other, round.center + axis * along);
}

/// The least overlap of two cores along any axis that could separate them. Negative when one does.
Penetration CorePenetration(const Shape& a, const Shape& b) {
    const Axes axesOfA = AxesOf(a);
    const Axes axesOfB = AxesOf(b);
    Penetration least{Vector3::up, Math::Infinity};
    const auto tryAxis = [&](Vector3 axis) {
        const float apart = Vector3::Dot(a.center - b.center, axis);
        float overlap = -Math::Abs(apart);
        for (int i = 0; i < 3; ++i) {
            overlap += a.halfExtents[i] * Math::Abs(Vector3::Dot(axesOfA[i], axis)) +
                       b.halfExtents[i] * Math::Abs(Vector3::Dot(axesOfB[i], axis));
        }
        if (overlap < least.distance)
            least = {apart < 0 ? -axis : axis, overlap};
    };

    for (int i = 0; i < 3; ++i) {
        tryAxis(axesOfB[i]);
        tryAxis(axesOfA[i]);
    }
    for (const Vector3 edgeOfA : axesOfA) {
        for (const Vector3 edgeOfB : axesOfB) {
            constexpr float kParallel = 1e-6F;
            if (const Vector3 across = Vector3::Cross(edgeOfA, edgeOfB); across.sqrMagnitude() > kParallel)
                tryAxis(across.normalized());
        }
    }
    return least;
}

/// Its distance is negative for shapes that are apart.
Penetration SignedPenetration(const Shape& a, const Shape& b) {
    const float radii = a.radius + b.radius;
    if (radii > 0) {
        const Vector3 way = a.isBox() || b.isSphere() ? WayBetweenCores(b, a) : -WayBetweenCores(a, b);
        if (const float gap = way.magnitude(); gap > kTouchingDepth)
            return {way / gap, radii - gap};
    }
    const Penetration ofCores = CorePenetration(a, b);
    return {ofCores.direction, ofCores.distance + radii};
}

std::optional<SurfacePoint> EnterBox(Vector3 origin, Vector3 direction, Vector3 halfExtents) {
    SurfacePoint entry{-Math::Infinity};
    float exit = Math::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (Math::Abs(origin[axis]) > halfExtents[axis])
                return std::nullopt;
            continue;
        }
        const float side = Math::Sign(direction[axis]);
        exit = Math::Min(exit, (side * halfExtents[axis] - origin[axis]) / direction[axis]);
        if (const float near = (-side * halfExtents[axis] - origin[axis]) / direction[axis]; near > entry.distance) {
            entry = {near};
            entry.normal[axis] = -side;
        }
    }
    return entry.distance >= 0 && entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

/// Where a line first comes within `radius` of zero, in lengths of `direction`; negative when that lies behind.
std::optional<float> EnterBall(Vector3 origin, Vector3 direction, float radius) {
    const float speedSquared = direction.sqrMagnitude();
    if (speedSquared < kEqualSqrDistance)
        return std::nullopt;
    const float nearest = -Vector3::Dot(origin, direction) / speedSquared;
    const float halfChordSquared = radius * radius - (origin + direction * nearest).sqrMagnitude();
    if (halfChordSquared < 0)
        return std::nullopt;
    return nearest - Math::Sqrt(halfChordSquared / speedSquared);
}

/// A sphere is a capsule without length.
std::optional<SurfacePoint> EnterCapsule(Vector3 origin, Vector3 direction, float halfLength, float radius) {
    // The height at which the line meets the endless tube tells whether it is the tube or a cap that it enters.
    std::optional<float> distance = EnterBall({origin.x, 0, origin.z}, {direction.x, 0, direction.z}, radius);
    const float height = distance ? origin.y + direction.y * *distance : -direction.y * Math::Infinity;
    if (Math::Abs(height) > halfLength)
        distance = EnterBall(origin - Vector3::up * (Math::Sign(height) * halfLength), direction, radius);
    if (!distance || *distance < 0)
        return std::nullopt;
    const Vector3 point = origin + direction * *distance;
    return SurfacePoint{*distance, (point - ClampToBox(point, {0, halfLength, 0})).normalized()};
}

} // namespace

Shape Shape::Box(Vector3 center, Vector3 halfExtents, Quaternion rotation) {
    return {center, rotation, Abs(halfExtents), 0};
}

Shape Shape::Sphere(Vector3 center, float radius) {
    return Capsule(center, radius, 0);
}

Shape Shape::Capsule(Vector3 center, float radius, float height, Quaternion rotation) {
    radius = Math::Abs(radius);
    return {center, rotation, {0, Math::Max(height / 2 - radius, 0), 0}, radius};
}

Bounds Shape::bounds() const {
    const Axes axes = AxesOf(*this);
    Vector3 extents = Vector3::one * radius;
    for (int i = 0; i < 3; ++i)
        extents += Abs(axes[i]) * halfExtents[i];
    return {center, extents * 2};
}

Vector3 Shape::ClosestPoint(Vector3 point) const {
    const Vector3 way = WayToCore(*this, point);
    const float distance = way.magnitude();
    return distance <= radius ? point : point + way * (1 - radius / distance);
}

std::optional<SurfacePoint> Shape::Raycast(const Ray& ray, float maxDistance) const {
    const Quaternion toLocal = Quaternion::Inverse(rotation);
    const Vector3 origin = toLocal * (ray.origin - center);
    const Vector3 direction = toLocal * ray.direction;
    const std::optional<SurfacePoint> entry =
        isBox() ? EnterBox(origin, direction, halfExtents) : EnterCapsule(origin, direction, halfExtents.y, radius);
    if (entry && entry->distance <= maxDistance)
        return SurfacePoint{entry->distance, rotation * entry->normal};
    return std::nullopt;
}

std::optional<Penetration> Shape::PenetrationInto(const Shape& other) const {
    const Penetration penetration = SignedPenetration(*this, other);
    return penetration.distance > kTouchingDepth ? std::optional(penetration) : std::nullopt;
}

bool Shape::Overlaps(const Shape& other) const {
    // For two balls that are not turned, what the general way computes comes down to this, bit for bit: the way
    // between their centres, or, where those meet, the widest of its three parts.
    const auto isPlainBall = [](const Shape& shape) {
        const Vector3& core = shape.halfExtents;
        const Quaternion& turn = shape.rotation;
        return shape.radius > 0 && core.x == 0 && core.y == 0 && core.z == 0 && turn.x == 0 && turn.y == 0 &&
               turn.z == 0 && turn.w == 1;
    };
    const float radii = radius + other.radius;
    if (!isPlainBall(*this) || !isPlainBall(other)) {
        // Where the cores meet, no axis parts them by more than the gap between them, so rounded shapes overlap by
        // nearly their radii: there is no need to look for the axis of least overlap.
        if (radii > kSureDepth) {
            const Vector3 way =
                isBox() || other.isSphere() ? WayBetweenCores(other, *this) : -WayBetweenCores(*this, other);
            if (const float gap = way.magnitude(); gap > kTouchingDepth)
                return radii - gap > kTouchingDepth;
            else if (gap <= kTouchingDepth)
                return true;
        }
        return SignedPenetration(*this, other).distance > kTouchingDepth;
    }
    const Vector3 way = center - other.center;
    const float gap = way.magnitude();
    if (gap > kTouchingDepth)
        return radii - gap > kTouchingDepth;
    if (std::isnan(gap))
        return SignedPenetration(*this, other).distance > kTouchingDepth;
    const Vector3 across = Abs(way);
    return radii - Math::Max(across.x, Math::Max(across.y, across.z)) > kTouchingDepth;
}

} // namespace Engine
