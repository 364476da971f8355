/*
 * Turns a tree of game data into JSON text, either at once or by way of a tape that keeps the
 * writer's calls until text is wanted. One template walks the tree for both targets, so both give
 * the same structure and refuse the same values. Each node becomes an object with "data" and
 * "children"; in "data", simple values stand bare, while objects and lists are wrapped with a "t"
 * for the type's identifier and a "v" for the content. A value that could not be read back ends
 * the walk with an exception, so the caller gets no partial result.
 */
#include "engine/core/JsonWriter.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/state/GameData.h"
#include "framework/state/GameDataText.h"
#include "framework/state/ObjectSerializer.h"

#include <unordered_map>

namespace BrindleTools {
namespace {

bool IsCharacter(const Type& type) {
    return type == TypeOf<char>() || type == TypeOf<char32_t>();
}

// The value arrives as a signed 64-bit number whatever its type, so a large unsigned one looks
// negative. An unsigned 64-bit 2^64 - 1 arrives as -1, which is within the range of an int, and
// only the test of the sign turns it down.
bool FitsInt32(Instance integer) {
    const std::int64_t value = integer.integer();
    return std::in_range<int>(value) && (value >= 0 || integer.type().layout().isSigned);
}

/// Bare values come back as these four only, so they are the only bare elements that a typed list can take back.
bool ComesBackAsItself(const Type& type) {
    return GameData::IsObjectType(type) || type == TypeOf<int>() || type == TypeOf<float>() || type == TypeOf<bool>() ||
           type == TypeOf<std::string>();
}

/// Writes to a `JsonWriter`, or keeps the same calls on a `JsonTape`.
template <class Writer>
class TreeWriter {
public:
    explicit TreeWriter(Writer& json) : _json(json) {}

    void WriteDocument(const RuntimeGameData& root) {
        _json.BeginObject().Name("sdata");
        WriteNode(root);
        _json.EndObject();
    }

private:
    void WriteNode(const RuntimeGameData& node) {
        _json.BeginObject().Name("data").BeginObject();
        for (const auto& [key, value] : node.data) {
            // A null gets no entry at all, so in the text it cannot be told from a key that was
            // never set.
            if (value.IsNull())
                continue;
            _json.Name(key);
            WriteValue(value.instance());
        }
        _json.EndObject().Name("children").BeginObject();
        for (const auto& [name, child] : node.children) {
            _json.Name(name);
            WriteNode(child);
        }
        _json.EndObject().EndObject();
    }

    void WriteValue(Instance value) {
        if (!GameData::IsObjectType(value.type()))
            return WriteBare(value);

        // For a list, "t" names the class of the elements, not of the list. Only the array under
        // "v" sets it apart from a single object of that class.
        const std::optional<ListView> list = ListView::Of(value);
        _json.BeginObject().Name("t").String(IdentifierOf(list ? list->elementType() : value.type())).Name("v");
        if (list)
            WriteList(*list);
        else
            WriteObject(value);
        _json.EndObject();
    }

    void WriteBare(Instance value) {
        // Characters are sorted out first so that they are written as text, never as numbers.
        if (IsCharacter(value.type()))
            _json.String(value.ToString());
        else if (value.type().kind() != TypeKind::Integer || FitsInt32(value))
            ObjectSerializer::Write(_json, value);
        else
            throw InvalidOperation(Format("{0} needs more than 32 bits, so it must be a member of an object", value));
    }

    void WriteList(const ListView& list) {
        const Type& elementType = list.elementType();
        _json.BeginArray();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Instance item = list[i];
            // Elements are checked before they are written, since a typed list must be able to
            // take each of them back. A null element is refused as well.
            if (!item || !CanHold(elementType, item))
                throw InvalidOperation(Format("Element {0} of a list of {1} could not be read back", i, elementType));
            WriteValue(item);
            _json.Raw(" ");
        }
        _json.EndArray();
    }

    void WriteObject(Instance value) {
        if (value.type().kind() != TypeKind::Enum && !ObjectSerializer::IsRecordType(value.type()))
            throw InvalidOperation(Format("A {0} cannot be saved", value.type()));
        ObjectSerializer::Write(_json, value);
    }

    /// Whether a list of `elementType` gives `item` back. That depends on their classes alone, so each pair is
    /// looked at once: a class's interfaces are found by the language's cast, which is slow.
    bool CanHold(const Type& elementType, Instance item) {
        const std::pair pair(&elementType, &item.type());
        if (std::ranges::find(_heldElements, pair) != _heldElements.end())
            return true;
        if (!ComesBackAsItself(elementType) || !GameDataText::IsElementOf(item, elementType))
            return false;
        // Only pairs that pass are kept. One that fails makes WriteList throw, which ends the
        // walk, so it is not asked for again.
        _heldElements.push_back(pair);
        return true;
    }

    std::string_view IdentifierOf(const Type& type) {
        const auto [entry, isNew] = _identifiers.try_emplace(&type);
        if (isNew) {
            entry->second = TypeIdentifiers::GetStringForType(type);
            // The identifier must lead back to the very same type, or a reader would create
            // another class of that name. The check runs once for each type, when it is first met.
            if (TypeIdentifiers::GetType(entry->second) != &type)
                throw InvalidOperation(Format("Several types are named {0}", entry->second));
        }
        return entry->second;
    }

    Writer& _json;
    std::unordered_map<const Type*, std::string_view> _identifiers;
    /// A save holds a few dozen classes.
    std::vector<std::pair<const Type*, const Type*>> _heldElements;
};

} // namespace

std::string GameDataText::Write(const RuntimeGameData& root, std::size_t expectedSize) {
    JsonWriter json;
    // An eighth is added for growth since the size was measured: 8000 expected characters reserve
    // 9000.
    json.Reserve(expectedSize + expectedSize / 8);
    TreeWriter(json).WriteDocument(root);
    return json.TakeText();
}

// The checks of TreeWriter run here, so a tree that cannot be saved throws while it is kept and
// not when the tape becomes text.
JsonTape GameDataText::Keep(const RuntimeGameData& root, std::size_t expectedCalls, std::size_t expectedCharacters) {
    JsonTape tape;
    tape.Reserve(expectedCalls + expectedCalls / 8, expectedCharacters + expectedCharacters / 8);
    TreeWriter(tape).WriteDocument(root);
    return tape;
}

// A tape of 1000 characters and 200 calls reserves 1000 + 8 * 200 = 2600.
std::string GameDataText::Write(const JsonTape& tape) {
    JsonWriter json;
    // Each call but a text's adds a few bytes of its own, a number up to a score.
    json.Reserve(tape.characters() + 8 * tape.calls());
    tape.WriteTo(json);
    return json.TakeText();
}

} // namespace BrindleTools
