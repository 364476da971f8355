#pragma once

// The nodes that hold a line of execution.

#include "engine/input/KeyCode.h"
#include "framework/script/families/IEExecutionAction.h"

namespace BrindleTools {

class BWCoroutine;

/// Gathers the lines of one execution: "Join" fires once one has arrived through each connection of "Threads", or
/// "Timeout Reached" once "Timeout" seconds have passed since the first. A timeout of 0 or less waits for ever.
class Join final : public ExecutionInternalNode {
    REFLECTED(Join, ExecutionInternalNode);

public:
    virtual std::string_view timeoutPortName() const { return "Timeout"; }
    virtual std::string_view timeoutReachedPortName() const { return "Timeout Reached"; }

    void InterruptExecution(Execution& execution, bool immediate) override;

    std::string_view invocationMethodName() const override { return "IEWaitForAllExecution"; }
    std::string_view executionInputPortName() const override { return "Threads"; }
    std::string_view executionOutputPortName() const override { return "Join"; }
    Types GetDataInputPortTypes() const override { return TypesOf<float>(); }
    Types GetDataOutputPortTypes() const override { return {}; }
    std::string_view nodeDescription() const override;
    bool drawDataPortNames() const override { return false; }
    bool drawExecutionPortNames() const override { return true; }

private:
    void RegisterPortsInternal(IBrindleScriptNode& node) override;
    void OnThreadArrived(Execution& execution);
    Routine IEWaitForAllExecution(Shared<Execution> execution, float Timeout);

    /// Lines still awaited, and the routine that waits for them, by execution.
    OrderedMap<BTID, int> _threadWaitCounts;
    OrderedMap<BTID, Ref<BWCoroutine>> _coroutines;
    Ref<ExecutionOutputPort> _executionOutputPort;
    Ref<ExecutionOutputPort> _timeoutReachedOutputPort;
    Ref<DataInputPort<float>> _timeoutInputPort;
    Ref<ExecutionInputPort> _threadsInputPort;
};

/// Holds the line for `time` seconds of game time, or until it is interrupted.
class Wait : public IEExecutionAction<float> {
    REFLECTED(Wait, IEExecutionAction);

public:
    Wait() : IEExecutionAction("time") {}

    Routine IEExecute(Shared<Execution> execution, float time) override;

    std::string_view timePortName() const { return parameterNames()[1]; }
    std::string_view nodeDescription() const override;
    bool drawDataPortNames() const override { return false; }
    bool drawExecutionInputPortNames() const override { return false; }
    bool drawExecutionOutputPortNames() const override { return false; }
    bool showTogglePortDataIcon() const override { return false; }
    bool canEditComments() const override { return false; }

protected:
    Routine IEWait(Shared<Execution> execution, float time, bool unscaled);
};

/// The same in real time.
class WaitUnscaled final : public Wait {
    REFLECTED(WaitUnscaled, Wait);

public:
    Routine IEExecute(Shared<Execution> execution, float time) override;

    std::string_view nodeDescription() const override;
};

/// Fires "Idle" at once; after `time` seconds it interrupts what that line does, and then fires "Complete".
class Idle final : public IEExecutionAction<float, bool> {
    REFLECTED(Idle, IEExecutionAction);

public:
    Idle() : IEExecutionAction("time", "immediateInterrupt") {}

    Routine IEExecute(Shared<Execution> execution, float time, bool immediateInterrupt) override;
    void InterruptExecution(Execution& execution, bool immediate) override;

    std::string_view immediateExecutionOutputPortName() const override { return "Idle"; }
    std::string_view nodeDescription() const override;
    bool drawDataPortNames() const override { return false; }
    bool drawDataInputPortNames() const override { return true; }
};

/// Holds the line until the key is pressed. It does not notice interruptions.
class WaitForInputPress final : public IEExecutionAction<KeyCode> {
    REFLECTED(WaitForInputPress, IEExecutionAction);

public:
    WaitForInputPress() : IEExecutionAction("key") {}

    Routine IEExecute(Shared<Execution> execution, KeyCode key) override;
};

} // namespace BrindleTools
