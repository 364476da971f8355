/*
 * Holds the parts of the scalar maths that the header only declares: integer division defined for
 * every divisor but zero, and the wrapping and angle functions. `Repeat` carries most of the float
 * work, since `PingPong` folds its result and `DeltaAngle` shifts it to a signed turn for the
 * angle forms.
 */
#include "engine/math/Math.h"

#include "engine/core/Exception.h"
#include "engine/math/Spring.h"

#include <functional>

namespace Engine::Math {
namespace {

void RequireDivisor(int divisor) {
    if (divisor == 0)
        throw InvalidArgument("Attempted to divide by zero.");
}

} // namespace

int Divide(int dividend, int divisor) {
    RequireDivisor(divisor);
    // `MinInt / -1` does not fit an `int` and is undefined in C++, so -1 negates with wrapping:
    // `MinInt` gives `MinInt`.
    return divisor == -1 ? WrappingSubtract(0, dividend) : dividend / divisor;
}

int Remainder(int dividend, int divisor) {
    RequireDivisor(divisor);
    return divisor == -1 ? 0 : dividend % divisor;
}

float Repeat(float value, float length) {
    // Floor makes negatives wrap upward: -30 over 360 is -30 - (-1 * 360) = 330.
    return length > 0 ? Clamp(value - Floor(value / length) * length, 0, length) : 0;
}

float PingPong(float value, float length) {
    // 5 over a length of 3: `Repeat(5, 6)` is 5, and 3 - |5 - 3| = 1.
    return length - Abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // From 10 to 350 the wrapped difference is 340, so the answer is -20.
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    return Detail::StepSpring(current, target, velocity, smoothTime, maxSpeed, deltaTime, std::multiplies<>());
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

} // namespace Engine::Math
