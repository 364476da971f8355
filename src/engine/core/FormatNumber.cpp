#include "engine/core/Exception.h"
#include "engine/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Engine {
namespace {

/// Without a precision, numbers from 10^-4 up to but without 10^15 are written out and all others get an exponent.
constexpr int kLowestPlainExponent = -4;
constexpr int kPlainDigits = 15;
constexpr int kHighestPrecision = 99;

/// A number as decimal digits, so that rounding follows the digits a reader sees and not the nearest binary fraction.
class Decimal {
public:
    Decimal(bool negative, uint64_t magnitude) : _negative(negative), _digits(std::to_string(magnitude)) {
        _point = static_cast<int>(_digits.size());
        TrimZeros();
    }

    /// From the shortest digits that read back as the finite `value`.
    template <std::floating_point T>
    explicit Decimal(T value) : _negative(value < 0) {
        char buffer[32];
        const char* end = std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific).ptr;
        const std::string_view text(buffer, end);
        const size_t mark = text.find('e');
        _digits = text.substr(0, mark);
        std::erase(_digits, '.');
        std::from_chars(text.data() + mark + (text[mark + 1] == '+' ? 2 : 1), end, _point);
        ++_point;
        TrimZeros();
    }

    int exponent() const { return _digits.empty() ? 0 : _point - 1; }
    int digitCount() const { return static_cast<int>(_digits.size()); }
    int decimalCount() const { return std::max(digitCount() - _point, 0); }

    void MultiplyByPowerOfTen(int power) { _point += _digits.empty() ? 0 : power; }
    void RoundToDecimals(int count) { RoundToDigits(_point + count); }

    void RoundToDigits(int count) {
        if (count >= digitCount())
            return;
        const bool up = count >= 0 && _digits[count] >= '5';
        _digits.resize(std::max(count, 0));
        if (up)
            Increment();
        TrimZeros();
    }

    /// A number that was rounded to zero has no sign.
    void AppendSign(std::string& out) const {
        if (_negative && !_digits.empty())
            out += '-';
    }

    void AppendDigits(std::string& out, int minWholeDigits, int decimals, bool grouped) const {
        for (int place = std::max(_point, minWholeDigits); place > 0; --place) {
            out += DigitAt(_point - place);
            if (grouped && place > 1 && place % 3 == 1)
                out += ',';
        }
        if (decimals > 0)
            out += '.';
        for (int i = 0; i < decimals; ++i)
            out += DigitAt(_point + i);
    }

private:
    char DigitAt(int index) const { return index >= 0 && index < digitCount() ? _digits[index] : '0'; }

    void Increment() {
        _digits.erase(_digits.find_last_not_of('9') + 1);
        if (_digits.empty()) {
            _digits = "1";
            ++_point;
        } else {
            ++_digits.back();
        }
    }

    void TrimZeros() {
        _digits.erase(_digits.find_last_not_of('0') + 1);
        if (_digits.empty())
            _point = 0;
    }

    bool _negative;
    std::string _digits;
    /// How many digits stand before the decimal point; it may lie outside them.
    int _point = 0;
};

/// A letter with an optional precision, such as "F2".
struct StandardSpecifier {
    char letter;
    std::optional<int> precision;

    char kind() const { return static_cast<char>(letter & ~0x20); }
    bool isUpper() const { return letter == kind(); }
};

std::optional<StandardSpecifier> ParseStandard(std::string_view text) {
    StandardSpecifier specifier{text[0], std::nullopt};
    if (specifier.kind() < 'A' || specifier.kind() > 'Z')
        return std::nullopt;
    if (text.size() == 1)
        return specifier;
    unsigned precision = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), precision);
    if (error != std::errc() || end != text.data() + text.size() || precision > kHighestPrecision)
        return std::nullopt;
    specifier.precision = static_cast<int>(precision);
    return specifier;
}

void AppendFixed(std::string& out, Decimal number, int minWholeDigits, int decimals, bool grouped = false) {
    number.RoundToDecimals(decimals);
    number.AppendSign(out);
    number.AppendDigits(out, minWholeDigits, decimals, grouped);
}

void AppendScientific(std::string& out, Decimal number, int decimals, bool upper, int exponentDigits) {
    number.RoundToDigits(decimals + 1);
    const int exponent = number.exponent();
    number.MultiplyByPowerOfTen(-exponent);
    AppendFixed(out, number, 1, decimals);
    out += upper ? 'E' : 'e';
    out += exponent < 0 ? '-' : '+';
    AppendFixed(out, Decimal(false, std::abs(exponent)), exponentDigits, 0);
}

void AppendGeneral(std::string& out, Decimal number, std::optional<int> precision, bool upper) {
    if (precision > 0)
        number.RoundToDigits(*precision);
    if (number.exponent() < kLowestPlainExponent || number.exponent() >= (precision > 0 ? *precision : kPlainDigits))
        AppendScientific(out, number, number.digitCount() - 1, upper, 2);
    else
        AppendFixed(out, number, 1, number.decimalCount());
}

void AppendStandard(std::string& out, Decimal number, StandardSpecifier specifier) {
    switch (specifier.kind()) {
    case 'D': return AppendFixed(out, number, std::max(specifier.precision.value_or(1), 1), 0);
    case 'F': return AppendFixed(out, number, 1, specifier.precision.value_or(2));
    case 'N': return AppendFixed(out, number, 1, specifier.precision.value_or(2), true);
    case 'E': return AppendScientific(out, number, specifier.precision.value_or(6), specifier.isUpper(), 3);
    case 'G':
    case 'R': return AppendGeneral(out, number, specifier.precision, specifier.isUpper());
    case 'P':
        number.MultiplyByPowerOfTen(2);
        AppendFixed(out, number, 1, specifier.precision.value_or(2), true);
        out += " %";
        return;
    default: throw InvalidArgument(Format("\"{0}\" is not a format for this number.", specifier.letter));
    }
}

/// Writes a picture such as "#,##0.0# km": '0' is a digit that always shows, '#' one that shows if it counts.
void AppendPicture(std::string& out, Decimal number, std::string_view picture) {
    const size_t first = picture.find_first_of("0#.");
    if (first == std::string_view::npos) {
        out += picture;
        return;
    }
    const std::string_view digits = picture.substr(first, picture.find_first_not_of("0#.,", first) - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    const std::string_view fraction = digits.substr(std::min(whole.size() + 1, digits.size()));
    const auto count = [](std::string_view text, char c) { return static_cast<int>(std::ranges::count(text, c)); };

    if (count(picture, '%') > 0)
        number.MultiplyByPowerOfTen(2);
    number.RoundToDecimals(static_cast<int>(fraction.size()));
    number.AppendSign(out);
    out += picture.substr(0, first);
    number.AppendDigits(out, count(whole, '0'), std::max(number.decimalCount(), count(fraction, '0')),
                        count(whole, ',') > 0);
    out += picture.substr(first + digits.size());
}

void AppendHex(std::string& out, uint64_t bits, StandardSpecifier specifier) {
    const char* const alphabet = specifier.isUpper() ? "0123456789ABCDEF" : "0123456789abcdef";
    const size_t start = out.size();
    for (int left = std::max(specifier.precision.value_or(1), 1); left > 0 || bits != 0; --left, bits >>= 4)
        out.insert(start, 1, alphabet[bits & 0xF]);
}

/// `bits` is the number's two's complement in its own width.
void AppendInteger(std::string& out, bool negative, uint64_t magnitude, uint64_t bits, std::string_view specifier) {
    if (specifier.empty()) {
        out += negative ? "-" : "";
        out += std::to_string(magnitude);
        return;
    }
    const std::optional<StandardSpecifier> standard = ParseStandard(specifier);
    if (!standard)
        AppendPicture(out, Decimal(negative, magnitude), specifier);
    else if (standard->kind() == 'X')
        AppendHex(out, bits, *standard);
    else
        AppendStandard(out, Decimal(negative, magnitude), *standard);
}

template <std::floating_point T>
void AppendFloatingPoint(std::string& out, T value, std::string_view specifier) {
    if (std::isnan(value))
        out += "NaN";
    else if (std::isinf(value))
        out += value < 0 ? "-Infinity" : "Infinity";
    else if (const auto standard = ParseStandard(specifier.empty() ? "G" : specifier))
        AppendStandard(out, Decimal(value), *standard);
    else
        AppendPicture(out, Decimal(value), specifier);
}

} // namespace

void Detail::AppendSigned(std::string& out, int64_t value, int byteCount, std::string_view specifier) {
    const auto bits = static_cast<uint64_t>(value);
    AppendInteger(out, value < 0, value < 0 ? 0 - bits : bits, bits & (UINT64_MAX >> (64 - 8 * byteCount)), specifier);
}

void Detail::AppendUnsigned(std::string& out, uint64_t value, std::string_view specifier) {
    AppendInteger(out, false, value, value, specifier);
}

void Detail::AppendReal(std::string& out, float value, std::string_view specifier) {
    AppendFloatingPoint(out, value, specifier);
}

void Detail::AppendReal(std::string& out, double value, std::string_view specifier) {
    AppendFloatingPoint(out, value, specifier);
}

} // namespace Engine
