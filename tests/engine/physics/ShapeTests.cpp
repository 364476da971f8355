/*
 * Checks what shapes answer about bounds, closest points, rays, overlap and penetration, partly
 * with worked numbers and partly against slower methods. The fixture draws random boxes, balls and
 * capsules from a fixed seed. Rays are compared with a march along the ray, and penetration with a
 * gap measured by repeated closest points. Both slower methods rest on ClosestPoint, so a fault
 * there would upset them too; it has its own test with known numbers.
 */
#include "engine/physics/Shape.h"

#include <gtest/gtest.h>

#include <random>

namespace Engine {
namespace {

// GoogleTest builds a new fixture for each test, so the generator starts from the same seed every
// time and a failing index can be reproduced.
class RandomShapes : public testing::Test {
protected:
    float Between(float min, float max) { return std::uniform_real_distribution(min, max)(_random); }
    // Braces evaluate from left to right, so x, y and z take their draws in that order. Call
    // arguments would not promise this.
    Vector3 Within(float min, float max) { return {Between(min, max), Between(min, max), Between(min, max)}; }

    Shape AnyShape() {
        // Drawn before the kind is chosen, so a ball uses up these three numbers as well, although
        // it has no use for a rotation.
        const Quaternion rotation = Quaternion::Euler(Within(0, 360));
        switch (_random() % 3) {
        case 0: return Shape::Box(Within(-1, 1), Within(0.2F, 1), rotation);
        case 1: return Shape::Sphere(Within(-1, 1), Between(0.2F, 1));
        default: return Shape::Capsule(Within(-1, 1), Between(0.2F, 0.6F), Between(1, 3), rotation);
        }
    }

    // Zero for a point inside, because the closest point is then the point itself.
    static float DistanceTo(const Shape& shape, Vector3 point) {
        return Vector3::Distance(shape.ClosestPoint(point), point);
    }

    /// Found by going back and forth between the two, which converges for convex shapes.
    static float Gap(const Shape& a, const Shape& b) {
        Vector3 point = a.center;
        // Any value unlike the centre will do, so that the loop runs at least once.
        Vector3 before = Vector3::one * 100;
        // Each round goes from a to b and back, and stops once that no longer moves the point. For
        // balls of radius 1 at x 0 and x 3 the point goes from 0 to 1 and stays, b's closest point
        // is 2, and the gap is 1. Overlapping shapes come out near 0.
        for (int i = 0; i < 5000 && point != before; ++i)
            before = std::exchange(point, a.ClosestPoint(b.ClosestPoint(point)));
        return DistanceTo(b, point);
    }

    std::mt19937 _random{7};
};

TEST(Shape, HasBoundsAndClosestPoints) {
    // The quarter turn about y swaps the half extents in x and z, so the box spans x from 0.5 to
    // 1.5 and z from -2 to 2. The far point is clamped to the corner of those ranges.
    const Shape box = Shape::Box({1, 0, 0}, {2, 1, 0.5F}, Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(box.bounds().extents, Vector3(0.5F, 1, 2));
    EXPECT_EQ(box.ClosestPoint({5, 0, 5}), Vector3(1.5F, 0, 2));
    EXPECT_TRUE(box.ClosestPoint({1.1F, 0.3F, 1.7F}).Equals({1.1F, 0.3F, 1.7F}));

    // The height of 3 includes the round ends. The straight part runs from y -1 to 1, so a point
    // at y 0.7 meets the side at the radius, 0.5.
    const Shape capsule = Shape::Capsule({}, 0.5F, 3);
    EXPECT_EQ(capsule.bounds().extents, Vector3(0.5F, 1.5F, 0.5F));
    EXPECT_EQ(capsule.ClosestPoint({0, 9, 0}), Vector3(0, 1.5F, 0));
    EXPECT_EQ(capsule.ClosestPoint({4, 0.7F, 0}), Vector3(0.5F, 0.7F, 0));
}

TEST(Shape, IsNotHitFromInsideOrWithoutADirection) {
    // All three shapes have their top at y 1, so a ray down from y 5 travels 4: a reach of 3.9
    // falls short and 10 is enough.
    for (const Shape& shape : {Shape::Box({}, Vector3::one), Shape::Sphere({}, 1), Shape::Capsule({}, 0.5F, 2)}) {
        EXPECT_FALSE(shape.Raycast({{0, 0.1F, 0}, Vector3::up}, 10));
        EXPECT_FALSE(shape.Raycast({{0, 0.1F, 0}, Vector3::left}, 10));
        EXPECT_FALSE(shape.Raycast({{0, 5, 0}, Vector3::zero}, 10));
        EXPECT_FALSE(shape.Raycast({{0, 5, 0}, Vector3::down}, 3.9F));
        EXPECT_FLOAT_EQ(shape.Raycast({{0, 5, 0}, Vector3::down}, 10).value().distance, 4);
    }
}

/// Balls that are not turned take a shorter way, which must come to the same answer to the last bit.
TEST_F(RandomShapes, OverlapWherePenetrationIsFound) {
    std::vector<std::pair<Shape, Shape>> cases;
    for (int i = 0; i < 2000; ++i)
        cases.emplace_back(AnyShape(), AnyShape());
    for (int i = 0; i < 200; ++i) {
        // Far from the origin floats lie further apart, so rounding has more say in whether two
        // balls touch.
        const Vector3 center = Within(-40, 40);
        const float radius = Between(0.1F, 1);
        // With equal radii, any distance up to twice the radius runs from the same centre to just
        // touching.
        const Vector3 apart = Within(-1, 1).normalized() * Between(0, 2 * radius);
        cases.emplace_back(Shape::Sphere(center, radius), Shape::Sphere(center + apart, radius));
        // Centres at most about 2e-5 apart, which is only a few float steps at a coordinate near
        // 40. The next case has no distance at all, and so no direction between the centres.
        cases.emplace_back(Shape::Sphere(center, radius), Shape::Sphere(center + apart * 1e-5F, Between(0.1F, 1)));
        cases.emplace_back(Shape::Sphere(center, radius), Shape::Sphere(center, radius));
        cases.emplace_back(Shape::Sphere(center, 5e-5F), Shape::Sphere(center + Vector3(4e-5F, 0, 1e-5F), 2e-5F));
    }
    // Overlaps of 0, 0.0001 and 0.0002. Whichever of them count, both methods must draw the line
    // in the same place.
    cases.emplace_back(Shape::Sphere({}, 0.5F), Shape::Sphere({1, 0, 0}, 0.5F));
    cases.emplace_back(Shape::Sphere({}, 0.5F), Shape::Sphere({0.9999F, 0, 0}, 0.5F));
    cases.emplace_back(Shape::Sphere({}, 0.5F), Shape::Sphere({0.9998F, 0, 0}, 0.5F));
    Shape turned = Shape::Sphere({}, 0.5F);
    // The rotation changes nothing about the ball itself, but it keeps the pair off the shorter
    // way.
    turned.rotation = Quaternion::Euler(0, 45, 0);
    cases.emplace_back(turned, Shape::Sphere({0.6F, 0.2F, 0.1F}, 0.5F));
    // Comparisons with NaN are false, so a test written the other way round would give the
    // opposite answer.
    cases.emplace_back(Shape::Sphere({NAN, 0, 0}, 0.5F), Shape::Sphere({}, 0.5F));
    // Rounded shapes whose cores meet or nearly do, as a ball in a wide box.
    for (int i = 0; i < 200; ++i) {
        const Shape box = Shape::Box(Within(-1, 1), Within(0.2F, 30), Quaternion::Euler(Within(0, 360)));
        const Vector3 inside = box.center + Within(-0.2F, 0.2F);
        cases.emplace_back(box, Shape::Sphere(inside, Between(1e-4F, 0.5F)));
        cases.emplace_back(Shape::Capsule(inside, Between(1e-4F, 0.5F), Between(0, 3), box.rotation), box);
        // A point on the box's own x axis, `beyond` outside its face, or inside when negative.
        const auto nearFace = [&box](float beyond) {
            return box.center + box.rotation * Vector3(box.halfExtents.x + beyond, 0, 0);
        };
        cases.emplace_back(box, Shape::Sphere(nearFace(Between(-1.5e-4F, 1.5e-4F)), Between(1e-5F, 1e-4F)));
        const float small = Between(1e-3F, 5e-3F);
        // The ball's surface ends up within 3e-4 of the face on either side. With a radius of
        // 0.002 and a centre 0.0019 beyond the face, it reaches 0.0001 into the box.
        cases.emplace_back(box, Shape::Sphere(nearFace(small + Between(-3e-4F, 3e-4F)), small));
    }

    int overlapping = 0;
    for (const auto& [a, b] : cases) {
        EXPECT_EQ(a.Overlaps(b), a.PenetrationInto(b).has_value())
            << a.center.ToString("G9") << b.center.ToString("G9");
        EXPECT_EQ(b.Overlaps(a), b.PenetrationInto(a).has_value())
            << a.center.ToString("G9") << b.center.ToString("G9");
        overlapping += a.Overlaps(b) ? 1 : 0;
    }
    // Agreement would mean little if nearly all pairs gave the same answer, so more than 500 must
    // fall on each side.
    EXPECT_GT(overlapping, 500);
    EXPECT_LT(overlapping, static_cast<int>(cases.size()) - 500);
}

TEST(Shape, NeighboursOnAGridDoNotPenetrate) {
    // The cell spans x from 30 to 31 and its neighbours begin at 31. Sharing a face is not
    // penetration.
    const Shape cell = Shape::Box({30.5F, 0, 0.5F}, Vector3::one / 2);
    EXPECT_FALSE(cell.PenetrationInto(Shape::Box({31.5F, 0, 0.5F}, Vector3::one / 2)));
    EXPECT_FALSE(cell.PenetrationInto(Shape::Sphere({31.5F, 0, 0.5F}, 0.5F)));
}

TEST_F(RandomShapes, RaysHitWhereMarchingDoes) {
    for (int i = 0; i < 1000; ++i) {
        const Shape shape = AnyShape();
        // Centres lie within 1.8 of the origin and shapes reach at most 1.8 further, so a start 6
        // away is outside them all.
        const Vector3 origin = Within(-1, 1).normalized() * 6;
        const Ray ray(origin, Within(-1, 1) - origin);
        float marched = 0;
        // No part of the shape is nearer than the distance just measured, so a step of that length
        // cannot jump through it. A hit settles at the surface, while a miss runs on past 20.
        for (int step = 0; step < 500 && marched < 20; ++step)
            marched += DistanceTo(shape, ray.GetPoint(marched));

        const std::optional<SurfacePoint> hit = shape.Raycast(ray, 20);
        ASSERT_EQ(hit.has_value(), marched < 20) << i;
        if (hit) {
            ASSERT_NEAR(hit->distance, marched, 0.01F) << i;
            // One unit along the normal must be one unit from the shape, which checks both that
            // the normal points outwards and that its length is 1.
            ASSERT_NEAR(DistanceTo(shape, ray.GetPoint(hit->distance) + hit->normal), 1, 0.01F) << i;
        }
    }
}

TEST_F(RandomShapes, PenetrationIsJustEnoughToSeparate) {
    for (int i = 0; i < 500; ++i) {
        const Shape a = AnyShape();
        const Shape b = AnyShape();
        const std::optional<Penetration> penetration = a.PenetrationInto(b);
        if (!penetration) {
            ASSERT_GT(Gap(a, b), 0) << i;
            continue;
        }
        Shape moved = a;
        // Moving `a` by 0.02 more than needed must open a gap of nearly all of that, which happens
        // only if the direction is square to the contact. Moving it 0.02 too little, below, must
        // leave the two touching.
        moved.center = a.center + penetration->direction * (penetration->distance + 0.02F);
        ASSERT_GT(Gap(moved, b), 0.019F) << i;
        moved.center = a.center + penetration->direction * (penetration->distance - 0.02F);
        ASSERT_LT(Gap(moved, b), 0.005F) << i;
    }
}

} // namespace
} // namespace Engine
