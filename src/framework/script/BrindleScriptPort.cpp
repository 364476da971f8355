/*
 * Decides which script ports may be joined: the data of the port passed in has to fit the asked
 * port's own type, and inputs and outputs accept just each other.
 */
#include "framework/script/BrindleScriptPort.h"

#include "engine/core/Describe.h"

namespace BrindleTools {
namespace {

bool IsAssignable(const Type& to, const Type& from) {
    // Two links of one kind go by their elements: a link to a derived type fits one to its base.
    if (to.isLink() && to.kind() == from.kind())
        return from.element()->IsA(*to.element());
    return to == from || to.kind() == TypeKind::Any;
}

} // namespace

DESCRIBE(BrindleScriptPort) {}
DESCRIBE(BrindleScriptInputPort) {}
DESCRIBE(BrindleScriptOutputPort) {}

bool BrindleScriptPort::IsConnectionValidTo(GraphNodePort& port) {
    return IsAssignable(dataType(), port.dataType());
}

bool BrindleScriptInputPort::IsConnectionValidTo(GraphNodePort& port) {
    return BrindleScriptPort::IsConnectionValidTo(port) && port.runtimeType().IsA<BrindleScriptOutputPort>();
}

bool BrindleScriptOutputPort::IsConnectionValidTo(GraphNodePort& port) {
    return BrindleScriptPort::IsConnectionValidTo(port) && port.runtimeType().IsA<BrindleScriptInputPort>();
}

} // namespace BrindleTools
