/*
 * Rebuilds a save tree from JSON text in one forward pass over its tokens. The document walk looks
 * for a type table and a tree at any depth, then descends from node to node. Values other than
 * bare ones name their type, or give its number in the table, which must therefore come before the
 * tree. All methods share one reader: some step to their first token themselves, others expect to
 * stand on it, and they stop on their last. Whatever does not fit the layout throws.
 */
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/state/GameData.h"
#include "framework/state/GameDataText.h"
#include "framework/state/ObjectSerializer.h"

#include <unordered_map>
#include <unordered_set>

namespace BrindleTools {
namespace {

/// The pattern's first hole is the header.
template <class... Args>
[[noreturn]] void Fail(std::string_view pattern, const Args&... args) {
    throw JsonError(Format(pattern, GameData::debugHeader, args...));
}

class TreeReader {
public:
    explicit TreeReader(std::string_view json) : _json(json) {}

    /// Whether the tree that was read last is a member of the text's top object, where every save has it.
    bool ReadDocument(RuntimeGameData& root) {
        bool isTreeOnTop = false;
        // Counts only the brackets seen by this loop. The table and the tree consume their own, so
        // the count is still right after them. In a text whose top object has the tree as a
        // member, the count is 1 at its name; one object deeper it is 2, and the tree is not on
        // top.
        int depth = 0;
        while (_json.Next() != JsonToken::None) {
            switch (_json.token()) {
            case JsonToken::StartObject:
            case JsonToken::StartArray: ++depth; break;
            case JsonToken::EndObject:
            case JsonToken::EndArray: --depth; break;
            case JsonToken::PropertyName:
                if (IsNamed("tmap", "type_mapping")) {
                    ReadTypeMapping();
                } else if (IsNamed("sdata", "serialized_data")) {
                    // Assigned only once the node is complete. If a text has several trees, the
                    // last one decides both the root and the answer.
                    root = ReadNode();
                    isTreeOnTop = depth == 1;
                }
                break;
            default: break;
            }
        }
        return isTreeOnTop;
    }

private:
    std::string_view tokenName() const { return ToString(_json.token()); }

    bool IsNamed(std::string_view name, std::string_view olderName) const {
        return _json.text() == name || _json.text() == olderName;
    }

    // Steps and then checks, while `Require` checks the token on which the reader already stands.
    // Mixing them up would skip a token or test the one before.
    void Expect(JsonToken token) {
        if (_json.Next() != token)
            Fail(R"({0} Expected to find a "{1}" token. Found "{2}" instead.)", ToString(token), tokenName());
    }

    // Starts before the node's opening brace and ends on its closing one. Both members must be
    // there, `data` before `children`, and nothing may follow them.
    RuntimeGameData ReadNode() {
        RuntimeGameData node;
        Expect(JsonToken::StartObject);
        Expect(JsonToken::PropertyName);
        if (_json.text() != "data")
            Fail(R"({0} Expected to find a "data" property token. Found "{1}" instead.)", _json.text());
        ReadValues(node);
        // `ReadValues` stopped on the brace that closes `data`, so one step leads to the next
        // name.
        _json.Next();
        if (_json.text() != "children")
            Fail(R"({0} Expected to find a "children" property token. Found "{1}" instead.)", _json.text());
        ReadChildren(node);
        Expect(JsonToken::EndObject);
        return node;
    }

    void ReadValues(RuntimeGameData& node) {
        Expect(JsonToken::StartObject);
        while (_json.Next() == JsonToken::PropertyName) {
            // The name is used before the reader steps on, as `text()` belongs to the current
            // token. If a name comes twice, the later value stays.
            Value& value = node.data[_json.text()];
            _json.Next();
            value = ReadValue();
        }
    }

    void ReadChildren(RuntimeGameData& node) {
        if (_json.Next() != JsonToken::StartObject) {
            Log::Info(
                Format("{0} Encountered token type {1}, which we cannot handle!", GameData::debugHeader, tokenName()));
            Fail(R"({0} Expected to find a "StartObject" token. Found "{1}" instead.)", tokenName());
        }
        while (_json.Next() == JsonToken::PropertyName) {
            RuntimeGameData& child = node.children[_json.text()];
            // The child is read into a node of its own, so nothing is added to this map meanwhile
            // and the reference stays valid.
            child = ReadNode();
        }
    }

    // The reader must stand on the value's first token. The token alone decides the type of a bare
    // value: 5 becomes an `int`, 5.5 a `float`. A bare array or null is refused; a list comes
    // inside an object that tells its element type.
    Value ReadValue() {
        switch (_json.token()) {
        case JsonToken::StartObject: return ReadObjectValue();
        case JsonToken::Integer: return ReadAs(TypeOf<int>());
        case JsonToken::Float: return ReadAs(TypeOf<float>());
        case JsonToken::String: return Value(_json.text());
        case JsonToken::Boolean: return ReadAs(TypeOf<bool>());
        default:
            Fail(
                R"({0} Encountered a token of type "{1}", which cannot be read. Expected to find a bool, int, float, or object.)",
                tokenName());
        }
    }

    Value ReadAs(const Type& type) {
        Value value = Value::Create(type);
        ObjectSerializer::Read(_json, value.instance());
        return value;
    }

    // The type has to come before the value, because the contents are read straight into a value
    // of that type.
    Value ReadObjectValue() {
        Expect(JsonToken::PropertyName);
        if (!IsNamed("t", "type"))
            Fail(R"({0} Expected to find a "type" property header. Found "{1}" instead.)", _json.text());
        const Type& type = ReadType();
        Expect(JsonToken::PropertyName);
        if (!IsNamed("v", "value"))
            Fail(R"({0} Expected to find a "value" or "v" property header. Found "{1}" instead.)", _json.text());
        Value value = ReadContents(type);
        Expect(JsonToken::EndObject);
        return value;
    }

    const Type& ReadType() {
        // A number may stand bare or in quotes: 3 and "3" both lead to entry 3 of the table, the
        // quoted one only if no type has that name.
        if (_json.Next() == JsonToken::Integer)
            return MappedType(_json.ReadValue().AsInt());
        // No type is named by a number, so the names, which most texts hold, are looked up first.
        if (const Type* type = TypeIdentifiers::GetType(_json.text()))
            return *type;
        if (const std::optional<int> index = Strings::ParseInt(_json.text()))
            return MappedType(*index);
        Fail("{0} Could not find type for string {1}. Token type: {2}", _json.text(), tokenName());
    }

    const Type& MappedType(int index) const {
        const auto found = _intToTypeMapping.find(index);
        // An entry whose type was unknown is not in the table, so the text fails here, and only if
        // a value uses that number.
        if (found == _intToTypeMapping.end())
            Fail("{0} Could not find type for index {1}.", index);
        return *found->second;
    }

    Value ReadContents(const Type& type) {
        const JsonToken token = _json.Next();
        // For an array, `type` is that of the elements: `int` with [1, 2] gives a list of two
        // ints. This comes first, so that lists of enums or records are not taken for single
        // values.
        if (token == JsonToken::StartArray)
            return ReadList(type);
        if (token == JsonToken::Integer && type.kind() == TypeKind::Enum)
            return ReadAs(type);
        if (token != JsonToken::StartObject) {
            Fail("{0} Encountered a token of type {1} while reading the object. Expected a String or StartArray.",
                 tokenName());
        }
        // Checked before `ReadAs` creates anything, since the type is chosen by the text.
        if (!ObjectSerializer::IsRecordType(type))
            Fail("{0} A {1} cannot be read from a save.", type);
        return ReadAs(type);
    }

    Value ReadList(const Type& elementType) {
        ValueList list{&elementType};
        while (_json.Next() != JsonToken::EndArray) {
            // A float that is not finite is written as a string.
            const bool isFloatText = _json.token() == JsonToken::String && elementType == TypeOf<float>();
            // Elsewhere a string stays a string. Other items are read by their own tokens, as
            // anywhere in the tree, and only then checked against the element type.
            const Value& item = list.items.emplace_back(isFloatText ? ReadAs(elementType) : ReadValue());
            if (!GameDataText::IsElementOf(item.instance(), elementType))
                Fail("{0} A list of {1} cannot hold a {2}.", elementType, *item.type());
        }
        return Value(std::move(list));
    }

    /// Older texts give their types numbers, in a table before the tree.
    void ReadTypeMapping() {
        // A second table replaces the first one whole; their numbers are never mixed.
        _intToTypeMapping.clear();
        _mappedTypes.clear();
        _json.Next();
        Require(JsonToken::StartArray, "a StartArray");
        while (_json.Next() != JsonToken::EndArray)
            ReadMappingEntry();
    }

    void ReadMappingEntry() {
        // The caller's loop has already stepped here. The entry ends on its closing brace, so the
        // loop's next step finds another entry or the end of the array.
        Require(JsonToken::StartObject, "a StartObject");
        if (EnterMappingMember("int") != JsonToken::Integer)
            Fail("{0} Expected to find an integer value.");
        const int index = _json.ReadValue().AsInt();
        EnterMappingMember("type_string");
        Require(JsonToken::String, "a String");
        const std::string_view typeString = _json.text();
        _json.Next();
        Require(JsonToken::EndObject, "an EndObject");

        const Type* type = TypeIdentifiers::GetType(typeString);
        // An unknown type is only logged, so a text that never uses it can still be read. Repeats
        // do fail: neither one number for two types nor two numbers for one type is accepted.
        if (!type)
            Log::Error(Format("Type in type mapping was null! {0}", typeString));
        else if (!_intToTypeMapping.emplace(index, type).second || !_mappedTypes.insert(type).second)
            Fail("{0} The type mapping has {1} or {2} twice.", index, typeString);
    }

    /// Steps to the value of the next member, which must have that name.
    JsonToken EnterMappingMember(std::string_view name) {
        _json.Next();
        Require(JsonToken::PropertyName, "a PropertyName");
        if (_json.text() != name)
            Fail(R"({0} Expected to find a PropertyName with value "{1}". Found {2} instead.)", name, _json.text());
        return _json.Next();
    }

    void Require(JsonToken token, std::string_view description) const {
        if (_json.token() != token)
            Fail("{0} Expected to find {1} token. Found {2} instead.", description, tokenName());
    }

    JsonReader _json;
    std::unordered_map<int, const Type*> _intToTypeMapping;
    // Serves only to notice a type that is listed under a second number.
    std::unordered_set<const Type*> _mappedTypes;
};

} // namespace

bool GameDataText::Read(std::string_view json, RuntimeGameData& root) {
    // Each text gets a reader of its own, so no type numbers carry over from one to the next.
    return TreeReader(json).ReadDocument(root);
}

bool GameDataText::IsElementOf(Instance item, const Type& elementType) {
    // A list of lists takes any list as an item, without looking at its elements: an inner list
    // read from text is a `ValueList`, not the declared type.
    if (elementType.kind() == TypeKind::List)
        return ListView::Of(item).has_value();
    return elementType.kind() == TypeKind::Any || item.As(elementType) != nullptr;
}

} // namespace BrindleTools
