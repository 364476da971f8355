#pragma once

#include "engine/core/DateTime.h"
#include "engine/math/Color.h"
#include "framework/Prelude.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace BrindleTools {
namespace StringExtensions {

/// "openUIPanel" gives "open UI Panel".
std::string SplitCamelCase(std::string_view str);
/// "myItem12" gives "My Item 1 2"; a run of capitals stays together.
std::string Nicify(std::string_view str);
std::string CapitalizeFirst(std::string_view str);

/// Only the ASCII digits, or those and the ASCII letters.
std::string Numeric(std::string_view str);
std::string AlphaNumeric(std::string_view str, bool underscores = false);
/// Whether it is not empty, and has only those and the characters of `others`.
bool IsAlphaNumeric(std::string_view str, std::string_view others);

/// The first line that has text, trimmed. A text of one line stays as it is.
std::string FirstParagraph(std::string_view str);
/// At most `maxChars` characters, the ellipsis included.
std::string Shorten(std::string_view str, int maxChars, bool addEllipsis);

std::string ReplaceFirstOccurence(std::string_view str, std::string_view oldString, std::string_view newString);
std::string ReplaceLastOccurence(std::string_view str, std::string_view oldString, std::string_view newString);
/// Wraps each occurrence, whatever its case, in a rich-text colour.
std::string GetHighlightedString(std::string_view str, std::string_view textToHighlight, Color color);

std::vector<std::uint8_t> ToByteArray(std::string_view str);
/// With forward slashes only.
std::string NormalizePath(std::string_view filepath);

} // namespace StringExtensions

namespace DateTimeExtensions {

/// "2030-03-05_14-07-09".
std::string ToCompatibleFileName(DateTime dateTime);
/// The local time.
DateTime GetSafeDateTimeNow();

} // namespace DateTimeExtensions

namespace FileUtility {

std::string AppendDirectorySeparatorIfNecessary(std::string path);

} // namespace FileUtility
} // namespace BrindleTools
