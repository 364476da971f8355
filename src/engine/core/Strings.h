#pragma once

#include "engine/core/Format.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Helpers for UTF-8 text. None depends on the locale. Functions that return a view point into their argument.
namespace Engine::Strings {

/// What a malformed byte decodes to.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Reads the character at byte `offset`, which must be inside `text`, and moves `offset` past it.
char32_t DecodeNext(std::string_view text, size_t& offset);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
void Append(std::string& text, char32_t character);

/// The number of characters, not of bytes.
int Length(std::string_view text);

/// Up to `count` characters from character `start`; both are clamped to the text.
std::string_view Substring(std::string_view text, int start, int count = INT32_MAX);

bool IsWhiteSpace(char32_t character);
bool IsDigit(char32_t character);
bool IsUpper(char32_t character);
bool IsLower(char32_t character);
bool IsPunctuation(char32_t character);

/// Whether the text is empty or all white space.
bool IsBlank(std::string_view text);

/// Without the white space at its ends.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);

/// Without any of the ASCII `characters` at its ends.
std::string_view Trim(std::string_view text, std::string_view characters);

/// Case is mapped character by character, so the length never changes.
char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Negative, zero or positive, by the upper-case characters' numbers.
int CompareIgnoreCase(std::string_view a, std::string_view b);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);

/// Replaces every occurrence, left to right. An empty `from` matches nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Pads to `width` characters.
std::string PadLeft(std::string_view text, int width, char padding = ' ');

enum class EmptyParts { Keep, Skip };

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Keep);

/// The items' texts, as `Format` writes them, with `separator` between them.
template <class Range>
std::string Join(const Range& items, std::string_view separator) {
    std::string text;
    std::string_view gap;
    for (const auto& item : items) {
        text += gap;
        Detail::AppendText(text, item, {});
        gap = separator;
    }
    return text;
}

/// The whole text as a decimal number, with an optional sign and white space around it; none if it is not one or does
/// not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<uint64_t> ParseUInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// Hexadecimal digits of either case, without a prefix.
std::optional<uint64_t> ParseHex(std::string_view text);

/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// The bytes of a text, and bytes as text.
std::span<const uint8_t> AsBytes(std::string_view text);
std::string_view AsText(std::span<const uint8_t> bytes);

std::string ToBase64(std::span<const uint8_t> bytes);

/// Reads padded Base64, skipping white space; none if it is malformed.
std::optional<std::vector<uint8_t>> FromBase64(std::string_view text);

} // namespace Engine::Strings
