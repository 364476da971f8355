#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>
#include <type_traits>

/// Scalar maths, and integer arithmetic that is defined for every input. Angles are degrees unless they go into or
/// come out of a trigonometric function.
namespace Engine::Math {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float MaxFloat = std::numeric_limits<float>::max();
/// The smallest positive float.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr int MaxInt = std::numeric_limits<int>::max();
inline constexpr int MinInt = std::numeric_limits<int>::min();

template <class T>
concept Number = std::is_arithmetic_v<T>;

template <Number A, Number B>
constexpr std::common_type_t<A, B> Min(A a, B b) {
    using T = std::common_type_t<A, B>;
    return static_cast<T>(a) < static_cast<T>(b) ? static_cast<T>(a) : static_cast<T>(b);
}

template <Number A, Number B>
constexpr std::common_type_t<A, B> Max(A a, B b) {
    using T = std::common_type_t<A, B>;
    return static_cast<T>(a) > static_cast<T>(b) ? static_cast<T>(a) : static_cast<T>(b);
}

/// Unlike `std::clamp` it accepts `min > max`: the lower limit is tested first.
template <Number T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// Two's-complement arithmetic that wraps on overflow.
template <std::integral T>
constexpr T WrappingAdd(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
template <std::integral T>
constexpr T WrappingSubtract(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
template <std::integral T>
constexpr T WrappingMultiply(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

/// Arithmetic that stops at the type's limits.
template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum{};
    if (__builtin_add_overflow(a, b, &sum))
        return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return sum;
}
template <std::signed_integral T>
constexpr T SaturatingSubtract(T a, std::type_identity_t<T> b) {
    T difference{};
    if (__builtin_sub_overflow(a, b, &difference))
        return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return difference;
}
template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
    T product{};
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return product;
}

/// Truncating division and its remainder. A zero divisor throws `InvalidArgument`; the lowest value over -1
/// wraps.
int Divide(int dividend, int divisor);
int Remainder(int dividend, int divisor);

/// Truncates toward zero. A value out of range gives the nearest limit, and NaN gives 0.
template <std::integral T>
constexpr T ToInteger(double value) {
    if (value != value)
        return 0;
    if (value <= static_cast<double>(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (value >= static_cast<double>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

/// The lowest integer has no positive twin and gives the highest.
template <Number T>
constexpr T Abs(T value) {
    if constexpr (std::signed_integral<T>)
        return value < 0 ? SaturatingSubtract<T>(0, value) : value;
    else
        return value <= 0 ? 0 - value : value;
}

/// 1 for zero too.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

inline float Sqrt(float value) {
    return std::sqrt(value);
}
inline float Pow(float base, float exponent) {
    return std::pow(base, exponent);
}
inline float Exp(float power) {
    return std::exp(power);
}
inline float Ln(float value) {
    return std::log(value);
}
inline float Log10(float value) {
    return std::log10(value);
}
inline float Sin(float radians) {
    return std::sin(radians);
}
inline float Cos(float radians) {
    return std::cos(radians);
}
inline float Tan(float radians) {
    return std::tan(radians);
}
inline float Acos(float value) {
    return std::acos(value);
}
inline float Atan2(float y, float x) {
    return std::atan2(y, x);
}
inline float Floor(float value) {
    return std::floor(value);
}
inline float Ceil(float value) {
    return std::ceil(value);
}

/// Halves go to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}

/// Conversions to `int` with the limits of `ToInteger`.
constexpr int TruncateToInt(double value) {
    return ToInteger<int>(value);
}
inline int FloorToInt(double value) {
    return ToInteger<int>(std::floor(value));
}
inline int CeilToInt(double value) {
    return ToInteger<int>(std::ceil(value));
}
inline int RoundToInt(double value) {
    return ToInteger<int>(std::nearbyint(value));
}

/// Equal to within a millionth of the larger value.
constexpr bool Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8);
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

/// `t` is clamped to 0..1, as in every `Lerp` and `Slerp` of the engine.
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

/// Where `value` lies from `a` to `b`, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0;
}

/// From `a` to `b` along 3t² - 2t³.
constexpr float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    return LerpUnclamped(a, b, t * t * (3 - 2 * t));
}

constexpr float MoveTowards(float current, float target, float maxDelta) {
    return Abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

/// `value` wrapped into 0..length.
float Repeat(float value, float length);

/// `value` folded back and forth over 0..length.
float PingPong(float value, float length);

/// The shorter way from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float a, float b, float t);

/// One step of a critically damped spring that takes about `smoothTime` seconds and never overshoots. The caller keeps
/// `velocity` between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

} // namespace Engine::Math
