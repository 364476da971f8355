/*
 * Fills described objects from JSON: the kind of each type decides how its value is read, and
 * members, elements and owned objects come back through `Read`. The current place travels along in
 * `_place`, where `Step` lengthens the path, `At` swaps the whole and errors pick it up.
 * References into files that are still to be read wait in `_waitingReferences`, and checks of
 * needed fields wait in `_later`, until `Finish` runs both. Until then the JSON and the objects
 * being filled must stay alive and in place. Strict mode throws for what it does not understand,
 * where lenient mode goes on with a fallback.
 */
#include "engine/assets/ContentReader.h"

#include "engine/assets/Abbreviations.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/ObjectPath.h"
#include "engine/assets/ScratchValue.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

bool IsNamed(const Type& type, std::string_view name) {
    return type.name() == name || type.fullName() == name;
}

// The type's own names are compared first, so a short name matches here even if `Type::Find` would
// not lead to this type.
bool IsNamedOrRelated(const Type& type, std::string_view name) {
    if (IsNamed(type, name))
        return true;
    const Type* named = Type::Find(name);
    return named && ComponentFamily::AreRelated(type, *named);
}

/// Whether the member names the object's class. Otherwise a "type" is a field like any other.
bool IsClassMember(const Json::Member& member, const Json& object, const Type& type) {
    // In {"$type": "Door", "type": "wood"} the first member names the class, which leaves "type"
    // to the field.
    return member.name == "type" && member.value.isString() && IsNamedOrRelated(type, member.value.AsString()) &&
           !object.Contains("$type");
}

// Stores the value and reads it back, since a field that is too narrow gives back something else:
// 300 in eight unsigned bits would come back as 44. The field has already been written when the
// error is thrown.
void ReadInteger(const Json& json, Instance into) {
    const TypeLayout& layout = into.type().layout();
    try {
        const std::int64_t value = layout.isSigned ? json.AsInt64() : static_cast<std::int64_t>(json.AsUInt64());
        into.setInteger(value);
        if (into.integer() == value)
            return;
    } catch (const JsonError&) {
        // An integer that does not even fit the 64-bit conversion goes on to the range message
        // below. Anything that is no integer keeps its own error.
        if (!json.isInteger())
            throw;
    }
    // Whatever it missed, the range to give is the field's.
    const int bits = static_cast<int>(layout.size) * 8;
    throw ContentError(Format("{0} is out of range for {1}", json, IntegerRange(bits, layout.isSigned)));
}

// JSON has no literals for NaN and the infinities, so strings stand for them. Any other string
// goes on to the number conversion at the end.
double ReadNumber(const Json& json, const Type& type) {
    if (json.isString()) {
        const std::string& text = json.AsString();
        if (text == "NaN")
            return std::numeric_limits<double>::quiet_NaN();
        if (text == "Infinity" || text == "-Infinity")
            return std::numeric_limits<double>::infinity() * (text[0] == '-' ? -1 : 1);
    }
    return type == TypeOf<float>() ? json.AsFloat() : json.AsDouble();
}

// Makes one more element and returns its address. `ReadOptional` uses it too, to make the value of
// an empty optional.
void* Append(Instance list) {
    if (!list.type().operations().append)
        throw ContentError(Format("a {0} cannot be made", list.type().element()->name()));
    return list.type().operations().append(list.address());
}

Value BareValue(const Json& json) {
    switch (json.kind()) {
    case Json::Kind::Null: return {};
    case Json::Kind::Bool: return Value(json.AsBool());
    case Json::Kind::Integer: return Value(json.AsInt());
    case Json::Kind::Float: return Value(json.AsFloat());
    case Json::Kind::String: return Value(json.AsString());
    default: throw ContentError(R"(expected a plain value, or an object with a "type" or a "ref")");
    }
}

/// A member's name as the JSON of a key of `type`.
Json KeyFromName(const std::string& name, const Type& type) {
    // Member names are always strings, so "5" must be parsed to serve as an integer key, while a
    // string key stays "5". An enumerator's name stays a string too, but "3" for an enum is parsed
    // as its number. Text that does not parse is kept as it is, so that the reader of the key can
    // judge it.
    const bool canBeBare = type.kind() == TypeKind::Bool || type.kind() == TypeKind::Integer ||
                           type.kind() == TypeKind::Float || (type.kind() == TypeKind::Enum && !type.ParseEnum(name));
    return canBeBare ? Json::TryParse(name).value_or(name) : name;
}

/// The member of an object that names the needed fields that it does without.
constexpr std::string_view kDoneWithout = "$without";

/// What the JSON gives the field, under its name or a former one.
const Json* FindWritten(const Json& json, const Member& field) {
    // The present name wins over the former ones, which are tried in their listed order.
    if (const Json* written = json.Find(field.name))
        return written;
    for (std::string_view name : field.formerNames) {
        if (const Json* written = json.Find(name))
            return written;
    }
    return nullptr;
}

/// Whether a needed field has what it needs: a reference its target, a value of an `Unset` type a setting.
bool Holds(Instance held) {
    // A type that is neither a reference nor marked `Unset` always counts as held.
    if (held.type().kind() == TypeKind::Ref)
        return held.target() != nullptr;
    const Unset* unset = held.type().FindAttribute<Unset>();
    return !unset || !unset->test(held);
}

/// "a Note", "a scene": what a needed field of `type` must lead to.
std::string NeededThing(const Type& type) {
    if (const Unset* unset = type.FindAttribute<Unset>())
        return std::string(unset->what);
    return Format("a {0}", (type.kind() == TypeKind::Ref ? *type.element() : type).name());
}

/// Sets a flag for as long as it lives.
class Override {
public:
    // Keeps the previous value instead of assuming it, because overrides nest: a map key inside an
    // overridden layer reaches `ReadOverridden` again, and the outer flags must survive its end.
    Override(bool& flag, bool value) : _flag(flag), _previous(std::exchange(flag, value)) {}
    ~Override() { _flag = _previous; }

private:
    bool& _flag;
    bool _previous;
};

} // namespace

// The separators depend on what is there: "a.json", "$.x" and "bad" give "a.json: $.x: bad";
// without a file it is "$.x: bad", and with neither just "bad".
PlacedError::PlacedError(std::string_view file, std::string_view path, std::string_view reason)
    : ContentError(Format("{0}{1}{2}{3}{4}", file, file.empty() || path.empty() ? "" : ": ", path,
                          file.empty() && path.empty() ? "" : ": ", reason)) {}

PlacedError PlacedError::Repeating(std::string message) {
    return PlacedError(std::move(message));
}

// Returns quietly if no fault is known, so callers need an error of their own to follow it.
void RepeatFaultOf(std::string_view keyOrAddress) {
    if (std::string fault = Assets::FaultOf(keyOrAddress); !fault.empty())
        throw PlacedError::Repeating(std::move(fault));
}

ContentReader::Place ContentReader::Place::Of(const ContentFile& file) {
    return {.key = file.key(), .file = file.relativePath()};
}

/// Lengthens the JSON path while it lives. An exception leaves the path as it is, for `At` to report.
class ContentReader::Step {
public:
    // A plain name gets a dot, while a step that starts with '.' or '[' is added as it is: "items"
    // and then index 2 turn "$" into "$.items[2]". An empty step adds nothing.
    Step(ContentReader& reader, std::string_view step) : _path(reader._place.path), _length(_path.size()) {
        if (!step.empty() && step[0] != '.' && step[0] != '[')
            _path += '.';
        _path += step;
    }
    Step(ContentReader& reader, std::size_t index) : Step(reader, '[' + std::to_string(index) + ']') {}

    ~Step() {
        // The count is higher than at construction only if an exception is unwinding this step.
        // Comparing with zero would go wrong for a step made during the unwinding of another
        // exception. Whoever catches an exception that has passed a step is left with the longer
        // path.
        if (std::uncaught_exceptions() == _exceptions)
            _path.resize(_length);
    }

private:
    std::string& _path;
    std::size_t _length;
    int _exceptions = std::uncaught_exceptions();
};

// The hook runs as soon as the value's own JSON is read. References that had to wait are not set
// by then.
void ContentReader::Read(const Json& json, Instance into, std::string_view step) {
    const Step inner(*this, step);
    ReadWithoutHook(json, into);
    if (const auto hook = into.type().operations().afterDeserialize)
        hook(into.address());
}

// Passes by both the `ShortForm` and the hook, so a short form's own reader can call this for the
// same object without ending up in itself again.
void ContentReader::ReadFields(const Json& json, Instance into, std::string_view step) {
    const Step inner(*this, step);
    ReadLongForm(json, into);
}

void ContentReader::Within(std::string_view step, const std::function<void()>& work) {
    const Step inner(*this, step);
    work();
}

// The place is copied, as the steps that led here will have ended when the work runs.
void ContentReader::Later(std::function<void()> work) {
    _later.push_back({_place, std::move(work)});
}

// An error that an inner `At` has placed passes through unchanged, so the message keeps the
// innermost place. The outer place is put back only if the work succeeds.
void ContentReader::At(Place place, const std::function<void()>& work) {
    Place outer = std::exchange(_place, std::move(place));
    try {
        work();
    } catch (const PlacedError&) {
        throw;
    } catch (const std::exception& error) {
        throw PlacedError(_place.file, _place.path, error.what());
    }
    _place = std::move(outer);
}

void ContentReader::ReadOverridden(const Json& json, Instance into) {
    // References are looked up at once from here on, instead of being queued with an address that
    // may go stale.
    const Override noWaiting(_canWait, false);
    const Override overridden(_isReadingOverridden, true);
    // Only what this read adds is run below. Earlier work stays in the queue for `Finish`.
    const std::size_t firstLater = _later.size();
    ReadWithoutHook(json, into);
    RunPostponed(_later, firstLater);
}

const Type* ContentReader::ClassOf(const Json& json, const Type& base) {
    const std::string_view member = json.Contains("$type") ? "$type" : "type";
    const Json* name = json.Find(member);
    if (!name)
        return &base;
    // Where the base has a field called "type", the member counts as a class name only if it finds
    // a class derived from the base. Any other value is taken for the field's, without an error.
    if (member == "type" && base.FindField("type")) {
        const Type* named = name->isString() ? Type::Find(name->AsString()) : nullptr;
        return named && named->IsA(base) ? named : &base;
    }
    const Step step(*this, member);
    return FindType(name->AsString(), &base);
}

void ContentReader::EnableInnerAssets() const {
    for (const Ref<Object>& inner : _innerAssets) {
        if (auto* asset = inner.As<Asset>())
            Catalogue::Enable(*asset);
    }
}

// Waiting is turned off first, so that a reference met from now on is looked up directly and not
// added to a queue that has had its turn. The references go before the later work, whose checks
// look at their targets.
void ContentReader::Finish() {
    _canWait = false;
    RunPostponed(_waitingReferences, 0);
    RunPostponed(_later, 0);
}

void ContentReader::ReadWithoutHook(const Json& json, Instance into) {
    if (const auto* form = into.type().FindAttribute<ShortForm>())
        form->read(into, json, *this);
    else
        ReadLongForm(json, into);
}

void ContentReader::ReadLongForm(const Json& json, Instance into) {
    const Type& type = into.type();
    switch (type.kind()) {
    case TypeKind::Bool: *into.As<bool>() = json.AsBool(); return;
    case TypeKind::Integer: return ReadInteger(json, into);
    case TypeKind::Float: return into.setNumber(ReadNumber(json, type));
    // Null reads as an empty string.
    case TypeKind::String: *into.As<std::string>() = json.isNull() ? "" : json.AsString(); return;
    case TypeKind::Enum: return ReadEnum(json, into);
    case TypeKind::Struct:
    case TypeKind::Class: return ReadMembers(json, into);
    // The callback holds a copy of the `Instance`, not of the field, and may not run before
    // `Finish`. The field must not move until then.
    case TypeKind::Ref: return ReadReference(json, *type.element(), [into](Object* found) { into.setTarget(found); });
    case TypeKind::Own:
    case TypeKind::Shared: return ReadOwned(json, into);
    case TypeKind::List: return ReadList(json, into);
    case TypeKind::Optional: return ReadOptional(json, into);
    case TypeKind::Map: return ReadMap(json, into);
    case TypeKind::Any: return ReadAny(json, *into.As<Value>());
    case TypeKind::Interface:
    case TypeKind::Opaque: Fail(Format("{0} has no description, so it cannot be read", type));
    }
}

void ContentReader::ReadMembers(const Json& json, Instance into) {
    // The object keeps what it has. In strict mode a null goes on to `AsObject`.
    if (json.isNull() && _mode == Mode::Lenient)
        return;
    for (const Json::Member& member : json.AsObject()) {
        if (Catalogue::IsReservedMember(member.name) || IsClassMember(member, json, into.type()))
            continue;
        const Step step(*this, member.name);
        if (const Member* field = into.type().FindField(member.name))
            Read(member.value, field->In(into));
        else
            Reject(Format("{0} has no field \"{1}\"", into.type().name(), member.name));
    }
    if (_mode == Mode::Strict)
        RequireNeededFields(json, into);
}

// Decides now which fields to check, but leaves the check itself for later. `written` points into
// the JSON, which therefore has to outlive the queued work.
void ContentReader::RequireNeededFields(const Json& json, Instance into) {
    const std::vector<const Member*> doneWithout = ReadDoneWithout(json, into.type());
    for (const Member* field : into.type().fields()) {
        if (!field->attributes.Find<Needed>())
            continue;
        const Json* written = FindWritten(json, *field);
        // What this layer leaves out, the one that is read over it may give.
        if (!written && (_isReadingOverridden || std::ranges::count(doneWithout, field) > 0))
            continue;
        // Messages give the present name, even if the JSON used a former one.
        const std::string step(field->name);
        // The references are all set by then, also those to files that were still being read. A field that is left
        // out may still have been given by what this object extends.
        Later([this, written, step, held = field->In(into)] {
            // `Later` recorded the place of the whole object, so the field's step is added again
            // here.
            const Step inner(*this, step);
            const bool isList = held.type().kind() == TypeKind::List;
            // A list may be left out without an error, while anything else must hold something by
            // now.
            if (!written) {
                if (!isList && !Holds(held))
                    Fail(Format("the field is missing, and {0} is needed here", NeededThing(held.type())));
                return;
            }
            if (!isList)
                return RequireTarget(*written, held);
            const TypeOperations& list = held.type().operations();
            // Each element is checked against its own piece of JSON, so the message can name the
            // index. An empty list passes.
            for (std::size_t i = 0; i < list.count(held.address()); ++i) {
                const Step element(*this, i);
                RequireTarget((*written)[i], Instance(list.at(held.address(), i), *held.type().element()));
            }
        });
    }
}

// The exemption counts only for a field that is not written: one that is named here and given as
// well is still checked. A name that is no needed field is an error, which catches misspellings.
std::vector<const Member*> ContentReader::ReadDoneWithout(const Json& json, const Type& type) {
    std::vector<const Member*> fields;
    const Json* names = json.Find(kDoneWithout);
    if (!names)
        return fields;
    const Step step(*this, kDoneWithout);
    for (std::size_t i = 0; i < names->AsArray().size(); ++i) {
        const Step element(*this, i);
        const Member* field = type.FindField((*names)[i].AsString());
        if (!field || !field->attributes.Find<Needed>())
            Fail(Format("{0} has no needed field {1}", type.name(), (*names)[i]));
        fields.push_back(field);
    }
    return fields;
}

void ContentReader::RequireTarget(const Json& written, Instance held) const {
    if (Holds(held))
        return;
    // If the file that the text names is itself bad, its fault is thrown in place of the vaguer
    // message below.
    if (written.isString())
        RepeatFaultOf(written.AsString());
    Fail(Format("{0} is needed here", NeededThing(held.type())));
}

// Takes a number as it stands, one name, or an array of names whose values are combined: names for
// 1 and 4 give 5, and an empty array gives 0. With an unknown name, lenient mode returns before
// anything is stored, so the field keeps its old value.
void ContentReader::ReadEnum(const Json& json, Instance into) {
    if (json.isInteger())
        return ReadInteger(json, into);
    std::int64_t bits = 0;
    for (const Json& name : json.isArray() ? std::span(json.AsArray()) : std::span(&json, 1)) {
        const std::optional<std::int64_t> value = into.type().ParseEnum(name.AsString());
        if (!value)
            return Reject(Format("{0} has no value {1}", into.type().name(), name));
        bits |= *value;
    }
    into.setInteger(bits);
}

void ContentReader::ReadList(const Json& json, Instance into) {
    const TypeOperations& list = into.type().operations();
    const std::size_t count = json.isNull() ? 0 : json.AsArray().size();
    // The JSON replaces the list and is not merged into it. Null leaves it empty.
    list.clear(into.address());
    // All are made before any is read, so that what is left for later finds them where they were.
    for (std::size_t i = 0; i < count; ++i)
        Append(into);
    for (std::size_t i = 0; i < count; ++i) {
        const Step step(*this, i);
        Read(json[i], Instance(list.at(into.address(), i), *into.type().element()));
    }
}

void ContentReader::ReadOptional(const Json& json, Instance into) {
    const TypeOperations& optional = into.type().operations();
    if (json.isNull())
        return optional.clear(into.address());
    // A value that is already there is read over, so the fields that the JSON leaves out keep
    // their contents.
    void* held = optional.count(into.address()) > 0 ? optional.at(into.address(), 0) : Append(into);
    Read(json, Instance(held, *into.type().element()));
}

// Takes an object, whose member names become the keys, or an array of [key, value] pairs, which
// allows keys that cannot be written as a name. Old entries are dropped in either case.
void ContentReader::ReadMap(const Json& json, Instance into) {
    const auto forEachEntry = [&](const auto& visit) {
        if (!json.isArray()) {
            for (const Json::Member& member : json.AsObject()) {
                const Step step(*this, member.name);
                visit(InsertKey(KeyFromName(member.name, *into.type().key()), into), member.value);
            }
            return;
        }
        for (std::size_t i = 0; i < json.size(); ++i) {
            const Step step(*this, i);
            if (json[i].AsArray().size() != 2)
                Fail("expected [key, value]");
            visit(InsertKey(json[i][0], into), json[i][1]);
        }
    };

    into.type().operations().clear(into.address());
    if (json.isNull())
        return;
    // As in a list, every entry is made before any is read.
    forEachEntry([](void*, const Json&) {});
    // Each key is inserted again, and the pass relies on `insert` to return the room that the
    // first pass made.
    forEachEntry([&](void* room, const Json& value) { Read(value, Instance(room, *into.type().element())); });
}

// Returns the address of the value that belongs to the key. The scratch key is gone when this
// returns, so it is read with `ReadOverridden`, which leaves no postponed work pointing at it.
void* ContentReader::InsertKey(const Json& key, Instance map) {
    const ScratchValue scratch(*map.type().key());
    ReadOverridden(key, scratch.instance());
    return map.type().operations().insert(map.address(), scratch.instance().address());
}

void ContentReader::ReadOwned(const Json& written, Instance link) {
    const Type& base = *link.type().element();
    std::optional<Json> expansion = ExpandAbbreviation(written, base);
    // A list does not move its elements as it grows, so pointers into earlier expansions stay good
    // while nested objects add more.
    const Json& json = expansion ? _expansions.emplace_back(*std::move(expansion)) : written;
    // A string alone names the class to make, unless the base has a short form, for which the
    // string is content.
    const bool isBareName = json.isString() && !base.FindAttribute<ShortForm>();
    // The type is null for a null JSON, and in lenient mode for an unknown class. Either way the
    // link is emptied.
    const Type* type = json.isNull() ? nullptr : isBareName ? FindType(json.AsString(), &base) : ClassOf(json, base);
    if (!type)
        return link.setTarget(nullptr);

    // Without a class of its own, the JSON changes the object that is there. A shared one may be somebody else's too.
    const bool isChange = type == &base && !isBareName && link.type().kind() == TypeKind::Own && link.target() &&
                          !json.Contains("type") && !json.Contains("$type");
    if (!isChange) {
        Own<Object> object = type->Create();
        if (!object)
            Fail(Format("{0} cannot be made: give the \"type\" of a class that can", type->name()));
        // Noted here for `EnableInnerAssets`, which the owner of this reader calls once everything
        // is complete.
        if (type->IsA<Asset>())
            _innerAssets.emplace_back(object);
        // The link owns the object before its fields are read, and the read below reaches it
        // through the link.
        link.Adopt(std::move(object));
    }
    // A bare name is still read, as an object without members, so that the needed fields are
    // checked and the hook runs.
    static const Json kNoFields = Json::Object();
    Read(isBareName ? kNoFields : json, Instance(*link.target()));
}

// Takes three forms: an object with "ref", an object with exactly "type" and "value", or a plain
// value. The callback for "ref" holds the `Value` by reference, so the `Value` has to stay in
// place if the reference waits.
void ContentReader::ReadAny(const Json& json, Value& into) {
    if (const Json* reference = json.Find("ref")) {
        const Step step(*this, "ref");
        return ReadReference(*reference, TypeOf<Object>(), [&into](Object* found) { into = Value(found); });
    }
    if (!json.Contains("type")) {
        into = BareValue(json);
        return;
    }
    if (json.size() != 2 || !json.Contains("value"))
        Fail(R"(expected just a "type" and a "value")");

    const Type* type = nullptr;
    Within("type", [&] { type = FindType(json["type"].AsString(), nullptr); });
    // An unknown type in lenient mode leaves a null value, and neither branch below applies. A
    // known type that yields nothing is an error in both modes.
    into = type ? Value::Create(*type) : Value();
    if (!into.IsNull())
        Read(json["value"], into.instance(), "value");
    else if (type)
        Fail(Format("{0} cannot be made", type->name()));
}

void ContentReader::ReadReference(const Json& json, const Type& wanted, const std::function<void(Object*)>& assign) {
    if (json.isNull())
        return assign(nullptr);
    // A leading '#' means a part of this same file: in "maps/a", "#door" becomes "maps/a#door".
    const std::string reference = json.AsString().starts_with('#') ? _place.key + json.AsString() : json.AsString();
    if (!_canWait || !Catalogue::Get().IsStillToBeRead(reference))
        return assign(FindTarget(reference, wanted));

    // A part of this very file waits as well, but needs no other file. The '#' in the comparison
    // keeps the key "a" from matching "ab#x".
    _isWaitingForOtherFiles |= !reference.starts_with(_place.key + '#');
    // The place is copied for the error message and for the objects that "." and "/" start from.
    // `wanted` is held by reference and must outlive the queue.
    _waitingReferences.push_back(
        {_place, [this, reference, &wanted, assign] { assign(FindTarget(reference, wanted)); }});
}

// A leading '.' or '/' is a path among scene objects, and the rest goes to the catalogue. When the
// lookup fails, lenient mode gets null, which is then assigned like any target.
Object* ContentReader::FindTarget(const std::string& reference, const Type& wanted) {
    try {
        if (reference.starts_with('.') || reference.starts_with('/'))
            return &ObjectPath::Follow(reference, {_place.object.Get(), _place.root.Get(), _sceneRoots}, wanted);
        return Catalogue::Get().Resolve(reference, wanted);
    } catch (const ContentError& error) {
        Reject(Format("\"{0}\" leads nowhere: {1}", reference, error.what()));
        return nullptr;
    }
}

// Tries the direct lookup first, then compares the name with every type that fits the base.
// Without a base every type fits.
const Type* ContentReader::FindType(const std::string& name, const Type* base) const {
    const auto fits = [base](const Type* type) { return !base || type->IsA(*base); };
    const Type* named = Type::Find(name);
    if (named && fits(named))
        return named;

    // A short name that several types have is enough when only one of them fits.
    std::vector<const Type*> candidates;
    std::ranges::copy_if(Type::All(), std::back_inserter(candidates),
                         [&](const Type* type) { return IsNamed(*type, name) && fits(type); });
    if (candidates.size() == 1)
        return candidates.front();
    // If `named` is set by the last branch, it did not fit, which takes a base, so `base` is not
    // null there.
    if (candidates.size() > 1)
        Reject(Format("\"{0}\" may be {1}", name, Strings::Join(candidates, " or ")));
    else
        Reject(named ? Format("{0} is no {1}", name, base->name()) : Format("there is no type \"{0}\"", name));
    return nullptr;
}

void ContentReader::RunPostponed(std::vector<Postponed>& queue, std::size_t first) {
    // The work may add to the queue.
    for (std::size_t i = first; i < queue.size(); ++i) {
        // Moved out of the queue first, because the work may add to it, and its growth would move
        // the element that is being run.
        Postponed postponed = std::move(queue[i]);
        At(std::move(postponed.place), postponed.work);
    }
    // Removes only what was run here, leaving the entries before `first`.
    queue.resize(first);
}

// Returns in lenient mode, so each caller must have something to go on with: `FindType` and
// `FindTarget` return null, `ReadEnum` stores nothing and `ReadMembers` skips the member.
void ContentReader::Reject(std::string reason) const {
    if (_mode == Mode::Strict)
        Fail(std::move(reason));
}

} // namespace Engine
