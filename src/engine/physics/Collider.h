#pragma once

#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace Engine {

class Rigidbody;

/// A shape that queries find and that bodies hit or, as a trigger, pass through. It follows its transform, with no
/// need for a body or a step.
class Collider : public Component {
    REFLECTED(Collider, Component);

public:
    /// In its object's space.
    Vector3 center() const { return _center; }
    void setCenter(Vector3 center);
    bool isTrigger() const { return _isTrigger; }
    void setIsTrigger(bool isTrigger);
    /// Null for the default surface.
    PhysicsMaterial* sharedMaterial() const { return _material.Get(); }
    void setSharedMaterial(PhysicsMaterial* material);

    /// The nearest enabled body on its object or above it; null when there is none.
    Rigidbody* attachedRigidbody() const;

    /// These are in world space, and also work while it is switched off or in a template.
    Shape shape() const;
    Bounds bounds() const { return shape().bounds(); }
    /// The point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const { return shape().ClosestPoint(point); }
    /// Its shape if its object had that world pose.
    Shape ShapeAt(Vector3 position, Quaternion rotation) const;

    /// None while it is switched off, and for a ray that starts inside.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

protected:
    /// `scale` is the object's in the world, without signs.
    virtual Shape MakeShape(Vector3 worldCenter, Quaternion rotation, Vector3 scale) const = 0;
    void NoteChange();

private:
    friend class ColliderSet;
    static constexpr int kUnlisted = -1;

    void OnEnable();
    void OnDisable();
    void OnParentChanged();
    void NoteMove();

    Vector3 _center;
    bool _isTrigger = false;
    Ref<PhysicsMaterial> _material;
    int _slot = kUnlisted;
};

/// A box along its object's axes.
class BoxCollider final : public Collider {
    REFLECTED(BoxCollider, Collider);

public:
    Vector3 size() const { return _size; }
    void setSize(Vector3 size);

private:
    Shape MakeShape(Vector3 worldCenter, Quaternion rotation, Vector3 scale) const override;

    Vector3 _size = Vector3::one;
};

/// A sphere, which grows with the largest of its object's scales.
class SphereCollider final : public Collider {
    REFLECTED(SphereCollider, Collider);

public:
    float radius() const { return _radius; }
    void setRadius(float radius);

private:
    Shape MakeShape(Vector3 worldCenter, Quaternion rotation, Vector3 scale) const override;

    float _radius = 0.5F;
};

/// A capsule along its object's y axis.
class CapsuleCollider final : public Collider {
    REFLECTED(CapsuleCollider, Collider);

public:
    float radius() const { return _radius; }
    void setRadius(float radius);
    /// From tip to tip.
    float height() const { return _height; }
    void setHeight(float height);

private:
    Shape MakeShape(Vector3 worldCenter, Quaternion rotation, Vector3 scale) const override;

    float _radius = 0.5F;
    float _height = 2;
};

} // namespace Engine
