#pragma once

#include "engine/core/Routine.h"

#include <vector>

namespace Engine {

class Component;

/// A routine that the engine's scheduler runs on a component. Another routine may yield a share of it, and goes on
/// when this one has ended or been stopped.
class RunningRoutine final : public CustomWait {
    REFLECTED(RunningRoutine, CustomWait);

public:
    bool isRunning() const { return _isRunning; }

    /// Runs none of its remaining steps. Safe from anywhere, its own step included.
    void Stop();

    bool keepWaiting() override { return _isRunning; }
    YieldKind yieldKind() const override { return YieldKind::Handle; }

private:
    friend class Scheduler;

    /// Steps it until it waits for something that is not over, or ends.
    void Advance();
    /// Takes up what was just yielded, and answers whether there is anything to wait for.
    bool BeginWait(Yield yield);
    bool hasLostOwner() const;

    Ref<Component> _component;
    /// The routine, then those nested in it.
    std::vector<Routine> _stack;
    Yield _wait;
    int _waitFrame = 0;
    double _waitTime = 0;
    bool _isRunning = false;
};

using RoutineHandle = Shared<RunningRoutine>;

/// Resumes the components' routines, in the order in which they were started.
class Scheduler {
public:
    static Scheduler& Get();

    RoutineHandle Start(Component& component, Routine routine);

    /// Resumes those whose frame, delay or custom wait is over. One that waits for another goes on in the same call.
    void ResumeDue();
    /// Resumes those that wait for a `FixedStep` or for the `EndOfFrame`.
    void ResumeAll(YieldKind kind);
    void ForgetEnded();

    /// For a routine that has ended.
    static void Detach(RunningRoutine& routine);

private:
    static bool IsDue(const RunningRoutine& routine);
    template <class Test>
    bool ResumeIf(Test isDue);

    std::vector<RoutineHandle> _routines;
};

} // namespace Engine
