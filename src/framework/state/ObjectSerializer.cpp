/*
 * Converts described objects to and from JSON by the kind of their type. Writing is a template
 * that serves both a text writer and a tape; reading fills an existing instance in place from a
 * stream of tokens. Both directions recurse, through WriteValue and Read, and both ask a class's
 * save contract whether it goes as a map, as a text or slot by slot. A reading function starts
 * with the first token of its value as the current one and ends on the last, so the loops move on
 * with Next. Types that cannot be saved throw InvalidOperation, and unfitting input throws
 * JsonError.
 */
#include "framework/state/ObjectSerializer.h"

#include "engine/core/Strings.h"
#include "framework/core/DictionaryCodec.h"
#include "framework/state/EngineContractResolver.h"

namespace BrindleTools::ObjectSerializer {
namespace {

using EngineContractResolver::Resolve;

[[noreturn]] void ThrowNotSaveable(const Type& type) {
    throw InvalidOperation(Format("A {0} cannot be saved", type));
}

// Gives the type back so that the check can stand inside an expression. Writing uses it too, so
// that an object which could not be created again is refused when it is saved and not first when
// it is loaded.
const Type& RequireCreatable(const Type& type) {
    if (!Resolve(type).canCreate)
        ThrowNotSaveable(type);
    return type;
}

// Keys become property names, so only kinds with a plain text form are allowed. The error names
// the whole map type, not just the key.
const Type& KeyTypeOf(const Type& map) {
    const TypeKind kind = map.key()->kind();
    if (kind != TypeKind::String && kind != TypeKind::Integer && kind != TypeKind::Enum)
        ThrowNotSaveable(map);
    return *map.key();
}

Instance ElementAt(Instance list, std::size_t index) {
    return {list.type().operations().at(list.address(), index), *list.type().element()};
}

// Optionals are handled through the same operations as lists, with a count of 0 when they are
// empty.
std::size_t CountOf(Instance list) {
    return list.type().operations().count(list.address());
}

template <class Writer>
void WriteValue(Writer& json, Instance value);

template <class Writer>
void WriteInteger(Writer& json, Instance value) {
    // The number comes as a signed 64-bit one, so the cast is what restores large unsigned values:
    // 2^64 - 1 arrives as -1 and is written as 18446744073709551615.
    if (value.type().layout().isSigned)
        json.Int(value.integer());
    else
        json.UInt(static_cast<std::uint64_t>(value.integer()));
}

template <class Writer>
void WriteReal(Writer& json, Instance value) {
    // A float has its own call because widening shows digits that it never had: 0.1f as a double
    // is 0.10000000149011612.
    if (value.type() == TypeOf<float>())
        json.Float(*value.As<float>());
    else
        json.Double(value.number());
}

template <class Writer>
void WriteList(Writer& json, Instance list) {
    // Writing does not append, but reading must. A list that could not be filled again is
    // therefore refused here.
    if (!list.type().operations().append)
        ThrowNotSaveable(list.type());
    json.BeginArray();
    for (std::size_t i = 0, count = CountOf(list); i < count; ++i)
        WriteValue(json, ElementAt(list, i));
    json.EndArray();
}

template <class Writer>
void WriteMap(Writer& json, Instance map) {
    json.BeginObject();
    map.type().operations().forEach(map.address(), [&](const void* key, void* value) {
        // The key type is checked for each entry, so an empty map is written as an empty object
        // whatever its keys are.
        json.Name(Instance(const_cast<void*>(key), KeyTypeOf(map.type())).ToString());
        WriteValue(json, {value, *map.type().element()});
    });
    json.EndObject();
}

template <class Writer>
void WriteRecord(Writer& json, Instance record) {
    const SaveContract& contract = Resolve(record.type());
    // A map base comes before a text form, and that before the slots. ReadRecord must ask in the
    // same order, or it would expect another shape than the one written here.
    if (contract.mapBase)
        return WriteMap(json, {record.As(*contract.mapBase), *contract.mapBase});
    if (contract.textForm) {
        json.Write(contract.textForm->write(record));
        return;
    }
    json.BeginObject();
    // Every slot is written in the contract's order, with a null where a member is empty.
    // ReadRecord gains from this, as it tries the slot at the same position first.
    for (const SaveContract::Slot& slot : contract.slots)
        WriteValue(json.QuotedName(slot.quotedName), slot.In(record));
    json.EndObject();
}

template <class Writer>
void WriteOwned(Writer& json, Instance link) {
    if (!link.target())
        return WriteValue(json, {});
    // The declared type is checked, not the target's class, because the declared type is what
    // ReadOwned creates.
    RequireCreatable(*link.type().element());
    WriteValue(json, *link.target());
}

// Adds a fresh element and gives access to it in place, so that Read can fill it without a copy.
Instance Append(Instance list) {
    if (!list.type().operations().append)
        ThrowNotSaveable(list.type());
    return {list.type().operations().append(list.address()), *list.type().element()};
}

void Require(const JsonReader& json, JsonToken token, const Type& type) {
    if (json.token() != token)
        throw JsonError(Format("A {0} cannot be read from a token of type {1}", type, ToString(json.token())));
}

/// What is rare goes through the engine's reader: names of enumerators, "NaN", dates, and the errors.
void ReadSlowly(JsonReader& json, Instance into) {
    Serialization::FromJson(json.ReadValue(), into);
}

void SetInteger(Instance into, std::int64_t value) {
    // The range is checked by reading the value back: one that does not fit the field comes back
    // changed. The sign needs its own test, since -1 in an unsigned 64-bit field also comes back
    // as -1. The field has already been set when this throws.
    into.setInteger(value);
    if (into.integer() != value || (value < 0 && !into.type().layout().isSigned))
        throw JsonError(Format("{0} is out of the range of a {1}", value, into.type()));
}

void ReadInteger(JsonReader& json, Instance into) {
    // Unsigned fields take the slow way for integer tokens, since AsInt64 cannot carry values
    // above 2^63 - 1. A number with a fraction is rounded, in the default mode with ties to even,
    // so 2.5 gives 2 and 3.5 gives 4. Names of enumerators end up in ReadSlowly.
    if (json.token() == JsonToken::Integer && into.type().layout().isSigned)
        SetInteger(into, json.ReadValue().AsInt64());
    else if (json.token() == JsonToken::Float)
        SetInteger(into, Math::ToInteger<std::int64_t>(std::nearbyint(json.ReadValue().AsDouble())));
    else
        ReadSlowly(json, into);
}

void ReadReal(JsonReader& json, Instance into) {
    if (json.token() == JsonToken::Float || json.token() == JsonToken::Integer)
        into.setNumber(json.ReadValue().AsDouble());
    else
        ReadSlowly(json, into);
}

void ReadString(JsonReader& json, Instance into) {
    Require(json, JsonToken::String, into.type());
    *into.As<std::string>() = json.text();
}

void ReadList(JsonReader& json, Instance list) {
    Require(json, JsonToken::StartArray, list.type());
    // The list may already hold defaults from its constructor; without this, the loaded elements
    // would be added after them.
    list.type().operations().clear(list.address());
    while (json.Next() != JsonToken::EndArray)
        Read(json, Append(list));
}

Value ReadKey(std::string_view name, const Type& type) {
    if (type.kind() == TypeKind::String)
        return Value(name);
    Value key = Value::Create(type);
    // A name that the enum knows is passed on as a string. Otherwise the text is parsed as JSON,
    // so "42" becomes the number 42 for an integer key or for an enumerator written as a number.
    Serialization::FromJson(type.ParseEnum(name) ? Json(name) : Json::Parse(name), key.instance());
    return key;
}

void ReadMap(JsonReader& json, Instance map) {
    Require(json, JsonToken::StartObject, map.type());
    const TypeOperations& operations = map.type().operations();
    operations.clear(map.address());
    while (json.Next() == JsonToken::PropertyName) {
        // The key must be made before Next moves on to the value, as the name is the text of the
        // current token.
        const Value key = ReadKey(json.text(), KeyTypeOf(map.type()));
        json.Next();
        Read(json, {operations.insert(map.address(), key.instance().address()), *map.type().element()});
    }
}

/// By its name; failing that by a former one, or in another case. Null when there is none.
const SaveContract::Slot* FindSlot(const SaveContract& contract, std::string_view name) {
    const SaveContract::Slot* similar = nullptr;
    // An exact match wins at once, even after a similar one was seen. Among several similar slots
    // the last one counts.
    for (const SaveContract::Slot& slot : contract.slots) {
        if (slot.field->name == name)
            return &slot;
        if (std::ranges::count(slot.field->formerNames, name) > 0 || Strings::EqualsIgnoreCase(slot.field->name, name))
            similar = &slot;
    }
    return similar;
}

void ReadRecord(JsonReader& json, Instance record) {
    const SaveContract& contract = Resolve(record.type());
    if (contract.mapBase)
        return ReadMap(json, {record.As(*contract.mapBase), *contract.mapBase});
    if (contract.textForm)
        return ReadSlowly(json, record);

    Require(json, JsonToken::StartObject, record.type());
    // `index` counts properties, so text with the slots in order finds each one without a search.
    // After an extra property the positions no longer agree, and FindSlot takes over for the rest.
    // Members that the text does not mention keep the value they had.
    for (std::size_t index = 0; json.Next() == JsonToken::PropertyName; ++index) {
        const bool isInOrder = index < contract.slots.size() && contract.slots[index].field->name == json.text();
        const SaveContract::Slot* slot = isInOrder ? &contract.slots[index] : FindSlot(contract, json.text());
        json.Next();
        // A property without a slot must still be read to its end, or the names nested in it would
        // be taken for members of this record.
        if (slot)
            Read(json, slot->In(record));
        else
            json.ReadValue();
    }
}

void ReadOwned(JsonReader& json, Instance link) {
    // The link gets a new object instead of refilling the old one, and it gets it before the
    // reading. If that throws, the link keeps a partly filled object.
    link.Adopt(RequireCreatable(*link.type().element()).Create());
    Read(json, *link.target());
}

/// Empties what can be empty. A number or a struct stays as it is.
void ReadNull(Instance into) {
    if (into.type().isLink())
        into.setTarget(nullptr);
    else if (const auto clear = into.type().operations().clear)
        clear(into.address());
    else if (auto* text = into.As<std::string>())
        text->clear();
    else if (auto* value = into.As<Value>())
        *value = nullptr;
}

template <class Writer>
void WriteValue(Writer& json, Instance value) {
    // Null links and empty optionals arrive here as an empty instance, which has no type to switch
    // on, so this test must come first.
    if (!value) {
        json.Null();
        return;
    }
    switch (value.type().kind()) {
    case TypeKind::Bool: json.Bool(*value.As<bool>()); return;
    case TypeKind::String: json.String(*value.As<std::string>()); return;
    case TypeKind::Integer:
    case TypeKind::Enum: return WriteInteger(json, value);
    case TypeKind::Float: return WriteReal(json, value);
    case TypeKind::Struct:
    case TypeKind::Class: return WriteRecord(json, value);
    case TypeKind::Own:
    case TypeKind::Shared: return WriteOwned(json, value);
    case TypeKind::List: return WriteList(json, value);
    case TypeKind::Optional: return WriteValue(json, CountOf(value) > 0 ? ElementAt(value, 0) : Instance());
    case TypeKind::Map: return WriteMap(json, value);
    case TypeKind::Any: return WriteValue(json, value.As<Value>()->instance());
    case TypeKind::Ref:
    case TypeKind::Interface:
    case TypeKind::Opaque: ThrowNotSaveable(value.type());
    }
}

} // namespace

bool IsRecordType(const Type& type) {
    const SaveContract& contract = Resolve(type);
    // Classes with a text form do not count, because they are written as a single text and not as
    // an object with members.
    return contract.canCreate && !contract.textForm;
}

void Write(JsonWriter& json, Instance value) {
    WriteValue(json, value);
}

void Write(JsonTape& json, Instance value) {
    WriteValue(json, value);
}

void Read(JsonReader& json, Instance into) {
    // Null is dealt with before the kind is looked at, so the functions below do not have to
    // expect it.
    if (json.token() == JsonToken::Null)
        return ReadNull(into);
    switch (into.type().kind()) {
    case TypeKind::Bool: *into.As<bool>() = json.ReadValue().AsBool(); return;
    case TypeKind::String: return ReadString(json, into);
    case TypeKind::Integer:
    case TypeKind::Enum: return ReadInteger(json, into);
    case TypeKind::Float: return ReadReal(json, into);
    case TypeKind::Struct:
    case TypeKind::Class: return ReadRecord(json, into);
    case TypeKind::Own:
    case TypeKind::Shared: return ReadOwned(json, into);
    case TypeKind::List: return ReadList(json, into);
    // A null was handled above, so at this point the optional does get a value, made by Append and
    // then filled in place.
    case TypeKind::Optional: return Read(json, Append(into));
    case TypeKind::Map: return ReadMap(json, into);
    case TypeKind::Any: *into.As<Value>() = DictionaryCodec::Read(json.ReadValue()); return;
    case TypeKind::Ref:
    case TypeKind::Interface:
    case TypeKind::Opaque: ThrowNotSaveable(into.type());
    }
}

} // namespace BrindleTools::ObjectSerializer
