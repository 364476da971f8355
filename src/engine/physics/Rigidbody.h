#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

/// What the vector given to `Rigidbody::AddForce` is. Scripts store these numbers.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

/// Makes one body of the solid colliders on its object and below it, which falls, slides and bounces unless it is
/// kinematic. Setting its transform puts it there and keeps its velocity.
class Rigidbody final : public Component {
    REFLECTED(Rigidbody, Component);

public:
    /// A kinematic body is moved only by its transform and `MovePosition`. It has no velocity and takes no forces.
    bool isKinematic() const { return _isKinematic; }
    void setIsKinematic(bool isKinematic);
    bool useGravity() const { return _useGravity; }
    void setUseGravity(bool useGravity);
    bool freezeRotation() const { return _freezeRotation; }
    void setFreezeRotation(bool freezeRotation);
    float mass() const;
    void setMass(float mass);
    /// The rates, per second, at which its speed and its spin die away.
    float drag() const { return _drag; }
    void setDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void setAngularDrag(float drag);

    Vector3 velocity() const { return _velocity; }
    /// One that is not finite is refused with an error.
    void setVelocity(Vector3 velocity);

    /// A force or an acceleration lasts for the next step.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// Goes there in the next step. A kinematic body pushes what it meets with the speed of that move.
    void MovePosition(Vector3 position);

private:
    friend class Dynamics;

    void OnEnable();
    void OnDisable();

    void NoteChange();
    void NoteMove();
    /// Has the colliders below it look for their body again.
    void NoteCollidersChange();
    bool Accepts(Vector3 vector) const;

    bool _isKinematic = false;
    bool _useGravity = true;
    bool _freezeRotation = false;
    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05F;

    Vector3 _velocity;
    /// Radians per second.
    Vector3 _spin;
    Vector3 _acceleration;
    std::optional<Vector3> _moveTarget;
    /// Counts the switches between kinematic and free.
    int _switchCount = 0;
};

} // namespace Engine
