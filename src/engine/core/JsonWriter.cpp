/*
 * Appends JSON text to a single string, with the punctuation decided by what was written last.
 * Each value and name passes through `StartItem`, which uses `_position` and `_depth` to place the
 * comma and the line break before it. A name is written like a string, after which `EndName` adds
 * the colon and marks that its value follows on the same line. Strings are escaped and numbers
 * spelled by the helpers at the top, which know nothing of that state.
 */
#include "engine/core/JsonWriter.h"

#include "engine/core/Format.h"
#include "engine/core/JsonSyntax.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

constexpr int kIndent = 2;
constexpr std::size_t kMaxNumberLength = 48;

bool IsPlain(char character) {
    // Where `char` is signed, bytes from 0x80 up would be negative and compare wrongly.
    const auto byte = static_cast<unsigned char>(character);
    return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
}

// The two tables run in parallel: a line feed is at index 4 of the first, and index 4 of the
// second is 'n'. What is left for the other branch is the remaining control characters, as
// `IsPlain` lets the rest of ASCII through.
void AppendEscaped(std::string& out, char character) {
    constexpr std::string_view kCharacters = "\"\\\b\t\n\f\r";
    constexpr std::string_view kLetters = "\"\\btnfr";
    if (const std::size_t index = kCharacters.find(character); index != std::string_view::npos)
        out += {'\\', kLetters[index]};
    else
        out += Format("\\u{0:x4}", static_cast<int>(character));
}

/// Unicode's own line breaks are escaped, as some readers end a line there.
std::string_view SpellMultibyte(std::string_view character) {
    if (character == "\u0085")
        return "\\u0085";
    if (character == "\u2028")
        return "\\u2028";
    return character == "\u2029" ? "\\u2029" : character;
}

/// Appends the first character of `text` and returns how many bytes that was.
std::size_t AppendSpecial(std::string& out, std::string_view text) {
    if (static_cast<unsigned char>(text.front()) < 0x80) {
        AppendEscaped(out, text.front());
        return 1;
    }
    const std::size_t length = JsonSyntax::MultibyteLength(text);
    out += length == 0 ? "\uFFFD" : SpellMultibyte(text.substr(0, length));
    // A bad byte is replaced alone, so a three-byte character cut after two bytes gives two
    // U+FFFD. The minimum of 1 keeps the loop in `AppendQuoted` moving.
    return std::max<std::size_t>(length, 1);
}

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    while (!text.empty()) {
        // Plain characters are copied a whole run at a time; only the one that ends the run is
        // handled singly.
        const auto plain = static_cast<std::size_t>(std::ranges::find_if_not(text, IsPlain) - text.begin());
        out.append(text.data(), plain);
        text.remove_prefix(plain);
        if (!text.empty())
            text.remove_prefix(AppendSpecial(out, text));
    }
    out += '"';
}

template <std::integral T>
void AppendNumber(std::string& out, T value) {
    // A 64-bit integer takes at most 20 characters, so the conversion cannot run out of room.
    char digits[kMaxNumberLength];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    out.append(digits, static_cast<std::size_t>(end - digits));
}

template <std::floating_point T>
void AppendNumber(std::string& out, T value) {
    if (!std::isfinite(value)) {
        // NaN is tested first, since it compares false with 0 and would otherwise come out as
        // "-Infinity".
        AppendQuoted(out, std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity");
        return;
    }
    const T magnitude = std::abs(value);
    // From 0.0001 up to but not including 1E+15 a number is written without an exponent; 0.00001
    // becomes 1E-05.
    const bool isFixed = magnitude == 0 || (magnitude >= T(1e-4) && magnitude < T(1e15));
    const auto format = isFixed ? std::chars_format::fixed : std::chars_format::scientific;
    char digits[kMaxNumberLength];
    char* end = std::to_chars(std::begin(digits), std::end(digits), value, format).ptr;
    std::replace(digits, end, 'e', 'E');
    out.append(digits, static_cast<std::size_t>(end - digits));
    // 100 comes out as "100" and would read back as an integer, so it becomes "100.0". An exponent
    // already marks the others as floating point.
    if (isFixed && std::find(digits, end, '.') == end)
        out += ".0";
}

} // namespace

JsonWriter& JsonWriter::Name(std::string_view name) {
    String(name);
    return EndName();
}

JsonWriter& JsonWriter::QuotedName(std::string_view quoted) {
    RawValue(quoted);
    return EndName();
}

JsonWriter& JsonWriter::EndName() {
    _text += ':';
    if (_isPretty)
        _text += ' ';
    // Replaces the `AfterValue` that writing the name has left, which would put a comma between
    // the name and its value.
    _position = Position::AfterName;
    return *this;
}

template <class T>
JsonWriter& JsonWriter::Number(T value) {
    // The comma has to be in the text before the digits are.
    StartItem();
    AppendNumber(_text, value);
    return *this;
}

JsonWriter& JsonWriter::Int(std::int64_t value) {
    return Number(value);
}

JsonWriter& JsonWriter::UInt(std::uint64_t value) {
    return Number(value);
}

JsonWriter& JsonWriter::Float(float value) {
    return Number(value);
}

JsonWriter& JsonWriter::Double(double value) {
    return Number(value);
}

JsonWriter& JsonWriter::String(std::string_view text) {
    StartItem();
    AppendQuoted(_text, text);
    return *this;
}

JsonWriter& JsonWriter::Write(const Json& value) {
    switch (value.kind()) {
    case Json::Kind::Null: break;
    case Json::Kind::Bool: return Bool(value.AsBool());
    case Json::Kind::Integer:
    case Json::Kind::Float:
        // A number kept as text is written back unchanged, whichever of the two kinds it reports,
        // so this comes before any conversion.
        if (const auto* large = std::get_if<Json::Large>(&value._value))
            return RawValue(large->text);
        if (value.kind() == Json::Kind::Float)
            return Double(value.AsDouble());
        return std::holds_alternative<std::uint64_t>(value._value) ? UInt(value.AsUInt64()) : Int(value.AsInt64());
    case Json::Kind::String: return String(value.AsString());
    case Json::Kind::Array:
        BeginArray();
        for (const Json& element : value.AsArray())
            Write(element);
        return EndArray();
    case Json::Kind::Object:
        BeginObject();
        for (const Json::Member& member : value.AsObject())
            Name(member.name).Write(member.value);
        return EndObject();
    }
    return Null();
}

JsonWriter& JsonWriter::RawValue(std::string_view json) {
    StartItem();
    return Raw(json);
}

// `_position` stays as it was, so the next value gets the same comma and line break as without
// this text.
JsonWriter& JsonWriter::Raw(std::string_view text) {
    _text += text;
    return *this;
}

JsonWriter& JsonWriter::Begin(char bracket) {
    // Checked before anything is appended, so a refused bracket leaves the text unchanged.
    if (_depth == Json::kMaxDepth)
        throw JsonError("values nest too deeply");
    // Comes before the depth grows, so that the bracket is indented like its siblings and not like
    // its contents.
    StartItem();
    _text += bracket;
    ++_depth;
    _position = Position::First;
    return *this;
}

JsonWriter& JsonWriter::End(char bracket) {
    // Lowered first, so that the closing bracket lines up with the line that opened it. An empty
    // container is still at `First` and stays on one line, as "[]".
    --_depth;
    if (_isPretty && _position != Position::First)
        BreakLine();
    _text += bracket;
    _position = Position::AfterValue;
    return *this;
}

void JsonWriter::StartItem() {
    if (_position == Position::AfterValue)
        _text += ',';
    // Nothing breaks the line at depth 0, so the text does not start with an empty line. A pretty
    // array of 1 becomes "[", then "1" indented by two spaces, then "]", each on its own line.
    if (_isPretty && _depth > 0 && _position != Position::AfterName)
        BreakLine();
    _position = Position::AfterValue;
}

void JsonWriter::BreakLine() {
    _text += '\n';
    _text.append(static_cast<std::size_t>(_depth) * kIndent, ' ');
}

} // namespace Engine
