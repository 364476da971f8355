/*
 * Turns described values into JSON by their type's kind, and leaves reading to a lenient
 * `ContentReader`. The `Writer` recurses through fields, lists, maps and owned objects by way of
 * `Write`, the one place where the depth limit, the hook before writing and a type's own writer
 * take effect. A plain reference is written as a catalogue reference and not entered, while owned
 * and shared objects are written in place.
 */
#include "engine/assets/Serialization.h"

#include "engine/assets/Catalogue.h"
#include "engine/assets/ContentReader.h"

#include <cmath>

namespace Engine {

// The family is looked up on `a` alone; `b` only has to derive from that family's base.
bool ComponentFamily::AreRelated(const Type& a, const Type& b) {
    const auto* family = a.FindAttribute<ComponentFamily>();
    return family && b.IsA(*family->base);
}
namespace {

/// Turns values into their long forms.
class Writer {
public:
    // A throw leaves `_depth` raised, so a `Writer` serves for one attempt; `ToJson` makes a new
    // one for each call.
    Json Write(Instance value) {
        // Shared objects can form a loop, which JSON cannot hold.
        if (++_depth > Json::kMaxDepth)
            throw ContentError(Format("A {0} holds itself or nests too deeply to be written.", value.type().name()));
        // The hook comes before either form is written, so fields that it updates are stored with
        // their new values.
        if (const auto hook = value.type().operations().beforeSerialize)
            hook(value.address());
        const auto* form = value.type().FindAttribute<ShortForm>();
        Json json = form && form->write ? form->write(value) : WriteByKind(value);
        --_depth;
        return json;
    }

private:
    Json WriteByKind(Instance value) {
        switch (value.type().kind()) {
        case TypeKind::Bool: return *value.As<bool>();
        case TypeKind::Integer: return WriteInteger(value);
        case TypeKind::Float: return value.As<float>() ? Json(*value.As<float>()) : Json(value.number());
        case TypeKind::String: return *value.As<std::string>();
        case TypeKind::Enum: return WriteEnum(value);
        case TypeKind::Struct:
        case TypeKind::Class: return WriteFields(value);
        case TypeKind::Ref: return WriteReference(value.target());
        case TypeKind::Own:
        case TypeKind::Shared: return value.target() ? WriteOwned(*value.target()) : Json();
        case TypeKind::List: return WriteList(value);
        // An optional goes through the list operations, and its first element is then taken out of
        // the array.
        case TypeKind::Optional: return WriteList(value)[0];
        case TypeKind::Map: return WriteMap(value);
        case TypeKind::Any: return WriteAny(*value.As<Value>());
        case TypeKind::Interface:
        case TypeKind::Opaque: break;
        }
        throw ContentError(Format("{0} has no description, so it cannot be written.", value.type()));
    }

    static Json WriteInteger(Instance value) {
        // The cast restores large unsigned values that `integer()` gives as negative: -1 becomes
        // 18446744073709551615.
        return value.type().layout().isSigned ? Json(value.integer())
                                              : Json(static_cast<std::uint64_t>(value.integer()));
    }

    static Json WriteEnum(Instance value) {
        const std::string text = value.type().EnumText(value.integer());
        // The text is used only if it parses back; otherwise the number is stored, so that no
        // value is written as a name that cannot be read.
        return value.type().ParseEnum(text) ? text : WriteInteger(value);
    }

    // A target for which the catalogue has no reference is written as null, just like an empty
    // reference.
    static Json WriteReference(const Object* target) {
        const std::string reference = target ? Catalogue::ReferenceTo(*target) : std::string();
        return reference.empty() ? Json() : reference;
    }

    Json WriteFields(Instance value) {
        Json json = Json::Object();
        for (const Member* field : value.type().fields())
            json.Set(field->name, Write(field->In(value)));
        return json;
    }

    Json WriteOwned(const Object& object) {
        Json json = Write(object);
        if (json.isObject()) {
            // An object with a "type" field of its own keeps it, and its class goes under "$type"
            // instead. JSON that is no object, as a type's own writer may give, stays without a
            // class.
            const char* classMember = json.Contains("type") ? "$type" : "type";
            json.AsObject().emplace(json.AsObject().begin(), classMember, object.runtimeType().fullName());
        }
        return json;
    }

    Json WriteList(Instance list) {
        const TypeOperations& operations = list.type().operations();
        Json json = Json::Array();
        for (std::size_t i = 0; i < operations.count(list.address()); ++i)
            json.Add(Write({operations.at(list.address(), i), *list.type().element()}));
        return json;
    }

    /// An object when the keys are names, else a list of pairs.
    Json WriteMap(Instance map) {
        const Type& keyType = *map.type().key();
        const bool hasNames = keyType.kind() == TypeKind::String || keyType.kind() == TypeKind::Integer ||
                              keyType.kind() == TypeKind::Enum;
        Json json = hasNames ? Json::Object() : Json::Array();
        map.type().operations().forEach(map.address(), [&](const void* keyAddress, void* valueAddress) {
            const Json key = Write({const_cast<void*>(keyAddress), keyType});
            Json value = Write({valueAddress, *map.type().element()});
            // JSON member names are text, so an integer key 7 becomes "7", as does an enumerator
            // that was written as its number. Keys of other kinds stay whole in [key, value]
            // pairs.
            if (hasNames)
                json.AsObject().emplace_back(key.isString() ? key.AsString() : key.ToString(), std::move(value));
            else
                json.Add(Json::Array({key, std::move(value)}));
        });
        return json;
    }

    Json WriteAny(const Value& value) {
        if (value.IsNull())
            return nullptr;
        // An object that has no shares is only referred to here; one that is shared is written
        // with its contents below.
        if (const Object* object = value.object(); object && object->handle().slot().shares() == 0)
            return Json::Object({{"ref", WriteReference(object)}});
        Json json = Write(value.instance());
        // Only these types go without a type name. Others, such as a double, are wrapped with
        // theirs so that reading can restore the same type. A float that is infinite or not a
        // number is wrapped too, since JSON has no number for it.
        const bool isBare = value.Is<bool>() || value.Is<int>() || value.Is<std::string>() ||
                            (value.Is<float>() && std::isfinite(*value.As<float>()));
        return isBare ? json : Json::Object({{"type", value.type()->fullName()}, {"value", std::move(json)}});
    }

    int _depth = 0;
};

} // namespace

void FieldReader::Fail(std::string reason) const {
    throw ContentError(std::move(reason));
}

Json Serialization::ToJson(Instance value) {
    return Writer().Write(value);
}

void Serialization::FromJson(const Json& json, Instance into) {
    ContentReader reader(ContentReader::Mode::Lenient, {});
    reader.At({}, [&] {
        reader.Read(json, into);
        reader.Finish();
    });
    reader.EnableInnerAssets();
}

} // namespace Engine
