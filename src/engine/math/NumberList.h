#pragma once

#include "engine/core/Format.h"

#include <initializer_list>

namespace Engine::Detail {

/// "(1.00, -2.50)": how vectors, rotations and colours write their components.
inline std::string NumberList(std::initializer_list<float> numbers, std::string_view specifier) {
    std::string text = "(";
    for (const float number : numbers) {
        text += text.size() > 1 ? ", " : "";
        AppendReal(text, number, specifier);
    }
    return text + ')';
}

} // namespace Engine::Detail
