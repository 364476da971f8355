/*
 * Chooses by the receiver's type how JSON becomes a `Value`: JSON that names its type is read as
 * it stands, classes and interfaces are read as object references, and other kinds are created
 * first and then filled.
 */
#include "engine/assets/ReadValue.h"

#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// A reference to an object stands for that one's component when a component is wanted.
Value ReadObject(const Json& json, const Type& wanted, FieldReader& reader) {
    Ref<Object> object;
    reader.Read(json, object);
    // A null reference passes as it is, whatever type is wanted.
    if (!object || Instance(*object).As(wanted))
        return Value(object);
    const SceneObject* holder = object.As<SceneObject>();
    Component* component = holder ? holder->GetComponent(wanted) : nullptr;
    if (!component)
        reader.Fail(Format("{0} is no {1}", object, wanted.name()));
    return Value(component);
}

} // namespace

void ReadValueAs(const Type& taken, const Json& json, Value& into, FieldReader& reader) {
    // For a link, what counts is the type it points to, since `ReadObject` compares objects with
    // that.
    const Type& wanted = taken.isLink() ? *taken.element() : taken;
    const bool namesItsType = json.Contains("ref") || (json.Contains("type") && json.Contains("value"));
    if (namesItsType || wanted.kind() == TypeKind::Any) {
        reader.Read(json, into);
    } else if (wanted.kind() == TypeKind::Class || wanted.kind() == TypeKind::Interface) {
        into = ReadObject(json, wanted, reader);
    } else {
        into = Value::Create(wanted);
        if (into.IsNull())
            reader.Fail(Format("{0} cannot be made", wanted.name()));
        reader.Read(json, into.instance());
    }
}

} // namespace Engine
