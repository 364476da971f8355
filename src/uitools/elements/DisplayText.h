#pragma once

#include "uitools/Prelude.h"

#include <string>
#include <string_view>

namespace BT::Packages::UITools::DisplayText {

/// Shown in place of an empty text, so that the gap is noticed.
inline constexpr std::string_view FALLBACK_TEXT = "[no text]";

std::string OrFallback(std::string text);
/// Through the text language's adjustment, if there is one.
std::string Adjusted(const std::string& text);

} // namespace BT::Packages::UITools::DisplayText
