#pragma once

#include "engine/core/Describe.h"
#include "engine/math/Quaternion.h"
#include "framework/Prelude.h"

#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace BrindleTools {

class CameraRig;
class SceneObjectSlot;

namespace CameraRigHelper {

inline constexpr float defaultOrthographicSize = 10;

namespace AspectRatios {

inline constexpr float twentyoneByNine = 21.0F / 9;
inline constexpr float sixteenByNine = 16.0F / 9;
inline constexpr float fourByThree = 4.0F / 3;

} // namespace AspectRatios
} // namespace CameraRigHelper

/// A camera's pose and lens in one frame.
struct CameraFrameData {
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
    float orthoSize = 0;
    float fov = 0;

    /// `t` is clamped.
    static CameraFrameData Lerp(const CameraFrameData& data1, const CameraFrameData& data2, float t);
};

/// Where a tool's menu of camera nodes files a class, such as "Movement/Lerp".
struct CameraNodeAttribute {
    std::string_view menuPath;
};

/// One step of a `CameraRig`: it changes the pose that the steps before it produced, and remembers its own result.
class CameraNode : public Object {
    REFLECTED(CameraNode, Object);

public:
    bool enabled = true;

    /// Whether a tool's preview may run it.
    virtual bool simulateInEditor() const { return false; }
    virtual bool usesVelocity() const { return false; }
    virtual void OnAwake() {}
    /// Its work. `target` may be null.
    virtual void UpdatePosition(Transform& /*inputTransform*/, float /*delta*/, Transform* /*target*/,
                                float& /*orthoSize*/) {}
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    virtual void OnReset() {}
    virtual void DrawGizmo(bool /*selected*/) {}
    /// For a node that refers to scene objects.
    virtual void AddSlotsToList(std::vector<SceneObjectSlot>& /*slots*/) {}

    void SetCameraController(Ref<CameraRig> rig) { _cameraRig = rig; }
    void ResetTo(Vector3 position, Quaternion rotation, float ortho);
    /// Does its work and records the result.
    void UpdatePositionTransform(Transform& inputTransform, float delta, Transform* target, float& orthoSize);
    /// Has a node that smooths skip that in its next update.
    void RequestImmediateUpdate() { _immediateUpdateRequested = true; }
    void ResetImmediateUpdateRequest() { _immediateUpdateRequested = false; }

    /// Between the space of the rig's object and the world.
    Vector3 LocalToGlobal(Vector3 pos) const;
    Vector3 GlobalToLocal(Vector3 pos) const;

    /// Its result in the last update, or what it was last reset to.
    Vector3 recordedPosition() const { return _recordedPosition; }
    void setRecordedPosition(Vector3 position) { _recordedPosition = position; }
    Quaternion recordedRotation() const { return _recordedRotation; }
    void setRecordedRotation(Quaternion rotation) { _recordedRotation = rotation; }
    float recordedOrtho() const { return _recordedOrtho; }
    void setRecordedOrtho(float ortho) { _recordedOrtho = ortho; }

    Ref<CameraRig> cameraRig() const { return _cameraRig; }
    const std::string& name() const { return runtimeType().name(); }
    bool immediateUpdateRequested() const { return _immediateUpdateRequested; }

protected:
    Ref<CameraRig> _cameraRig;

private:
    Vector3 _recordedPosition;
    Quaternion _recordedRotation = Quaternion::identity;
    float _recordedOrtho = CameraRigHelper::defaultOrthographicSize;
    bool _immediateUpdateRequested = false;
};

} // namespace BrindleTools
