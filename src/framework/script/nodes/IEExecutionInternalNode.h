#pragma once

#include "framework/script/nodes/InternalNode.h"

namespace BrindleTools {

class BWCoroutine;

/// A node that takes time. It fires "Begin", steps one routine for each execution that enters it, and fires "Complete"
/// when that has ended or thrown, unless the node or the execution was interrupted.
///
/// An interruption waits for the routine, so one that can wait long asks `Execution::IsNodeInterrupted` as it goes.
class IEExecutionInternalNode : public ExecutionInternalNode {
    REFLECTED(IEExecutionInternalNode, ExecutionInternalNode);

public:
    virtual std::string_view immediateExecutionOutputPortName() const { return "Begin"; }

    void RegisterPorts() override;
    void OnInterrupt(Object* sender, const BrindleScriptEventArgs& args) override;
    void OnStop(Object* sender, const BrindleScriptEventArgs& args) override;

    std::string_view invocationMethodName() const override { return "IEExecute"; }
    std::string_view executionOutputPortName() const override { return "Complete"; }
    bool drawExecutionPortNames() const override { return true; }

protected:
    /// Ignored while the node is running in that execution.
    void Begin(Routine routine, Execution& execution);

    /// Only while the node is running in that execution.
    virtual void OnInterruptInternal(const BrindleScriptEventArgs&) {}
    virtual void OnStopInternal(const BrindleScriptEventArgs&) {}

    Ref<ExecutionOutputPort> _immediateExecutionOutput;
    Ref<ExecutionOutputPort> _completeExecutionOutput;

private:
    static constexpr std::string_view debugHeader = "[IEExecutionInternalNode]:";

    Routine IEUberBrindleScriptCoroutine(Routine routine, Shared<Execution> execution);
    /// Steps the innermost of the nested routines. False when that has ended, and is dropped; one that has lost its
    /// object takes the others with it.
    bool Advance(std::vector<Routine>& levels) const;
    bool ShouldKeepWaiting(const Yield& wait, const Execution& execution) const;
    void CompleteInternal(Execution& execution);

    /// By execution. The routine is missing while it takes its first step.
    OrderedMap<BTID, Ref<BWCoroutine>> _runningCoroutines;
};

} // namespace BrindleTools
