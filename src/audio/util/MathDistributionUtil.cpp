#include "audio/util/MathDistributionUtil.h"

#include "audio/Prelude.h"
#include "engine/core/DateTime.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/math/Math.h"

namespace Murmel {
namespace {

constexpr double kPi = std::numbers::pi;

template <class... Values>
void RequirePositive(std::string_view complaint, Values... values) {
    if (!((values > 0) && ...))
        throw InvalidArgument(Format(complaint, values...));
}

} // namespace

void MathDistributionUtil::SetSeed(std::uint32_t u, std::uint32_t v) {
    if (u != 0)
        _w = u;
    if (v != 0)
        _z = v;
}

void MathDistributionUtil::SetSeed(Seed seed) {
    _w = seed.u;
    _z = seed.v;
}

void MathDistributionUtil::SetSeedFromSystemTime() {
    // A file time counts from the year 1601.
    constexpr std::int64_t kFileTimeOrigin = 584388 * TimeSpan::kTicksPerDay;
    const std::int64_t fileTime = DateTime::UtcNow().ticks() - kFileTimeOrigin;
    SetSeed(static_cast<std::uint32_t>(fileTime >> 16), static_cast<std::uint32_t>(fileTime));
}

std::uint32_t MathDistributionUtil::GetUint() {
    _z = 36969 * (_z & 0xFFFF) + (_z >> 16);
    _w = 18000 * (_w & 0xFFFF) + (_w >> 16);
    return (_z << 16) + _w;
}

double MathDistributionUtil::GetUniform() {
    return (GetUint() + 1.0) * 2.328306435454494e-10;
}

double MathDistributionUtil::GetUniform(Seed& seed) {
    const double value = GetUniform();
    seed = {_w, _z};
    return value;
}

double MathDistributionUtil::GetNormal() {
    const double radius = std::sqrt(-2 * std::log(GetUniform()));
    return radius * std::sin(2 * kPi * GetUniform());
}

double MathDistributionUtil::GetNormal(double mean, double standardDeviation) {
    RequirePositive("Shape must be positive. Received {0}.", standardDeviation);
    return mean + standardDeviation * GetNormal();
}

double MathDistributionUtil::GetExponential() {
    return -std::log(GetUniform());
}

double MathDistributionUtil::GetExponential(double mean) {
    RequirePositive("Mean must be positive. Received {0}.", mean);
    return mean * GetExponential();
}

double MathDistributionUtil::GetGamma(double shape, double scale) {
    RequirePositive("Shape must be positive. Received {0}.", shape);
    if (shape < 1) {
        const double boosted = GetGamma(shape + 1, 1);
        return scale * boosted * std::pow(GetUniform(), 1 / shape);
    }

    // The method of Marsaglia and Tsang.
    const double d = shape - 1.0 / 3;
    const double c = 1 / std::sqrt(9 * d);
    while (true) {
        const double x = GetNormal();
        const double root = 1 + c * x;
        if (root <= 0)
            continue;
        const double v = root * root * root;
        const double u = GetUniform();
        if (u < 1 - 0.0331 * x * x * x * x || std::log(u) < x * x / 2 + d * (1 - v + std::log(v)))
            return d * v * scale;
    }
}

double MathDistributionUtil::GetChiSquare(double degreesOfFreedom) {
    return GetGamma(degreesOfFreedom / 2, 2);
}

double MathDistributionUtil::GetInverseGamma(double shape, double scale) {
    return 1 / GetGamma(shape, 1 / scale);
}

double MathDistributionUtil::GetWeibull(double shape, double scale) {
    RequirePositive("Shape and scale parameters must be positive. Recieved shape {0} and scale{1}.", shape, scale);
    return scale * std::pow(GetExponential(), 1 / shape);
}

double MathDistributionUtil::GetCauchy(double median, double scale) {
    RequirePositive("Scale must be positive. Received {0}.", scale);
    return median + scale * std::tan(kPi * (GetUniform() - 0.5));
}

double MathDistributionUtil::GetStudentT(double degreesOfFreedom) {
    RequirePositive("Degrees of freedom must be positive. Received {0}.", degreesOfFreedom);
    const double normal = GetNormal();
    return normal / std::sqrt(GetChiSquare(degreesOfFreedom) / degreesOfFreedom);
}

double MathDistributionUtil::GetLaplace(double mean, double scale) {
    const double u = GetUniform();
    return u < 0.5 ? mean + scale * std::log(2 * u) : mean - scale * std::log(2 * (1 - u));
}

double MathDistributionUtil::GetLogNormal(double mu, double sigma) {
    return std::exp(GetNormal(mu, sigma));
}

double MathDistributionUtil::GetBeta(double a, double b) {
    RequirePositive("Beta parameters must be positive. Received {0} and {1}.", a, b);
    const double x = GetGamma(a, 1);
    return x / (x + GetGamma(b, 1));
}

std::uint64_t ConstantTimeRandom::StrongMix(std::uint64_t index, std::uint64_t seed) {
    constexpr std::uint64_t kOffsetBasis = 14695981039346656037U;
    constexpr std::uint64_t kPrime = 1099511628211;
    return (((index ^ kOffsetBasis) * kPrime) ^ seed) * kPrime;
}

double ConstantTimeRandom::GetRandomNumber(int index, int seed) {
    constexpr std::uint64_t kMultiplier = 6364136223846793005;
    constexpr std::uint64_t kIncrement = 1442695040888963407;
    constexpr double kScale = 0x1p-64;
    std::uint64_t hash = StrongMix(index, seed) * kMultiplier;
    hash = (hash ^ (hash >> 32)) * kIncrement;
    return static_cast<double>(hash ^ (hash >> 32)) * kScale;
}

int ConstantTimeRandom::GetRandomInt(int index, int seed, int min, int max) {
    const double span = static_cast<double>(max) - min;
    return Math::TruncateToInt(min + std::trunc(GetRandomNumber(index, seed) * span));
}

} // namespace Murmel
