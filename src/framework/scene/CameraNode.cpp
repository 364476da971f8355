/*
 * Runs a camera node's work and keeps the result that smoothing nodes start from. The update calls
 * the subclass's UpdatePosition first and records the pose and size afterwards, so during the work
 * the recorded values still belong to the previous update or reset. A reset stores its values
 * before it calls OnReset.
 */
#include "framework/scene/CameraNode.h"

#include "framework/scene/CameraRig.h"

namespace BrindleTools {

CameraFrameData CameraFrameData::Lerp(const CameraFrameData& data1, const CameraFrameData& data2, float t) {
    return {.position = Vector3::Lerp(data1.position, data2.position, t),
            .rotation = Quaternion::Slerp(data1.rotation, data2.rotation, t),
            .orthoSize = Math::Lerp(data1.orthoSize, data2.orthoSize, t),
            .fov = Math::Lerp(data1.fov, data2.fov, t)};
}

DESCRIBE(CameraNode) {
    type.PublicField("enabled", &CameraNode::enabled);
}

void CameraNode::ResetTo(Vector3 position, Quaternion rotation, float ortho) {
    _recordedPosition = position;
    _recordedRotation = rotation;
    _recordedOrtho = ortho;
    OnReset();
}

void CameraNode::UpdatePositionTransform(Transform& inputTransform, float delta, Transform* target, float& orthoSize) {
    UpdatePosition(inputTransform, delta, target, orthoSize);
    _recordedPosition = inputTransform.position();
    _recordedRotation = inputTransform.rotation();
    _recordedOrtho = orthoSize;
    // Cleared after the work, because UpdatePosition tests the request; it holds for one update.
    ResetImmediateUpdateRequest();
}

Vector3 CameraNode::LocalToGlobal(Vector3 pos) const {
    return _cameraRig->transform().TransformPoint(pos);
}

Vector3 CameraNode::GlobalToLocal(Vector3 pos) const {
    return _cameraRig->transform().InverseTransformPoint(pos);
}

} // namespace BrindleTools
