#pragma once

namespace Engine {

/// A moment counts as reached this many seconds early. Frame times are floats, whose sum may fall just short of it.
inline constexpr double kTimeTolerance = 1e-5;

/// A moment that is not a number counts as reached, so that nothing waits for it for ever.
constexpr bool HasReached(double time, double moment) {
    return !(time + kTimeTolerance < moment);
}

/// Whether going on from one time to another reaches a moment that was not reached before.
constexpr bool Passes(double from, double to, double moment) {
    return !HasReached(from, moment) && HasReached(to, moment);
}

/// A time from which `moment` is still to be passed.
constexpr double JustBefore(double moment) {
    return moment - 2 * kTimeTolerance;
}

} // namespace Engine
