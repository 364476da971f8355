#pragma once

// The nodes with which one line of execution begins another script, and follow it as far as they say.
//
// The calling execution entered the node; the begun one is what the node started. One node serves every execution of
// its script, so what belongs to one call is kept under those ids.

#include "engine/core/OrderedSet.h"
#include "framework/script/BrindleScriptChannels.h"
#include "framework/script/families/ExecutionAction.h"
#include "framework/script/families/IEExecutionAction.h"

namespace BrindleTools {

class BrindleScript;
class BrindleScriptPlayer;

/// On the default channel, with the script's own context. It passes on at once.
class BeginBrindleScript final : public ExecutionAction<Ref<BrindleScript>> {
    REFLECTED(BeginBrindleScript, ExecutionAction);

public:
    BeginBrindleScript() : ExecutionAction("brindleScript") {}

    void Execute(Execution* execution, Ref<BrindleScript> brindleScript) override;

    std::string_view nodeDescription() const override;
};

/// By the player's rules, with its context and channel. It passes on at once.
class BeginBrindleScriptPlayer final : public ExecutionAction<Ref<BrindleScriptPlayer>> {
    REFLECTED(BeginBrindleScriptPlayer, ExecutionAction);

public:
    BeginBrindleScriptPlayer() : ExecutionAction("brindleScriptPlayer") {}

    void Execute(Execution* execution, Ref<BrindleScriptPlayer> brindleScriptPlayer) override;

    std::string_view nodeDescription() const override;
};

/// Waits until the begun execution has stopped or completed; an interruption of it does not count.
class BeginBrindleScriptAndWait final : public IEExecutionAction<Ref<BrindleScript>> {
    REFLECTED(BeginBrindleScriptAndWait, IEExecutionAction);

public:
    BeginBrindleScriptAndWait() : IEExecutionAction("brindleScript") {}

    Routine IEExecute(Shared<Execution> execution, Ref<BrindleScript> brindleScript) override;

    std::string_view nodeDescription() const override;

private:
    void OnOtherEnded(Object* sender, const BrindleScriptEventArgs& args);

    /// Begun executions that have neither stopped nor completed.
    OrderedSet<BTID> _otherScripts;
};

class BeginBrindleScriptPlayerAndWait final : public IEExecutionAction<Ref<BrindleScriptPlayer>> {
    REFLECTED(BeginBrindleScriptPlayerAndWait, IEExecutionAction);

public:
    BeginBrindleScriptPlayerAndWait() : IEExecutionAction("brindleScriptPlayer") {}

    Routine IEExecute(Shared<Execution> execution, Ref<BrindleScriptPlayer> brindleScriptPlayer) override;

    std::string_view nodeDescription() const override;

private:
    void OnOtherEnded(BTID executionId) { _otherScripts.erase(executionId); }

    OrderedSet<BTID> _otherScripts;
};

/// Which begun execution belongs to which calling one, both ways.
class ExecutionPairs {
public:
    void Add(BTID source, BTID other);
    /// Of the begun execution; nothing when it has none.
    void RemoveWithOther(BTID other);
    BTID OtherOf(BTID source) const { return _sourceToRunningExecutions.GetOr(source, BTID::invalid); }
    bool HasOther(BTID other) const { return _runningToSourceExecutions.contains(other); }

private:
    OrderedMap<BTID, BTID> _sourceToRunningExecutions;
    OrderedMap<BTID, BTID> _runningToSourceExecutions;
};

/// Waits like `BeginBrindleScriptAndWait`, and stops the begun execution at once when the calling one is interrupted.
class BeginBrindleScriptAsIdle final : public IEExecutionAction<Ref<BrindleScript>> {
    REFLECTED(BeginBrindleScriptAsIdle, IEExecutionAction);

public:
    BeginBrindleScriptAsIdle() : IEExecutionAction("brindleScript") {}

    Routine IEExecute(Shared<Execution> execution, Ref<BrindleScript> brindleScript) override;
    void InterruptExecution(Execution& execution, bool immediate) override;

    std::string_view nodeDescription() const override;

private:
    ExecutionPairs _runningExecutions;
};

/// Waits like `BeginBrindleScriptPlayerAndWait`, and interrupts the begun execution when the calling one is
/// interrupted. It begins with the script's own context.
class BeginBrindleScriptPlayerAsIdle final : public IEExecutionAction<Ref<BrindleScriptPlayer>> {
    REFLECTED(BeginBrindleScriptPlayerAsIdle, IEExecutionAction);

public:
    BeginBrindleScriptPlayerAsIdle() : IEExecutionAction("brindleScriptPlayer") {}

    Routine IEExecute(Shared<Execution> execution, Ref<BrindleScriptPlayer> brindleScriptPlayer) override;
    void InterruptExecution(Execution& execution, bool immediate) override;

    std::string_view nodeDescription() const override;

private:
    ExecutionPairs _runningExecutions;
};

/// What the two nodes that branch on the end of the begun execution keep.
class BegunOutcomes {
public:
    void Record(BTID source, BTID other, bool forwardInterruptAndStop);
    /// Of the begun execution, with the calling one's entries.
    void RemoveExecutionIdsWithOtherExecutionId(BTID other);
    BTID OtherOf(BTID source) const { return _sourceToOtherExecutions.GetOr(source, BTID::invalid); }
    bool Forwards(BTID source) const { return _sourceToInterrupt.GetOr(source, false); }
    bool HasEnded(BTID other) const;

    void MarkStopped(BTID other) { _otherStoppedExecutions.insert(other); }
    void MarkInterrupted(BTID other) { _otherInterruptedExecutions.insert(other); }
    void MarkCompleted(BTID other) { _otherCompletedExecutions.insert(other); }
    bool WasStopped(BTID other) const { return _otherStoppedExecutions.contains(other); }
    bool WasInterrupted(BTID other) const { return _otherInterruptedExecutions.contains(other); }

private:
    /// Those whose end has been reported. They are kept after the wait.
    OrderedSet<BTID> _otherStoppedExecutions;
    OrderedSet<BTID> _otherInterruptedExecutions;
    OrderedSet<BTID> _otherCompletedExecutions;
    OrderedMap<BTID, BTID> _sourceToOtherExecutions;
    OrderedMap<BTID, BTID> _otherToSourceExecutions;
    OrderedMap<BTID, bool> _sourceToInterrupt;
};

/// Begins the script on the channel, waits for its end, and fires "On Stop", "On Interrupt" or "On Complete" before
/// "Any". With `forwardInterruptAndStop` an interruption or stop of the calling execution reaches the begun one.
class BeginBrindleScript_v2 final : public IEExecutionAction<Ref<BrindleScript>, BrindleScriptChannelReference, bool> {
    REFLECTED(BeginBrindleScript_v2, IEExecutionAction);

public:
    BeginBrindleScript_v2() : IEExecutionAction("brindleScript", "channel", "forwardInterruptAndStop") {}

    Routine IEExecute(Shared<Execution> execution, Ref<BrindleScript> brindleScript,
                      BrindleScriptChannelReference channel, bool forwardInterruptAndStop) override;
    void InterruptExecution(Execution& execution, bool immediate) override;

    std::string_view executionOutputPortName() const override { return "Any"; }
    std::string_view nodeDescription() const override;

protected:
    void RegisterPortsInternal(IBrindleScriptNode& node) override;
    void OnStopInternal(const BrindleScriptEventArgs& args) override;

private:
    Ref<ExecutionOutputPort> _onInterruptOutputPort;
    Ref<ExecutionOutputPort> _onStopOutputPort;
    Ref<ExecutionOutputPort> _onCompleteOutputPort;
    BegunOutcomes _outcomes;
};

/// The same through a player: its context, channel and rules, and its events.
class BeginBrindleScriptPlayer_v2 final : public IEExecutionAction<Ref<BrindleScriptPlayer>, bool> {
    REFLECTED(BeginBrindleScriptPlayer_v2, IEExecutionAction);

public:
    BeginBrindleScriptPlayer_v2() : IEExecutionAction("brindleScriptPlayer", "forwardInterruptAndStop") {}

    Routine IEExecute(Shared<Execution> execution, Ref<BrindleScriptPlayer> brindleScriptPlayer,
                      bool forwardInterruptAndStop) override;
    void InterruptExecution(Execution& execution, bool immediate) override;

    std::string_view executionOutputPortName() const override { return "Any"; }
    std::string_view nodeDescription() const override;

protected:
    void RegisterPortsInternal(IBrindleScriptNode& node) override;
    void OnStopInternal(const BrindleScriptEventArgs& args) override;

private:
    Ref<ExecutionOutputPort> _onInterruptOutputPort;
    Ref<ExecutionOutputPort> _onStopOutputPort;
    Ref<ExecutionOutputPort> _onCompleteOutputPort;
    BegunOutcomes _outcomes;
    OrderedMap<BTID, Ref<BrindleScriptPlayer>> _sourceToOtherScripts;
};

} // namespace BrindleTools
