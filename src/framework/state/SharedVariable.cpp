/*
 * Gives all kinds of variable one way to be written. An untyped value is unboxed and passed to the
 * typed setValue, which compares it with the current one, stores it through a virtual method and
 * then fires the change event. The overloads at the top decide for each type what counts as the
 * same value and how it is boxed.
 */
#include "framework/state/SharedVariable.h"

#include "engine/core/Format.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "framework/runtime/ActionHelper.h"

#include <cmath>

namespace BrindleTools {
namespace {

template <class T>
bool IsSame(const T& a, const T& b) {
    return a == b;
}

// NaN does not equal itself, so without the second test each write of NaN over NaN would fire the
// event.
bool IsSame(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// The vectors' own `==` allows for rounding.
bool IsSame(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}

bool IsSame(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

template <class T>
Value Box(const T& value) {
    return Value(value);
}

Value Box(const OptionalText& text) {
    return text ? Value(*text) : Value();
}

template <class T>
T Unbox(const Value& value) {
    return value.Get<T>();
}

// Null becomes an absent text while an empty string stays a text, so Box and Unbox keep the two
// apart both ways.
template <>
OptionalText Unbox(const Value& value) {
    return value.IsNull() ? OptionalText() : value.Get<std::string>();
}

} // namespace

DESCRIBE_ENUM(VariableTypes, Bool, NotBool, AndBool, OrBool, XorBool, ComparisonBool, Int, ArithmeticInt, WeightedInt,
              Float, ArithmeticFloat, WeightedFloat, String, Vector2, Vector3);

DESCRIBE(SharedVariableBase) {
    type.Field("_name", &SharedVariableBase::_name)
        .Field("_id", &SharedVariableBase::_id)
        .Field("_description", &SharedVariableBase::_description);
}

DESCRIBE(SharedBool) {
    type.Attribute(VarInfoAttribute{VariableTypes::Bool, &TypeOf<bool>()});
}

DESCRIBE(SharedInt) {
    type.Attribute(VarInfoAttribute{VariableTypes::Int, &TypeOf<int>()});
}

DESCRIBE(SharedFloat) {
    type.Attribute(VarInfoAttribute{VariableTypes::Float, &TypeOf<float>()});
}

DESCRIBE(SharedString) {
    type.Attribute(VarInfoAttribute{VariableTypes::String, &TypeOf<std::string>()});
}

DESCRIBE(SharedVector2) {
    type.Attribute(VarInfoAttribute{VariableTypes::Vector2, &TypeOf<Vector2>()});
}

DESCRIBE(SharedVector3) {
    type.Attribute(VarInfoAttribute{VariableTypes::Vector3, &TypeOf<Vector3>()});
}

std::string VarInfoAttribute::ToString() const {
    return Format("(variable var type {0}, underlying type {1})", variableType, underlyingType);
}

SharedVariableBase::SharedVariableBase(std::string name) : _name(std::move(name)), _id(Guid::New().ToString()) {}

void SharedVariableBase::ReportFailedWrite(const std::exception& exception) const {
    Log::Error(Format("Caught exception {0} while trying to set the value for variable {1} with id {2}.",
                      exception.what(), _name, _id));
}

template <class T>
void SharedVariable<T>::setValue(const T& value) {
    // The value is stored before the event fires, so a listener that reads the variable gets the
    // new one. The try also covers overrides of the two internal methods, which may throw to
    // refuse a write.
    try {
        if (IsSame(GetValueInternal(), value))
            return;
        SetValueInternal(value);
        FireOnValueChanged();
    } catch (const std::exception& exception) {
        ReportFailedWrite(exception);
    }
}

template <class T>
Value SharedVariable<T>::GetValue() const {
    return Box(GetValueInternal());
}

template <class T>
void SharedVariable<T>::SetValue(const Value& value) {
    // Catching InvalidCast is enough for the unboxing, as setValue handles the standard exceptions
    // of the write itself.
    try {
        setValue(Unbox<T>(value));
    } catch (const InvalidCast& exception) {
        ReportFailedWrite(exception);
    }
}

template <class T>
void SharedVariable<T>::FireOnValueChanged() const {
    // Reads the value back, so that listeners get what a subclass really holds after its own
    // SetValueInternal.
    ActionHelper::FireAction(onValueChanged, GetValueInternal());
}

// The template bodies are in this source file, so a variable of another type needs its own line
// here, or the linker will not find its setValue.
template class SharedVariable<bool>;
template class SharedVariable<int>;
template class SharedVariable<float>;
template class SharedVariable<OptionalText>;
template class SharedVariable<Vector2>;
template class SharedVariable<Vector3>;

} // namespace BrindleTools
