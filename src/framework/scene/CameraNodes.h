#pragma once

// The kinds of node from which a camera rig is put together.

#include "framework/core/BTID.h"
#include "framework/scene/CameraNode.h"
#include "framework/scene/SplinePosition.h"
#include "framework/state/SceneContext.h"

namespace BrindleTools {

class SplineMapper;

/// Looks along a direction.
class CameraNodeAim final : public CameraNode {
    REFLECTED(CameraNodeAim, CameraNode);

public:
    Vector3 direction{0, 0, 1};

    void UpdatePosition(Transform& inputTransform, float delta, Transform* target, float& orthoSize) override;
};

/// Turns toward the incoming rotation by a share of the frame's time.
class CameraNodeAngleLerp final : public CameraNode {
    REFLECTED(CameraNodeAngleLerp, CameraNode);

public:
    float strength = 5;

    void UpdatePosition(Transform& inputTransform, float delta, Transform* target, float& orthoSize) override;
};

/// Keeps an orthographic view inside a rectangle of the rig's plane, and may shrink the view to fit.
class CameraNodeBounds final : public CameraNode {
    REFLECTED(CameraNodeBounds, CameraNode);

public:
    Vector2 min{-10, -10};
    Vector2 max{10, 10};
    bool shrinkToFit = false;

    bool simulateInEditor() const override { return true; }
    /// Its corner is in the world; its size is as authored.
    Rect boundsRect() const;
    void UpdatePosition(Transform& inputTransform, float delta, Transform* target, float& orthoSize) override;
};

class CameraNodeFollowTarget final : public CameraNode {
    REFLECTED(CameraNodeFollowTarget, CameraNode);

public:
    bool followX = true;
    bool followY = true;
    bool followZ = true;

    void UpdatePosition(Transform& inputTransform, float delta, Transform* target, float& orthoSize) override;
};

/// Sets the camera's field of view.
class CameraNodeFOV final : public CameraNode {
    REFLECTED(CameraNodeFOV, CameraNode);

public:
    float fov = 35;

    bool simulateInEditor() const override { return true; }
    void UpdatePosition(Transform& inputTransform, float delta, Transform* target, float& orthoSize) override;
};

/// Moves an orthographic camera so that the target sits at a share of the frame: 0 at one edge, 1 at the other.
class CameraNodeFrameOffset final : public CameraNode {
    REFLECTED(CameraNodeFrameOffset, CameraNode);

public:
    float xRatio = 0.5F;
    float yRatio = 0.5F;

    void UpdatePosition(Transform& inputTransform, float delta, Transform* target, float& orthoSize) override;
};

/// Eases toward the incoming pose and size.
class CameraNodeLerp final : public CameraNode {
    REFLECTED(CameraNodeLerp, CameraNode);

public:
    float strength = 5;
    /// Otherwise by a fixed step of 0.01 s in each update.
    bool useDt = true;

    void OnReset() override {}
    void UpdatePosition(Transform& inputTransform, float delta, Transform* target, float& orthoSize) override;
};

/// Looks at an object of the scene, bound through the rig's context.
class CameraNodeLookAtLocation final : public CameraNode {
    REFLECTED(CameraNodeLookAtLocation, CameraNode);

public:
    SceneObjectSlot lookAtTarget{BTID::FromHashString("lookAtTarget"), "Look At Target", TypeOf<Transform>()};

    void AddSlotsToList(std::vector<SceneObjectSlot>& slots) override { slots.push_back(lookAtTarget); }
    void UpdatePosition(Transform& inputTransform, float delta, Transform* target, float& orthoSize) override;
};

/// Looks at the target, and may keep the incoming pitch or heading.
class CameraNodeLookAt final : public CameraNode {
    REFLECTED(CameraNodeLookAt, CameraNode);

public:
    bool lockXRot = false;
    bool lockYRot = false;

    void UpdatePosition(Transform& inputTransform, float delta, Transform* target, float& orthoSize) override;
};

class CameraNodeOffset final : public CameraNode {
    REFLECTED(CameraNodeOffset, CameraNode);

public:
    float offsetX = 0;
    float offsetY = 0;
    float offsetZ = 0;
    /// In the rig's space, else in the world's.
    bool local = true;

    Vector3 offset() const { return {offsetX, offsetY, offsetZ}; }
    void setOffset(Vector3 offset);
    void UpdatePosition(Transform& inputTransform, float delta, Transform* target, float& orthoSize) override;
};

/// Moves ahead of the target, along its forward vector.
class CameraNodeOffsetAhead final : public CameraNode {
    REFLECTED(CameraNodeOffsetAhead, CameraNode);

public:
    float distance = 2;
    bool useX = true;
    bool useY = true;
    bool useZ = true;
    bool normalize = true;

    void UpdatePosition(Transform& inputTransform, float delta, Transform* target, float& orthoSize) override;
};

/// Turns about its up vector.
class CameraNodePan final : public CameraNode {
    REFLECTED(CameraNodePan, CameraNode);

public:
    float rotation = 0;

    bool simulateInEditor() const override { return true; }
    void UpdatePosition(Transform& inputTransform, float delta, Transform* target, float& orthoSize) override;
};

/// Scales the distance from a point of the rig's space.
class CameraNodeParallax final : public CameraNode {
    REFLECTED(CameraNodeParallax, CameraNode);

public:
    Vector3 centerPoint;
    Vector3 scale{0.5F, 0.5F, 0.5F};

    void DrawGizmo(bool selected) override;
    void UpdatePosition(Transform& inputTransform, float delta, Transform* target, float& orthoSize) override;
};

/// Turns about its forward vector.
class CameraNodeRoll final : public CameraNode {
    REFLECTED(CameraNodeRoll, CameraNode);

public:
    float rotation = 0;

    bool simulateInEditor() const override { return true; }
    void UpdatePosition(Transform& inputTransform, float delta, Transform* target, float& orthoSize) override;
};

class CameraNodeSetOrtho final : public CameraNode {
    REFLECTED(CameraNodeSetOrtho, CameraNode);

public:
    float orthoSize = 10;

    bool simulateInEditor() const override { return true; }
    void UpdatePosition(Transform& inputTransform, float delta, Transform* target, float& orthoSize) override;
};

/// Stands at a point of the rig's space.
class CameraNodeSetPosition final : public CameraNode {
    REFLECTED(CameraNodeSetPosition, CameraNode);

public:
    Vector3 position;

    void UpdatePosition(Transform& inputTransform, float delta, Transform* target, float& orthoSize) override;
};

/// Rolls by an angle in the rig's space, and no other way.
class CameraNodeSetRotation final : public CameraNode {
    REFLECTED(CameraNodeSetRotation, CameraNode);

public:
    float rotation = 0;

    bool simulateInEditor() const override { return true; }
    void UpdatePosition(Transform& inputTransform, float delta, Transform* target, float& orthoSize) override;
};

/// Stands on a spline at the parameter that a mapper gives for the target's position. After its first search over the
/// whole mapped path it looks only around its last result.
class CameraNodeSpline final : public CameraNode {
    REFLECTED(CameraNodeSpline, CameraNode);

public:
    SceneObjectSlot splineMapperSlot{BTID::FromHashString("mapper"), "SplineMapper", TypeOf<SplineMapper>()};

    void OnActivated() override;
    void AddSlotsToList(std::vector<SceneObjectSlot>& slots) override { slots.push_back(splineMapperSlot); }
    void UpdatePosition(Transform& inputTransform, float delta, Transform* target, float& orthoSize) override;

    float t() const { return _cachedPosition.t(); }

private:
    SplineMapper* CacheMapper();

    BTID _cachedObjectID = BTID::invalid;
    Ref<SplineMapper> _cachedMapper;
    SplinePosition _cachedPosition;
    bool _ignoreCache = false;
};

/// Turns about its right vector.
class CameraNodeTilt final : public CameraNode {
    REFLECTED(CameraNodeTilt, CameraNode);

public:
    float rotation = 0;

    bool simulateInEditor() const override { return true; }
    void UpdatePosition(Transform& inputTransform, float delta, Transform* target, float& orthoSize) override;
};

/// Follows with a speed and an acceleration that are bounded, over the position and, as a fourth component or apart,
/// the orthographic size.
class CameraNodeVelocity final : public CameraNode {
    REFLECTED(CameraNodeVelocity, CameraNode);

public:
    float maxSpeed = 20;
    float acceleration = 10;
    float maxLinearAccel = 10;
    float decelerationFactor = 1;
    bool lerpVelocity = false;
    /// In the target's frame, when there is a target.
    bool local = false;
    bool separateOrtho = false;
    float maxOrthoSpeed = 5;
    float orthoAccel = 5;

    bool usesVelocity() const override { return true; }
    void OnActivated() override { _currentAngularVelocity = 0; }
    void OnReset() override;
    void UpdatePosition(Transform& inputTransform, float delta, Transform* target, float& orthoSize) override;

    Vector4 currentVelocity() const { return _currentVelocity; }

private:
    Vector4 _currentVelocity;
    float _currentOrthoVelocity = 0;
    /// Degrees a second.
    float _currentAngularVelocity = 0;
};

/// Switches the camera between orthographic and perspective.
class CameraNodeZoom final : public CameraNode {
    REFLECTED(CameraNodeZoom, CameraNode);

public:
    bool orthographic = false;

    bool simulateInEditor() const override { return true; }
    void UpdatePosition(Transform& inputTransform, float delta, Transform* target, float& orthoSize) override;
};

} // namespace BrindleTools
