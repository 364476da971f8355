/*
 * Registers the nodes that read and write shared variables, and implements the two that step an
 * integer up or down. One macro stamps out the same set of definitions for each value type, and
 * its arguments carry the few differences: whether output names are drawn, and which nodes are
 * retired or get an extra attribute. Retired nodes remain registered and only gain attributes.
 */
#include "framework/script/library/SharedVariableNodes.h"

#include "engine/math/Math.h"
#include "framework/core/NodeAttributes.h"

namespace BrindleTools {

namespace {

// The older forms of the nodes, kept so that stored scripts still run; authoring tools no longer offer them.
template <class T>
void Retire(TypeBuilder<T>& type, std::string message = {}) {
    // Both attributes are needed: the first marks the node as outdated and carries the advice on a
    // replacement, the second takes it out of the menu. The message is empty unless the caller
    // gives one.
    type.Attribute(DepreciatedNodeAttribute{std::move(message)}).Attribute(HideNodeInMenu{});
}

} // namespace

// The boolean's read mirror is current and its plain set node also runs from a timeline.
#define BRINDLE_DESCRIBE_SHARED_VARIABLE_NODES(X, drawOutputNames, getMirror, plainSet)                                \
    DESCRIBE(GetShared##X##Variable) {                                                                                 \
        Retire(type);                                                                                                  \
    }                                                                                                                  \
    DESCRIBE(GetShared##X##VariableMirror) {                                                                           \
        getMirror;                                                                                                     \
    }                                                                                                                  \
    DESCRIBE(GetShared##X##VariableValue) {}                                                                           \
    DESCRIBE(SetShared##X##Variable) {                                                                                 \
        plainSet;                                                                                                      \
    }                                                                                                                  \
    DESCRIBE(SetShared##X##VariableMirror) {                                                                           \
        Retire(type);                                                                                                  \
    }                                                                                                                  \
    bool GetShared##X##VariableValue::drawDataOutputPortNames() const {                                                \
        return drawOutputNames;                                                                                        \
    }

// With X as Bool this defines GetSharedBoolVariable, SetSharedBoolVariable and the rest. The third
// and fourth arguments are statements pasted into a DESCRIBE body, which is where their `type`
// comes from. An empty argument leaves a lone semicolon: here the read mirror is not retired, and
// in the lines below the plain set node gets no attribute. The comma inside Retire(type, "...")
// does not split the argument, because it stands in parentheses.
BRINDLE_DESCRIBE_SHARED_VARIABLE_NODES(Bool, false, , type.Attribute(TimelineNodeAttribute{}))
BRINDLE_DESCRIBE_SHARED_VARIABLE_NODES(Int, true, Retire(type, "Replace with the GetInt node."), )
BRINDLE_DESCRIBE_SHARED_VARIABLE_NODES(Float, true, Retire(type), )
BRINDLE_DESCRIBE_SHARED_VARIABLE_NODES(String, true, Retire(type), )
BRINDLE_DESCRIBE_SHARED_VARIABLE_NODES(Vector2, true, Retire(type), )
BRINDLE_DESCRIBE_SHARED_VARIABLE_NODES(Vector3, true, Retire(type), )

#undef BRINDLE_DESCRIBE_SHARED_VARIABLE_NODES

DESCRIBE(IncrementSharedIntVariable) {}

// The reference is passed by value, yet setValue writes to the shared variable behind it, so other
// readers see the new number. The addition wraps because plain signed overflow is undefined in
// C++: with a 32-bit int, 2147483647 is followed by -2147483648.
void IncrementSharedIntVariable::Execute(Execution*, SharedIntReference intVariable) {
    intVariable.setValue(Math::WrappingAdd(intVariable.value(), 1));
}

std::string_view IncrementSharedIntVariable::nodeDescription() const {
    return "Increments the integer value by 1.";
}

DESCRIBE(DecrementSharedIntVariable) {}

// Does not stop at zero: 0 becomes -1. At the smallest integer it wraps round to the largest, the
// mirror image of the increment.
void DecrementSharedIntVariable::Execute(Execution*, SharedIntReference intVariable) {
    intVariable.setValue(Math::WrappingSubtract(intVariable.value(), 1));
}

std::string_view DecrementSharedIntVariable::nodeDescription() const {
    return "Decrements the integer value by 1.";
}

} // namespace BrindleTools
