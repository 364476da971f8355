/*
 * Poses the camera once per late update from the current rig, and moves it over when another rig
 * becomes current. The public calls change either the override or the sorted environment list,
 * then compare who was current before and after. A change of hands ends in one of three moves:
 * `Transition`, `CutTo` or `CutToAt`, each of which places the camera and activates the new rig.
 * Cuts also leave a flag that the next `OnLateUpdate` turns into `onCameraCut`.
 */
#include "framework/instancing/CameraRigService.h"

#include "engine/core/Strings.h"
#include "engine/scene/Time.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/IGameSessionController.h"
#include "framework/scene/CameraRig.h"

#include <algorithm>

namespace BrindleTools {
namespace {

// A rig without a camera transform is skipped, so its other state still changes while no camera
// moves.
void PlaceCamera(const CameraRig& rig, Vector3 position, Quaternion rotation) {
    if (Transform* camera = rig.cameraTransform())
        camera->SetPose(position, rotation);
}

void PlaceCameraAtTarget(const CameraRig& rig) {
    PlaceCamera(rig, rig.targetPosition(), rig.targetRotation());
}

/// Brings `rig` to rest unless there is a `previous` one that has a velocity.
void HandOverVelocity(const CameraRig* previous, CameraRig& rig) {
    // A rig at rest has four zeros as its rotational velocity, not the identity. A previous rig
    // that does not use velocity counts as none.
    const bool isMoving = previous && previous->usesVelocity();
    rig.setTranslationalVelocity(isMoving ? previous->translationalVelocity() : Vector3::zero);
    rig.setRotationalVelocity(isMoving ? previous->rotationalVelocity() : Quaternion(0, 0, 0, 0));
}

} // namespace

DESCRIBE_ENUM(EnvironmentCameraRigTransitionStyle, Transition, Cut);

DESCRIBE(CameraRigService) {}

CameraRigService::CameraRigService() {
    const Ref<IGameController> controller = Game::instance()->gameController();
    controller->onLateUpdate.Add(this, &CameraRigService::OnLateUpdate);
    controller->gameSessionController()->onBeginGameInstance.Add(this, &CameraRigService::OnSessionBegun);
}

Ref<CameraRig> CameraRigService::currentEnvironment() const {
    return _environmentCameraRigs.empty() ? nullptr : _environmentCameraRigs.front().cameraRig;
}

void CameraRigService::TransitionToOverrideCameraRig(Ref<CameraRig> rig) {
    // `*rig` is read only inside the lambda, which `SetOverride` runs after it has refused an
    // empty rig and before it returns. That is why capturing by reference works here.
    SetOverride(rig, [&](CameraRig* previous) { Transition(previous, *rig); });
}

void CameraRigService::CutToOverrideCameraRig(Ref<CameraRig> rig) {
    SetOverride(rig, [&](CameraRig*) { CutTo(*rig); });
}

void CameraRigService::CutToAtOverrideCameraRig(Ref<CameraRig> rig, Vector3 position, bool maintainVelocity) {
    CutToAtOverrideCameraRig(rig, position, Quaternion::identity, maintainVelocity);
}

void CameraRigService::CutToAtOverrideCameraRig(Ref<CameraRig> rig, Vector3 position, Quaternion rotation,
                                                bool maintainVelocity) {
    // Passing null instead of the previous rig is what drops the velocity: `HandOverVelocity` then
    // brings the new rig to rest.
    SetOverride(rig,
                [&](CameraRig* previous) { CutToAt(maintainVelocity ? previous : nullptr, *rig, position, rotation); });
}

void CameraRigService::ClearOverrideCameraRig() {
    // The field has to be emptied first, so that `current()` below answers with the environment
    // rig. When there is none, the old override is forgotten but not deactivated, and the camera
    // stays where it is.
    const Ref<CameraRig> previous = std::exchange(_overrideCameraRig, nullptr);
    if (previous.IsSet() && current())
        SwitchEnvironment(previous.Get(), *current(), true);
}

void CameraRigService::AddEnvironmentCameraRig(Ref<CameraRig> rig, int priority) {
    if (!IsUsable(rig))
        return;
    const Ref<CameraRig> previous = current();
    // Keeps the list in descending order with the newest first among equals. With priorities 10,
    // 5, 5, a new 5 stops at the first 5 and goes to index 1, ahead of both older ones; a new 7
    // lands there too.
    const auto place = std::ranges::find_if(
        _environmentCameraRigs, [priority](const CameraRigPriority& entry) { return entry.priority <= priority; });
    _environmentCameraRigs.insert(place, {rig, priority});
    // Under an override only the list changes; the camera is left alone until the override is
    // cleared.
    if (!hasOverride() && current() == rig)
        SwitchEnvironment(previous.Get(), *rig, _hasCameraUpdatedAtLeastOnce);
}

void CameraRigService::SnapToTargetNow() {
    if (const Ref<CameraRig> rig = current())
        rig->UpdatePositionImmediate();
}

std::string CameraRigService::GetEnvironmentCameraDebugInfo() const {
    std::vector<std::string> lines;
    for (const auto& [rig, priority] : _environmentCameraRigs) {
        // An entry whose rig is empty gets no line. The others come in list order, so the current
        // environment rig is at the top.
        if (rig)
            lines.push_back(Format("{0} - {1}", priority, rig->name()));
    }
    return Strings::Join(lines, "\n");
}

void CameraRigService::OnEndGameInstanceInternal(IGameInstance&) {
    // Emptied directly and not through `ClearOverrideCameraRig`, which would hand the camera to an
    // environment rig just before the list is cleared.
    _overrideCameraRig = nullptr;
    ClearEnvironmentRigs();
}

void CameraRigService::OnLateUpdate(float deltaTime) {
    const Ref<CameraRig> rig = current();
    if (!rig) {
        // After a stretch without any rig, the next environment rig is cut to and not blended from
        // an old pose.
        _hasCameraUpdatedAtLeastOnce = false;
        return;
    }
    // The update has to come before the placing, which reads the target pose that the rig holds by
    // then.
    rig->UpdateCameraRig(deltaTime);
    PlaceCameraAtTarget(*rig);
    // The flag is cleared before the event fires, so a cut made by a listener stays pending for
    // the next update.
    if (std::exchange(_postNeedsRefresh, false))
        ActionHelper::FireAction(onCameraCut);
    _hasCameraUpdatedAtLeastOnce = true;
}

void CameraRigService::OnSessionBegun(Object*, const GameSessionControllerEventArgs&) {
    // So that a game's first rig is cut to.
    _hasCameraUpdatedAtLeastOnce = false;
}

bool CameraRigService::IsUsable(const Ref<CameraRig>& rig) const {
    if (rig && rig->isActiveAndEnabled())
        return true;
    _log->LogWarning(rig ? "Cannot set a disabled camera rig!" : "Cannot set a null camera rig!");
    return false;
}

void CameraRigService::SetOverride(Ref<CameraRig> rig, const std::function<void(CameraRig*)>& moveFrom) {
    if (!IsUsable(rig) || _lockCamera)
        return;
    // The old rig is deactivated before `moveFrom` activates the new one. A refused rig, or a
    // locked camera, leaves the former override in place.
    if (const Ref<CameraRig> previous = current(); previous != rig) {
        if (previous)
            previous->Deactivate();
        moveFrom(previous.Get());
    }
    _overrideCameraRig = rig;
}

void CameraRigService::RemoveFirstEntry(Ref<CameraRig> rig, std::optional<int> priority) {
    // Has to be read before the erase, which may change what `current()` returns.
    const bool wasCurrent = !hasOverride() && current() == rig;
    // Without a priority the entry with the highest one goes, as the list is sorted. For a rig
    // listed at 10 and 3, the 3 stays, and another rig at 5 would take over.
    const auto found = std::ranges::find_if(_environmentCameraRigs, [&](const CameraRigPriority& entry) {
        return entry.cameraRig == rig && (!priority || entry.priority == *priority);
    });
    if (found == _environmentCameraRigs.end())
        return;
    _environmentCameraRigs.erase(found);
    if (wasCurrent && current())
        SwitchEnvironment(rig.Get(), *current(), _hasCameraUpdatedAtLeastOnce);
}

void CameraRigService::SwitchEnvironment(CameraRig* previous, CameraRig& rig, bool canTransition) {
    const bool transitions =
        canTransition && _environmentTransitionStyle == EnvironmentCameraRigTransitionStyle::Transition;
    if (transitions && previous == &rig)
        return;
    // Comes before the activation below, because in a cut both may be the same rig, which would
    // otherwise end up inactive.
    if (previous)
        previous->Deactivate();
    if (transitions)
        Transition(previous, rig);
    else
        CutTo(rig);
}

void CameraRigService::CutTo(CameraRig& rig) {
    rig.setTranslationalVelocity(Vector3::zero);
    rig.UpdatePositionImmediate();
    PlaceCameraAtTarget(rig);
    rig.Activate();
    // Only a flag, so several cuts before the next update give a single `onCameraCut`.
    _postNeedsRefresh = true;
}

void CameraRigService::CutToAt(const CameraRig* previous, CameraRig& rig, Vector3 position, Quaternion rotation) {
    HandOverVelocity(previous, rig);
    rig.ResetTo(position, rotation);
    PlaceCamera(rig, position, rotation);
    rig.Activate();
    _postNeedsRefresh = true;
}

// Starts the new rig at the old one's target pose and velocity, from where its own updates carry
// it on. Otherwise it snaps to its target and notes the frame: after a snap in frame 120, a
// further switch in 120 snaps too, and one in 121 can blend.
void CameraRigService::Transition(CameraRig* previous, CameraRig& rig) {
    // A rig that snapped in this frame has not been updated since, so its pose is nothing to start from.
    if (previous && rig.hasBeginSceneBeenCalled() && _frameLastSnapped != Time::frameCount()) {
        HandOverVelocity(previous, rig);
        rig.ResetTo(previous->targetPosition(), previous->targetRotation());
        // Last, since the pose and velocity are read from `previous` above.
        previous->ResetRig();
    } else {
        _frameLastSnapped = Time::frameCount();
        rig.UpdatePositionImmediate();
    }
    PlaceCameraAtTarget(rig);
    rig.Activate();
}

} // namespace BrindleTools
