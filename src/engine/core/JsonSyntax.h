#pragma once

#include "engine/core/Json.h"

#include <string_view>

/// What the JSON reader and writer share.
namespace Engine::JsonSyntax {

/// Up to this many members, finding a repeated name is faster without a table.
inline constexpr std::size_t kSmallObject = 24;

/// Finds the first fault of a text that the parser refused, since the parser does not say where it is. A number too
/// large for the parser is a fault here, since the token reader has no place for it.
JsonSyntaxError Diagnose(std::string_view text);

/// Reads slowly a text that the parser refused, and throws its first fault. A text that is JSON but for numbers too
/// large for the parser is read all the same, each such number keeping its text, so that whoever reads it says which
/// range it missed.
Json ParseRefused(std::string_view text, Json::Repeats repeats);

/// The length in bytes of the non-ASCII character that `text` starts with; 0 when that is not valid UTF-8.
std::size_t MultibyteLength(std::string_view text);

} // namespace Engine::JsonSyntax
