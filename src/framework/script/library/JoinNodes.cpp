/*
 * Holds lines of execution until something happens: other lines arrive, time passes or a key is
 * pressed. Most of the nodes do so in a routine that yields once a frame and tests its condition
 * again. Join shares state between its callback and its routine: arrivals lower a count kept for
 * each execution, and the routine watches that count. Idle differs in that it also interrupts the
 * nodes behind its immediate output when its time is up.
 */
#include "framework/script/library/JoinNodes.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "framework/core/NodeAttributes.h"
#include "framework/core/Timer.h"
#include "framework/runtime/AsyncHelper.h"

namespace BrindleTools {

DESCRIBE(Join) {}

void Join::RegisterPortsInternal(IBrindleScriptNode& node) {
    _executionOutputPort = node.AddExecutionOutput(executionOutputPortName());
    _timeoutReachedOutputPort = node.AddExecutionOutput(timeoutReachedPortName());
    _timeoutInputPort = node.AddDataInput<float>(timeoutPortName());
    _threadsInputPort = node.AddExecutionInput(executionInputPortName(), {this, &Join::OnThreadArrived});
}

void Join::OnThreadArrived(Execution& execution) {
    if (!_threadWaitCounts.contains(execution.id())) {
        // The first arrival opens a round with the number of connections, and then counts itself
        // below: with 3 connections the count goes 3, 2, 1, 0. It must be set before the routine
        // starts, as the routine takes a missing count for 0 and would finish at once.
        _threadWaitCounts[execution.id()] = _threadsInputPort->connectionCount();
        const float timeout = _timeoutInputPort->GetValue(execution);
        // The routine's first step runs at once, and may already have ended it.
        _coroutines[execution.id()] = nullptr;
        const Shared<BWCoroutine> coroutine =
            AsyncHelper::StartBWCoroutine(IEWaitForAllExecution(Shared(&execution), timeout), CoroutineType::Gameplay);
        // Stored only if the record is still there. Otherwise a routine that has already ended
        // would be kept as if it were running.
        if (Ref<BWCoroutine>* record = _coroutines.TryGet(execution.id()))
            *record = coroutine;
    }
    if (int* count = _threadWaitCounts.TryGet(execution.id()))
        --*count;
}

Routine Join::IEWaitForAllExecution(Shared<Execution> execution, float Timeout) {
    const BTID id = execution->id();
    const auto awaited = [this, id] { return _threadWaitCounts.GetOr(id, 0); };
    Timer timer(Timeout);
    // The timer matters only for a timeout above 0. It ticks after the yield, so the frame in
    // which the round began adds nothing.
    if (Timeout > 0) {
        while (!timer.IsComplete() && awaited() >= 1) {
            co_yield NextFrame{};
            timer.Tick();
        }
    } else {
        while (awaited() > 0)
            co_yield NextFrame{};
    }
    // Cleared before an output fires, so that a line arriving from then on opens a new round with
    // a full count.
    _threadWaitCounts.erase(id);
    _coroutines.erase(id);
    // The timer is asked first: if time ran out, the timeout output fires even when no line is
    // awaited any more.
    if (Timeout > 0 && timer.IsComplete())
        _timeoutReachedOutputPort->ExecuteNext(*execution);
    else
        _executionOutputPort->ExecuteNext(*execution);
}

void Join::InterruptExecution(Execution& execution, bool) {
    execution.RemoveNode(_node);
    if (const Ref<BWCoroutine>* coroutine = _coroutines.TryGet(execution.id())) {
        // Copied because erasing the record ends the life of what the pointer refers to, and the
        // routine is still needed for the stop.
        const Ref<BWCoroutine> running = *coroutine;
        _coroutines.erase(execution.id());
        _threadWaitCounts.erase(execution.id());
        AsyncHelper::StopBWCoroutine(running, true);
    }
}

std::string_view Join::nodeDescription() const {
    return "Use the JOIN node to gather multiple execution lines together and wait for all of them to complete, or for "
           "the timeout to finish, which ever comes first. Only when one of those conditions is met will execution "
           "continue through the output port. If the timeout is reached, execution will be sent through the "
           "\"Timeout\" output port. Execution will always pass through the ";
}

DESCRIBE(Wait) {}

Routine Wait::IEExecute(Shared<Execution> execution, float time) {
    return IEWait(std::move(execution), time, false);
}

Routine Wait::IEWait(Shared<Execution> execution, float time, bool unscaled) {
    // Ticks before it yields, so the frame in which the wait starts counts towards the time. An
    // interruption ends the routine in the same way as the timer does.
    for (Timer timer(time); !timer.IsComplete() && !IsInterrupted(execution, _node);) {
        if (unscaled)
            timer.TickUnscaled();
        else
            timer.Tick();
        co_yield NextFrame{};
    }
}

std::string_view Wait::nodeDescription() const {
    return "Holds the currently running line of execution for the specified amount of time.";
}

DESCRIBE(WaitUnscaled) {}

Routine WaitUnscaled::IEExecute(Shared<Execution> execution, float time) {
    return IEWait(std::move(execution), time, true);
}

std::string_view WaitUnscaled::nodeDescription() const {
    return "Holds the currently running line of execution for the specified amount of unscaled time.";
}

DESCRIBE(Idle) {}

Routine Idle::IEExecute(Shared<Execution> execution, float time, bool immediateInterrupt) {
    co_yield Delay{time};
    if (!execution)
        co_return;
    // The routine yields on this until the interruption reports back through the callback, so it
    // does not end while the nodes behind "Idle" are still winding down.
    const Pending<> interrupted;
    execution->InterruptExecutionFromPoint(_immediateExecutionOutput->children(), immediateInterrupt, true,
                                           interrupted.Callback());
    co_yield interrupted;
}

void Idle::InterruptExecution(Execution& execution, bool immediate) {
    IEExecutionAction::InterruptExecution(execution, immediate);
    // The nodes behind "Idle" run on a line of their own, so the interruption is passed on to
    // them. Nothing waits for it here, hence the empty callback.
    execution.InterruptExecutionFromPoint(_immediateExecutionOutput->children(), immediate, true, {});
}

std::string_view Idle::nodeDescription() const {
    return "Execution will immediately go through the \"Idle\" port, and this node will wait for the specified amount "
           "of time. When that time has expired, any nodes connected to the \"Idle\" port will be interrupted (either "
           "immediately or with a soft interrupt), and then execution will continue through the \"Complete\" port.";
}

DESCRIBE(WaitForInputPress) {
    type.Attribute(DepreciatedNodeAttribute{}).Attribute(HideNodeInMenu{});
}

Routine WaitForInputPress::IEExecute(Shared<Execution>, KeyCode key) {
    // Tested before the first yield, so a key pressed in the current frame lets the line through
    // without a delay.
    while (!Input::WasKeyPressed(key))
        co_yield NextFrame{};
}

} // namespace BrindleTools
