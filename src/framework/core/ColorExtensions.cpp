/*
 * Formats colours as hexadecimal text.
 */
#include "framework/core/ColorExtensions.h"

#include "engine/core/Format.h"

namespace BrindleTools::ColorExtensions {

std::string ToHex(Color c) {
    // 0.5 times 255 is 127.5, which truncates to 127, or 7F.
    const auto byte = [](float channel) { return Math::TruncateToInt(channel * 255); };
    return Format("#{0:X2}{1:X2}{2:X2}", byte(c.r), byte(c.g), byte(c.b));
}

} // namespace BrindleTools::ColorExtensions
