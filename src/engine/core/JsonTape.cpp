/*
 * Keeps writer calls as bytes, an op followed by its value, in a chain of blocks, and replays them
 * later. Calls that carry a value are packed through `Room`, which starts a new block when the
 * current one cannot hold the whole call. `WriteTo` walks the blocks from first to last and must
 * read each value with the type it was stored with, since the bytes carry no other description.
 */
#include "engine/core/JsonTape.h"

#include "engine/core/JsonWriter.h"

#include <algorithm>
#include <limits>

namespace Engine {

JsonTape& JsonTape::operator=(JsonTape&& other) noexcept {
    JsonTape(std::move(other)).Swap(*this);
    return *this;
}

void JsonTape::Swap(JsonTape& other) noexcept {
    std::swap(_blocks, other._blocks);
    // These point into the heap memory of the last block, which stays where it is when the vectors
    // trade places.
    std::swap(_next, other._next);
    std::swap(_end, other._end);
    std::swap(_callCount, other._callCount);
    std::swap(_characterCount, other._characterCount);
    std::swap(_values, other._values);
    std::swap(_depth, other._depth);
}

// Only the list of blocks grows here: 20000 calls with 100000 characters give 200000 / 65536 + 1 =
// 4 entries.
void JsonTape::Reserve(std::size_t calls, std::size_t characters) {
    // A call takes five bytes or so.
    _blocks.reserve((5 * calls + characters) / kBlockBytes + 1);
}

// The tape keeps only the op; replay pairs the ops with `_values` by their order.
JsonTape& JsonTape::Write(Json value) {
    _values.push_back(std::move(value));
    return Push(Op::Json);
}

JsonTape& JsonTape::Text(Op op, std::string_view text) {
    if (text.size() > std::numeric_limits<Length>::max())
        throw JsonError("a text is too long to keep");
    const auto length = static_cast<Length>(text.size());
    // A text of two bytes takes 1 + 4 + 2 = 7, all in one block, so that replay can view it in
    // place.
    std::byte* room = Room(1 + sizeof(Length) + length);
    *room = static_cast<std::byte>(op);
    std::memcpy(room + 1, &length, sizeof(Length));
    if (length != 0) // an empty view may point nowhere
        std::memcpy(room + 1 + sizeof(Length), text.data(), length);
    _characterCount += length;
    return *this;
}

void JsonTape::AddBlock(std::size_t atLeast) {
    // The end of the full block is known only from `_next`, which is about to move on.
    if (!_blocks.empty())
        _blocks.back().size = static_cast<std::size_t>(_next - _blocks.back().bytes.get());
    // A call larger than a usual block gets a block of just its size.
    const std::size_t size = std::max(atLeast, kBlockBytes);
    _next = _blocks.emplace_back(std::make_unique_for_overwrite<std::byte[]>(size)).bytes.get();
    _end = _next + size;
}

void JsonTape::ThrowTooDeep() {
    throw JsonError("values nest too deeply");
}

void JsonTape::WriteTo(JsonWriter& json) const {
    const Json* value = _values.data();
    for (const Block& block : _blocks) {
        const std::byte* at = block.bytes.get();
        // The last block is still open, so its `size` is not set yet.
        const std::byte* const end = &block == &_blocks.back() ? _next : at + block.size;
        const auto read = [&]<class T>(T& kept) {
            // Values follow one another without padding, so they may be misaligned for a direct
            // read.
            std::memcpy(&kept, at, sizeof(T));
            at += sizeof(T);
            return kept;
        };
        const auto text = [&] {
            Length length = 0;
            read(length);
            const std::string_view kept(reinterpret_cast<const char*>(at), length);
            at += length;
            return kept;
        };
        while (at != end) {
            const auto op = static_cast<Op>(*at++);
            std::uint8_t flag = 0;
            std::int64_t integer = 0;
            std::uint64_t unsignedInteger = 0;
            float single = 0;
            double real = 0;
            switch (op) {
            case Op::BeginObject: json.BeginObject(); break;
            case Op::BeginArray: json.BeginArray(); break;
            case Op::EndObject: json.EndObject(); break;
            case Op::EndArray: json.EndArray(); break;
            case Op::Name: json.Name(text()); break;
            case Op::QuotedName: json.QuotedName(text()); break;
            case Op::Null: json.Null(); break;
            case Op::Bool: json.Bool(read(flag) != 0); break;
            case Op::Int: json.Int(read(integer)); break;
            case Op::UInt: json.UInt(read(unsignedInteger)); break;
            case Op::Float: json.Float(read(single)); break;
            case Op::Double: json.Double(read(real)); break;
            case Op::String: json.String(text()); break;
            case Op::Json: json.Write(*value++); break;
            case Op::RawValue: json.RawValue(text()); break;
            case Op::Raw: json.Raw(text()); break;
            }
        }
    }
}

} // namespace Engine
