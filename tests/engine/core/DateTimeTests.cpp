/*
 * Checks how dates are written, read, shifted and taken from a clock, with the edges where
 * calendars go wrong: leap days, zone changes and the first and last moment that a date can hold.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace Engine {
namespace {

TEST(DateTime, WritesPatterns) {
    const DateTime time = DateTime(2024, 2, 29, 15, 4, 5, DateTimeKind::Utc).AddSeconds(0.25);
    EXPECT_EQ(time.ToString("o"), "2024-02-29T15:04:05.2500000Z");
    EXPECT_EQ(time.ToString("yyyy'-'MM'-'dd'_'HH'-'mm'-'ss"), "2024-02-29_15-04-05");
    EXPECT_EQ(time.ToString("d/M/yy h tt"), "29/2/24 3 PM");
    // Whole seconds drop the quarter that was added.
    EXPECT_EQ(time.ToUnixSeconds(), 1709219045);
    // The difference is negative as a whole: minus one day, 15 hours and so on.
    EXPECT_EQ((DateTime(2024, 2, 28) - time).ToString(), "-1.15:04:05.2500000");
}

TEST(DateTime, ReadsWhatItWritesAndNothingImpossible) {
    const DateTime time = DateTime::FromUnixMilliseconds(1732608000123);
    EXPECT_EQ(DateTime::TryParse(time.ToString("o")), time);
    EXPECT_EQ(DateTime::TryParse("2024-11-26T10:00:00.123+02:00")->ToUtc(), time);
    EXPECT_EQ(DateTime::TryParseExact("20241126080000", "yyyyMMddHHmmss"), DateTime(2024, 11, 26, 8));
    // Not a leap year, an hour 24, an offset without two digits and a year 0 are refused, not
    // rolled over.
    for (const char* text : {"", "2023-02-29", "2024-01-01T24:00:00", "2024-01-01T00:00:00+1", "0000-01-01", "soon"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
}

TEST(DateTime, FollowsTheReplacedClockAndTheZone) {
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    tzset();
    // Summer time begins at 07:00 UTC on this day, so 07:30 is already 03:30 at -04:00, not 02:30
    // at -05:00.
    DateTime::SetClock([] { return DateTime(2024, 3, 10, 7, 30); });
    EXPECT_EQ(DateTime::Now().ToString("o"), "2024-03-10T03:30:00.0000000-04:00");
    EXPECT_EQ(DateTime::Now().ToUtc(), DateTime::UtcNow());
    DateTime::SetClock({});
}

TEST(DateTime, StopsAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    // Adding far too much stops at the last moment and does not overflow.
    EXPECT_EQ(DateTime(2000, 1, 1).AddDays(1e30).ToString("s"), "9999-12-31T23:59:59");
}

} // namespace
} // namespace Engine
