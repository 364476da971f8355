/*
 * Keeps saved values in a tree of named nodes and turns that tree into JSON text and back. Text
 * comes in through `ReadVersion5`, which turns exceptions into a reason, and goes out through
 * `TrySerialize` or, as a tape, `TryKeepText`. Stored values carry their own type, and a typed
 * read converts them by the rules of `TryAssign`. The sizes of the last text and tape are kept as
 * guesses for the next one; const methods update them, also on workers.
 */
#include "framework/state/GameData.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/runtime/ThreadHelper.h"
#include "framework/state/GameDataText.h"
#include "framework/state/ObjectSerializer.h"

namespace BrindleTools {
namespace {

void LogError(std::string_view message) {
    Log::Error(Format("{0} {1}", GameData::debugHeader, message));
}

void LogUnreadable(std::string_view reason) {
    LogError(Format("Could not deserialize the data to any known serialization version. {0}", reason));
}

bool Validate(const DataPath& path) {
    if (path.parts.empty())
        LogError("Must provide at least one part of a path.");
    return !path.parts.empty();
}

// Needs a path that passed `Validate`: with no parts, the size less one would wrap around. For
// `a.b.c` it gives `a` and `b`; for `a` it gives nothing, so the key is looked up in the root
// itself.
std::span<const std::string> NodeNames(const DataPath& path) {
    return std::span(path.parts).first(path.parts.size() - 1);
}

/// The node that would hold the path's key, or null.
template <class Node>
Node* FindNode(Node& root, const DataPath& path) {
    if (!Validate(path))
        return nullptr;
    Node* node = &root;
    for (const std::string& name : NodeNames(path)) {
        // Unlike `Store`, a lookup makes no nodes, so asking for a missing path leaves the tree as
        // it was.
        node = node->children.TryGet(name);
        if (!node)
            break;
    }
    return node;
}

// A bare number in a text is read as an `int`, so an enum of that size has to accept one, and the
// other way round.
bool IsInt32(const Type& type) {
    return type == TypeOf<int>() || (type.kind() == TypeKind::Enum && type.layout().size == sizeof(int));
}

bool TryAssign(Instance from, Instance into);

/// The first element that does not fit; an empty view when all do.
Instance AppendAll(const ListView& from, Instance into) {
    for (std::size_t i = 0; i < from.size(); ++i) {
        // The element is appended first and then filled in place, so an empty source element
        // leaves it as it was made. On a misfit it stays, with those before it: `TryAssignList`
        // clears them, `ReadArray` throws.
        const Instance element(into.type().operations().append(into.address()), *into.type().element());
        if (from[i] && !TryAssign(from[i], element))
            return from[i];
    }
    return {};
}

bool TryAssignList(Instance from, Instance into) {
    const std::optional<ListView> list = ListView::Of(from);
    // An empty answer from `AppendAll` means that everything fitted. Otherwise the list is
    // cleared, so that no caller sees it half filled.
    if (list && !AppendAll(*list, into))
        return true;
    into.type().operations().clear(into.address());
    return false;
}

bool TryAssignOptional(Instance from, Instance into) {
    const TypeOperations& optional = into.type().operations();
    // An optional is treated as a container of at most one element: `append` gives it a value to
    // fill, and `clear` takes that away again when the stored one does not fit.
    if (TryAssign(from, {optional.append(into.address()), *into.type().element()}))
        return true;
    optional.clear(into.address());
    return false;
}

/// Copies a stored value into a default-made one of the type asked for. It stays so when they do not match.
bool TryAssign(Instance from, Instance into) {
    const Type& wanted = into.type();
    // Lists go element by element, because one read from text holds boxed values whatever type its
    // elements have.
    if (wanted.kind() == TypeKind::List)
        return TryAssignList(from, into);
    if (wanted.kind() == TypeKind::Optional)
        return TryAssignOptional(from, into);

    // The first rule that fits wins. `Any` takes everything, a link shares the stored object
    // instead of copying it, and an `int` of 2 fills an enum of the same size with 2. What is left
    // must match the wanted type and be assignable.
    if (wanted.kind() == TypeKind::Any)
        *into.As<Value>() = Value::From(from);
    else if (wanted.isLink() && from.As(*wanted.element()))
        into.setTarget(from.As<Object>());
    else if (IsInt32(wanted) && IsInt32(from.type()))
        into.setInteger(from.integer());
    else if (const void* source = from.As(wanted); source && wanted.operations().assign)
        wanted.operations().assign(into.address(), source);
    else
        return false;
    return true;
}

} // namespace

DataPath::DataPath(std::string_view dotted) : parts(Strings::Split(dotted, '.')) {}

std::string DataPath::ToString() const {
    // A part with a dot of its own, which the list constructors allow, does not survive a round
    // trip: `a.b` and `c` give `a.b.c`, which splits into three.
    return Strings::Join(parts, ".");
}

DESCRIBE(GameData) {}

Shared<GameData> GameData::Claim() {
    return MakeShared<GameData>();
}

Shared<GameData> GameData::Claim(std::string_view json) {
    Shared<GameData> data = Claim();
    Reinitialize(*data, json);
    return data;
}

Shared<GameData> GameData::Claim(std::span<const std::uint8_t> bytes) {
    return Claim(Strings::AsText(bytes));
}

Shared<GameData> GameData::Claim(const GameData& other) {
    Shared<GameData> data = Claim();
    Reinitialize(*data, other);
    return data;
}

void GameData::ClaimAsync(std::string json, Action<Shared<GameData>> callback) {
    // The task owns the text, since `Claim` takes only a view and may run after this call has
    // returned.
    ThreadHelper::Run([json = std::move(json)] { return Claim(json); }, std::move(callback), "Game Data ClaimAsync()");
}

bool GameData::Reinitialize(GameData& data, const GameData& other) {
    // The text is made before the reset, so `data` and `other` may be the same tree. If `other`
    // cannot be written, `data` ends up empty.
    const std::optional<std::string> json = other.TrySerialize();
    data.Reset();
    return json && data.TryDeserialize(*json);
}

bool GameData::TryDeserialize(std::string_view json) {
    const std::optional<std::string> reason = Deserialize(json);
    if (reason)
        LogUnreadable(*reason);
    return !reason;
}

bool GameData::TryDeserialize(std::span<const std::uint8_t> bytes) {
    return TryDeserialize(Strings::AsText(bytes));
}

std::optional<std::string> GameData::Deserialize(std::string_view json) {
    Reset();
    return json.empty() ? std::nullopt : ReadVersion5(json);
}

std::optional<std::string> GameData::DeserializeSave(std::string_view json) {
    Reset();
    bool isTreeOnTop = false;
    // There is no early success for an empty text here, as there is in `Deserialize`: without a
    // tree the flag stays false, and a reason is returned.
    if (std::optional<std::string> reason = ReadVersion5(json, &isTreeOnTop))
        return reason;
    if (isTreeOnTop)
        return std::nullopt;
    // A tree found deeper in the text is already in `_data`, and must not outlive the failure.
    Reset();
    return "The text holds no save tree at its top.";
}

GameData& GameData::Initialize(std::string_view json) {
    if (json.empty())
        return *this;
    if (const std::optional<std::string> reason = ReadVersion5(json))
        LogUnreadable(*reason);
    return *this;
}

GameData& GameData::Initialize(std::span<const std::uint8_t> bytes) {
    return Initialize(Strings::AsText(bytes));
}

std::optional<std::string> GameData::ReadVersion5(std::string_view json, bool* isTreeOnTop) {
    try {
        // If this throws, `isTreeOnTop` is left untouched, so a caller has to give it a starting
        // value.
        const bool isTreeOnTopOfText = GameDataText::Read(json, _data);
        _textSize = json.size();
        if (isTreeOnTop)
            *isTreeOnTop = isTreeOnTopOfText;
        return std::nullopt;
    } catch (const std::exception& exception) {
        // The text comes from outside, so what is wrong with it is no fault of the program's, and has no stack.
        return exception.what();
    }
}

std::optional<std::string> GameData::TrySerialize() const {
    try {
        std::string json = GameDataText::Write(_data, _textSize);
        // Only a guess for the next write: two writers that race on it cost time at most, never a
        // wrong text.
        _textSize = json.size();
        return json;
    } catch (const std::exception& exception) {
        LogError(Format("Caught exception {0}\n{1}.", exception.what(), StackTraceOf(exception)));
        return std::nullopt;
    }
}

std::optional<JsonTape> GameData::TryKeepText() const {
    try {
        JsonTape kept = GameDataText::Keep(_data, _keptCalls, _keptCharacters);
        // Reached only by a tape that was finished, so a failure leaves the earlier sizes in
        // place.
        _keptCalls = kept.calls();
        _keptCharacters = kept.characters();
        return kept;
    } catch (const std::exception& exception) {
        LogError(Format("Caught exception {0}\n{1}.", exception.what(), StackTraceOf(exception)));
        return std::nullopt;
    }
}

std::string GameData::TextOf(const JsonTape& kept) {
    return GameDataText::Write(kept);
}

std::optional<GameData::Bytes> GameData::ToByteArray() const {
    const std::optional<std::string> json = TrySerialize();
    return json ? std::optional(Bytes(json->begin(), json->end())) : std::nullopt;
}

std::string GameData::ToString() const {
    if (std::optional<std::string> json = TrySerialize())
        return *std::move(json);
    // The cause is already in the log, written by `TrySerialize`.
    throw InvalidOperation(Format("{0} The data cannot be written.", debugHeader));
}

void GameData::ToStringAsync(Action<std::optional<std::string>> callback) const {
    // The captured `Shared` keeps the tree alive until the worker is done, even if its other
    // owners let go.
    ThreadHelper::Run([data = Shared<const GameData>(this)] { return data->TrySerialize(); }, std::move(callback),
                      "Game Data ToStringAsync()");
}

void GameData::ToByteArrayAsync(Action<std::optional<Bytes>> callback) const {
    ThreadHelper::Run([data = Shared<const GameData>(this)] { return data->ToByteArray(); }, std::move(callback),
                      "Game Data ToByteArrayAsync()");
}

void GameData::Store(Value data, const DataPath& path) {
    if (data.IsNull())
        return LogError(Format("Cannot add a null entry to {0}", path));
    if (!Validate(path))
        return;
    RuntimeGameData* node = &_data;
    // Missing nodes are made on the way: storing at `a.b.c` makes `a` and, in it, `b`, whose data
    // then gets the key `c`. Values and children are held apart, so one name can stand for both.
    for (const std::string& name : NodeNames(path))
        node = &node->children[name];
    node->data[path.parts.back()] = std::move(data);
}

// The answer points into the tree, so it must not be kept across a change. Null means a missing
// node, a missing key or an empty path.
const Value* GameData::Find(const DataPath& path) const {
    const RuntimeGameData* node = FindNode(_data, path);
    return node ? node->data.TryGet(path.parts.back()) : nullptr;
}

bool GameData::ReadData(Instance into, const DataPath& path) const {
    const Value* stored = Find(path);
    // A stored null counts as found and leaves `into` at its default; only a missing entry answers
    // false.
    if (!stored || stored->IsNull())
        return stored != nullptr;
    if (into.type().kind() == TypeKind::Any) {
        stored->AssignTo(into);
    } else if (!TryAssign(stored->instance(), into) && stored->Is<std::string>()) {
        JsonReader reader(*stored->As<std::string>());
        // `ObjectSerializer::Read` begins at the token on which the reader stands, so the first
        // one is fetched here.
        reader.Next();
        ObjectSerializer::Read(reader, into);
    }
    return true;
}

bool GameData::TryGetData(Value& data, const Type& dataType, const DataPath& path) const {
    const bool isFound = TryGetData(data, path);
    if (data.Is<ValueList>() && dataType.kind() == TypeKind::List) {
        // The typed list is built aside and takes over only if every element fits; otherwise the
        // caller keeps the `ValueList`.
        if (Value list = Value::Create(dataType); TryAssign(data.instance(), list.instance()))
            data = std::move(list);
    }
    return isFound;
}

bool GameData::ReadArray(Instance into, const DataPath& path) const {
    const Value* stored = Find(path);
    if (!stored)
        return false;
    const std::optional<ListView> list = ListView::Of(stored->instance());
    if (!list) {
        LogError("Could not convert data to list of type IList.");
        return false;
    }
    // When this throws, `into` still holds the elements before the misfit and one more that was
    // appended for it.
    if (const Instance misfit = AppendAll(*list, into))
        throw InvalidCast(Format("Cannot convert {0} to {1}.", misfit.type(), *into.type().element()));
    return true;
}

void GameData::DeleteData(const DataPath& path) {
    if (RuntimeGameData* node = FindNode(_data, path))
        node->data.erase(path.parts.back());
}

bool GameData::IsObjectType(const Type& type) {
    const TypeKind kind = type.kind();
    // Enums count as objects too: a bare number would come back from the text as an `int`, without
    // its type.
    return kind != TypeKind::Bool && kind != TypeKind::Integer && kind != TypeKind::Float && kind != TypeKind::String;
}

} // namespace BrindleTools
