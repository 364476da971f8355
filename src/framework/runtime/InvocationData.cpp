/*
 * Runs a behaviour's hook under a guard, then passes its id to _onInvoke so the registry can
 * continue. Scene hooks first check whether the behaviour has begun. A routine start reports
 * later, from its end callback.
 */
#include "framework/runtime/InvocationData.h"

#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/AsyncHelper.h"

namespace BrindleTools {

void StartInvocationData::Invoke() const {
    Call();
    _onInvoke(_instanceId);
}

void IEStartInvocationData::Invoke(Action<> callback) {
    // Captures copies rather than this record, so the report still works if the record is moved or
    // dropped meanwhile.
    const Action<bool> onEnded = [onInvoke = _onInvoke, id = _instanceId, callback](bool) {
        ActionHelper::FireAction(onInvoke, id);
        ActionHelper::FireAction(callback);
    };
    Guarded(bwBehaviour(), [&] {
        _bwCoroutine = AsyncHelper::StartBWCoroutine(_invocation(*_bwBehaviour), CoroutineType::Core, onEnded);
    });
    // A hook that threw leaves no coroutine to report the end, so it is reported here.
    if (!_bwCoroutine.IsSet())
        onEnded(false);
}

void IEStartInvocationData::Stop() {
    AsyncHelper::StopBWCoroutine(std::exchange(_bwCoroutine, nullptr), true);
}

bool TimeSlicedDelayedStartStartInvocationData::Invoke(int slice) const {
    bool isFinished = false;
    if (!Guarded(bwBehaviour(), [&] { isFinished = _invocation(*_bwBehaviour, slice); }))
        return true;
    if (isFinished)
        ActionHelper::FireAction(_onInvoke, _instanceId);
    return isFinished;
}

void BeginSceneInvocationData::Invoke() const {
    // Call checks for a destroyed behaviour too, but the state query needs a living one first.
    if (!_bwBehaviour || _bwBehaviour->hasBeginSceneBeenCalled())
        return;
    Call();
    _onInvoke(_instanceId);
}

void EndSceneInvocationData::Invoke(bool unload) const {
    if (!_bwBehaviour || !_bwBehaviour->hasBeginSceneBeenCalled())
        return;
    Call(unload);
    if (!unload)
        _onInvoke(_instanceId);
}

} // namespace BrindleTools
