#pragma once

#include "engine/core/Json.h"

#include <string_view>

/// What the JSON reader and writer share.
namespace Engine::JsonSyntax {

/// Finds the first fault of a text that the parser refused, since the parser does not say where it is.
JsonSyntaxError Diagnose(std::string_view text);

/// Parses slowly a text that the parser refused, which may be JSON with numbers too large for it: each keeps its text,
/// so that whoever reads it says which range it missed. Throws the first fault.
Json ParseWithLargeNumbers(std::string_view text, Json::Repeats repeats);

/// The length in bytes of the non-ASCII character that `text` starts with; 0 when that is not valid UTF-8.
std::size_t MultibyteLength(std::string_view text);

} // namespace Engine::JsonSyntax
