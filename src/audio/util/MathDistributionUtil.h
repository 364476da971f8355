#pragma once

#include <cstdint>

namespace Murmel {

/// Marsaglia's multiply-with-carry generator, with samplers of common distributions. They throw `InvalidArgument` for
/// parameters that no such distribution has.
class MathDistributionUtil {
public:
    struct Seed {
        std::uint32_t u = 0;
        std::uint32_t v = 0;
    };

    /// A word that is given 0 keeps its default: no step would ever change it.
    explicit MathDistributionUtil(std::uint32_t u = 0, std::uint32_t v = 0) { SetSeed(u, v); }

    /// A 0 leaves its word as it is.
    void SetSeed(std::uint32_t u, std::uint32_t v);
    void SetSeed(std::uint32_t u) { _w = u; }
    void SetSeed(Seed seed);
    void SetSeedFromSystemTime();

    std::uint32_t GetUint();
    /// Strictly between 0 and 1.
    double GetUniform();
    /// `seed` gets the state after the step.
    double GetUniform(Seed& seed);

    double GetNormal();
    double GetNormal(double mean, double standardDeviation);
    double GetExponential();
    double GetExponential(double mean);
    double GetGamma(double shape, double scale);
    double GetChiSquare(double degreesOfFreedom);
    double GetInverseGamma(double shape, double scale);
    double GetWeibull(double shape, double scale);
    double GetCauchy(double median, double scale);
    double GetStudentT(double degreesOfFreedom);
    double GetLaplace(double mean, double scale);
    double GetLogNormal(double mu, double sigma);
    double GetBeta(double a, double b);

private:
    std::uint32_t _w = 521288629;
    std::uint32_t _z = 362436069;
};

/// Any value of a repeatable random sequence, without those before it.
namespace ConstantTimeRandom {

std::uint64_t StrongMix(std::uint64_t index, std::uint64_t seed);
/// In [0, 1).
double GetRandomNumber(int index, int seed);
/// From `min` up to but without `max`.
int GetRandomInt(int index, int seed, int min, int max);

} // namespace ConstantTimeRandom
} // namespace Murmel
