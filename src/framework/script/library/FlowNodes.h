#pragma once

// The nodes that choose where control goes.

#include "framework/script/families/ExecutionAction.h"

namespace BrindleTools {

/// Fires "True" or "False".
class Branch final : public ExecutionInternalNode {
    REFLECTED(Branch, ExecutionInternalNode);

public:
    Types GetDataInputPortTypes() const override { return TypesOf<bool>(); }
    Types GetDataOutputPortTypes() const override { return {}; }
    std::string_view nodeDescription() const override;
    bool drawDataPortNames() const override { return false; }
    bool drawExecutionPortNames() const override { return true; }

private:
    void RegisterPortsInternal(IBrindleScriptNode& node) override;
    void Enter(Execution& execution);

    Ref<ExecutionOutputPort> _true;
    Ref<ExecutionOutputPort> _false;
    Ref<DataInputPort<bool>> _condition;
};

/// Fires the output of the first case that equals the value, or "Default"; and then "Any".
class SwitchInt final : public ExecutionAction<int, std::vector<int>> {
    REFLECTED(SwitchInt, ExecutionAction);

public:
    SwitchInt() : ExecutionAction("switchValue", "switchCases") {}

    void Execute(Execution* execution, int switchValue, std::vector<int> switchCases) override;
    void OnAfterDeserialize(GameData& data) override;

    std::string_view executionOutputPortName() const override { return "Any"; }
    std::string_view nodeDescription() const override;
    bool drawExecutionOutputPortNames() const override { return true; }
    bool showRefreshIcon() const override { return true; }

private:
    std::vector<Ref<ExecutionOutputPort>> _caseOutputPorts;
    Ref<ExecutionOutputPort> _defaultOutputPort;
};

/// Fires one branch, drawn by the weights; and then "Always".
class WeightedRandomBranchNode final : public ExecutionAction<std::vector<int>> {
    REFLECTED(WeightedRandomBranchNode, ExecutionAction);

public:
    WeightedRandomBranchNode() : ExecutionAction("weights") {}

    void Execute(Execution* execution, std::vector<int> weights) override;
    void OnAfterDeserialize(GameData& data) override;

    std::string_view executionOutputPortName() const override { return "Always"; }
    std::string_view nodeDescription() const override;
    bool drawDataPortNames() const override { return false; }
    bool drawExecutionOutputPortNames() const override { return true; }
    bool showRefreshIcon() const override { return true; }

private:
    std::vector<Ref<ExecutionOutputPort>> _branchOutputPorts;
};

/// Takes one step for each entry: "Do", or "Done" once it has counted to "Loops" or had a "Break". The end of the body
/// must lead back to "In". All executions share the count.
class ForLoop final : public InternalNode {
    REFLECTED(ForLoop, InternalNode);

public:
    std::string_view mainOutputName() const override { return "Done"; }
    Types GetDataInputPortTypes() const override { return TypesOf<int>(); }
    Types GetDataOutputPortTypes() const override { return TypesOf<int>(); }
    bool hasExecutionInputPorts() const override { return true; }
    bool hasExecutionOutputPorts() const override { return true; }
    bool drawExecutionPortNames() const override { return true; }

private:
    void RegisterPortsInternal(IBrindleScriptNode& node) override;
    void Enter(Execution& execution);
    /// Answers how often the body came back to "In" without waiting.
    int Step(Execution& execution);
    void Break(Execution& execution);

    int _index = 0;
    bool _break = false;
    /// For each execution whose "Do" is on the stack, the entries that it has made since.
    OrderedMap<BTID, int> _entriesDuringDo;
    Ref<DataInputPort<int>> _loops;
    Ref<ExecutionOutputPort> _do;
    Ref<ExecutionOutputPort> _done;
};

/// Passes control straight on.
class Redirect final : public ExecutionAction<> {
    REFLECTED(Redirect, ExecutionAction);

public:
    void Execute(Execution*) override {}

    std::string_view nodeDescription() const override;
    bool drawDataPortNames() const override { return false; }
    bool canDeactivate() const override { return false; }
    bool canEditComments() const override { return false; }
};

} // namespace BrindleTools
