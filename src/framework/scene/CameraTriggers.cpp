/*
 * Hands camera rigs to the rig service in answer to two kinds of events: the player crossing a
 * trigger, and the progress of a script player. The trigger adds its rig to the environment rigs
 * with a priority, while the responder sets and clears the one override rig. Both look the service
 * up at their delayed start, and do nothing without a service or a rig.
 */
#include "framework/scene/CameraTriggers.h"

#include "framework/instancing/CameraRigService.h"
#include "framework/instancing/RunningGame.h"
#include "framework/scene/CameraRig.h"
#include "framework/script/BrindleScriptPlayer.h"

namespace BrindleTools {

DESCRIBE(CameraExplicitTrigger) {
    type.Field("_cameraRig", &CameraExplicitTrigger::_cameraRig).Field("_priority", &CameraExplicitTrigger::_priority);
}

void CameraExplicitTrigger::BWDelayedStart() {
    _cameraRigService = RunningGame::FindService<ICameraRigService>();
}

void CameraExplicitTrigger::OnTriggerEntered() {
    if (!_cameraRig)
        return;
    // An entry before the delayed start finds the service itself.
    if (!_cameraRigService)
        _cameraRigService = RunningGame::FindService<ICameraRigService>();
    if (!_cameraRigService)
        return;
    // Kept apart from `_priority` so that the exit names the same number as the entry: if
    // `_priority` goes from 1 to 5 while the player is inside, the removal still asks for 1.
    _addedPriority = _priority;
    _cameraRigService->AddEnvironmentCameraRig(_cameraRig, _priority);
}

void CameraExplicitTrigger::OnTriggerExited() {
    if (_cameraRigService && _cameraRig)
        _cameraRigService->RemoveEnvironmentCameraRig(_cameraRig, _addedPriority);
}

DESCRIBE(CameraRigBrindleScriptResponder) {
    type.Field("_rig", &CameraRigBrindleScriptResponder::_rig);
    type.Field("_includeInterrupts", &CameraRigBrindleScriptResponder::_includeInterrupts);
    type.Field("_cut", &CameraRigBrindleScriptResponder::_cut);
}

// The service is looked up before the base class starts, so that a start announced from there
// would already find it; without it, `Transition` returns with no effect.
void CameraRigBrindleScriptResponder::BWDelayedStart() {
    _cameraRigService = RunningGame::FindService<ICameraRigService>();
    BrindleScriptResponder::BWDelayedStart();
}

void CameraRigBrindleScriptResponder::OnPlayerInterruptedInternal() {
    if (_includeInterrupts)
        Clear();
}

void CameraRigBrindleScriptResponder::OnPlayerResumedInternal() {
    // A resumption that found no bookmark stops the script before it is announced; its rig stays cleared then.
    if (_includeInterrupts && player() && player()->isRunning())
        Transition();
}

void CameraRigBrindleScriptResponder::Transition() {
    if (!_rig || !_cameraRigService)
        return;
    if (_cut)
        _cameraRigService->CutToOverrideCameraRig(_rig);
    else
        _cameraRigService->TransitionToOverrideCameraRig(_rig);
}

void CameraRigBrindleScriptResponder::Clear() {
    if (_rig && _cameraRigService && _cameraRigService->currentOverride() == _rig)
        _cameraRigService->ClearOverrideCameraRig();
}

} // namespace BrindleTools
