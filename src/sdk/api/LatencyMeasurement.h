#pragma once

#include "engine/core/DateTime.h"
#include "sdk/Prelude.h"

namespace Vantle {

/// A delay, and when it was measured.
struct LatencyMeasurement {
    /// In milliseconds; negative when there is none.
    float value = 0;
    /// Since the Unix epoch; 0 or less when no time was recorded.
    std::int64_t measuredAtMicros = 0;

    /// In UTC; the earliest date when no time was recorded.
    DateTime measuredAtTimestamp() const;
    /// The longest span when no time was recorded.
    TimeSpan CalculateTimeSinceMeasured() const;

    explicit operator float() const { return value; }
    std::string ToString() const;

    /// A value that is not a number equals itself.
    bool operator==(const LatencyMeasurement& other) const;
    std::size_t GetHashCode() const;
};

} // namespace Vantle
