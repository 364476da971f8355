#pragma once

#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "framework/instancing/Service.h"

#include <optional>

namespace Engine {
class Transform;
}

namespace BrindleTools {

class CameraRig;
class GameSessionControllerEventArgs;

/// How the camera gets to a new environment rig, or back to one from an override.
enum class EnvironmentCameraRigTransitionStyle { Transition, Cut };

/// Decides which rig drives the main camera: the override rig, else the environment rig of the highest priority.
///
/// A rig that is missing or disabled is refused with a warning.
class ICameraRigService : public virtual IService {
public:
    /// After the camera has been placed for the first time since a cut.
    Event<> onCameraCut;

    virtual Ref<CameraRig> current() const = 0;
    virtual Ref<CameraRig> currentOverride() const = 0;
    virtual Ref<CameraRig> currentEnvironment() const = 0;
    /// What rigs without a target of their own follow.
    virtual Ref<Transform> currentTarget() const = 0;
    virtual void setCurrentTarget(Ref<Transform> target) = 0;
    virtual bool hasOverride() const = 0;
    /// While it is set no override can be set, but one can be cleared.
    virtual bool lockCamera() const = 0;
    virtual void setLockCamera(bool lockCamera) = 0;
    virtual EnvironmentCameraRigTransitionStyle environmentCameraRigTransitionStyle() const = 0;
    virtual void setEnvironmentCameraRigTransitionStyle(EnvironmentCameraRigTransitionStyle style) = 0;

    /// A rig that is current already becomes the override without being moved.
    virtual void TransitionToOverrideCameraRig(Ref<CameraRig> rig) = 0;
    virtual void CutToOverrideCameraRig(Ref<CameraRig> rig) = 0;
    virtual void CutToAtOverrideCameraRig(Ref<CameraRig> rig, Vector3 position, bool maintainVelocity) = 0;
    virtual void CutToAtOverrideCameraRig(Ref<CameraRig> rig, Vector3 position, Quaternion rotation,
                                          bool maintainVelocity) = 0;
    virtual void ClearOverrideCameraRig() = 0;

    /// Tells no rig and leaves the camera where it is.
    virtual void ClearEnvironmentRigs() = 0;
    /// Of equal priorities the latest wins. A rig may be listed several times.
    virtual void AddEnvironmentCameraRig(Ref<CameraRig> rig, int priority) = 0;
    /// Each removes the first entry that fits.
    virtual void RemoveEnvironmentCameraRig(Ref<CameraRig> rig, int priority) = 0;
    virtual void RemoveEnvironmentCameraRig(Ref<CameraRig> rig) = 0;
};

/// Updates the current rig in each late update, and puts the camera at its target.
class CameraRigService : public Service, public ICameraRigService {
    REFLECTED(CameraRigService, Service, ICameraRigService);

public:
    /// The game's controller and its session controller must exist.
    CameraRigService();

    Ref<CameraRig> current() const override { return hasOverride() ? _overrideCameraRig : currentEnvironment(); }
    Ref<CameraRig> currentOverride() const override { return _overrideCameraRig; }
    Ref<CameraRig> currentEnvironment() const override;
    Ref<Transform> currentTarget() const override { return _currentTarget; }
    void setCurrentTarget(Ref<Transform> target) override { _currentTarget = target; }
    bool hasOverride() const override { return static_cast<bool>(_overrideCameraRig); }
    bool lockCamera() const override { return _lockCamera; }
    void setLockCamera(bool lockCamera) override { _lockCamera = lockCamera; }
    EnvironmentCameraRigTransitionStyle environmentCameraRigTransitionStyle() const override {
        return _environmentTransitionStyle;
    }
    void setEnvironmentCameraRigTransitionStyle(EnvironmentCameraRigTransitionStyle style) override {
        _environmentTransitionStyle = style;
    }

    void TransitionToOverrideCameraRig(Ref<CameraRig> rig) override;
    void CutToOverrideCameraRig(Ref<CameraRig> rig) override;
    void CutToAtOverrideCameraRig(Ref<CameraRig> rig, Vector3 position, bool maintainVelocity) override;
    void CutToAtOverrideCameraRig(Ref<CameraRig> rig, Vector3 position, Quaternion rotation,
                                  bool maintainVelocity) override;
    void ClearOverrideCameraRig() override;

    void ClearEnvironmentRigs() override { _environmentCameraRigs.clear(); }
    void AddEnvironmentCameraRig(Ref<CameraRig> rig, int priority) override;
    void RemoveEnvironmentCameraRig(Ref<CameraRig> rig, int priority) override { RemoveFirstEntry(rig, priority); }
    void RemoveEnvironmentCameraRig(Ref<CameraRig> rig) override { RemoveFirstEntry(rig, {}); }

    /// Has the current rig skip its smoothing in the next update.
    void SnapToTargetNow();
    /// A line for each environment rig, with its priority.
    std::string GetEnvironmentCameraDebugInfo() const;

protected:
    void OnEndGameInstanceInternal(IGameInstance& gameInstance) override;

private:
    struct CameraRigPriority {
        Ref<CameraRig> cameraRig;
        int priority = 0;
    };

    void OnLateUpdate(float deltaTime);
    void OnSessionBegun(Object* sender, const GameSessionControllerEventArgs& args);

    bool IsUsable(const Ref<CameraRig>& rig) const;
    /// `moveFrom` takes the camera over from the rig that it is given, which may be null.
    void SetOverride(Ref<CameraRig> rig, const std::function<void(CameraRig*)>& moveFrom);
    void RemoveFirstEntry(Ref<CameraRig> rig, std::optional<int> priority);
    void SwitchEnvironment(CameraRig* previous, CameraRig& rig, bool canTransition);

    void CutTo(CameraRig& rig);
    void CutToAt(const CameraRig* previous, CameraRig& rig, Vector3 position, Quaternion rotation);
    void Transition(CameraRig* previous, CameraRig& rig);

    Ref<CameraRig> _overrideCameraRig;
    /// The highest priority first.
    std::vector<CameraRigPriority> _environmentCameraRigs;
    EnvironmentCameraRigTransitionStyle _environmentTransitionStyle = EnvironmentCameraRigTransitionStyle::Transition;
    bool _lockCamera = false;
    Ref<Transform> _currentTarget;
    /// From a cut until `onCameraCut`.
    bool _postNeedsRefresh = false;
    int _frameLastSnapped = -1;
    bool _hasCameraUpdatedAtLeastOnce = false;
};

} // namespace BrindleTools
