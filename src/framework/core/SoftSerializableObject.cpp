/*
 * Writes an object of any subclass as JSON text and makes it again from that. The record names the
 * class under kTypeKey and holds a value for each public field. Links to other objects become ids
 * in the caller's ISceneObjectReference, so reading needs a table in which those ids still apply.
 * Nested objects go through the same two methods and sit as text inside the parent's record. The
 * last record stays in _data, where the next write finds the earlier ids.
 */
#include "framework/core/SoftSerializableObject.h"

#include "engine/assets/Serialization.h"
#include "engine/core/Log.h"

namespace BrindleTools {
namespace {

constexpr std::string_view kTypeKey = "__type";
constexpr int kNoReference = -1;

// A Ref is left out even when it points to such an object, because it is stored as an id and not
// as a nested record.
bool OwnsNestedObject(const Type& type) {
    return type.isLink() && type.kind() != TypeKind::Ref && type.element()->IsA<SoftSerializableObject>();
}

Own<SoftSerializableObject> Create(const std::string& typeName) {
    const Type* type = Type::Find(typeName);
    // A short name such as "Shake" is tried again as "BrindleTools.CameraRig.Shake".
    if (!type)
        type = Type::Find("BrindleTools.CameraRig." + typeName);
    // The name comes from the text and may belong to any class, so its base is checked before the
    // cast.
    if (!type || !type->IsA<SoftSerializableObject>())
        return nullptr;
    return Own<SoftSerializableObject>::Adopt(type->Create().Release().As<SoftSerializableObject>());
}

} // namespace

DESCRIBE(SoftSerializableObject) {}

std::vector<const Member*> SoftSerializableObject::fields() const {
    std::vector<const Member*> fields;
    std::ranges::copy_if(runtimeType().fields(), std::back_inserter(fields), &Member::isPublic);
    return fields;
}

std::string SoftSerializableObject::Serialize(ISceneObjectReference& references) {
    // Built apart from _data, because WriteReference still reads the previous ids from there while
    // the fields are written.
    DataHelper record;
    record.SetValue(kTypeKey, runtimeType().fullName());
    for (const Member* field : fields())
        record.SetValue(field->name, WriteField(*field, references));
    _data = record;
    return _data.ToJSON();
}

Value SoftSerializableObject::WriteField(const Member& field, ISceneObjectReference& references) const {
    const Instance value = field.In(*this);
    if (value.type().kind() == TypeKind::Ref)
        return Value(WriteReference(field.name, value.target(), references));
    if (OwnsNestedObject(value.type())) {
        auto* nested = static_cast<SoftSerializableObject*>(value.target());
        // A null object is stored as a null value, which ReadField skips, so the field then keeps
        // what its constructor gave it.
        return nested ? Value(nested->Serialize(references)) : Value();
    }
    // Doubles pass through float in both directions, so 16777217 is stored as 16777216.
    if (const double* real = value.As<double>())
        return Value(static_cast<float>(*real));
    if (const bool* flag = value.As<bool>())
        return Value(*flag);
    return Value(Serialization::ToJson(value).ToString());
}

int SoftSerializableObject::WriteReference(std::string_view name, Object* target,
                                           ISceneObjectReference& references) const {
    const int previousId = _data.GetValue(name, kNoReference);
    const Object* previous = references.GetObjectReference(previousId);
    const int id = references.AddObjectReference(target);
    // A new id above 0 is used. Otherwise an earlier id of 1 or more is kept: with 3 before and 0
    // now the result is 3, while with -1 before it is 0.
    if (id > 0 || previousId < 1)
        return id;
    Log::Info(Format("{0} {0} {1}", target, previous));
    Log::Info(Format("data set to {0}", previousId));
    return previousId;
}

Own<SoftSerializableObject> SoftSerializableObject::Read(std::string_view json, ISceneObjectReference& references) {
    const DataHelper record(json);
    Own<SoftSerializableObject> object = Create(record.GetValue<std::string>(kTypeKey, ""));
    if (!object) {
        Log::Info("Could not create!");
        return nullptr;
    }
    // Must come before the loop, since ReadField takes its values from _data.
    object->_data = record;
    for (const Member* field : object->fields())
        object->ReadField(*field, references);
    return object;
}

void SoftSerializableObject::ReadField(const Member& field, ISceneObjectReference& references) {
    const Instance into = field.In(*this);
    // A field that the record lacks counts as null and keeps the value it was created with.
    const Value stored = _data.GetValue(field.name, Value());
    if (stored.IsNull())
        Log::Info(Format("value for {0} is null", field.name));
    else if (into.type().kind() == TypeKind::Ref)
        into.setTarget(references.GetObjectReference(_data.GetValue(field.name, kNoReference)));
    else if (OwnsNestedObject(into.type()))
        into.Adopt(Read(stored.Get<std::string>(), references));
    else if (double* real = into.As<double>())
        *real = _data.GetFloat(field.name, 0);
    else if (stored.Is<bool>())
        stored.AssignTo(into);
    else
        Serialization::FromJson(Json::Parse(stored.Get<std::string>()), into);
}

} // namespace BrindleTools
