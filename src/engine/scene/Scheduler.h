#pragma once

#include "engine/core/Routine.h"

#include <vector>

namespace Engine {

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

    /// The routine, then those nested in it.
    std::vector<Routine> _stack;
    bool _isRunning = false;
};

using RoutineHandle = Shared<RunningRoutine>;

} // namespace Engine
