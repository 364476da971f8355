#pragma once

#include "framework/script/nodes/InternalNode.h"

namespace BrindleTools {

/// A node at which the script service begins or resumes an execution.
class BaseExecutionSource : public InternalNode {
    REFLECTED(BaseExecutionSource, InternalNode);

public:
    virtual std::string_view outExecutionName() const { return "Entry"; }
    virtual void Run(Execution& execution) = 0;

    std::string_view invocationMethodName() const override { return "BeginExecution"; }
};

/// A source with one output.
class ExecutionSource : public BaseExecutionSource {
    REFLECTED(ExecutionSource, BaseExecutionSource);

public:
    Types GetDataInputPortTypes() const override { return {}; }
    Types GetDataOutputPortTypes() const override { return {}; }
    bool hasExecutionInputPorts() const override { return false; }
    bool hasExecutionOutputPorts() const override { return true; }

protected:
    void RegisterPortsInternal(IBrindleScriptNode& node) override;
    void PassControlNextFrame(Execution& execution);

    Ref<ExecutionOutputPort> _outputPort;

private:
    Routine IEPassControl(Shared<Execution> execution);
};

/// A node at which an execution ends.
class BaseExecutionSink : public InternalNode {
    REFLECTED(BaseExecutionSink, InternalNode);

public:
    virtual std::string_view executionInputName() const { return "Complete"; }

    std::string_view invocationMethodName() const override { return "EndExecution"; }
};

class ExecutionSink : public BaseExecutionSink {
    REFLECTED(ExecutionSink, BaseExecutionSink);

public:
    virtual void EndExecution(Execution& execution) = 0;
};

/// Where a script begins, one frame after it is begun.
class StartNode : public ExecutionSource {
    REFLECTED(StartNode, ExecutionSource);

public:
    void Run(Execution& execution) override { PassControlNextFrame(execution); }

    std::string_view outExecutionName() const override { return "Start"; }
    bool showDeleteIcon() const override { return false; }
    bool showTogglePortDataIcon() const override { return false; }
    bool canEditComments() const override { return false; }
};

/// A named place at which an execution is begun, or resumed after an interruption.
class Bookmark : public ExecutionSource {
    REFLECTED(Bookmark, ExecutionSource);

public:
    static constexpr std::string_view bookmarkNameInputPortName = "BookmarkName";

    /// As the designer wrote it, whatever is connected to the port.
    const std::string& GetBookmarkName() const;
    void Run(Execution& execution) override { PassControlNextFrame(execution); }

    std::string_view outExecutionName() const override { return "Bookmark"; }
    std::string_view nodeDescription() const override;

protected:
    void RegisterPortsInternal(IBrindleScriptNode& node) override;

private:
    Ref<DataInputPort<std::string>> _bookmarkNameInputPort;
};

/// Has the service complete an execution, one frame after that reaches it.
class CompleteNode : public ExecutionSink {
    REFLECTED(CompleteNode, ExecutionSink);

public:
    void EndExecution(Execution& execution) override;

    Types GetDataInputPortTypes() const override { return {}; }
    Types GetDataOutputPortTypes() const override { return {}; }
    bool hasExecutionInputPorts() const override { return true; }
    bool hasExecutionOutputPorts() const override { return false; }
    bool showDeleteIcon() const override { return false; }
    bool showTogglePortDataIcon() const override { return false; }
    bool canEditComments() const override { return false; }

protected:
    void RegisterPortsInternal(IBrindleScriptNode& node) override;

private:
    void OnEntered(Execution& execution);
    Routine IEEndExecution(Shared<Execution> execution);
};

} // namespace BrindleTools
