/*
 * Converts colours to and from hue, saturation and value and hex digits, and writes them as text,
 * leaving the rounding to bytes to `Color32`.
 */
#include "engine/math/Color.h"

#include "engine/core/Strings.h"
#include "engine/math/NumberList.h"

namespace Engine {

Color Color::FromHsv(float hue, float saturation, float value) {
    // The channels share one curve, shifted round the hue circle. For hue 1/3 at full saturation
    // and value, red gets sector 1 and so 0, green sector 5 and so 1, blue sector 3 and so 0.
    const auto channel = [=](float offset) {
        const float sector = Math::Repeat(offset + hue * 6, 6);
        return value * (1 - saturation * Math::Clamp01(Math::Min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1)};
}

std::optional<Color> Color::TryParseHex(std::string_view text) {
    if (text.starts_with('#'))
        text.remove_prefix(1);
    const size_t width = text.size() > 4 ? 2 : 1;
    // Turns away lengths such as 2, 5 and 7.
    if (text.size() != 3 * width && text.size() != 4 * width)
        return std::nullopt;

    // Starting from white leaves the colour opaque when the text has no alpha.
    Color color = white;
    for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(width)) {
        const std::optional<uint64_t> level = Strings::ParseHex(text.substr(0, width));
        if (!level)
            return std::nullopt;
        // One digit is divided by 15, so "8" equals "88".
        color[channel] = static_cast<float>(*level) / (width == 2 ? 255.0f : 15.0f);
    }
    return color;
}

Vector3 Color::ToHsv() const {
    const float value = Math::Max(r, Math::Max(g, b));
    const float chroma = value - Math::Min(r, Math::Min(g, b));
    // Greys have no hue, and both divisions below would be by zero.
    if (chroma <= 0 || value <= 0)
        return {0, 0, value};
    const float sector = value == r ? (g - b) / chroma : value == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
    // Magenta has sector -1, which wraps to hue 5/6.
    return {Math::Repeat(sector / 6, 1), chroma / value, value};
}

std::string Color::ToHexRgb() const {
    return ToHexRgba().substr(0, 6);
}

std::string Color::ToHexRgba() const {
    const Color32 bytes = *this;
    return Format("{:X2}{:X2}{:X2}{:X2}", bytes.r, bytes.g, bytes.b, bytes.a);
}

std::string Color::ToString(std::string_view specifier) const {
    return "RGBA" + Detail::NumberList({r, g, b, a}, specifier);
}

std::string Color32::ToString() const {
    return Format("RGBA({}, {}, {}, {})", r, g, b, a);
}

} // namespace Engine
