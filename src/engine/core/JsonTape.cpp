#include "engine/core/JsonTape.h"

#include "engine/core/JsonWriter.h"

namespace Engine {

void JsonTape::Reserve(std::size_t calls, std::size_t characters) {
    _calls.reserve(calls);
    _characters.reserve(characters);
}

JsonTape& JsonTape::Write(Json value) {
    _values.push_back(std::move(value));
    return Push({.op = Op::Json});
}

void JsonTape::ThrowTooDeep() {
    throw JsonError("values nest too deeply");
}

void JsonTape::WriteTo(JsonWriter& json) const {
    std::string_view characters = _characters;
    const Json* value = _values.data();
    const auto next = [&](std::size_t length) {
        const std::string_view text = characters.substr(0, length);
        characters.remove_prefix(length);
        return text;
    };
    for (const Call& call : _calls) {
        switch (call.op) {
        case Op::BeginObject: json.BeginObject(); break;
        case Op::BeginArray: json.BeginArray(); break;
        case Op::EndObject: json.EndObject(); break;
        case Op::EndArray: json.EndArray(); break;
        case Op::Name: json.Name(next(call.length)); break;
        case Op::QuotedName: json.QuotedName(next(call.length)); break;
        case Op::Null: json.Null(); break;
        case Op::Bool: json.Bool(call.integer != 0); break;
        case Op::Int: json.Int(call.integer); break;
        case Op::UInt: json.UInt(call.unsignedInteger); break;
        case Op::Float: json.Float(static_cast<float>(call.real)); break;
        case Op::Double: json.Double(call.real); break;
        case Op::String: json.String(next(call.length)); break;
        case Op::Json: json.Write(*value++); break;
        case Op::RawValue: json.RawValue(next(call.length)); break;
        case Op::Raw: json.Raw(next(call.length)); break;
        }
    }
}

} // namespace Engine
