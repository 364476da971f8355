#pragma once

#include "engine/core/Action.h"
#include "engine/core/JsonTape.h"
#include "framework/core/Boxed.h"
#include "framework/state/RuntimeGameData.h"

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace BrindleTools {

/// Names a value of a tree: the child nodes on the way, then its key. A text is split at every dot, empty parts kept.
struct DataPath {
    DataPath(std::string_view dotted);
    DataPath(const char* dotted) : DataPath(std::string_view(dotted)) {}
    DataPath(const std::string& dotted) : DataPath(std::string_view(dotted)) {}
    DataPath(std::vector<std::string> parts) : parts(std::move(parts)) {}
    DataPath(std::initializer_list<std::string> parts) : parts(parts) {}

    /// With dots between the parts.
    std::string ToString() const;

    std::vector<std::string> parts;
};

/// The tree that holds everything saved, and its JSON text; docs/SAVES.md tells what can be stored. It has no lock:
/// while a worker has a tree, nobody may change it or what it holds.
class GameData final : public Object {
    REFLECTED(GameData, Object);

public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr std::string_view debugHeader = "[GameData]:";

    static Shared<GameData> Claim();
    /// Each answers an empty tree when the text cannot be read. To notice that, use `Reinitialize`.
    static Shared<GameData> Claim(std::string_view json);
    static Shared<GameData> Claim(std::span<const std::uint8_t> bytes);
    /// A deep copy, made through the text.
    static Shared<GameData> Claim(const GameData& other);
    /// `Claim` on a worker; the answer comes on the main thread.
    static void ClaimAsync(std::string json, Action<Shared<GameData>> callback);

    /// Each replaces all that `data` holds, and answers whether that worked.
    static bool Reinitialize(GameData& data, std::string_view json) { return data.TryDeserialize(json); }
    static bool Reinitialize(GameData& data, std::span<const std::uint8_t> bytes) { return data.TryDeserialize(bytes); }
    static bool Reinitialize(GameData& data, const GameData& other);

    /// Clears the tree and reads the text; an empty one is an empty tree. A failure is logged.
    bool TryDeserialize(std::string_view json);
    bool TryDeserialize(std::span<const std::uint8_t> bytes);
    /// `TryDeserialize` that leaves the telling to the caller: the answer is why the text could not be read, none
    /// when it was.
    std::optional<std::string> Deserialize(std::string_view json);
    /// `Deserialize` for a stored save, which must hold its tree at the top of the text, as every save written
    /// does. Anything else is damaged: an empty tree would start a new game, which would then be saved over it.
    std::optional<std::string> DeserializeSave(std::string_view json);
    /// Reads without clearing first, so a text that is empty, unreadable or without a tree changes nothing.
    GameData& Initialize(std::string_view json);
    GameData& Initialize(std::span<const std::uint8_t> bytes);
    void Reset() { _data = {}; }

    /// The text. None, with an error in the log, when the tree holds something that could not be read back.
    std::optional<std::string> TrySerialize() const;
    std::optional<Bytes> ToByteArray() const;
    /// What `TrySerialize` would write, kept so that a worker can write it (`TextOf`). It holds nothing of the tree,
    /// which may change as soon as this returns, and costs a fraction of the text. None where `TrySerialize` has none.
    std::optional<JsonTape> TryKeepText() const;
    /// The text of a kept tree, on any thread: the same bytes as `TrySerialize` gave when it was kept.
    static std::string TextOf(const JsonTape& kept);
    /// `TrySerialize` that throws `InvalidOperation`, as no text could stand for the failure without being saved.
    std::string ToString() const override;
    /// The same on a worker. The answer always comes, on the main thread.
    void ToStringAsync(Action<std::optional<std::string>> callback) const;
    void ToByteArrayAsync(Action<std::optional<Bytes>> callback) const;

    /// Stores a copy of a value, or a share of an object, in place of what was there. Null is refused with an error.
    template <class T>
    void AddData(T data, const DataPath& path) {
        Store(Value(std::move(data)), path);
    }

    /// Gives the tree a list of its own. The objects in it are shared.
    template <class T>
    void AddArray(std::vector<T> data, const DataPath& path) {
        AddData(std::move(data), path);
    }
    /// Stores the list itself: what its owner changes later is saved too.
    template <class T>
    void AddArray(const Boxed<std::vector<T>>& data, const DataPath& path) {
        Store(data.value(), path);
    }

    /// Whether the path holds anything. `data` gets the default for an entry of another type, so test an object for
    /// null; a stored string is parsed as JSON instead, which may throw. A `Value` gets whatever is stored.
    template <class T>
    bool TryGetData(T& data, const DataPath& path) const {
        data = T{};
        return ReadData(Instance::Of(data), path);
    }
    /// The same into a value whose type is known only at run time, and which is at its default.
    bool ReadData(Instance into, const DataPath& path) const;
    /// Gives whatever is stored; a list that was read from text comes as `dataType`, if that is a list that it fits.
    bool TryGetData(Value& data, const Type& dataType, const DataPath& path) const;

    /// Fills `data` with the stored list's elements, or empties it and answers false. Throws `InvalidCast` for an
    /// element of another type.
    template <class List>
        requires std::default_initializable<typename List::value_type>
    bool TryGetArray(List& data, const DataPath& path) const {
        data.clear();
        return ReadArray(Instance::Of(data), path);
    }

    /// The nodes on the way stay.
    void DeleteData(const DataPath& path);

    /// False for what the text holds bare: booleans, numbers, characters and strings.
    static bool IsObjectType(const Type& type);
    template <class T>
    static bool IsObjectType() {
        return IsObjectType(TypeOf<T>());
    }

private:
    void Store(Value data, const DataPath& path);
    const Value* Find(const DataPath& path) const;
    bool ReadArray(Instance into, const DataPath& path) const;
    /// Replaces the root if the text has one.
    /// Why the text is no tree of this version, or none. `isTreeOnTop`, if given, tells whether its tree is a
    /// member of its top object.
    std::optional<std::string> ReadVersion5(std::string_view json, bool* isTreeOnTop = nullptr);

    RuntimeGameData _data;
    /// Of the text that was last read or written.
    mutable std::atomic<std::size_t> _textSize = 0;
    /// Of the tape that was last kept.
    mutable std::atomic<std::size_t> _keptCalls = 0;
    mutable std::atomic<std::size_t> _keptCharacters = 0;
};

} // namespace BrindleTools
