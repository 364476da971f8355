/*
 * Moves control from node to node along the execution connections. An output's ExecuteNext enters
 * each connected input, whose handler runs the node and may call ExecuteNext on that node's
 * outputs in turn, so a chain without waits runs as nested calls. The execution's list of running
 * nodes is kept up to date on the way.
 */
#include "framework/script/nodes/ExecutionPorts.h"

#include "framework/runtime/AsyncHelper.h"
#include "framework/script/Execution.h"
#include "framework/script/IBrindleScriptNode.h"

namespace BrindleTools {

DESCRIBE(ExecutionInputPort) {}

ExecutionInputPort::ExecutionInputPort(IBrindleScriptNode* parent, std::string name, ExecutionHandler handler,
                                       bool nodeEntry)
    : BrindleScriptInputPort(parent, std::move(name)),
      _node(parent),
      _handler(std::move(handler)),
      _nodeEntry(nodeEntry) {}

void ExecutionInputPort::Enter(Execution& execution) {
    // The node and its possible successors are listed before the handler runs, because the handler
    // may leave through an exit at once, and that takes a listing out again.
    if (_nodeEntry) {
        execution.AddNode(_node);
        for (const Ref<ExecutionOutputPort>& output : _node->GetExecutionOutputPorts())
            execution.AddChildNodes(_node, output->children());
    }
    _handler(execution);
}

const Type& ExecutionInputPort::dataType() const {
    return TypeOf<Execution>();
}

DESCRIBE(ExecutionOutputPort) {}

ExecutionOutputPort::ExecutionOutputPort(IBrindleScriptNode* parent, std::string name, bool nodeExit)
    : BrindleScriptOutputPort(parent, std::move(name)), _node(parent), _nodeExit(nodeExit) {}

void ExecutionOutputPort::ExecuteNext(Execution& execution) {
    // Happens before the interruption test, so a node whose control is held back is no longer
    // listed for it.
    if (_nodeExit)
        execution.RemoveNode(_node);
    if (execution.isInterruptionPending())
        HoldBack(Shared(&execution));
    else
        PassControl(execution);
}

const std::vector<Ref<IBrindleScriptNode>>& ExecutionOutputPort::children() {
    // The same vector is refilled on each call. Two connections into one node list it twice.
    _children.clear();
    for (const Ref<GraphNodePort>& connection : connections()) {
        if (const auto* input = connection.As<ExecutionInputPort>())
            _children.push_back(input->node());
    }
    return _children;
}

const Type& ExecutionOutputPort::dataType() const {
    return TypeOf<Execution>();
}

// The lambdas share ownership of the execution, which keeps it alive during the wait. The port is
// held by a Ref and tested afterwards, as it may be gone by then.
void ExecutionOutputPort::HoldBack(const Shared<Execution>& execution) {
    AsyncHelper::StartBWCoroutine(Until([execution] { return !execution->isInterruptionPending(); }),
                                  CoroutineType::Gameplay, [port = Ref(this), execution](bool stopped) {
                                      if (!stopped && port)
                                          port->PassControl(*execution);
                                  });
}

void ExecutionOutputPort::PassControl(Execution& execution) {
    // Tested here so that it also covers held-back control, whose execution may have been halted
    // during the wait.
    if (execution.isHalted())
        return;
    // A handler may end the execution, and so drop the last of its other shares.
    const Shared<Execution> share(&execution);
    // Count and element are read afresh on each pass, so a handler that changes the connections
    // leaves no stale iterator.
    for (int i = 0; i < connectionCount(); ++i) {
        if (auto* input = connections()[i].As<ExecutionInputPort>())
            input->Enter(execution);
    }
}

} // namespace BrindleTools
