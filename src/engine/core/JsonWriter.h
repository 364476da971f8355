#pragma once

#include "engine/core/Json.h"

#include <string>
#include <string_view>

namespace Engine {

/// Writes JSON text token by token. It places the commas; balancing the brackets is up to the caller.
///
///     writer.BeginObject().Name("id").Int(7).EndObject();
class JsonWriter {
public:
    enum class Layout { Compact, Pretty };

    explicit JsonWriter(Layout layout = Layout::Compact) : _isPretty(layout == Layout::Pretty) {}

    /// Makes room for a text of about that size. Growing to a large one costs as much as writing it.
    void Reserve(std::size_t bytes) { _text.reserve(bytes); }

    /// Both throw `JsonError` beyond `Json::kMaxDepth`, since such a text could not be read back.
    JsonWriter& BeginObject() { return Begin('{'); }
    JsonWriter& BeginArray() { return Begin('['); }
    JsonWriter& EndObject() { return End('}'); }
    JsonWriter& EndArray() { return End(']'); }
    JsonWriter& Name(std::string_view name);
    /// The same for a name that is already JSON text, quotes and all, as `String` writes it.
    JsonWriter& QuotedName(std::string_view quoted);

    JsonWriter& Null() { return RawValue("null"); }
    JsonWriter& Bool(bool value) { return RawValue(value ? "true" : "false"); }
    JsonWriter& Int(std::int64_t value);
    JsonWriter& UInt(std::uint64_t value);
    /// The shortest text that reads back the same, always with a point or an exponent: 1.0, 0.1, 1E-05.
    /// What JSON has no number for becomes the string "NaN", "Infinity" or "-Infinity".
    JsonWriter& Float(float value);
    JsonWriter& Double(double value);
    /// Bytes that are not UTF-8 become U+FFFD, so that the text can always be read back.
    JsonWriter& String(std::string_view text);
    JsonWriter& Write(const Json& value);

    /// Writes text that is already JSON as the next value.
    JsonWriter& RawValue(std::string_view json);
    /// Appends text as it is; it does not count as a value.
    JsonWriter& Raw(std::string_view text);

    const std::string& text() const { return _text; }
    /// Hands the text over; the writer is done after this.
    std::string TakeText() { return std::move(_text); }

private:
    enum class Position { First, AfterName, AfterValue };

    JsonWriter& Begin(char bracket);
    JsonWriter& EndName();
    JsonWriter& End(char bracket);
    template <class T>
    JsonWriter& Number(T value);
    void StartItem();
    void BreakLine();

    std::string _text;
    Position _position = Position::First;
    int _depth = 0;
    bool _isPretty;
};

} // namespace Engine
