/*
 * Runs a list of camera nodes in order over a proxy transform and offers the resulting pose to
 * callers; of that result, only the orthographic size is written to the camera here. The proxy is
 * a child object made in BWAwake, so updates and resets do nothing before that. The nodes are
 * stored as strings that carry their type, and the live list is rebuilt from those after loading.
 * BWStart fetches the services that supply the main camera and current target when the rig has
 * none of its own.
 */
#include "framework/scene/CameraRig.h"

#include "engine/assets/Serialization.h"
#include "engine/render/Camera.h"
#include "framework/core/EditorData.h"
#include "framework/core/JsonExtensions.h"
#include "framework/instancing/CameraRigService.h"
#include "framework/instancing/CameraService.h"
#include "framework/instancing/Game.h"
#include "framework/runtime/ServiceLocator.h"

#include <algorithm>

namespace BrindleTools {

DESCRIBE(CameraRig) {
    type.Attribute(ShortForm(&ReadShortForm));
    type.Field("_useFixedUpdate", &CameraRig::_useFixedUpdate).Formerly("useFixedUpdate");
    type.Field("_camera", &CameraRig::_camera).Formerly("cameraRef");
    type.Field("_target", &CameraRig::_target).Formerly("target");
    type.Field("_context", &CameraRig::_context).Formerly("context");
    type.Field("_json", &CameraRig::_json);
    type.Method("TransitionTo", &CameraRig::TransitionTo).Method("CutTo", &CameraRig::CutTo);
    type.Method("SnapToTarget", &CameraRig::SnapToTarget);
}

Vector2 CameraRig::CalculateOrthographicSizeVector(float orthoSize, float aspectRatio) {
    // Half the view's width and height. A size of 5 at an aspect of 1.5 gives (7.5, 5), provided
    // maxAspect is not lower; a wider screen counts as maxAspect.
    return {std::min(aspectRatio, maxAspect) * orthoSize, orthoSize};
}

Camera* CameraRig::cam() const {
    // The rig's own camera wins over the main one. Without either it or the service the result is
    // null, which callers must expect.
    return _camera || !_cameraService ? _camera.Get() : _cameraService->mainCamera().Get();
}

Transform* CameraRig::cameraTransform() const {
    if (_camera)
        return &_camera->transform();
    return _cameraService ? _cameraService->mainCameraTransform().Get() : nullptr;
}

Transform* CameraRig::target() const {
    return _target || !_cameraRigService ? _target.Get() : _cameraRigService->currentTarget().Get();
}

bool CameraRig::usesVelocity() const {
    return std::ranges::any_of(_nodes, [](const Shared<CameraNode>& node) { return node->usesVelocity(); });
}

Vector3 CameraRig::targetPosition() const {
    return _proxyTransform ? _proxyTransform->position() : Vector3::zero;
}

Quaternion CameraRig::targetRotation() const {
    return _proxyTransform ? _proxyTransform->rotation() : Quaternion::identity;
}

float CameraRig::orthographicSize() const {
    const Camera* camera = cam();
    return camera ? camera->orthographicSize() : CameraRigHelper::defaultOrthographicSize;
}

void CameraRig::setOrthographicSize(float size) {
    if (Camera* camera = cam())
        camera->setOrthographicSize(size);
}

Vector2 CameraRig::orthographicSizeVector() const {
    const Camera* camera = cam();
    // A perspective camera has no such size, so it yields zero, and nodes that shift by this
    // vector stay put.
    if (!camera || !camera->isOrthographic())
        return Vector2::zero;
    return CalculateOrthographicSizeVector(camera->orthographicSize(), camera->aspect());
}

void CameraRig::Activate() {
    for (const Shared<CameraNode>& node : _nodes)
        node->OnActivated();
}

void CameraRig::Deactivate() {
    for (const Shared<CameraNode>& node : _nodes) {
        node->OnDeactivated();
        // Drops a request that no update has used, so it cannot make the node skip its smoothing
        // after a later activation.
        node->ResetImmediateUpdateRequest();
    }
}

void CameraRig::ResetRig() {
    if (!CheckProxy())
        return;
    // Zero in local space puts the proxy on the rig's own object. The pose must be set before
    // ResetNodes, which reads it back from the proxy.
    _proxyTransform->setLocalPosition(Vector3::zero);
    _proxyTransform->setLocalRotation(Quaternion::identity);
    ResetNodes();
}

void CameraRig::ResetTo(Vector3 position, Quaternion rotation) {
    if (!CheckProxy())
        return;
    _proxyTransform->SetPose(position, rotation);
    ResetNodes();
}

void CameraRig::UpdatePositionImmediate() {
    for (const Shared<CameraNode>& node : _nodes) {
        // Only an update clears a request, and disabled nodes get none; one given here would
        // linger until the node was enabled.
        if (node->enabled)
            node->RequestImmediateUpdate();
    }
}

void CameraRig::UpdateCameraRig(float deltaTime) {
    if (!_proxyTransform)
        return;
    // Target and size are read once, so the nodes share one target and hand the size along by
    // reference. The proxy is not reset here: the first enabled node receives the pose as it
    // stands since the last update or reset.
    Transform* followed = target();
    float orthoSize = orthographicSize();
    for (const Shared<CameraNode>& node : _nodes) {
        if (node->enabled)
            node->UpdatePositionTransform(*_proxyTransform, deltaTime, followed, orthoSize);
    }
    // The camera gets the size once, after the last node, and only if it changed. Until then
    // orthographicSizeVector still reports the old size.
    if (orthoSize != orthographicSize())
        setOrthographicSize(orthoSize);
}

void CameraRig::TransitionTo() {
    RigService().TransitionToOverrideCameraRig(this);
}

void CameraRig::CutTo() {
    RigService().CutToOverrideCameraRig(this);
}

void CameraRig::CutToAt(Vector3 position, Quaternion rotation) {
    RigService().CutToAtOverrideCameraRig(this, position, rotation, false);
}

const std::vector<SceneObjectSlot>& CameraRig::GatherSlots() {
    // The returned reference is to a list that the next call clears and refills, so copy it to
    // keep it. Two nodes with the same slot id are both listed.
    _slots.clear();
    for (const Shared<CameraNode>& node : _nodes)
        node->AddSlotsToList(_slots);
    return _slots;
}

Ref<Texture> CameraRig::GetHierarchyIcon() const {
    if (!_cameraRigService || _cameraRigService->current() == this)
        return EditorIcons::GetIcon("ActiveCam");
    return EditorIcons::GetIcon(_cameraRigService->currentEnvironment() == this ? "EnvCam" : "InactiveCam");
}

void CameraRig::ReadShortForm(CameraRig& rig, const Json& json, FieldReader& reader) {
    Json fields = json;
    // The nodes are taken out of the copy so that ReadFields sees only the remaining fields.
    if (fields.Remove("nodes")) {
        reader.Read(json["nodes"], rig._nodes, "nodes");
        // Must come before OnBeforeSerialize, which dereferences every node.
        std::erase_if(rig._nodes, [](const Shared<CameraNode>& node) { return !node; });
        // OnAfterDeserialize empties the list and rebuilds it from the stored strings, so nodes
        // read here would be lost if they were not written there.
        rig.OnBeforeSerialize();
    }
    reader.ReadFields(fields, Instance(rig));
}

void CameraRig::OnBeforeSerialize() {
    _json.clear();
    for (const Shared<CameraNode>& node : _nodes)
        _json.push_back(JsonUtilityExtension::SerializeWithType(Instance(*node)));
}

void CameraRig::OnAfterDeserialize() {
    _nodes.clear();
    for (const std::string& envelope : _json) {
        // An entry that gives no node is skipped, so the list never receives a null from here and
        // the loops over it need no test.
        if (const auto node = JsonUtilityExtension::DeserializeWithType<Shared<CameraNode>>(envelope)) {
            node->SetCameraController(this);
            _nodes.push_back(node);
        }
    }
}

void CameraRig::BWAwake() {
    // Made before the nodes wake. As a child of the rig's object, the proxy moves along with it.
    _proxyTransform = SceneObject::Create("_CameraProxy", &transform()).transform();
    for (const Shared<CameraNode>& node : _nodes)
        node->OnAwake();
}

void CameraRig::BWStart() {
    // A rig in the first scene may start before the services exist.
    if (const Ref<ServiceLocator> services = Game::instance()->services()) {
        _cameraService = services->GetCameraService();
        _cameraRigService = services->GetCameraRigService();
    }
}

ICameraRigService& CameraRig::RigService() {
    // A call can come before the services were found, so the lookup is made again.
    if (!_cameraRigService)
        BWStart();
    return *_cameraRigService;
}

bool CameraRig::CheckProxy() {
    if (_proxyTransform)
        return true;
    const std::string message = Format("CameraRig '{0}' does not have a proxy object!", name());
    // It has no logger either until it wakes.
    if (_log)
        _log->LogError(message);
    else
        Log::Error(message, this);
    return false;
}

void CameraRig::ResetNodes() {
    // Disabled nodes are reset too, so one that is enabled later starts from this pose and not
    // from an older one.
    for (const Shared<CameraNode>& node : _nodes)
        node->ResetTo(targetPosition(), targetRotation(), orthographicSize());
}

} // namespace BrindleTools
