#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "framework/Prelude.h"

#include <optional>
#include <string>

namespace BrindleTools {

enum class VariableTypes {
    Bool,
    NotBool,
    AndBool,
    OrBool,
    XorBool,
    ComparisonBool,
    Int,
    ArithmeticInt,
    WeightedInt,
    Float,
    ArithmeticFloat,
    WeightedFloat,
    String,
    Vector2,
    Vector3,
};

/// Says which kind of variable a class is. Subclasses inherit it.
struct VarInfoAttribute {
    VariableTypes variableType = VariableTypes::Bool;
    const Type* underlyingType = nullptr;
    /// Set for the computed kinds, which tools do not offer as the target of a plain reference.
    bool isDisallowedReferenceType = false;

    std::string ToString() const;
};

/// The value of a string variable. An absent text differs from an empty one.
using OptionalText = std::optional<std::string>;

/// A named piece of the game's state, of any kind. Its bank owns it; everybody else has a reference to its id.
class SharedVariableBase : public Object {
    REFLECTED(SharedVariableBase, Object);

public:
    /// Need not be unique.
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// Unique in the whole game.
    const std::string& id() const { return _id; }
    void setId(std::string id) { _id = std::move(id); }
    const std::string& description() const { return _description; }
    void setDescription(std::string description) { _description = std::move(description); }

    virtual Value GetValue() const = 0;
    /// A value of any other type than the variable's own is refused with an error; no number is converted.
    virtual void SetValue(const Value& value) = 0;

protected:
    SharedVariableBase() = default;
    /// With a new id.
    explicit SharedVariableBase(std::string name);
    /// Takes the name and the id, but not the description.
    SharedVariableBase(const SharedVariableBase& other) : Object(other), _name(other._name), _id(other._id) {}

    void ReportFailedWrite(const std::exception& exception) const;

private:
    std::string _name;
    std::string _id;
    std::string _description;
};

/// A variable that holds a `T` and tells of its changes.
template <class T>
class SharedVariable : public SharedVariableBase {
    REFLECTED_TEMPLATE(SharedVariable, SharedVariableBase) { type.Field("_value", &SharedVariable::_value); }

public:
    using ValueType = T;

    /// With the new value.
    Event<const T&> onValueChanged;

    SharedVariable() = default;
    explicit SharedVariable(std::string name, T value = {})
        : SharedVariableBase(std::move(name)), _value(std::move(value)) {}
    /// Without the listeners.
    SharedVariable(const SharedVariable& other) : SharedVariableBase(other), _value(other._value) {}

    T value() const { return GetValueInternal(); }
    /// Does nothing when it has that value already. A refusal is logged, not thrown.
    void setValue(const T& value);

    Value GetValue() const final;
    void SetValue(const Value& value) final;

protected:
    virtual T GetValueInternal() const { return _value; }
    virtual void SetValueInternal(const T& value) { _value = value; }

    void FireOnValueChanged() const;

private:
    T _value{};
};

extern template class SharedVariable<bool>;
extern template class SharedVariable<int>;
extern template class SharedVariable<float>;
extern template class SharedVariable<OptionalText>;
extern template class SharedVariable<Vector2>;
extern template class SharedVariable<Vector3>;

class SharedBool : public SharedVariable<bool> {
    REFLECTED(SharedBool, SharedVariable<bool>);

public:
    using SharedVariable::SharedVariable;
};

class SharedInt : public SharedVariable<int> {
    REFLECTED(SharedInt, SharedVariable<int>);

public:
    using SharedVariable::SharedVariable;
};

/// One NaN counts as equal to another.
class SharedFloat : public SharedVariable<float> {
    REFLECTED(SharedFloat, SharedVariable<float>);

public:
    using SharedVariable::SharedVariable;
};

/// Its untyped value is a `std::string` or null.
class SharedString : public SharedVariable<OptionalText> {
    REFLECTED(SharedString, SharedVariable<OptionalText>);

public:
    using SharedVariable::SharedVariable;
};

/// Any difference is a change, however small.
class SharedVector2 : public SharedVariable<Vector2> {
    REFLECTED(SharedVector2, SharedVariable<Vector2>);

public:
    using SharedVariable::SharedVariable;
};

/// Any difference is a change, however small.
class SharedVector3 : public SharedVariable<Vector3> {
    REFLECTED(SharedVector3, SharedVariable<Vector3>);

public:
    using SharedVariable::SharedVariable;
};

} // namespace BrindleTools
