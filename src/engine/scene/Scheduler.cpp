/*
 * Runs routines on components, each as a stack with the innermost nested routine on top. Start
 * takes the first step at once, and later ResumeDue and ResumeAll choose by what a routine waits
 * for which ones go on. Advance then steps the top of the stack until a wait is not over or the
 * routine ends. Ended routines keep their place in the scheduler's list until ForgetEnded removes
 * them.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Timing.h"

#include <algorithm>

namespace Engine {

DESCRIBE(RunningRoutine) {}

void RunningRoutine::Stop() {
    // The flag falls first, so a Stop that is called again while the stack is being destroyed
    // returns at once.
    if (!std::exchange(_isRunning, false))
        return;
    Scheduler::Detach(*this);
    _wait = {};
    // The innermost goes first, as on a call stack.
    for (std::vector<Routine> stack = std::move(_stack); !stack.empty();)
        stack.pop_back();
}

void RunningRoutine::Advance() {
    while (_isRunning) {
        const StepResult result = hasLostOwner() ? StepResult::Stopped : _stack.back().Step();
        // The step may have stopped this very routine, and its stack is then empty and must not be
        // touched.
        if (!_isRunning)
            return;
        if (result == StepResult::Yielded) {
            if (BeginWait(std::move(_stack.back().current())))
                return;
        } else if (result == StepResult::Finished && _stack.size() > 1) {
            // The outer routine goes on at once, in the same call. A result of Stopped, at any
            // depth, ends the whole stack instead.
            _stack.pop_back();
        } else {
            Stop();
        }
    }
}

bool RunningRoutine::BeginWait(Yield yield) {
    if (yield.kind() == YieldKind::Routine) {
        // Answering false makes Advance take the nested routine's first step without waiting for a
        // frame.
        _stack.push_back(std::move(yield.routine()));
        return false;
    }
    _wait = std::move(yield);
    _waitFrame = Time::frameCount();
    _waitTime = Time::timeAsDouble() + _wait.seconds();
    // A yield without a wait object always holds, even a delay of zero seconds. One that has such
    // an object is asked now, and if it is already over the routine runs on.
    return !_wait.wait() || _wait.keepWaiting();
}

bool RunningRoutine::hasLostOwner() const {
    return std::ranges::any_of(_stack, &Routine::hasLostOwner);
}

Scheduler& Scheduler::Get() {
    static Scheduler& scheduler = *new Scheduler;
    return scheduler;
}

RoutineHandle Scheduler::Start(Component& component, Routine routine) {
    RoutineHandle running = MakeShared<RunningRoutine>();
    running->_component = component;
    running->_stack.push_back(std::move(routine));
    running->_isRunning = true;
    // Both lists know the routine before its first step, so a Stop within that step can take it
    // off the component.
    component._componentLife.routines.push_back(running);
    _routines.push_back(running);
    if (!Guarded(&component, [&running] { running->Advance(); }))
        running->Stop();
    return running;
}

void Scheduler::ResumeDue() {
    const auto isReleased = [](const RunningRoutine& routine) {
        return routine._wait.kind() == YieldKind::Handle && !routine._wait.keepWaiting();
    };
    // A routine may come before the one it waits for. If A waits for B and B ends later in the
    // first pass, the second pass resumes A, and passes repeat until one resumes nothing.
    for (bool hasResumed = ResumeIf(IsDue); hasResumed;)
        hasResumed = ResumeIf(isReleased);
    ForgetEnded();
}

void Scheduler::ResumeAll(YieldKind kind) {
    ResumeIf([kind](const RunningRoutine& routine) { return routine._wait.kind() == kind; });
}

void Scheduler::ForgetEnded() {
    std::erase_if(_routines, [](const RoutineHandle& routine) { return !routine->isRunning(); });
}

void Scheduler::Detach(RunningRoutine& routine) {
    if (routine._component)
        std::erase(routine._component->_componentLife.routines, &routine);
}

bool Scheduler::IsDue(const RunningRoutine& routine) {
    // It is resumed only to find that it has stopped.
    if (routine.hasLostOwner())
        return true;
    // A wait that began in this frame is not over before the next one. The later passes of
    // ResumeDue skip this test, so a wait for another routine can end in the same frame.
    if (routine._waitFrame == Time::frameCount())
        return false;
    switch (routine._wait.kind()) {
    case YieldKind::FixedStep:
    case YieldKind::EndOfFrame: return false;
    case YieldKind::Delay: return HasReached(Time::timeAsDouble(), routine._waitTime);
    default: return !routine._wait.keepWaiting();
    }
}

template <class Test>
bool Scheduler::ResumeIf(Test isDue) {
    bool hasResumed = false;
    // Those that are started meanwhile have just had their first step.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        RunningRoutine& routine = *_routines[i];
        const auto resume = [&] {
            // A routine resumed earlier in this pass may have stopped this one.
            if (routine._isRunning && isDue(routine)) {
                hasResumed = true;
                routine.Advance();
            }
        };
        if (!Guarded(routine._component.Get(), resume))
            routine.Stop();
    }
    return hasResumed;
}

} // namespace Engine
