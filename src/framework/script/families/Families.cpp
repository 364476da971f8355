/*
 * Holds what action nodes share whatever the types of their ports: how they register ports and how
 * a run deals with exceptions. An action that finishes at once prints the exception and still
 * passes control on. One that works over time hands its routine to Begin, and a failure before
 * that leaves nothing to continue.
 */
#include "framework/script/families/BreakerNode.h"
#include "framework/script/families/ComputeNode.h"
#include "framework/script/families/ExecutionAction.h"
#include "framework/script/families/ExecutionActionMirror.h"
#include "framework/script/families/IEExecutionAction.h"

namespace BrindleTools {

DESCRIBE(BaseExecutionAction) {}
DESCRIBE(BaseIEExecutionAction) {}
DESCRIBE(BaseExecutionActionMirror) {}
DESCRIBE(BaseComputeNode) {}
DESCRIBE(BaseBreakerNode) {}

void BaseExecutionAction::Run(Execution& execution) {
    try {
        ExecuteWithInputs(execution);
    } catch (const std::exception& exception) {
        PrintExceptionInformation(exception);
    }
    // Reached after a printed exception too, so a failed action does not halt the flow behind it.
    if (_executionOutputPort)
        _executionOutputPort->ExecuteNext(execution);
}

void BaseExecutionAction::RegisterPortsInternal(IBrindleScriptNode& node) {
    _executionOutputPort = node.AddExecutionOutput(executionOutputPortName());
    RegisterInputs(node);
    _executionInputPort = node.AddExecutionInput(executionInputPortName(), {this, &BaseExecutionAction::Run});
}

void BaseIEExecutionAction::Run(Execution& execution) {
    try {
        RunOrLeave(execution, [&] { Begin(ExecuteWithInputs(execution), execution); });
    } catch (const std::exception& exception) {
        if (!hasInputs())
            throw;
        PrintExceptionInformation(exception);
    }
}

void BaseIEExecutionAction::RegisterPortsInternal(IBrindleScriptNode& node) {
    RegisterInputs(node);
    node.AddExecutionInput(executionInputPortName(), {this, &BaseIEExecutionAction::Run});
}

} // namespace BrindleTools
