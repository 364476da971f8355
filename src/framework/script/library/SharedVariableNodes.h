/*
 * Defines script nodes that read, write and step shared variables of six types. SharedValue
 * decides what type a port carries and how a reference is read or written, and the node templates
 * above it differ mainly in their base class, which settles how a node is run. A macro then
 * derives the concrete, default-constructible classes from the templates, supplying the port name
 * and the description texts. Data runs from the variable reference on an input port through
 * SharedValue to the output port, or from the value port into the variable. The increment and
 * decrement nodes stand apart, since they take no value.
 */
#pragma once

// Reading and writing shared variables. For each type there are five kinds of node: a function, its mirror, a compute
// node, an action and its mirror.

#include "framework/script/families/ComputeNode.h"
#include "framework/script/families/ExecutionAction.h"
#include "framework/script/families/ExecutionActionMirror.h"
#include "framework/script/families/ExecutionFunction.h"
#include "framework/script/families/ExecutionFunctionMirror.h"
#include "framework/state/SharedVariableReference.h"

namespace BrindleTools {

/// What the ports of a reference's nodes carry. A text port carries a string: an absent text reads as empty.
template <class TReference>
struct SharedValue {
    using Type = typename TReference::ValueType;
    static Type Read(const TReference& reference) { return reference.value(); }
    // The reference is const, yet the variable changes: the write goes through the reference to
    // what it refers to. That is why the nodes can take their references by value and still have
    // an effect.
    static void Write(const TReference& reference, const Type& value) { reference.setValue(value); }
};

// Chosen by the compiler for SharedStringReference alone. It fixes the port type as std::string
// whatever the reference's own ValueType is, and reads through text() where the primary template
// uses value(). It has to stay ahead of the node classes that use it, because a specialisation
// must be declared before its first use.
template <>
struct SharedValue<SharedStringReference> {
    using Type = std::string;
    static Type Read(const SharedStringReference& reference) { return reference.text(); }
    static void Write(const SharedStringReference& reference, const Type& value) { reference.setValue(value); }
};

// Used in both the base class arguments and the Execute signatures, so the two cannot drift apart.
// If they did, Execute would no longer override the base's method.
template <class TReference>
using SharedValueType = typename SharedValue<TReference>::Type;

/// Reads once, when control passes; later pulls of the same execution get that value.
template <class TReference>
class GetSharedVariable : public ExecutionFunction<SharedValueType<TReference>, TReference> {
    REFLECTED_TEMPLATE(GetSharedVariable, ExecutionFunction<SharedValueType<TReference>, TReference>) {}

public:
    // The execution is not needed for the read. The result is returned by value, so a later write
    // to the variable does not alter what this call gave.
    SharedValueType<TReference> Execute(Execution&, TReference variable) override {
        return SharedValue<TReference>::Read(variable);
    }
    // Index 1 and not 0, because the name given to the constructor is not the first in the list:
    // an entry comes ahead of it, as the execution comes ahead of the variable in Execute. The
    // `this->` is required, since the base depends on the template parameter and its members are
    // not found by plain lookup.
    std::string_view variablePortName() const { return this->parameterNames()[1]; }

protected:
    explicit GetSharedVariable(std::string_view variableName)
        : ExecutionFunction<SharedValueType<TReference>, TReference>(variableName) {}
};

// The same read as GetSharedVariable on the mirror base. The two share no code but SharedValue, so
// a change to how one of them reads or names its port has to be made in the other too.
template <class TReference>
class GetSharedVariableMirror : public ExecutionFunctionMirror<SharedValueType<TReference>, TReference> {
    REFLECTED_TEMPLATE(GetSharedVariableMirror, ExecutionFunctionMirror<SharedValueType<TReference>, TReference>) {}

public:
    SharedValueType<TReference> Execute(Execution&, TReference variable) override {
        return SharedValue<TReference>::Read(variable);
    }
    // Counts as in GetSharedVariable: the variable's name is the second entry.
    std::string_view variablePortName() const { return this->parameterNames()[1]; }

protected:
    explicit GetSharedVariableMirror(std::string_view variableName)
        : ExecutionFunctionMirror<SharedValueType<TReference>, TReference>(variableName) {}
};

/// Reads on every pull.
template <class TReference>
class GetSharedVariableValue : public ComputeNode<SharedValueType<TReference>, TReference> {
    REFLECTED_TEMPLATE(GetSharedVariableValue, ComputeNode<SharedValueType<TReference>, TReference>) {}

public:
    // Nothing is kept between calls. If the variable holds 3, a pull gives 3; after a set to 5 the
    // next pull gives 5, where a GetSharedVariable that ran before the set still hands out 3 in
    // that execution.
    SharedValueType<TReference> Execute(Execution&, TReference variable) override {
        return SharedValue<TReference>::Read(variable);
    }
    std::string_view variablePortName() const { return this->parameterNames()[1]; }
    std::string_view nodeDescription() const override { return _description; }
    bool drawDataPortNames() const override { return false; }

protected:
    // Takes a description besides the port name, unlike the two function templates, because this
    // class overrides nodeDescription itself.
    GetSharedVariableValue(std::string_view variableName, std::string_view description)
        : ComputeNode<SharedValueType<TReference>, TReference>(variableName), _description(description) {}

private:
    // A view, so the node does not own the text. Whatever is passed to the constructor must
    // outlive the node, which string literals do; a temporary std::string would leave the view
    // dangling.
    std::string_view _description;
};

// Writes the value port into the variable when control passes. The order of the template arguments
// is the order of the data ports: the reference first, then the value.
template <class TReference>
class SetSharedVariable : public ExecutionAction<TReference, SharedValueType<TReference>> {
    REFLECTED_TEMPLATE(SetSharedVariable, ExecutionAction<TReference, SharedValueType<TReference>>) {}

public:
    // The execution is a pointer here and a reference in the mirror, because an action can also be
    // run without one, as a timeline clip does. It may therefore be null, and an override that
    // starts to use it must check first.
    void Execute(Execution*, TReference variable, SharedValueType<TReference> value) override {
        SharedValue<TReference>::Write(variable, value);
    }
    std::string_view nodeDescription() const override { return _description; }
    bool drawDataPortNames() const override { return false; }

protected:
    // The names pair with the data ports by position, so the variable's name must come before
    // "value". Swapping them would label the ports the wrong way round without a compile error.
    SetSharedVariable(std::string_view variableName, std::string_view description)
        : ExecutionAction<TReference, SharedValueType<TReference>>(variableName, "value"), _description(description) {}

private:
    // Not owned, so the same lifetime rule holds as for the description of GetSharedVariableValue.
    std::string_view _description;
};

// The mirror of SetSharedVariable. It takes no description and leaves the drawing of port names to
// its base.
template <class TReference>
class SetSharedVariableMirror : public ExecutionActionMirror<TReference, SharedValueType<TReference>> {
    REFLECTED_TEMPLATE(SetSharedVariableMirror, ExecutionActionMirror<TReference, SharedValueType<TReference>>) {}

public:
    void Execute(Execution&, TReference variable, SharedValueType<TReference> value) override {
        SharedValue<TReference>::Write(variable, value);
    }

protected:
    // Same name order as in SetSharedVariable, for the same reason.
    explicit SetSharedVariableMirror(std::string_view variableName)
        : ExecutionActionMirror<TReference, SharedValueType<TReference>>(variableName, "value") {}
};

// The five classes of one type. The descriptions are string literals.
#define BRINDLE_SHARED_VARIABLE_NODES(X, port, getDescription, setDescription)                                         \
    class GetShared##X##Variable final : public GetSharedVariable<Shared##X##Reference> {                              \
        REFLECTED(GetShared##X##Variable, GetSharedVariable);                                                          \
                                                                                                                       \
    public:                                                                                                            \
        GetShared##X##Variable() : GetSharedVariable(port) {}                                                          \
    };                                                                                                                 \
    class GetShared##X##VariableMirror final : public GetSharedVariableMirror<Shared##X##Reference> {                  \
        REFLECTED(GetShared##X##VariableMirror, GetSharedVariableMirror);                                              \
                                                                                                                       \
    public:                                                                                                            \
        GetShared##X##VariableMirror() : GetSharedVariableMirror(port) {}                                              \
    };                                                                                                                 \
    class GetShared##X##VariableValue final : public GetSharedVariableValue<Shared##X##Reference> {                    \
        REFLECTED(GetShared##X##VariableValue, GetSharedVariableValue);                                                \
                                                                                                                       \
    public:                                                                                                            \
        GetShared##X##VariableValue() : GetSharedVariableValue(port, getDescription) {}                                \
        bool drawDataOutputPortNames() const override;                                                                 \
    };                                                                                                                 \
    class SetShared##X##Variable final : public SetSharedVariable<Shared##X##Reference> {                              \
        REFLECTED(SetShared##X##Variable, SetSharedVariable);                                                          \
                                                                                                                       \
    public:                                                                                                            \
        SetShared##X##Variable() : SetSharedVariable(port, setDescription) {}                                          \
        std::string_view variablePortName() const {                                                                    \
            return parameterNames()[1];                                                                                \
        }                                                                                                              \
        std::string_view valuePortName() const {                                                                       \
            return parameterNames()[2];                                                                                \
        }                                                                                                              \
    };                                                                                                                 \
    class SetShared##X##VariableMirror final : public SetSharedVariableMirror<Shared##X##Reference> {                  \
        REFLECTED(SetShared##X##VariableMirror, SetSharedVariableMirror);                                              \
                                                                                                                       \
    public:                                                                                                            \
        SetShared##X##VariableMirror() : SetSharedVariableMirror(port) {}                                              \
    }

// Expands to GetSharedBoolVariable, GetSharedBoolVariableMirror, GetSharedBoolVariableValue,
// SetSharedBoolVariable and SetSharedBoolVariableMirror, all over SharedBoolReference. The macro
// body ends without a semicolon, so each use supplies it. A new type needs its own
// Shared…Reference, and also a definition of drawDataOutputPortNames for its value node, which the
// macro only declares.
BRINDLE_SHARED_VARIABLE_NODES(Bool, "boolVariable", "Gets a boolean variable and returns its value.",
                              "Sets a boolean variable to the specified value.");
BRINDLE_SHARED_VARIABLE_NODES(Int, "intVariable", "Gets an integer variable and returns its value.",
                              "Sets an integer variable to the specified value.");
BRINDLE_SHARED_VARIABLE_NODES(Float, "floatVariable", "Gets a float variable and returns its value.",
                              "Sets a float variable to the specified value.");
// The only one of the six that goes through the SharedValue specialisation; the others use the
// primary template.
BRINDLE_SHARED_VARIABLE_NODES(String, "stringVariable", "Gets a string variable and returns its value.",
                              "Sets a string variable to the specified value.");
BRINDLE_SHARED_VARIABLE_NODES(Vector2, "vector2Variable", "Gets a Vector2 variable and returns its value.",
                              "Sets a Vector2 variable to the specified value.");
BRINDLE_SHARED_VARIABLE_NODES(Vector3, "vector3Variable", "Gets a Vector3 variable and returns its value.",
                              "Sets a Vector3 variable to the specified value.");

#undef BRINDLE_SHARED_VARIABLE_NODES

/// Adds 1, wrapping at the top.
class IncrementSharedIntVariable final : public ExecutionAction<SharedIntReference> {
    // Derives from ExecutionAction directly and not from SetSharedVariable, because that template
    // would add a value port. The variable is the only data input.
    REFLECTED(IncrementSharedIntVariable, ExecutionAction);

public:
    IncrementSharedIntVariable() : ExecutionAction("intVariable") {}
    // The reference arrives as a copy that ends with the call, so the new number has to be written
    // back through it to reach the variable.
    void Execute(Execution*, SharedIntReference intVariable) override;
    std::string_view nodeDescription() const override;
    bool drawDataPortNames() const override { return false; }
};

/// Takes 1 away, wrapping at the bottom.
class DecrementSharedIntVariable final : public ExecutionAction<SharedIntReference> {
    // The counterpart of IncrementSharedIntVariable, with the same single port and the same port
    // name.
    REFLECTED(DecrementSharedIntVariable, ExecutionAction);

public:
    DecrementSharedIntVariable() : ExecutionAction("intVariable") {}
    void Execute(Execution*, SharedIntReference intVariable) override;
    std::string_view nodeDescription() const override;
    bool drawDataPortNames() const override { return false; }
};

} // namespace BrindleTools
