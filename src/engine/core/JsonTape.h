#pragma once

#include "engine/core/Json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class JsonWriter;

/// Takes the calls of a `JsonWriter` and keeps their values, so that the text can be written later and on any thread.
/// Keeping a value costs a fraction of writing its text, and the tape holds nothing of what it was given. It throws
/// where the writer would, so a tape that could be made writes a text.
class JsonTape {
public:
    /// Makes room for about that many calls, and that many bytes of their names and strings.
    void Reserve(std::size_t calls, std::size_t characters);

    JsonTape& BeginObject() { return Begin(Op::BeginObject); }
    JsonTape& BeginArray() { return Begin(Op::BeginArray); }
    JsonTape& EndObject() { return End(Op::EndObject); }
    JsonTape& EndArray() { return End(Op::EndArray); }
    JsonTape& Name(std::string_view name) { return Text(Op::Name, name); }
    JsonTape& QuotedName(std::string_view quoted) { return Text(Op::QuotedName, quoted); }

    JsonTape& Null() { return Push({.op = Op::Null}); }
    JsonTape& Bool(bool value) { return Push({.op = Op::Bool, .integer = value}); }
    JsonTape& Int(std::int64_t value) { return Push({.op = Op::Int, .integer = value}); }
    JsonTape& UInt(std::uint64_t value) { return Push({.op = Op::UInt, .unsignedInteger = value}); }
    JsonTape& Float(float value) { return Push({.op = Op::Float, .real = value}); }
    JsonTape& Double(double value) { return Push({.op = Op::Double, .real = value}); }
    JsonTape& String(std::string_view text) { return Text(Op::String, text); }
    JsonTape& Write(Json value);
    JsonTape& RawValue(std::string_view json) { return Text(Op::RawValue, json); }
    JsonTape& Raw(std::string_view text) { return Text(Op::Raw, text); }

    /// Makes the same calls of `json`, in the same order.
    void WriteTo(JsonWriter& json) const;

    std::size_t calls() const { return _calls.size(); }
    /// Of the names and strings.
    std::size_t characters() const { return _characters.size(); }

private:
    enum class Op : std::uint8_t {
        BeginObject,
        BeginArray,
        EndObject,
        EndArray,
        Name,
        QuotedName,
        Null,
        Bool,
        Int,
        UInt,
        Float,
        Double,
        String,
        Json,
        RawValue,
        Raw,
    };

    /// A text's bytes follow those of the text before it in `_characters`; a `Json` is the next of `_values`.
    struct Call {
        Op op;
        union {
            std::int64_t integer;
            std::uint64_t unsignedInteger;
            double real;
            std::size_t length;
        };
    };

    JsonTape& Push(Call call) {
        _calls.push_back(call);
        return *this;
    }
    JsonTape& Text(Op op, std::string_view text) {
        _characters.append(text);
        return Push({.op = op, .length = text.size()});
    }
    JsonTape& Begin(Op op) {
        if (_depth == Json::kMaxDepth)
            ThrowTooDeep();
        ++_depth;
        return Push({.op = op});
    }
    JsonTape& End(Op op) {
        --_depth;
        return Push({.op = op});
    }
    [[noreturn]] static void ThrowTooDeep();

    std::vector<Call> _calls;
    std::string _characters;
    std::vector<Json> _values;
    int _depth = 0;
};

} // namespace Engine
