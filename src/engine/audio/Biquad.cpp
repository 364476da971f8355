/*
 * `Design` turns a shape, frequency, Q and gain into five coefficients, which `Biquad::Step` then
 * applies to each sample. Both helpers end in the same division by a0, which spares `Step` a
 * division.
 */
#include "engine/audio/Biquad.h"

#include "engine/audio/Audio.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

Biquad Normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

/// A high shelf is a low one mirrored about a quarter of the sample rate, for which `side` is -1.
Biquad Shelf(double side, double cosine, double alpha, double amplitude) {
    // Mirroring negates the cosine and the two middle coefficients, b1 and a1; the others keep
    // their form.
    const double c = side * cosine;
    const double sum = amplitude + 1;
    const double difference = amplitude - 1;
    const double slope = 2 * std::sqrt(amplitude) * alpha;
    return Normalised(amplitude * (sum - difference * c + slope), side * 2 * amplitude * (difference - sum * c),
                      amplitude * (sum - difference * c - slope), sum + difference * c + slope,
                      side * -2 * (difference + sum * c), sum + difference * c - slope);
}

} // namespace

Biquad Biquad::Design(BiquadShape shape, double hertz, double q, double gainDecibels) {
    // The angle per sample: a quarter of the sample rate gives pi / 2, whose cosine is 0.
    const double w0 = 2 * std::numbers::pi * hertz / Audio::kSampleRate;
    const double cosine = std::cos(w0);
    // `q` must not be zero. A higher one makes alpha smaller and the band narrower.
    const double alpha = std::sin(w0) / (2 * q);
    // This is the square root of the linear gain, since the peak multiplies by it above and
    // divides by it below: 12 dB gives about 2, and 2 * 2 = 4 at the centre.
    const double amplitude = std::pow(10, gainDecibels / 40);
    const auto withZeros = [&](double b0, double b1, double b2) {
        return Normalised(b0, b1, b2, 1 + alpha, -2 * cosine, 1 - alpha);
    };

    switch (shape) {
    // The numerator is the denominator reversed, so only the phase changes.
    case BiquadShape::Allpass: return withZeros(1 - alpha, -2 * cosine, 1 + alpha);
    // At 0 Hz both sums are 2 - 2 * cosine, a gain of 1.
    case BiquadShape::LowPass: return withZeros((1 - cosine) / 2, 1 - cosine, (1 - cosine) / 2);
    case BiquadShape::HighPass: return withZeros((1 + cosine) / 2, -(1 + cosine), (1 + cosine) / 2);
    case BiquadShape::Notch: return withZeros(1, -2 * cosine, 1);
    case BiquadShape::LowShelf: return Shelf(1, cosine, alpha, amplitude);
    case BiquadShape::HighShelf: return Shelf(-1, cosine, alpha, amplitude);
    case BiquadShape::PeakingEQ:
        return Normalised(1 + alpha * amplitude, -2 * cosine, 1 - alpha * amplitude, 1 + alpha / amplitude, -2 * cosine,
                          1 - alpha / amplitude);
    }
    return {};
}

} // namespace Engine
