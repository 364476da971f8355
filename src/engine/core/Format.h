#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

/// The registered name of an enumerator, or its number when it has none. Defined in Type.h.
template <class E>
std::string EnumText(E value);

namespace Detail {

void AppendSigned(std::string& out, int64_t value, int byteCount, std::string_view specifier);
void AppendUnsigned(std::string& out, uint64_t value, std::string_view specifier);
void AppendReal(std::string& out, float value, std::string_view specifier);
void AppendReal(std::string& out, double value, std::string_view specifier);
void AppendCodePoint(std::string& out, char32_t codePoint);

template <class T>
void AppendText(std::string& out, const T& value, std::string_view specifier) {
    if constexpr (std::same_as<T, bool>) {
        out += value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        out += value;
    } else if constexpr (std::same_as<T, char32_t>) {
        AppendCodePoint(out, value);
    } else if constexpr (std::signed_integral<T>) {
        AppendSigned(out, value, sizeof(T), specifier);
    } else if constexpr (std::unsigned_integral<T>) {
        AppendUnsigned(out, value, specifier);
    } else if constexpr (std::floating_point<T>) {
        AppendReal(out, value, specifier);
    } else if constexpr (std::is_enum_v<T>) {
        if (specifier.empty())
            out += EnumText(value);
        else
            AppendSigned(out, static_cast<int64_t>(value), sizeof(T), specifier);
    } else if constexpr (std::same_as<T, std::nullptr_t> || std::same_as<T, std::nullopt_t>) {
        // Nothing is written for "none".
    } else if constexpr (std::same_as<T, const char*> || std::same_as<T, char*>) {
        out += value ? value : "";
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        out += std::string_view(value);
    } else if constexpr (requires { value.ToString(specifier); }) {
        if constexpr (requires { value.ToString(); })
            out += specifier.empty() ? value.ToString() : value.ToString(specifier);
        else
            out += value.ToString(specifier);
    } else if constexpr (requires { value.ToString(); }) {
        out += value.ToString();
    } else if constexpr (requires { static_cast<bool>(value), *value; }) {
        if (value)
            AppendText(out, *value, specifier);
    } else {
        static_assert(sizeof(T) == 0, "This type has no text: give it a `std::string ToString() const`.");
    }
}

} // namespace Detail

/// One argument of `FormatList`. It points at the value, which must outlive it.
class FormatArg {
public:
    template <class T>
        requires(!std::same_as<T, FormatArg>)
    FormatArg(const T& value) : _value(&value), _append(&Append<T>) {}

    /// Every string literal shares one writer, whatever its length.
    template <size_t N>
    FormatArg(const char (&text)[N]) : _value(text), _append(&AppendLiteral) {}

    void AppendTo(std::string& out, std::string_view specifier) const { _append(out, _value, specifier); }

private:
    template <class T>
    static void Append(std::string& out, const void* value, std::string_view specifier) {
        Detail::AppendText(out, *static_cast<const T*>(value), specifier);
    }
    static void AppendLiteral(std::string& out, const void* text, std::string_view specifier);

    const void* _value;
    void (*_append)(std::string&, const void*, std::string_view);
};

/// `Format` for arguments whose number is known only at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

/// Fills the holes `{index,width:specifier}` of a pattern, the same way in every locale.
///
/// All three pieces are optional: `{}` takes the next argument, a negative width pads on the right, and `{{` and `}}`
/// are braces. Numbers take `F2` (fixed), `N0` (grouped), `P1` (percent), `D3` (zero-padded), `X8`/`x8`, `E3`, `G5`
/// and pictures such as `0.##`, `00` or `#,##0.0 km`; halves round away from zero, and without a specifier a float is
/// the shortest text that reads back. Booleans are "True" and "False", enumerators their names, classes their
/// `ToString`, and an empty pointer, `Ref` or optional is nothing.
///
/// Throws `InvalidArgument` for a malformed pattern or an index without an argument.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(pattern, list);
}

/// The text of one value, as `Format` writes it.
template <class T>
std::string ToText(const T& value, std::string_view specifier = {}) {
    std::string text;
    Detail::AppendText(text, value, specifier);
    return text;
}

} // namespace Engine
