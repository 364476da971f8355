/*
 * Holds the settings and pending motion of a body and tells the physics world when they change.
 * Setters store their value and call `NoteChange`, which passes it on only while the component is
 * active and enabled. Switching the component on or off also has the colliders below it noted as
 * changed, and switching it off clears its motion and move target.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace Engine {

DESCRIBE_ENUM(ForceMode, Force, Impulse, VelocityChange, Acceleration);

DESCRIBE(Rigidbody) {
    type.Field("isKinematic", &Rigidbody::_isKinematic)
        .Field("useGravity", &Rigidbody::_useGravity)
        .Field("freezeRotation", &Rigidbody::_freezeRotation)
        .Field("mass", &Rigidbody::_mass)
        .Field("drag", &Rigidbody::_drag)
        .Field("angularDrag", &Rigidbody::_angularDrag);
    // Clips and events write through these, so that the world hears of it.
    type.Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::setIsKinematic)
        .Property("useGravity", &Rigidbody::useGravity, &Rigidbody::setUseGravity)
        .Property("freezeRotation", &Rigidbody::freezeRotation, &Rigidbody::setFreezeRotation)
        .Property("mass", &Rigidbody::mass, &Rigidbody::setMass)
        .Property("drag", &Rigidbody::drag, &Rigidbody::setDrag)
        .Property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::setAngularDrag);
}

void Rigidbody::setIsKinematic(bool isKinematic) {
    // An unchanged flag must neither clear the motion nor count as a switch.
    if (std::exchange(_isKinematic, isKinematic) == isKinematic)
        return;
    _velocity = _spin = _acceleration = Vector3::zero;
    // The count reveals a switch even when the flag is back where it was: two switches leave the
    // flag alone but add 2 here.
    ++_switchCount;
    NoteChange();
}

void Rigidbody::setUseGravity(bool useGravity) {
    _useGravity = useGravity;
    NoteChange();
}

void Rigidbody::setFreezeRotation(bool freezeRotation) {
    _freezeRotation = freezeRotation;
    NoteChange();
}

float Rigidbody::mass() const {
    constexpr float kLeastMass = 1e-4F;
    // The stored mass stays as given and the floor applies on reading, so `AddForce` never divides
    // by zero. NaN gives the floor too, because `std::max` returns its first argument when the
    // comparison fails.
    return std::max(kLeastMass, _mass);
}

void Rigidbody::setMass(float mass) {
    _mass = mass;
    NoteChange();
}

void Rigidbody::setDrag(float drag) {
    _drag = drag;
    NoteChange();
}

void Rigidbody::setAngularDrag(float drag) {
    _angularDrag = drag;
    NoteChange();
}

void Rigidbody::setVelocity(Vector3 velocity) {
    // The kinematic test comes first, so such a body ignores even a bad vector without logging an
    // error.
    if (_isKinematic || !Accepts(velocity))
        return;
    _velocity = velocity;
    NoteChange();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (_isKinematic || !isActiveAndEnabled() || !Accepts(force))
        return;
    // On a mass of 2, an Impulse of 10 adds 5 to the velocity and a Force of 10 adds 5 to the
    // acceleration. The other two modes add 10 whatever the mass.
    const bool isByMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    const bool isSudden = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    (isSudden ? _velocity : _acceleration) += isByMass ? force / mass() : force;
    NoteChange();
}

void Rigidbody::MovePosition(Vector3 position) {
    if (!Accepts(position))
        return;
    // A second call before the step replaces this target and does not add to it.
    _moveTarget = position;
    NoteChange();
}

void Rigidbody::OnEnable() {
    transform().onPoseInvalidated.Add(this, &Rigidbody::NoteMove);
    NoteCollidersChange();
}

void Rigidbody::OnDisable() {
    transform().onPoseInvalidated.Remove(this, &Rigidbody::NoteMove);
    _velocity = _spin = _acceleration = Vector3::zero;
    _moveTarget.reset();
    NoteCollidersChange();
}

void Rigidbody::NoteChange() {
    if (isActiveAndEnabled())
        GetSystem<PhysicsWorld>().dynamics().NoteChange(this);
}

void Rigidbody::NoteMove() {
    // A kinematic body matters only through its solid colliders, which tell of their own moves.
    if (!_isKinematic)
        NoteChange();
}

void Rigidbody::NoteCollidersChange() {
    PhysicsWorld& world = GetSystem<PhysicsWorld>();
    // The dynamics are told directly, because `NoteChange` passes over a component that is not
    // active and enabled, and switching off must be heard as well.
    world.dynamics().NoteChange(this);
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>()) {
        if (world.colliders().Has(*collider))
            world.colliders().NoteChange(*collider);
    }
}

bool Rigidbody::Accepts(Vector3 vector) const {
    // One test covers all three parts, as a single infinite or NaN part spoils the sum. Finite
    // vectors are refused too when their square overflows, from a length of about 1.8e19.
    const bool isFinite = std::isfinite(vector.sqrMagnitude());
    if (!isFinite)
        Log::Error(Format("The body of {0} cannot take {1}.", name(), vector), this);
    return isFinite;
}

} // namespace Engine
