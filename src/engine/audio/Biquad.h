#pragma once

namespace Engine {

enum class BiquadShape { Allpass, LowPass, HighPass, Notch, LowShelf, HighShelf, PeakingEQ };

/// The coefficients of a second-order filter, divided by a0. By default it passes everything.
struct Biquad {
    /// What one channel remembers between samples.
    struct History {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    };

    /// By the formulas of R. Bristow-Johnson's Audio EQ Cookbook. Only the shelves and the peak use the gain.
    static Biquad Design(BiquadShape shape, double hertz, double q, double gainDecibels = 0);

    double Step(double x, History& history) const {
        const double y = b0 * x + b1 * history.x1 + b2 * history.x2 - a2 * history.y2 - a1 * history.y1;
        history = {.x1 = x, .x2 = history.x1, .y1 = y, .y2 = history.y1};
        return y;
    }

    bool operator==(const Biquad&) const = default;

    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
};

} // namespace Engine
