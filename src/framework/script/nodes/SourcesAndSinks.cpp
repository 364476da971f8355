/*
 * Implements the nodes at which executions enter and leave a script. Sources pass control to their
 * output, and the complete node asks the script service to finish the execution. Both do so from a
 * coroutine that first waits one frame, so the call that reached the node returns before anything
 * further happens.
 */
#include "framework/script/nodes/SourcesAndSinks.h"

#include "framework/core/NodeAttributes.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/script/BrindleScriptService.h"

namespace BrindleTools {

DESCRIBE(BaseExecutionSource) {}
DESCRIBE(ExecutionSource) {}
DESCRIBE(BaseExecutionSink) {}
DESCRIBE(ExecutionSink) {}

void ExecutionSource::RegisterPortsInternal(IBrindleScriptNode& node) {
    _outputPort = node.AddExecutionOutput(outExecutionName());
}

void ExecutionSource::PassControlNextFrame(Execution& execution) {
    AsyncHelper::StartBWCoroutine(IEPassControl(Shared(&execution)), CoroutineType::Gameplay);
}

// Holds the execution in a Shared, as the caller's reference may not last until the next frame.
Routine ExecutionSource::IEPassControl(Shared<Execution> execution) {
    co_yield NextFrame{};
    _outputPort->ExecuteNext(*execution);
}

DESCRIBE(StartNode) {
    type.Attribute(HideNodeInMenu{});
}

DESCRIBE(Bookmark) {}

const std::string& Bookmark::GetBookmarkName() const {
    return _bookmarkNameInputPort->typedStoredValue();
}

std::string_view Bookmark::nodeDescription() const {
    return "A bookmark represents a special entry point for execution in a BrindleScript. Code can begin at it by its "
           "name, but it mostly serves interruptions: an interrupted line of execution is paused, and picks up at its "
           "last bookmark when it is resumed. Bookmark names must be unique within a script.";
}

void Bookmark::RegisterPortsInternal(IBrindleScriptNode& node) {
    // Creates _outputPort, without which IEPassControl would have nothing to run.
    ExecutionSource::RegisterPortsInternal(node);
    _bookmarkNameInputPort = node.AddDataInput<std::string>(bookmarkNameInputPortName);
}

DESCRIBE(CompleteNode) {
    type.Attribute(HideNodeInMenu{});
}

void CompleteNode::EndExecution(Execution& execution) {
    BrindleScriptService::current()->Complete(execution.id());
}

void CompleteNode::RegisterPortsInternal(IBrindleScriptNode& node) {
    node.AddExecutionInput(executionInputName(), {this, &CompleteNode::OnEntered});
}

// Only schedules the end. Completing right here would finish the execution while the call that led
// into this port is still using it.
void CompleteNode::OnEntered(Execution& execution) {
    AsyncHelper::StartBWCoroutine(IEEndExecution(Shared(&execution)), CoroutineType::Gameplay);
}

Routine CompleteNode::IEEndExecution(Shared<Execution> execution) {
    co_yield NextFrame{};
    EndExecution(*execution);
}

} // namespace BrindleTools
