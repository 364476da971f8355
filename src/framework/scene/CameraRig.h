#pragma once

#include "framework/core/Hierarchy.h"
#include "framework/runtime/BWBehaviour.h"
#include "framework/scene/CameraNode.h"
#include "framework/state/SceneContext.h"

namespace Engine {
class Camera;
class FieldReader;
class Json;
} // namespace Engine

namespace BrindleTools {

class ICameraRigService;
class ICameraService;

/// Works out where the camera should be, by handing a child object, its proxy, through its nodes. The
/// `ICameraRigService` updates it while it is current, and moves the camera.
class CameraRig : public BWBehaviour, public Hierarchy::IHierarchyIcon {
    REFLECTED(CameraRig, BWBehaviour, Hierarchy::IHierarchyIcon);

public:
    static constexpr float maxAspect = CameraRigHelper::AspectRatios::twentyoneByNine;

    Vector3 shakeOffset;

    /// Half the width and height of an orthographic view, which is no wider than `maxAspect`.
    static Vector2 CalculateOrthographicSizeVector(float orthoSize, float aspectRatio);

    /// Its own, or else the services'; null when there is neither.
    Camera* cam() const;
    Transform* cameraTransform() const;
    Transform* target() const;
    void setTarget(Ref<Transform> target) { _target = target; }

    /// Binds the slots of its nodes.
    const Shared<SceneContext>& context() const { return _context; }
    bool useFixedUpdate() const { return _useFixedUpdate; }
    bool requiresGameInstance() const override { return false; }

    bool usesVelocity() const;
    Vector3 translationalVelocity() const { return _translationalVelocity; }
    void setTranslationalVelocity(Vector3 velocity) { _translationalVelocity = velocity; }
    Quaternion rotationalVelocity() const { return _rotationalVelocity; }
    void setRotationalVelocity(Quaternion velocity) { _rotationalVelocity = velocity; }

    /// The proxy's world pose.
    Vector3 targetPosition() const;
    void setTargetPosition(Vector3 position) { _proxyTransform->setPosition(position); }
    Quaternion targetRotation() const;
    void setTargetRotation(Quaternion rotation) { _proxyTransform->setRotation(rotation); }

    /// The camera's; without one, the default.
    float orthographicSize() const;
    void setOrthographicSize(float size);
    /// Zero unless the camera is orthographic.
    Vector2 orthographicSizeVector() const;

    void Activate();
    void Deactivate();
    /// These move the proxy, the first one back to the rig, and have the nodes start from there.
    void ResetRig();
    void ResetTo(Vector3 position, Quaternion rotation = Quaternion::identity);
    /// Has the nodes skip their smoothing in the next update.
    void UpdatePositionImmediate();
    void SnapToTarget() { UpdatePositionImmediate(); }
    void UpdateCameraRig(float deltaTime);

    /// These make it the override rig.
    void TransitionTo();
    void CutTo();
    void CutToAt(Vector3 position, Quaternion rotation = Quaternion::identity);

    /// The first that is a `T`, or null.
    template <class T>
    T* GetNode() const {
        for (const Shared<CameraNode>& node : _nodes) {
            if (T* found = node.As<T>())
                return found;
        }
        return nullptr;
    }
    template <class T>
    bool HasNode() const {
        return GetNode<T>() != nullptr;
    }

    const std::vector<SceneObjectSlot>& GatherSlots();
    Ref<Texture> GetHierarchyIcon() const override;

private:
    static void ReadShortForm(CameraRig& rig, const Json& json, FieldReader& reader);

    void OnBeforeSerialize();
    void OnAfterDeserialize();
    void BWAwake();
    void BWStart();

    /// Also before it has started.
    ICameraRigService& RigService();
    /// Logs an error when there is none.
    bool CheckProxy();
    void ResetNodes();

    bool _useFixedUpdate = false;
    Ref<Camera> _camera;
    Ref<Transform> _target;
    Shared<SceneContext> _context = MakeShared<SceneContext>();
    /// The nodes as they are stored, each in a typed envelope.
    std::vector<std::string> _json;
    std::vector<Shared<CameraNode>> _nodes;
    Ref<Transform> _proxyTransform;
    Vector3 _translationalVelocity;
    Quaternion _rotationalVelocity{0, 0, 0, 0};
    Ref<ICameraService> _cameraService;
    Ref<ICameraRigService> _cameraRigService;
    std::vector<SceneObjectSlot> _slots;
};

} // namespace BrindleTools
