#pragma once

#include "engine/math/Vector.h"

#include <optional>

namespace Engine {

/// Red, green, blue and opacity, nominally in 0..1. The default is transparent black.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static const Color clear, black, white, gray, red, green, blue, yellow, cyan, magenta;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    /// An opaque colour from hue, saturation and value in 0..1.
    static Color FromHsv(float hue, float saturation, float value);

    /// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA"; the "#" is optional.
    static std::optional<Color> TryParseHex(std::string_view text);

    /// Hue, saturation and value.
    Vector3 ToHsv() const;

    /// "RRGGBB" and "RRGGBBAA", rounded and clamped.
    std::string ToHexRgb() const;
    std::string ToHexRgba() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vector4 ToVector() const { return {r, g, b, a}; }

    static constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Math::Clamp01(t)); }
    static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }

    /// "RGBA(1.000, 0.500, 0.000, 1.000)".
    std::string ToString(std::string_view specifier = "F3") const;

    /// Exact, where `==` is as tolerant as that of vectors.
    constexpr bool Equals(Color c) const { return ToVector().Equals(c.ToVector()); }
    constexpr bool operator==(const Color& c) const { return ToVector() == c.ToVector(); }

    constexpr float& operator[](int channel) { return channel == 0 ? r : channel == 1 ? g : channel == 2 ? b : a; }
    constexpr float operator[](int channel) const { return ToVector()[channel]; }
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    friend constexpr Color operator*(float s, Color c) { return c * s; }
    constexpr Color& operator+=(Color c) { return *this = *this + c; }
    constexpr Color& operator*=(Color c) { return *this = *this * c; }
    constexpr Color& operator*=(float s) { return *this = *this * s; }
};

inline constexpr Color Color::clear{0, 0, 0, 0};
inline constexpr Color Color::black{0, 0, 0};
inline constexpr Color Color::white{1, 1, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::red{1, 0, 0};
inline constexpr Color Color::green{0, 1, 0};
inline constexpr Color Color::blue{0, 0, 1};
inline constexpr Color Color::yellow{1, 1, 0};
inline constexpr Color Color::cyan{0, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1};

/// A colour in four bytes, as pixels and vertices hold it. It converts to and from `Color`.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    constexpr Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    static constexpr Color32 Lerp(Color32 from, Color32 to, float t) { return Color::Lerp(from, to, t); }

    /// "RGBA(255, 128, 0, 255)".
    std::string ToString() const;
    bool operator==(const Color32&) const = default;

private:
    static constexpr uint8_t ToByte(float channel) { return Math::ToInteger<uint8_t>(channel * 255.0f + 0.5f); }
};

} // namespace Engine
