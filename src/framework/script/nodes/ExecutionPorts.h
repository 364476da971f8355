#pragma once

#include "engine/core/Action.h"
#include "framework/script/BrindleScriptPort.h"

namespace BrindleTools {

class Execution;
class IBrindleScriptNode;

/// What runs when control reaches an input.
using ExecutionHandler = Action<Execution&>;

/// Where control enters a node.
class ExecutionInputPort final : public BrindleScriptInputPort {
    REFLECTED(ExecutionInputPort, BrindleScriptInputPort);

public:
    /// A node entry lists its node as running in the execution before `handler` runs.
    ExecutionInputPort(IGraphNode* parent, std::string name, ExecutionHandler handler, bool nodeEntry);

    /// Takes control: the node entry's listing, then the handler.
    void Enter(Execution& execution);

    const Type& dataType() const override;
    bool IsConnectionValidTo(GraphNodePort& other) override;

private:
    ExecutionHandler _handler;
    bool _nodeEntry;
};

/// Where control leaves a node.
class ExecutionOutputPort final : public BrindleScriptOutputPort {
    REFLECTED(ExecutionOutputPort, BrindleScriptOutputPort);

public:
    /// A node exit takes one listing of its node out of the execution as control passes.
    ExecutionOutputPort(IGraphNode* parent, std::string name, bool nodeExit);

    /// Runs each connected input, and all that follows it without waiting, before the next. Control is held back while
    /// an interruption is pending, and goes nowhere once the execution is interrupted or stopped.
    void ExecuteNext(Execution& execution);

    /// The nodes that it leads to. Good until the next call.
    const std::vector<Ref<IBrindleScriptNode>>& children();

    const Type& dataType() const override;
    bool IsConnectionValidTo(GraphNodePort& other) override;

private:
    void PassControl(Execution& execution);

    std::vector<Ref<IBrindleScriptNode>> _children;
    bool _nodeExit;
};

} // namespace BrindleTools
