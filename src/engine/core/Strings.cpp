/*
 * Walks UTF-8 text by code points, and converts text to and from numbers and Base64. Positions are
 * byte offsets; counting, cutting, trimming white space, mapping case and comparing all advance
 * them through `DecodeNext`, so they agree on where a character ends. Malformed bytes decode to
 * the replacement character, while the parsers report bad input as an empty optional. Results of
 * type `string_view` point into the argument, which must outlive them.
 */
#include "engine/core/Strings.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace Engine::Strings {
namespace {

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kNotBase64 = 0xFF;

/// Each byte's place in the alphabet.
constexpr std::array<uint8_t, 256> kBase64Values = [] {
    std::array<uint8_t, 256> values{};
    values.fill(kNotBase64);
    // A symbol's value is its index, so `A` gives 0, `a` 26 and `/` 63. Every other byte, `=`
    // included, keeps the marker. The cast keeps a negative `char` from becoming a bad index.
    for (uint8_t value = 0; const char symbol : kBase64Alphabet)
        values[static_cast<uint8_t>(symbol)] = value++;
    return values;
}();

/// The byte offset that lies `count` characters after `offset`, or the end.
size_t Skip(std::string_view text, size_t offset, int count) {
    for (; count > 0 && offset < text.size(); --count)
        DecodeNext(text, offset);
    return offset;
}

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::string mapped;
    mapped.reserve(text.size());
    for (size_t offset = 0; offset < text.size();)
        Append(mapped, map(DecodeNext(text, offset)));
    return mapped;
}

// Counts characters, not bytes: three characters and a width of 5 give two paddings, and a text
// that is already wide enough gives none.
std::string Padding(std::string_view text, int width, char padding) {
    const int length = Length(text);
    return std::string(width > length ? width - length : 0, padding);
}

template <class T, class... Options>
std::optional<T> ParseExactly(std::string_view text, Options... options) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, options...);
    // `from_chars` is content with a valid start, so `12px` would pass as 12 without the test of
    // `end`. A value that does not fit the type arrives as an error.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` knows no plus sign, so one is removed. `+-5` keeps its plus and therefore
    // fails, instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return ParseExactly<T>(text);
}

} // namespace

// `offset` must lie before the end, because the macro reads its first byte unchecked. It moves on
// by at least one byte even when the input is malformed, which is what ends the callers' loops.
char32_t DecodeNext(std::string_view text, size_t& offset) {
    const std::span<const uint8_t> bytes = AsBytes(text.substr(offset, U8_MAX_LENGTH));
    int32_t used = 0;
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(bytes.data(), used, static_cast<int32_t>(bytes.size()), character);
    offset += used;
    return static_cast<char32_t>(character);
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    for (size_t offset = 0; offset < text.size();)
        characters += DecodeNext(text, offset);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    text.reserve(characters.size());
    for (const char32_t character : characters)
        Append(text, character);
    return text;
}

void Append(std::string& text, char32_t character) {
    // The append macro checks nothing, so values that have no UTF-8 form must be replaced before
    // it runs.
    if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character))
        character = kReplacementCharacter;
    uint8_t bytes[U8_MAX_LENGTH];
    size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, character);
    text += AsText({bytes, length});
}

int Length(std::string_view text) {
    int length = 0;
    for (size_t offset = 0; offset < text.size(); ++length)
        DecodeNext(text, offset);
    return length;
}

// Both numbers count characters. For `héllo`, 1 and 3, the start is byte 1 and the end byte 5, as
// `é` takes two bytes, which gives `éll`. Numbers beyond the end are cut off there, and negative
// ones count as 0.
std::string_view Substring(std::string_view text, int start, int count) {
    const size_t first = Skip(text, 0, start);
    return text.substr(first, Skip(text, first, count) - first);
}

bool IsWhiteSpace(char32_t character) {
    return u_isUWhiteSpace(static_cast<UChar32>(character));
}

// Accepts the decimal digits of other scripts too, which `ParseInt` does not read.
bool IsDigit(char32_t character) {
    return u_isdigit(static_cast<UChar32>(character));
}

bool IsUpper(char32_t character) {
    return u_isupper(static_cast<UChar32>(character));
}

bool IsLower(char32_t character) {
    return u_islower(static_cast<UChar32>(character));
}

bool IsPunctuation(char32_t character) {
    return u_ispunct(static_cast<UChar32>(character));
}

bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

std::string_view Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string_view TrimStart(std::string_view text) {
    size_t start = 0;
    // `next` has already passed the character under test, so `start` follows only when that one
    // was white space.
    for (size_t next = 0; next < text.size() && IsWhiteSpace(DecodeNext(text, next));)
        start = next;
    return text.substr(start);
}

// Decoding only goes forward, so this walks the whole text and remembers the end of the last
// character that is not white space.
std::string_view TrimEnd(std::string_view text) {
    size_t end = 0;
    for (size_t next = 0; next < text.size();) {
        if (!IsWhiteSpace(DecodeNext(text, next)))
            end = next;
    }
    return text.substr(0, end);
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    // When the text consists only of `characters`, the search gives npos, which the minimum turns
    // into the full length. Below, npos + 1 wraps to 0 and the result is empty. The set is matched
    // byte by byte, so it should hold ASCII only.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

// Maps one character to one, so `ß`, whose capitals would be `SS`, stays as it is.
char32_t ToUpper(char32_t character) {
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(character)));
}

char32_t ToLower(char32_t character) {
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(character)));
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, ToUpper);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, ToLower);
}

// Orders by the code points of the capitals, not by the rules of a language.
int CompareIgnoreCase(std::string_view a, std::string_view b) {
    size_t inA = 0;
    size_t inB = 0;
    while (inA < a.size() && inB < b.size()) {
        const char32_t fromA = ToUpper(DecodeNext(a, inA));
        const char32_t fromB = ToUpper(DecodeNext(b, inB));
        if (fromA != fromB)
            return fromA < fromB ? -1 : 1;
    }
    // One text has run out here, and the shorter sorts first: `ab` against `ABC` gives 0 - 1 = -1,
    // equal lengths give 0.
    return (inA < a.size()) - (inB < b.size());
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return CompareIgnoreCase(a, b) == 0;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` splits nothing, so the text comes back unchanged.
    return Join(Split(text, from), to);
}

std::string PadLeft(std::string_view text, int width, char padding) {
    return Padding(text, width, padding).append(text);
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
    std::vector<std::string> parts;
    while (true) {
        // An empty separator would be found at 0 forever without shortening the text, so the whole
        // text becomes one part.
        const size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view part = text.substr(0, end);
        if (!part.empty() || empty == EmptyParts::Keep)
            parts.emplace_back(part);
        // Tested after the part is stored, so the rest behind the last separator counts too: with
        // `Keep`, `a,` gives `a` and an empty part.
        if (end == std::string_view::npos)
            return parts;
        text.remove_prefix(end + separator.size());
    }
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<uint64_t> ParseUInt64(std::string_view text) {
    return ParseNumber<uint64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    // Exponents, `inf` and `nan` are accepted too, and the decimal sign is a point in any locale.
    return ParseNumber<float>(text);
}

// Takes bare digits only: spaces, signs and a `0x` prefix all make it fail.
std::optional<uint64_t> ParseHex(std::string_view text) {
    return ParseExactly<uint64_t>(text, 16);
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true"))
        return true;
    if (EqualsIgnoreCase(text, "false"))
        return false;
    return std::nullopt;
}

std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Each started group of three bytes takes four symbols, so 5 bytes need (5 + 2) / 3 * 4 = 8. The
// text begins as all `=`, and whatever is not overwritten remains as padding.
std::string ToBase64(std::span<const uint8_t> bytes) {
    // A save is encoded whole on its way out, so the text is written in place rather than appended to.
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    char* out = text.data();
    const size_t whole = bytes.size() / 3 * 3;
    for (size_t start = 0; start < whole; start += 3, out += 4) {
        const uint32_t group = uint32_t{bytes[start]} << 16 | uint32_t{bytes[start + 1]} << 8 | bytes[start + 2];
        out[0] = kBase64Alphabet[group >> 18 & 0x3F];
        out[1] = kBase64Alphabet[group >> 12 & 0x3F];
        out[2] = kBase64Alphabet[group >> 6 & 0x3F];
        out[3] = kBase64Alphabet[group & 0x3F];
    }
    // One or two leftover bytes fill the group from the top and need one symbol more than there
    // are bytes: `M` is 0x4D0000, which gives 19 and 16, hence `TQ==`.
    if (const size_t count = bytes.size() - whole; count > 0) {
        uint32_t group = 0;
        for (size_t i = 0; i < count; ++i)
            group |= static_cast<uint32_t>(bytes[whole + i]) << (16 - 8 * i);
        for (size_t i = 0; i <= count; ++i)
            out[i] = kBase64Alphabet[group >> (18 - 6 * i) & 0x3F];
    }
    return text;
}

std::optional<std::vector<uint8_t>> FromBase64(std::string_view text) {
    std::string symbols(text);
    std::erase_if(symbols, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // Text without any symbols gives npos + 1 = 0, so empty input decodes to no bytes, while
    // `====` fails below for its four paddings.
    const size_t length = symbols.find_last_not_of('=') + 1;
    if (symbols.size() % 4 != 0 || symbols.size() - length > 2)
        return std::nullopt;

    std::vector<uint8_t> bytes;
    bytes.reserve(length / 4 * 3 + 2);
    uint32_t bits = 0;
    for (size_t i = 0; i < length; ++i) {
        const uint8_t value = kBase64Values[static_cast<uint8_t>(symbols[i])];
        if (value == kNotBase64)
            return std::nullopt;
        bits = bits << 6 | value;
        // The first symbol of a group completes no byte; the next three each do, with shifts of 4,
        // 2 and 0. In `TQ==`, 19 and 16 make 1232, and 1232 >> 4 is 77, or `M`. The cast drops the
        // bits of earlier bytes.
        if (i % 4 != 0)
            bytes.push_back(static_cast<uint8_t>(bits >> (6 - 2 * (i % 4))));
    }
    return bytes;
}

} // namespace Engine::Strings
