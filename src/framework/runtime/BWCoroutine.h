#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Scheduler.h"
#include "framework/Prelude.h"

#include <string>

namespace BrindleTools {

class CoroutineRunner;

/// Which routines are stopped together.
enum class CoroutineType {
    /// Runs on across game instances.
    Core,
    /// Stopped, without its callback, when the game instance ends.
    Gameplay,
};

/// A routine that `AsyncHelper` runs. It is held in a `Shared`, which another routine may yield to wait for its end.
class BWCoroutine final : public CustomWait {
    REFLECTED(BWCoroutine, CustomWait);

public:
    static constexpr std::string_view debugHeader = "[BWCoroutine]:";

    /// Fired once, at the end, with whether it was stopped. One that threw was not; one whose object is gone was.
    Event<bool> onComplete;
    /// The same for `AsyncHelper`, fired second.
    Event<bool, BWCoroutine&> onCompleteInternal;

    /// Sets the component that runs them all.
    static void Initialize(CoroutineRunner& coroutineRunner);
    void Initialize(Routine enumerator, CoroutineType coroutineType);
    void Initialize(Routine enumerator, std::string tag);

    /// Runs the first step at once. False when it is running or stopped, or has no routine.
    bool StartBWCoroutine();
    /// No further step runs, but it ends only when it is next resumed: after a `Delay`, once that is over.
    void StopBWCoroutine(bool triggerCallback);
    /// Makes it as new.
    void ResetBWCoroutine();

    /// Empty for a routine with a type.
    const std::string& tag() const { return _tag; }
    CoroutineType coroutineType() const { return _coroutineType; }
    bool isRunning() const { return _isRunning; }
    /// Once a stop has been asked for.
    bool isStopped() const { return _isStopped; }

    bool keepWaiting() override { return _isRunning; }

private:
    /// Drives one level of nesting.
    Routine IEUberCoroutine(Routine enumerator, int depth);
    /// False when this level has ended.
    bool Advance(Routine& enumerator, int depth);
    bool ShouldKeepWaiting(const Yield& wait);
    void Complete();

    static inline Ref<CoroutineRunner> _coroutineRunner;

    bool _triggerCallback = true;
    /// The driver, which holds a share of this.
    Ref<RunningRoutine> _coroutine;
    /// Until the driver takes it.
    Routine _enumerator;
    /// The engine's routine that it is waiting for.
    RoutineHandle _subCoroutine;
    std::string _tag;
    CoroutineType _coroutineType = CoroutineType::Core;
    bool _isRunning = false;
    bool _isStopped = false;
};

} // namespace BrindleTools
