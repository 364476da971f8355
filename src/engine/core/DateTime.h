#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A length of time, in ticks of 100 ns. Arithmetic saturates.
struct TimeSpan {
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    /// The whole span in one unit.
    double totalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

    /// The span's pieces, as on a clock.
    int days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    int milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }

    /// "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return TimeSpan{} - *this; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DateTimeKind { Unspecified, Utc, Local };

/// A reading of the calendar and the clock, in the years 1 to 9999; arithmetic stops at those ends. Comparisons and
/// differences look at the readings only, whatever their kinds.
class DateTime {
public:
    /// Midnight on 1 January of the year 1.
    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

    /// Throws `InvalidArgument` for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();
    static DateTime UtcNow();

    /// Replaces the source of `UtcNow` and `Now`; an empty function restores the system's. Workers may call it.
    static void SetClock(std::function<DateTime()> utcClock);

    static DateTime FromUnixMilliseconds(int64_t milliseconds);

    /// Reads ISO 8601 ("2024-05-17", with an optional time, fraction and zone) and what `ToString()` writes. "Z" gives
    /// a UTC time and an offset a local one.
    static std::optional<DateTime> TryParse(std::string_view text);

    /// Reads text in exactly one `ToString` pattern made of numbers.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);

    /// Ticks of 100 ns since the start of the year 1.
    int64_t ticks() const { return _ticks; }
    DateTimeKind kind() const { return _kind; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    DateTime date() const { return *this - timeOfDay(); }
    TimeSpan timeOfDay() const { return {_ticks % TimeSpan::kTicksPerDay}; }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// An unspecified reading is taken to be of the other kind.
    DateTime ToUtc() const;
    DateTime ToLocal() const;
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    /// Writes a pattern of yyyy, yy, MM, dd, HH, hh, mm, ss (or single letters, for no padding), f to fffffff, tt, K
    /// (the zone) and 'quoted text'. "o" is ISO 8601 in full and "s" to the second; the default is
    /// "MM/dd/yyyy HH:mm:ss".
    std::string ToString(std::string_view pattern = {}) const;

    DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan{_ticks} + span).ticks, _kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return {_ticks - other._ticks}; }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace Engine
