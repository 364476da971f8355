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
    ExecutionInputPort(IBrindleScriptNode* parent, std::string name, ExecutionHandler handler, bool nodeEntry);

    /// Takes control: the node entry's listing, then the handler.
    void Enter(Execution& execution);
    const Ref<IBrindleScriptNode>& node() const { return _node; }

    /// `Execution`, so it connects to execution ports only.
    const Type& dataType() const override;

private:
    Ref<IBrindleScriptNode> _node;
    ExecutionHandler _handler;
    bool _nodeEntry;
};

/// Where control leaves a node.
class ExecutionOutputPort final : public BrindleScriptOutputPort {
    REFLECTED(ExecutionOutputPort, BrindleScriptOutputPort);

public:
    /// A node exit takes one listing of its node out of the execution as control passes.
    ExecutionOutputPort(IBrindleScriptNode* parent, std::string name, bool nodeExit);

    /// Runs each connected input, and all that follows it without waiting, before the next. Control is held back while
    /// an interruption is pending, and goes nowhere once the execution is interrupted or stopped.
    void ExecuteNext(Execution& execution);

    /// The nodes that it leads to. Good until the next call.
    const std::vector<Ref<IBrindleScriptNode>>& children();

    /// `Execution`, so it connects to execution ports only.
    const Type& dataType() const override;

private:
    void HoldBack(const Shared<Execution>& execution);
    void PassControl(Execution& execution);

    Ref<IBrindleScriptNode> _node;
    std::vector<Ref<IBrindleScriptNode>> _children;
    bool _nodeExit;
};

} // namespace BrindleTools
