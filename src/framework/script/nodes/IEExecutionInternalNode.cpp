/*
 * Runs a node's routine across frames, one per execution, between its "Begin" and "Complete"
 * outputs. Begin claims an entry in _runningCoroutines under the execution's id and starts
 * IEUberBrindleScriptCoroutine, which steps the routine through Advance and sits out its waits
 * through ShouldKeepWaiting. That entry is what the other methods go by: it turns away a second
 * entry, lets interrupt and stop events through, and goes in CompleteInternal before "Complete"
 * fires.
 */
#include "framework/script/nodes/IEExecutionInternalNode.h"

#include "framework/runtime/AsyncHelper.h"
#include "framework/script/BrindleScriptEventArgs.h"

namespace BrindleTools {
namespace {

/// In an interrupted execution a routine's waits are skipped, so one that needs time or input to pass would never end.
constexpr int kMaxSkippedWaits = 10'000;

} // namespace

DESCRIBE(IEExecutionInternalNode) {}

// Replaces the base version, so it has to call RegisterPortsInternal itself. A subclass's own
// ports land between "Begin" and "Complete".
void IEExecutionInternalNode::RegisterPorts() {
    _immediateExecutionOutput = _node->AddExecutionOutput(immediateExecutionOutputPortName(), false);
    RegisterPortsInternal(*_node);
    _completeExecutionOutput = _node->AddExecutionOutput(executionOutputPortName());
}

void IEExecutionInternalNode::OnInterrupt(Object*, const BrindleScriptEventArgs& args) {
    if (_runningCoroutines.contains(args.execution()->id()))
        OnInterruptInternal(args);
}

void IEExecutionInternalNode::OnStop(Object*, const BrindleScriptEventArgs& args) {
    if (_runningCoroutines.contains(args.execution()->id()))
        OnStopInternal(args);
}

void IEExecutionInternalNode::Begin(Routine routine, Execution& execution) {
    if (_runningCoroutines.contains(execution.id()))
        return;
    _immediateExecutionOutput->ExecuteNext(execution);
    // What follows "Begin" may have come back to this node, and started it.
    if (!_runningCoroutines.try_emplace(execution.id()).second)
        return;

    // The coroutine gets its own Shared to the execution, since it goes on using it in frames
    // after Begin has returned.
    const Shared<BWCoroutine> coroutine = AsyncHelper::StartBWCoroutine(
        IEUberBrindleScriptCoroutine(std::move(routine), Shared(&execution)), CoroutineType::Gameplay);
    // It may have ended already, and what follows "Complete" may have started the next run.
    if (Ref<BWCoroutine>* record = _runningCoroutines.TryGet(execution.id()); record && !record->IsSet())
        *record = coroutine;
}

// Nested routines form a stack with the innermost last. If A yields B, levels goes from [A] to [A,
// B]; when B ends it is [A] again, and A is stepped on in the same frame.
Routine IEExecutionInternalNode::IEUberBrindleScriptCoroutine(Routine routine, Shared<Execution> execution) {
    std::vector<Routine> levels;
    levels.push_back(std::move(routine));
    int skippedWaits = 0;
    while (!levels.empty() && execution->executionState() != ExecutionState::Stopped &&
           skippedWaits < kMaxSkippedWaits) {
        if (!Advance(levels))
            continue;
        // A halted execution drops whatever was yielded, a nested routine included, and steps
        // again at once without giving up the frame. Only a yield outside a halt resets the count.
        if (execution->isHalted()) {
            ++skippedWaits;
            continue;
        }
        skippedWaits = 0;
        Yield current = std::move(levels.back().current());
        if (current.kind() == YieldKind::Routine) {
            levels.push_back(std::move(current.routine()));
        } else if (current.kind() == YieldKind::Handle || current.kind() == YieldKind::Custom) {
            // Asked anew each frame here, not handed on whole, so that a stop or an interruption
            // can end the wait early.
            while (ShouldKeepWaiting(current, *execution))
                co_yield NextFrame{};
        } else {
            co_yield std::move(current);
        }
    }
    // Routines left over from a stop or from too many skipped waits are destroyed here, while the
    // node still counts as running.
    levels.clear();

    // Read before CompleteInternal, which takes the node out of the execution's listings.
    // "Complete" fires after it, because Begin would ignore a path that leads back here while the
    // entry exists.
    const bool goesOn = execution->executionState() == ExecutionState::Running && !execution->IsNodeInterrupted(_node);
    CompleteInternal(*execution);
    if (goesOn)
        _completeExecutionOutput->ExecuteNext(*execution);
}

bool IEExecutionInternalNode::Advance(std::vector<Routine>& levels) const {
    // Stays Finished if Step throws, so only the routine that threw is dropped: with [A, B] and a
    // throw in B, A goes on.
    StepResult result = StepResult::Finished;
    try {
        result = levels.back().Step();
    } catch (const std::exception& exception) {
        PrintExceptionInformation(exception);
    }
    if (result == StepResult::Stopped)
        levels.clear();
    else if (result == StepResult::Finished)
        levels.pop_back();
    return result == StepResult::Yielded;
}

bool IEExecutionInternalNode::ShouldKeepWaiting(const Yield& wait, const Execution& execution) const {
    if (execution.executionState() == ExecutionState::Stopped)
        return false;
    // An engine routine runs on by itself, and is left behind.
    if (wait.kind() == YieldKind::Handle && (execution.isHalted() || execution.IsNodeInterrupted(_node)))
        return false;
    try {
        return wait.keepWaiting();
    } catch (const std::exception& exception) {
        PrintExceptionInformation(exception);
        return false;
    }
}

void IEExecutionInternalNode::CompleteInternal(Execution& execution) {
    const Ref<BWCoroutine>* coroutine = _runningCoroutines.TryGet(execution.id());
    if (!coroutine) {
        Log::Error(Format("{0} Could not remove coroutine for execution {1} because it's not currently running.",
                          debugHeader, execution.id()));
        return;
    }
    // Entries that were ignored have listed it too.
    execution.RemoveAllListings(_node);
    // The pointer leads into the map, so the entry is erased only after its last use.
    AsyncHelper::StopBWCoroutine(*coroutine, true);
    _runningCoroutines.erase(execution.id());
}

} // namespace BrindleTools
