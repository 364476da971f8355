/*
 * Turns a raw delay and its time stamp into a date, an age, text and a hash, with a special answer
 * where no time was recorded.
 */
#include "sdk/api/LatencyMeasurement.h"

#include "engine/core/Format.h"
#include "engine/core/Hash.h"

#include <cmath>
#include <limits>

namespace Vantle {

DateTime LatencyMeasurement::measuredAtTimestamp() const {
    // Whole division drops the part below a millisecond: 1,999 microseconds become 1 ms.
    return measuredAtMicros < 1 ? DateTime() : DateTime::FromUnixMilliseconds(measuredAtMicros / 1000);
}

TimeSpan LatencyMeasurement::CalculateTimeSinceMeasured() const {
    // No age limit can exceed the maximum, so an unrecorded measurement does not pass for a recent
    // one.
    if (measuredAtMicros < 1)
        return {std::numeric_limits<std::int64_t>::max()};
    return DateTime::UtcNow() - measuredAtTimestamp();
}

std::string LatencyMeasurement::ToString() const {
    if (value < 0)
        return "N/A";
    if (measuredAtMicros < 1)
        return Format("{0:F2}ms", value);
    return Format("{0:F2}ms (at {1:yyyy-MM-dd HH:mm:ss})", value, measuredAtTimestamp());
}

bool LatencyMeasurement::operator==(const LatencyMeasurement& other) const {
    const bool isSameValue = value == other.value || (std::isnan(value) && std::isnan(other.value));
    return isSameValue && measuredAtMicros == other.measuredAtMicros;
}

std::size_t LatencyMeasurement::GetHashCode() const {
    // Equality treats two NaNs as the same value, so they need one hash whatever their bits are.
    return HashCombine(std::isnan(value) ? 0 : Hasher()(value), Hasher()(measuredAtMicros));
}

} // namespace Vantle
