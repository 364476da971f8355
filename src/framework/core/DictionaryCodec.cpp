/*
 * Turns JSON into nested `Value`s and back. `Read` calls itself for each element of a list or
 * object. `Write` walks the value through its type description, so it handles typed lists and maps
 * as well as those that `Read` makes, and escapes the finished text in a last pass.
 */
#include "framework/core/DictionaryCodec.h"

#include "engine/core/Describe.h"
#include "engine/core/JsonWriter.h"
#include "engine/core/Strings.h"

#include <cmath>

namespace BrindleTools::DictionaryCodec {
namespace {

// Picks the narrowest type that fits: 5 becomes an `int`, 3,000,000,000 a signed 64-bit integer,
// and 10,000,000,000,000,000,000 an unsigned one. The sign is tested first, so a negative number
// is never judged by its unsigned reading.
Value ReadInteger(const Json& json) {
    if (json.AsDouble() > 0 && !std::in_range<std::int64_t>(json.AsUInt64()))
        return Value(json.AsUInt64());
    return std::in_range<int>(json.AsInt64()) ? Value(json.AsInt()) : Value(json.AsInt64());
}

Value ReadList(const Json& json) {
    List list;
    std::ranges::transform(json.AsArray(), std::back_inserter(list), Read);
    return Value(std::move(list));
}

// If a name comes twice, the later value replaces the earlier one.
Value ReadMap(const Json& json) {
    Map map;
    for (const Json::Member& member : json.AsObject())
        map[member.name] = Read(member.value);
    return Value(std::move(map));
}

void WriteValue(JsonWriter& writer, Instance value);

// Characters count as integers by kind, so they are picked out here and written as strings. Other
// integers are written as their own digits, with no detour through a `double` that would round
// large 64-bit ones.
void WriteInteger(JsonWriter& writer, Instance value) {
    if (value.type() == TypeOf<char>() || value.type() == TypeOf<char32_t>())
        writer.String(value.ToString());
    else
        writer.RawValue(value.ToString());
}

/// A whole number has no point. What is not finite goes in quotes, to keep the text JSON.
void WriteReal(JsonWriter& writer, Instance value) {
    if (std::isfinite(value.number()))
        writer.RawValue(value.ToString());
    else
        writer.Double(value.number());
}

// Works on any list type: the count, the element addresses and the element type all come from the
// type's description.
void WriteList(JsonWriter& writer, Instance list) {
    const TypeOperations& operations = list.type().operations();
    writer.BeginArray();
    for (std::size_t i = 0; i < operations.count(list.address()); ++i)
        WriteValue(writer, {operations.at(list.address(), i), *list.type().element()});
    writer.EndArray();
}

void WriteMap(JsonWriter& writer, Instance map) {
    writer.BeginObject();
    // Keys are turned into text because JSON allows only strings as names. The cast is needed to
    // build an `Instance`; the key is only read.
    map.type().operations().forEach(map.address(), [&](const void* key, void* value) {
        writer.Name(Instance(const_cast<void*>(key), *map.type().key()).ToString());
        WriteValue(writer, {value, *map.type().element()});
    });
    writer.EndObject();
}

// An `Any` is unwrapped and sent round again, so an empty `Value` inside a list or map reaches the
// first test and becomes `null`.
void WriteValue(JsonWriter& writer, Instance value) {
    if (!value) {
        writer.Null();
        return;
    }
    switch (value.type().kind()) {
    case TypeKind::Any: WriteValue(writer, value.As<Value>()->instance()); break;
    case TypeKind::Bool: writer.Bool(*value.As<bool>()); break;
    case TypeKind::Integer: WriteInteger(writer, value); break;
    case TypeKind::Float: WriteReal(writer, value); break;
    case TypeKind::List: WriteList(writer, value); break;
    case TypeKind::Map: WriteMap(writer, value); break;
    default: writer.String(value.ToString()); break;
    }
}

/// Escapes every character above the tilde, as UTF-16 code units. In JSON text those stand only inside strings.
std::string EscapeBeyondAscii(std::string_view json) {
    constexpr char32_t kFirstSupplementary = 0x10000;
    std::string text;
    for (const char32_t character : Strings::Decode(json)) {
        const std::uint32_t beyond = character - kFirstSupplementary;
        if (character <= U'~')
            text += static_cast<char>(character);
        else if (character < kFirstSupplementary)
            text += Format("\\u{0:x4}", std::uint32_t{character});
        else
            text += Format("\\u{0:x4}\\u{1:x4}", 0xD800 + (beyond >> 10), 0xDC00 + (beyond & 0x3FF));
    }
    return text;
}

} // namespace

Value Read(const Json& json) {
    switch (json.kind()) {
    case Json::Kind::Null: break;
    case Json::Kind::Bool: return Value(json.AsBool());
    case Json::Kind::Integer: return ReadInteger(json);
    // Narrowed to `float`, so digits beyond its precision are lost on reading.
    case Json::Kind::Float: return Value(static_cast<float>(json.AsDouble()));
    case Json::Kind::String: return Value(json.AsString());
    case Json::Kind::Array: return ReadList(json);
    case Json::Kind::Object: return ReadMap(json);
    }
    // JSON null arrives here and becomes an empty `Value`.
    return {};
}

std::string Write(const Value& value) {
    JsonWriter writer;
    WriteValue(writer, value.instance());
    return EscapeBeyondAscii(writer.text());
}

} // namespace BrindleTools::DictionaryCodec
