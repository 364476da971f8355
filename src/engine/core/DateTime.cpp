/*
 * Converts between 100 ns ticks since the year 1, calendar fields and text. Reading and writing
 * text share one tokenizer: `ExpandPattern` turns a shorthand into a full pattern, `TakeToken`
 * cuts it into runs, and `DateParser` or `TokenText` handles each run. Calendar work goes through
 * `std::chrono`, with the Unix epoch as the bridge between the two counts. The replaceable clock
 * is the one piece of shared mutable state, and its mutex guards both reading and replacing it.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Exception.h"
#include "engine/core/Strings.h"
#include "engine/math/Math.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <mutex>

namespace Engine {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

// Days from 1 January of the year 1 to 1 January 1970 in the Gregorian calendar extended
// backwards, which `std::chrono` uses as well.
constexpr int kDaysBeforeUnixEpoch = 719'162;
constexpr int64_t kUnixEpoch = kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay;
// The years 1 to 9999 have 3,652,059 days. Ticks count from 0, so the last one is one less than
// the total.
constexpr int64_t kLastTick = 3'652'059 * TimeSpan::kTicksPerDay - 1;
// A tick is a ten-millionth of a second, so seven digits express it exactly.
constexpr size_t kFractionDigits = 7;
constexpr std::string_view kDefaultPattern = "MM/dd/yyyy HH:mm:ss";

struct WallClock {
    std::mutex mutex;
    std::function<DateTime()> replacement;
};

// The static is built on first use, so code that runs during static initialization can already ask
// for the time.
WallClock& Clock() {
    static WallClock clock;
    return clock;
}

// Rounds to the nearest tick, not towards zero: 0.00000016 seconds is 1.6 ticks and becomes 2.
TimeSpan FromUnits(double count, int64_t ticksPerUnit) {
    return {Math::ToInteger<int64_t>(std::nearbyint(count * static_cast<double>(ticksPerUnit)))};
}

// The division floors because a `DateTime` never holds negative ticks. Tick 0 gives day -719,162
// from the epoch, which is 1 January of the year 1.
std::chrono::year_month_day CalendarDate(int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

/// How far the local clock is ahead of UTC at a moment.
TimeSpan ZoneOffsetAt(int64_t utcTicks) {
    const std::time_t seconds = (utcTicks - kUnixEpoch) / TimeSpan::kTicksPerSecond;
    std::tm local{};
    // `localtime_r` fills the caller's buffer, so threads share no result. When it fails, the
    // offset is zero and local time equals UTC. `tm_gmtoff` is in seconds east of UTC.
    return {localtime_r(&seconds, &local) ? local.tm_gmtoff * TimeSpan::kTicksPerSecond : 0};
}

/// The numbers of a date and time, not yet known to exist.
struct Reading {
    // The defaults stand for whatever a pattern leaves out: "yyyy-MM-dd" reads as midnight.
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    std::optional<int64_t> ToTicks() const {
        const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
        // The ranges are checked before `std::chrono` sees the numbers, because it stores months
        // and days in narrow types and accepts years beyond 9999.
        if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
            !within(minute, 0, 59) || !within(second, 0, 59))
            return std::nullopt;
        const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
        // Catches days that their month lacks, such as 29 February 2023.
        if (!date.ok())
            return std::nullopt;
        // The assignment converts whole days to ticks without loss. 2 January 1970 at 00:00:01
        // adds 864,000,000,000 for the day and 10,000,000 for the second to the epoch.
        const Ticks days = std::chrono::sys_days(date).time_since_epoch();
        return kUnixEpoch + days.count() + ((hour * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
    }
};

/// A run of one pattern letter, or text that stands for itself.
struct PatternToken {
    std::string_view text;
    // Null marks text that is written or matched as it stands.
    char letter = 0;
};

// Cuts the first token off `pattern`, which must not be empty. "yyyy-MM" yields "yyyy", then "-"
// as plain text, then "MM". The token's text is a view into the pattern, so it lasts no longer
// than that.
PatternToken TakeToken(std::string_view& pattern) {
    const char first = pattern.front();
    if (first == '\'') {
        // For "'at' HH" the closing quote is at 3, so two characters are taken and four removed.
        // Without a closing quote the rest of the pattern is quoted, and the `min` keeps the
        // removal within bounds.
        const std::string_view quoted = pattern.substr(1, pattern.find('\'', 1) - 1);
        pattern.remove_prefix(std::min(quoted.size() + 2, pattern.size()));
        return {quoted};
    }
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(first));
    pattern.remove_prefix(run.size());
    return {run, std::string_view("yMdHhmsftK").find(first) != std::string_view::npos ? first : '\0'};
}

// A lone "s" is the shorthand here, not a second without padding. The result views either a
// literal or the caller's pattern.
std::string_view ExpandPattern(std::string_view pattern) {
    if (pattern == "o" || pattern == "O")
        return "yyyy-MM-ddTHH:mm:ss.fffffffK";
    if (pattern == "s")
        return "yyyy-MM-ddTHH:mm:ss";
    return pattern.empty() ? kDefaultPattern : pattern;
}

std::string ZoneText(DateTime time) {
    if (time.kind() != DateTimeKind::Local)
        return time.kind() == DateTimeKind::Utc ? "Z" : "";
    // Subtraction ignores kinds, so local minus UTC is the offset. For -05:30 both pieces are
    // negative, -5 and -30, hence one sign in front and absolute values after it.
    const TimeSpan offset = time - time.ToUtc();
    return Format("{0}{1:D2}:{2:D2}", offset.ticks < 0 ? '-' : '+', Math::Abs(offset.hours()),
                  Math::Abs(offset.minutes()));
}

std::string TokenText(DateTime time, PatternToken token) {
    const size_t width = token.text.size();
    const auto padded = [width](int value) { return Strings::PadLeft(ToText(value), static_cast<int>(width), '0'); };
    switch (token.letter) {
    case 'y': return padded(width <= 2 ? time.year() % 100 : time.year());
    case 'M': return padded(time.month());
    case 'd': return padded(time.day());
    case 'H': return padded(time.hour());
    // Maps 0 to 12, 12 to 12 and 13 to 1.
    case 'h': return padded((time.hour() + 11) % 12 + 1);
    case 'm': return padded(time.minute());
    case 's': return padded(time.second());
    // Pads to seven digits and then cuts, so the fraction is truncated, not rounded: 12,345 ticks
    // are "0012345", and "fff" writes "001".
    case 'f': return ToText(time.ticks() % TimeSpan::kTicksPerSecond, "D7").substr(0, width);
    case 't': return std::string(time.hour() < 12 ? "AM" : "PM").substr(0, width);
    case 'K': return ZoneText(time);
    default: return std::string(token.text);
    }
}

/// Reads a text piece by piece along a pattern.
class DateParser {
public:
    explicit DateParser(std::string_view text) : _rest(text) {}

    std::optional<DateTime> Parse(std::string_view pattern) {
        while (!pattern.empty()) {
            if (!Read(TakeToken(pattern)))
                return std::nullopt;
        }
        // Dates are checked only after the whole pattern is read, since a day can come before its
        // month and year. Text left over is a failure too.
        const std::optional<int64_t> ticks = _reading.ToTicks();
        if (!ticks || !_rest.empty())
            return std::nullopt;
        // A reading with an offset is labelled UTC first, because `ToLocal` would return a local
        // one unchanged. 12:00+02:00 becomes 10:00 UTC and then the local time of this machine,
        // not of the zone in the text.
        const DateTime time(*ticks + _fraction, _kind == DateTimeKind::Local ? DateTimeKind::Utc : _kind);
        return _kind == DateTimeKind::Local ? (time - _offset).ToLocal() : time;
    }

private:
    bool Read(PatternToken token) {
        const size_t width = token.text.size();
        switch (token.letter) {
        case 'y': return ReadYear(width);
        case 'M': return ReadNumber(_reading.month, width, 2);
        case 'd': return ReadNumber(_reading.day, width, 2);
        case 'H': return ReadNumber(_reading.hour, width, 2);
        case 'm': return ReadNumber(_reading.minute, width, 2);
        case 's': return ReadNumber(_reading.second, width, 2);
        case 'f': return ReadFraction(width);
        case 'K': return ReadZone();
        default: return Skip(token.text);
        }
    }

    // Consumes nothing on a mismatch, which lets `ReadZone` try one sign after another.
    bool Skip(std::string_view text) {
        if (!_rest.starts_with(text))
            return false;
        _rest.remove_prefix(text.size());
        return true;
    }

    std::string_view TakeDigits(size_t most) {
        const std::string_view digits = _rest.substr(0, std::min(_rest.find_first_not_of("0123456789"), most));
        _rest.remove_prefix(digits.size());
        return digits;
    }

    // The upper limit separates fields that touch: "HHmm" reads "0930" as 9 and 30. The lower one
    // makes "MM" refuse "5", while "M" takes both "5" and "12".
    bool ReadNumber(int& value, size_t fewestDigits, size_t mostDigits) {
        const std::string_view digits = TakeDigits(mostDigits);
        value = Strings::ParseInt(digits).value_or(0);
        return digits.size() >= fewestDigits;
    }

    bool ReadYear(size_t width) {
        const bool read = ReadNumber(_reading.year, width, width <= 2 ? 2 : 4);
        // Two-digit years fall in this century: 24 becomes 2024.
        _reading.year += width <= 2 ? 2000 : 0;
        return read;
    }

    bool ReadFraction(size_t fewestDigits) {
        std::string digits(TakeDigits(std::string_view::npos));
        const bool enough = digits.size() >= fewestDigits;
        // Pads or cuts to whole ticks: "5" becomes "5000000", half a second, and digits after the
        // seventh are dropped.
        digits.resize(kFractionDigits, '0');
        _fraction = Strings::ParseInt(digits).value_or(0);
        return enough;
    }

    // A missing zone is accepted and leaves the kind unspecified. An offset after "Z" is refused.
    // "-05:30" gives -330 minutes.
    bool ReadZone() {
        if (Skip("Z"))
            _kind = DateTimeKind::Utc;
        const bool behind = Skip("-");
        if (!behind && !Skip("+"))
            return true;
        int hours = 0;
        int minutes = 0;
        if (_kind == DateTimeKind::Utc || !ReadNumber(hours, 2, 2) || !Skip(":") || !ReadNumber(minutes, 2, 2))
            return false;
        _offset = TimeSpan::FromMinutes((hours * 60 + minutes) * (behind ? -1 : 1));
        _kind = DateTimeKind::Local;
        return true;
    }

    std::string_view _rest;
    Reading _reading;
    int _fraction = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
    TimeSpan _offset;
};

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, kTicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, kTicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, kTicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, kTicksPerDay);
}

std::string TimeSpan::ToString() const {
    // The pieces are taken from the absolute length so that one sign covers them all: minus
    // 90,061.5 seconds is "-1.01:01:01.5000000".
    const TimeSpan length{Math::Abs(ticks)};
    std::string text = ticks < 0 ? "-" : "";
    if (length.days() > 0)
        text += Format("{0}.", length.days());
    text += Format("{0:D2}:{1:D2}:{2:D2}", length.hours(), length.minutes(), length.seconds());
    if (const int64_t fraction = length.ticks % kTicksPerSecond)
        text += Format(".{0:D7}", fraction);
    return text;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return {Math::SaturatingAdd(ticks, other.ticks)};
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    return {Math::SaturatingSubtract(ticks, other.ticks)};
}

// Clamping here is what makes arithmetic stop at the ends of the range, and it keeps ticks
// non-negative for the divisions elsewhere.
DateTime::DateTime(int64_t ticks, DateTimeKind kind) : _ticks(Math::Clamp(ticks, 0, kLastTick)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
    const std::optional<int64_t> ticks = Reading{year, month, day, hour, minute, second}.ToTicks();
    if (!ticks)
        throw InvalidArgument(Format("{}-{}-{} {}:{}:{} is not a date.", year, month, day, hour, minute, second));
    _ticks = *ticks;
}

DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

DateTime DateTime::UtcNow() {
    // Held while the replacement runs, so a replacement must not call `Now`, `UtcNow` or
    // `SetClock`: the mutex is not recursive.
    const std::scoped_lock lock(Clock().mutex);
    if (Clock().replacement)
        return DateTime(Clock().replacement().ticks(), DateTimeKind::Utc);
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(kUnixEpoch + sinceEpoch.count(), DateTimeKind::Utc);
}

void DateTime::SetClock(std::function<DateTime()> utcClock) {
    const std::scoped_lock lock(Clock().mutex);
    Clock().replacement = std::move(utcClock);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    // Saturates so that a huge count ends at the first or last date instead of wrapping round.
    const TimeSpan sinceEpoch{Math::SaturatingMultiply(milliseconds, TimeSpan::kTicksPerMillisecond)};
    return DateTime(kUnixEpoch, DateTimeKind::Utc) + sinceEpoch;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    static constexpr std::string_view kPatterns[] = {
        "yyyy-MM-ddTHH:mm:ss.fK", "yyyy-MM-ddTHH:mm:ssK", "yyyy-MM-ddTHH:mmK", "yyyy-MM-dd HH:mm:ss.fK",
        "yyyy-MM-dd HH:mm:ssK",   "yyyy-MM-dd HH:mmK",    "yyyy-MM-dd",        kDefaultPattern};
    // Each pattern has to match the whole trimmed text. "2024-05-17T08:30" fails the first two for
    // want of seconds and matches the third, whose zone may be absent.
    for (const std::string_view pattern : kPatterns) {
        if (const std::optional<DateTime> time = TryParseExact(Strings::Trim(text), pattern))
            return time;
    }
    return std::nullopt;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    return DateParser(text).Parse(ExpandPattern(pattern));
}

int DateTime::year() const {
    return static_cast<int>(CalendarDate(_ticks).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).day()));
}

DateTime DateTime::ToUtc() const {
    if (_kind == DateTimeKind::Utc)
        return *this;
    // The offset depends on the UTC time that is sought, so a first guess at it is corrected once.
    const int64_t guess = _ticks - ZoneOffsetAt(_ticks).ticks;
    // In a zone that goes from +1 to +2 hours at 01:00 UTC, a reading of 01:30 is first taken with
    // +2, giving 23:30 the day before. The offset there is +1, so the result is 00:30.
    return DateTime(_ticks - ZoneOffsetAt(guess).ticks, DateTimeKind::Utc);
}

DateTime DateTime::ToLocal() const {
    return _kind == DateTimeKind::Local ? *this : DateTime(_ticks + ZoneOffsetAt(_ticks).ticks, DateTimeKind::Local);
}

int64_t DateTime::ToUnixSeconds() const {
    // Dividing before subtracting rounds down on both sides of 1970: half a second before the
    // epoch is -1, where the other order would give 0.
    return ToUtc().ticks() / TimeSpan::kTicksPerSecond - kUnixEpoch / TimeSpan::kTicksPerSecond;
}

int64_t DateTime::ToUnixMilliseconds() const {
    return ToUtc().ticks() / TimeSpan::kTicksPerMillisecond - kUnixEpoch / TimeSpan::kTicksPerMillisecond;
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    for (pattern = ExpandPattern(pattern); !pattern.empty();)
        text += TokenText(*this, TakeToken(pattern));
    return text;
}

} // namespace Engine
