/*
 * Pins down the results of the math types where conventions or rounding could go either way:
 * overflow, ties, handedness, the order of rotations, degenerate vectors and the ends of ranges.
 * The tests are independent of one another and need no running engine. Results that pass through
 * trigonometry or matrices are mostly compared with Near(), while the others use the types' own
 * equality, which for Vector3 already forgives tiny differences.
 */
#include "engine/core/Exception.h"
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "engine/math/Matrix.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace Engine {
namespace {

// Accepts a distance below 0.001, and on failure shows both values with four decimals, where the
// usual output could hide a small difference.
testing::AssertionResult Near(Vector3 actual, Vector3 expected) {
    return testing::AssertionResult(Vector3::Distance(actual, expected) < 1e-3f)
           << actual.ToString("F4") << " is not " << expected.ToString("F4");
}

TEST(Math, IntegerArithmeticIsDefinedEverywhere) {
    EXPECT_EQ(Math::WrappingAdd(Math::MaxInt, 1), Math::MinInt);
    // The true product is positive and too large for an int, so it stops at the largest one.
    EXPECT_EQ(Math::SaturatingMultiply(Math::MinInt, -2), Math::MaxInt);
    // The exact quotient is one more than MaxInt. Plain division is undefined here in C++, whereas
    // this wraps back to MinInt.
    EXPECT_EQ(Math::Divide(Math::MinInt, -1), Math::MinInt);
    EXPECT_THROW(Math::Remainder(1, 0), InvalidArgument);
    EXPECT_EQ(Math::FloorToInt(-1e30f), Math::MinInt);
    EXPECT_EQ(Math::RoundToInt(std::nan("")), 0);
    // Ties go to the even neighbour: 2.5 down to 2 and 3.5 up to 4.
    EXPECT_EQ(Math::RoundToInt(2.5f), 2);
    EXPECT_EQ(Math::RoundToInt(3.5f), 4);
}

TEST(Math, AnglesTakeTheShorterWay) {
    EXPECT_FLOAT_EQ(Math::DeltaAngle(350, 10), 20);
    // From 10 to 350 the short way is -20 degrees, and a quarter of that leads from 10 to 5.
    EXPECT_FLOAT_EQ(Math::LerpAngle(10, 350, 0.25f), 5);
    // Seen from above, turning clockwise is positive in 3D, so forward to left is -90. In 2D,
    // counterclockwise is positive.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90);
    // A zero vector has no direction, and the angle to it is taken as 0 rather than NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero, -Vector3::one), 0);
}

TEST(Math, SmoothDampIgnoresTheFrameRateAndNeverOvershoots) {
    // Covers the same second in the given number of steps, carrying the velocity from step to step
    // as a caller must.
    const auto afterOneSecond = [](int steps) {
        float value = 0;
        float velocity = 0;
        for (int i = 0; i < steps; ++i)
            value = Math::SmoothDamp(value, 10, velocity, 0.5f, Math::Infinity, 1.0f / steps);
        return value;
    };
    EXPECT_NEAR(afterOneSecond(10), afterOneSecond(240), 1e-3f);
    EXPECT_GT(afterOneSecond(10), 9);

    // At this speed a step of 0.1 would cover 100 units towards a target 1 unit away. The value
    // stops on the target and the velocity is cleared, so it does not shoot past on the next step.
    Vector3 velocity{1000, 0, 0};
    EXPECT_EQ(Vector3::SmoothDamp({}, Vector3::right, velocity, 1, Math::Infinity, 0.1f), Vector3::right);
    EXPECT_EQ(velocity, Vector3::zero);
}

TEST(Vector, TinyDifferencesDoNotCount) {
    // Equals() is needed here: as the third check shows, == takes 9e-6 itself for zero and would
    // pass even without normalizing.
    EXPECT_TRUE(Vector3(9e-6f, 0, 0).normalized().Equals(Vector3::zero));
    EXPECT_EQ(Vector3(2e-5f, 0, 0).normalized(), Vector3::right);
    EXPECT_EQ(Vector3(9e-6f, 0, 0), Vector3::zero);
    EXPECT_NE(Vector3(2e-5f, 0, 0), Vector3::zero);
}

TEST(Vector, SlerpTurnsAlsoBetweenOpposites) {
    // Direction and length are interpolated separately: halfway between the axes, and halfway
    // between 2 and 4, which is 3.
    EXPECT_TRUE(Near(Vector3::Slerp({2, 0, 0}, {0, 4, 0}, 0.5f), Vector3(1, 1, 0).normalized() * 3));
    // Opposite vectors share no single plane of rotation, so only the length and the right angle
    // are checked, not which side the turn takes.
    const Vector3 halfway = Vector3::Slerp(Vector3::forward, Vector3::back, 0.5f);
    EXPECT_NEAR(halfway.magnitude(), 1, 1e-5f);
    EXPECT_NEAR(halfway.z, 0, 1e-5f);
}

TEST(Quaternion, IsLeftHandedAndTurnsAboutZThenXThenY) {
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down));
    // Turning about Z takes right to up, X then takes up to forward, and Y takes forward to right.
    // In the reverse order the result would be left.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 90) * Vector3::right, Vector3::right));
}

TEST(Quaternion, EulerAnglesReadBackWithinOneTurn) {
    // Angles come back from 0 up to 360, so -30 reads as 330 and -10 as 350.
    EXPECT_TRUE(Near(Quaternion::Euler(-30, 45, -10).eulerAngles(), {330, 45, 350}));
    EXPECT_TRUE(Near(Quaternion::Euler(30, 45, 0).eulerAngles(), {30, 45, 0}));
    // Looking straight down, Y and Z turn about the same line. Only their difference, 50 - 20 =
    // 30, can be recovered; it is given to Y, and Z becomes 0.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 50, 20).eulerAngles(), {90, 30, 0}));
    RandomGenerator random(3);
    for (int i = 0; i < 200; ++i) {
        const Quaternion rotation = random.Rotation();
        // The angles themselves may differ from those that made a rotation; what must survive is
        // the rotation.
        ASSERT_EQ(Quaternion::Euler(rotation.eulerAngles()), rotation);
    }
}

TEST(Quaternion, LookRotationSurvivesDegenerateInput) {
    EXPECT_EQ(Quaternion::LookRotation({1, 0, 1}), Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // The direction is parallel to the usual up vector, which then cannot fix the roll, so only
    // the forward direction is checked.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up));
}

TEST(Quaternion, InterpolatesTheShorterWay) {
    // 300 degrees is the same as -60, so halfway is -30.
    const Quaternion to = Quaternion::Euler(0, 300, 0);
    EXPECT_EQ(Quaternion::Slerp({}, to, 0.5f), Quaternion::Euler(0, -30, 0));
    EXPECT_EQ(Quaternion::Lerp({}, to, 0.5f), Quaternion::Euler(0, -30, 0));
    EXPECT_EQ(Quaternion::RotateTowards({}, to, 10), Quaternion::Euler(0, -10, 0));
}

TEST(Matrix, ComposesInvertsAndProjects) {
    const Matrix4 pose = Matrix4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 3, 4});
    // Scale comes first, giving (0, 0, 4), then the rotation gives (4, 0, 0), and the translation
    // ends at (5, 2, 3).
    EXPECT_TRUE(Near(pose.MultiplyAffine(Vector3::forward), {5, 2, 3}));
    EXPECT_TRUE(Near(pose.inverse().MultiplyPoint({5, 2, 3}), Vector3::forward));
    EXPECT_TRUE(Near(pose.scale(), {2, 3, 4}));
    // A scale of zero cannot be undone; its inverse sends points to zero instead of producing
    // infinities.
    EXPECT_EQ(Matrix4::Scale(Vector3::zero).inverse().MultiplyPoint(Vector3::one), Vector3::zero);
    // With a 90 degree view, the picture at depth 10 reaches 10 up and, at aspect 2, 20 sideways.
    // The point is thus the far corner, which maps to 1 on all three axes.
    EXPECT_TRUE(Near(Matrix4::Perspective(90, 2, 1, 10).MultiplyPoint({20, 10, 10}), Vector3::one));
}

TEST(Geometry, RaysMeetOnlyWhatLiesAhead) {
    const Bounds box({0, 0, 5}, {2, 2, 2});
    // The box reaches from z 4 to 6, so its near face is 4 away. A ray that starts inside meets it
    // at distance 0, which is still a hit.
    EXPECT_EQ(box.Raycast({{}, Vector3::forward}), 4.0f);
    EXPECT_EQ(box.Raycast({{0, 0, 5}, Vector3::up}), 0.0f);
    EXPECT_FALSE(box.Raycast({{}, Vector3::back}));
    // The ray runs parallel to the box at x 2, while the box ends at x 1.
    EXPECT_FALSE(box.Raycast({{2, 0, 0}, Vector3::forward}));

    const Plane ground(Vector3::up, Vector3(0, 1, 0));
    EXPECT_EQ(ground.Raycast({{0, 4, 0}, Vector3::down}), 3.0f);
    EXPECT_FALSE(ground.Raycast({{0, 4, 0}, Vector3::up}));
    EXPECT_FALSE(ground.Raycast({{0, 4, 0}, Vector3::right}));
}

TEST(Color, ConvertsHexAndHsv) {
    EXPECT_EQ(Color::TryParseHex("#f44336")->ToHexRgba(), "F44336FF");
    // In the short form each digit is doubled and the fourth is alpha: f, 0, 0, 8 become FF, 00,
    // 00, 88. Without an alpha the colour is opaque.
    EXPECT_EQ(Color::TryParseHex("#f008")->ToHexRgba(), "FF000088");
    for (const char* text : {"", "#12", "#12345", "#1234567", "#12345G"})
        EXPECT_FALSE(Color::TryParseHex(text)) << text;
    EXPECT_EQ(Color::FromHsv(0.5f, 1, 1), Color::cyan);
    EXPECT_TRUE(Near(Color::FromHsv(0.9f, 0.4f, 0.8f).ToHsv(), {0.9f, 0.4f, 0.8f}));
}

TEST(Curve, InterpolatesWrapsAndSteps) {
    // Flat tangents at both ends give 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    Curve line = Curve::Linear(1, 10, 3, 30);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 15);
    EXPECT_FLOAT_EQ(line.Evaluate(-4), 10);
    line.postWrap = CurveWrap::PingPong;
    // The curve ends at 3, so 3.5 is reflected to 2.5, where the line is at 25.
    EXPECT_FLOAT_EQ(line.Evaluate(3.5f), 25);
    // A key already stands at time 3, so none is added and the index is -1.
    EXPECT_EQ(line.AddKey({3, 0}), -1);
    // The keys are given out of order and are sorted by time. The infinite tangent leaving the
    // first makes a step, so its value 2 holds until the next key.
    EXPECT_EQ(Curve({{1, 5}, {0, 2, 0, Math::Infinity}}).Evaluate(0.99f), 2);
    EXPECT_EQ(Gradient(Color::black, Color::white).Evaluate(0.5f), Color::gray);
}

TEST(Random, RepeatsForASeedAndStaysInRange) {
    Random::SetSeed(5);
    const float first = Random::Value();
    Random::SetSeed(5);
    // Drawing a new seed must not advance or replace the sequence that SetSeed() began.
    Random::NewSeed();
    EXPECT_EQ(Random::Value(), first);

    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        // The upper end is exclusive for integers, so the values are -1, 0 and 1.
        seen.insert(Random::Range(-1, 2));
        ASSERT_LE(Random::InsideUnitSphere().magnitude(), 1.0001f);
        // The width of this range does not fit into an int, so computing it as one would overflow.
        ASSERT_LT(Random::Range(Math::MinInt, Math::MaxInt), Math::MaxInt);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range gives its lower end.
    EXPECT_EQ(Random::Range(4, 4), 4);
}

} // namespace
} // namespace Engine
