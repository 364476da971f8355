#include "framework/script/library/SharedVariableNodes.h"

#include "engine/math/Math.h"

namespace BrindleTools {

#define BRINDLE_DESCRIBE_SHARED_VARIABLE_NODES(X, drawOutputNames)                                                     \
    DESCRIBE(GetShared##X##Variable) {}                                                                                \
    DESCRIBE(GetShared##X##VariableMirror) {}                                                                          \
    DESCRIBE(GetShared##X##VariableValue) {}                                                                           \
    DESCRIBE(SetShared##X##Variable) {}                                                                                \
    DESCRIBE(SetShared##X##VariableMirror) {}                                                                          \
    bool GetShared##X##VariableValue::drawDataOutputPortNames() const {                                                \
        return drawOutputNames;                                                                                        \
    }

BRINDLE_DESCRIBE_SHARED_VARIABLE_NODES(Bool, false)
BRINDLE_DESCRIBE_SHARED_VARIABLE_NODES(Int, true)
BRINDLE_DESCRIBE_SHARED_VARIABLE_NODES(Float, true)
BRINDLE_DESCRIBE_SHARED_VARIABLE_NODES(String, true)
BRINDLE_DESCRIBE_SHARED_VARIABLE_NODES(Vector2, true)
BRINDLE_DESCRIBE_SHARED_VARIABLE_NODES(Vector3, true)

#undef BRINDLE_DESCRIBE_SHARED_VARIABLE_NODES

DESCRIBE(IncrementSharedIntVariable) {}

void IncrementSharedIntVariable::Execute(Execution*, SharedIntReference intVariable) {
    intVariable.setValue(Math::WrappingAdd(intVariable.value(), 1));
}

std::string_view IncrementSharedIntVariable::nodeDescription() const {
    return "Increments the integer value by 1.";
}

DESCRIBE(DecrementSharedIntVariable) {}

void DecrementSharedIntVariable::Execute(Execution*, SharedIntReference intVariable) {
    intVariable.setValue(Math::WrappingSubtract(intVariable.value(), 1));
}

std::string_view DecrementSharedIntVariable::nodeDescription() const {
    return "Decrements the integer value by 1.";
}

} // namespace BrindleTools
