/*
 * Draws a random place, heading and colour for a new particle from the settings of a shape. `Pick`
 * lets `PickUnscattered` choose by kind, then shifts the place by the scatter and leaves the
 * heading alone. Cones and circles are made around z and then turned towards the shape's
 * direction, while boxes and textures turn only their headings. An empty result means no birth,
 * and callers must expect it.
 */
#include "engine/render/ParticleShape.h"

#include "engine/assets/Serialization.h"

namespace Engine {
namespace {

using Birth = ParticleShape::Birth;

/// Evenly spread over the directions within `degrees` of z.
Vector3 PickHeading(float degrees, RandomGenerator& random) {
    // Drawing the height along z evenly, rather than the angle, gives equal areas of the sphere
    // equal chances. 60 degrees draws from 0.5 to 1, and 180 from -1 to 1, which is the whole
    // sphere.
    const float along = random.Range(Math::Cos(Math::Clamp(degrees, 0, 180) * Math::DegToRad), 1.0F);
    // The lower limit keeps a rounding error from giving the root of a negative number.
    const float across = Math::Sqrt(Math::Max(1 - along * along, 0));
    const float turn = random.Range(0.0F, 2 * Math::Pi);
    return {across * Math::Cos(turn), across * Math::Sin(turn), along};
}

Vector3 PickInBox(Vector3 size, RandomGenerator& random) {
    return Vector3::Scale(size, {random.Range(-0.5F, 0.5F), random.Range(-0.5F, 0.5F), random.Range(-0.5F, 0.5F)});
}

std::optional<Birth> PickPixel(const Image& image, Vector3 size, Vector3 heading, RandomGenerator& random) {
    // Enough for a picture that is mostly clear, and little for one that is all clear.
    constexpr int kAttempts = 64;
    for (int attempt = 0; attempt < kAttempts && !image.isEmpty(); ++attempt) {
        const Vector2Int pixel{random.Range(0, image.width()), random.Range(0, image.height())};
        const Color32 color = image.At(pixel.x, pixel.y);
        if (color.a == 0)
            continue;
        const Vector2 point = Vector2(pixel) + Vector2{random.Value(), random.Value()};
        const Vector2 fraction = Rect({}, Vector2(image.size())).PointToNormalized(point);
        // Taking off half centres the picture: with a width of 4, a fraction of 0.75 lands at x =
        // 1.
        return Birth{Vector3(Vector2::Scale(fraction - Vector2::one / 2, size.xy())), heading, color};
    }
    return std::nullopt;
}

std::optional<Birth> PickUnscattered(const ParticleShape& shape, RandomGenerator& random) {
    using enum ParticleShape::Kind;
    const Quaternion aim = Quaternion::FromToRotation(Vector3::forward, shape.direction);
    const Vector3 heading = aim * PickHeading(shape.angle, random);
    // The heading comes from the offset before the radius scales it, so a radius of 0 still sends
    // particles apart.
    const auto outwards = [&](Vector3 offset) { return Birth{offset * shape.radius, offset.normalized()}; };
    switch (shape.kind) {
    case Cone: return Birth{aim * Vector3(random.InsideUnitCircle() * shape.radius), heading};
    case Sphere: return outwards(random.InsideUnitSphere());
    case Circle: return outwards(aim * Vector3(random.InsideUnitCircle()));
    case Box: return Birth{PickInBox(shape.size, random), heading};
    case Texture: return shape.texture ? PickPixel(shape.texture->pixels(), shape.size, heading, random) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

DESCRIBE_ENUM(ParticleShape::Kind, Cone, Sphere, Circle, Box, Texture);

DESCRIBE_VALUE(ParticleShape) {
    using S = ParticleShape;
    type.PublicField("kind", &S::kind).PublicField("radius", &S::radius).PublicField("size", &S::size);
    type.PublicField("texture", &S::texture).PublicField("direction", &S::direction).PublicField("angle", &S::angle);
    type.PublicField("scatter", &S::scatter);
}

std::optional<Birth> ParticleShape::Pick(RandomGenerator& random) const {
    std::optional<Birth> birth = PickUnscattered(*this, random);
    if (birth)
        birth->position += random.InsideUnitSphere() * scatter;
    return birth;
}

} // namespace Engine
