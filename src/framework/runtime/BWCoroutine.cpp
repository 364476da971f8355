/*
 * Runs a routine inside a driver that catches its exceptions, lets it be stopped and reports its
 * end once. `StartBWCoroutine` hands the driver to the shared runner, which must have been set
 * before. `IEUberCoroutine` steps the routine through `Advance` and calls itself for each routine
 * that is yielded. All levels share `_isRunning` and `_isStopped`, so a failure or stop deep
 * inside also ends the outer levels as they resume. The outermost level then calls `Complete`.
 */
#include "framework/runtime/BWCoroutine.h"

#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/CoroutineRunner.h"

namespace BrindleTools {
namespace {

void LogStepFailure(const std::exception& exception, const Routine& enumerator, int depth) {
    Log::Error(
        Format("{0} Caught exception \"{1}\" while iterating over enumerator {2}. Depth is {3}. Stacktrace: \n{4}",
               BWCoroutine::debugHeader, exception.what(), enumerator, depth, StackTraceOf(exception)));
    if (const std::exception* inner = InnerOf(exception)) {
        Log::Error(
            Format("\t{0} Inner Exception: {1}, {2}.", BWCoroutine::debugHeader, inner->what(), StackTraceOf(*inner)));
    }
}

/// Waits for another routine of `AsyncHelper` as the engine waits for one of its own: the waiter goes on in the same
/// frame as the other ends, not a frame later. Stopping the waiter ends the wait.
class UntilEnded final : public CustomWait {
    REFLECTED(UntilEnded, CustomWait);

public:
    UntilEnded(Ref<BWCoroutine> waiter, Shared<BWCoroutine> other) : _waiter(waiter), _other(std::move(other)) {}

    bool keepWaiting() override { return _waiter && !_waiter->isStopped() && _other->isRunning(); }
    YieldKind yieldKind() const override { return YieldKind::Handle; }

private:
    // Tested before use, because the waiter may be gone. The other routine is shared instead, so
    // it stays alive for as long as it is waited for.
    Ref<BWCoroutine> _waiter;
    Shared<BWCoroutine> _other;
};

DESCRIBE(UntilEnded) {}

} // namespace

DESCRIBE(BWCoroutine) {}
DESCRIBE_ENUM(CoroutineType, Core, Gameplay);

void BWCoroutine::Initialize(CoroutineRunner& coroutineRunner) {
    _coroutineRunner = coroutineRunner;
}

void BWCoroutine::Initialize(Routine enumerator, CoroutineType coroutineType) {
    _enumerator = std::move(enumerator);
    _coroutineType = coroutineType;
}

void BWCoroutine::Initialize(Routine enumerator, std::string tag) {
    _enumerator = std::move(enumerator);
    _tag = std::move(tag);
}

bool BWCoroutine::StartBWCoroutine() {
    if (_isRunning || _isStopped || !_enumerator)
        return false;
    // Set before the driver starts, since the first step runs within `StartCoroutine` and
    // `Advance` refuses to step while this is false. A short routine may thus have ended by the
    // time true is returned.
    _isRunning = true;
    _triggerCallback = true;
    _coroutine = _coroutineRunner->StartCoroutine(IEUberCoroutine(std::move(_enumerator), 0));
    return true;
}

// Marks the routine and leaves `_isRunning` for `Advance` to clear, so the listeners are served by
// the driver and not by this call.
void BWCoroutine::StopBWCoroutine(bool triggerCallback) {
    if (!_isRunning || _isStopped)
        return;
    _triggerCallback = triggerCallback;
    _isStopped = true;
    if (_coroutineRunner)
        _coroutineRunner->StopCoroutine(std::exchange(_subCoroutine, nullptr));
}

// The listeners go first, so that stopping the driver cannot report anything to them.
void BWCoroutine::ResetBWCoroutine() {
    onComplete.Clear();
    onCompleteInternal.Clear();
    if (_coroutineRunner)
        _coroutineRunner->StopCoroutine(std::exchange(_coroutine, nullptr));
    _enumerator = {};
    _subCoroutine = nullptr;
    _tag.clear();
    _triggerCallback = true;
    _isRunning = false;
    _isStopped = false;
}

Routine BWCoroutine::IEUberCoroutine(Routine enumerator, int depth) {
    while (Advance(enumerator, depth)) {
        Yield current = std::move(enumerator.current());
        switch (current.kind()) {
        case YieldKind::Routine: co_yield IEUberCoroutine(std::move(current.routine()), depth + 1); break;
        case YieldKind::Handle:
            // Kept so that `StopBWCoroutine` can stop the engine's routine too. It has to be read
            // before `current` is moved into the yield.
            _subCoroutine = RoutineHandle(current.wait().As<RunningRoutine>());
            co_yield std::move(current);
            _subCoroutine = nullptr;
            break;
        case YieldKind::Custom:
            if (BWCoroutine* other = current.wait().As<BWCoroutine>()) {
                co_yield Shared<CustomWait>(MakeShared<UntilEnded>(Ref<BWCoroutine>(this), Shared<BWCoroutine>(other)));
                break;
            }
            // Asked before the first yield, so a condition that is already met costs no frame.
            while (ShouldKeepWaiting(current))
                co_yield NextFrame{};
            break;
        default: co_yield std::move(current);
        }
    }
    // Reached after a normal end, a failure and a stop alike, and before any listener runs.
    enumerator.Stop();
    if (depth == 0)
        Complete();
}

bool BWCoroutine::Advance(Routine& enumerator, int depth) {
    if (_isRunning && !_isStopped) {
        try {
            const StepResult result = enumerator.Step();
            if (result == StepResult::Yielded)
                return true;
            // A nested routine that finishes leaves `_isRunning` set, so the level above takes its
            // next step. At depth 0 the same result falls through and clears it.
            if (result == StepResult::Finished && depth > 0)
                return false;
            // Keeps a stop that the routine asked for during its own step, whatever the result
            // was.
            _isStopped |= result == StepResult::Stopped;
        } catch (const std::exception& exception) {
            LogStepFailure(exception, enumerator, depth);
        }
    }
    _isRunning = false;
    return false;
}

bool BWCoroutine::ShouldKeepWaiting(const Yield& wait) {
    try {
        // A stopped routine does not ask again: what its condition looks at may have been torn down.
        return !_isStopped && wait.keepWaiting();
    } catch (const std::exception& exception) {
        Log::Error(Format("{0} Caught exception \"{1}\" while iterating over custom yield instruction.", debugHeader,
                          exception.what()));
        // Ends every level at its next `Advance`. `_isStopped` is untouched, so the failure alone
        // is not reported as a stop.
        _isRunning = false;
        return false;
    }
}

void BWCoroutine::Complete() {
    // Taken out, so that a handle that is kept does not keep what the listeners have captured.
    const Event<bool> listeners = std::move(onComplete);
    const Event<bool, BWCoroutine&> internalListeners = std::move(onCompleteInternal);
    // The events are emptied even when the callback is not wanted.
    if (!_triggerCallback)
        return;
    ActionHelper::FireAction(listeners, _isStopped);
    ActionHelper::FireAction(internalListeners, _isStopped, *this);
}

} // namespace BrindleTools
