#pragma once

#include "engine/core/Json.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class JsonWriter;

/// Takes the calls of a `JsonWriter` and keeps their values, so that the text can be written later and on any thread.
/// Keeping a value costs a fraction of writing its text, and the tape holds nothing of what it was given. It throws
/// where the writer would, so a tape that could be made writes a text.
///
/// Each call is kept in as few bytes as it needs, one after another in blocks that never move: a tape of a large save
/// grows without copying what it holds, and asks the system for few new pages in the middle of a frame.
class JsonTape {
public:
    JsonTape() = default;
    /// What was moved from is empty.
    JsonTape(JsonTape&& other) noexcept { Swap(other); }
    JsonTape& operator=(JsonTape&& other) noexcept;

    /// Makes room for about that many calls, and that many bytes of their names and strings.
    void Reserve(std::size_t calls, std::size_t characters);

    JsonTape& BeginObject() { return Begin(Op::BeginObject); }
    JsonTape& BeginArray() { return Begin(Op::BeginArray); }
    JsonTape& EndObject() { return End(Op::EndObject); }
    JsonTape& EndArray() { return End(Op::EndArray); }
    JsonTape& Name(std::string_view name) { return Text(Op::Name, name); }
    JsonTape& QuotedName(std::string_view quoted) { return Text(Op::QuotedName, quoted); }

    JsonTape& Null() { return Push(Op::Null); }
    JsonTape& Bool(bool value) { return Push(Op::Bool, static_cast<std::uint8_t>(value)); }
    JsonTape& Int(std::int64_t value) { return Push(Op::Int, value); }
    JsonTape& UInt(std::uint64_t value) { return Push(Op::UInt, value); }
    JsonTape& Float(float value) { return Push(Op::Float, value); }
    JsonTape& Double(double value) { return Push(Op::Double, value); }
    JsonTape& String(std::string_view text) { return Text(Op::String, text); }
    JsonTape& Write(Json value);
    JsonTape& RawValue(std::string_view json) { return Text(Op::RawValue, json); }
    JsonTape& Raw(std::string_view text) { return Text(Op::Raw, text); }

    /// Makes the same calls of `json`, in the same order.
    void WriteTo(JsonWriter& json) const;

    std::size_t calls() const { return _callCount; }
    /// Of the names and strings.
    std::size_t characters() const { return _characterCount; }

private:
    /// A call is its `Op`, then its value if it has one: a text as its length and its bytes, a `Json` as the next of
    /// `_values`.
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
    using Length = std::uint32_t;

    struct Block {
        std::unique_ptr<std::byte[]> bytes;
        /// Of the calls in it, once the next block has begun.
        std::size_t size = 0;
    };

    /// Below the size for which the allocator asks the system for new pages, so that blocks can reuse memory that the
    /// program has freed.
    static constexpr std::size_t kBlockBytes = 64 * 1024;

    /// Room for a call of that many bytes, in a new block if this one is full.
    std::byte* Room(std::size_t bytes) {
        if (static_cast<std::size_t>(_end - _next) < bytes)
            AddBlock(bytes);
        ++_callCount;
        std::byte* room = _next;
        _next += bytes;
        return room;
    }
    JsonTape& Push(Op op) {
        *Room(1) = static_cast<std::byte>(op);
        return *this;
    }
    template <class T>
    JsonTape& Push(Op op, T value) {
        std::byte* room = Room(1 + sizeof(T));
        *room = static_cast<std::byte>(op);
        std::memcpy(room + 1, &value, sizeof(T));
        return *this;
    }
    JsonTape& Text(Op op, std::string_view text);
    JsonTape& Begin(Op op) {
        if (_depth == Json::kMaxDepth)
            ThrowTooDeep();
        ++_depth;
        return Push(op);
    }
    JsonTape& End(Op op) {
        --_depth;
        return Push(op);
    }
    void AddBlock(std::size_t atLeast);
    void Swap(JsonTape& other) noexcept;
    [[noreturn]] static void ThrowTooDeep();

    std::vector<Block> _blocks;
    /// In the last block.
    std::byte* _next = nullptr;
    std::byte* _end = nullptr;
    std::size_t _callCount = 0;
    std::size_t _characterCount = 0;
    std::vector<Json> _values;
    int _depth = 0;
};

} // namespace Engine
