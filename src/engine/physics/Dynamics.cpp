/*
 * Carries state both ways around a solver step. Owners noted as changed are pushed first, and each
 * has its body made, adjusted or dropped to match the scene. Then the solver runs, and bodies with
 * traits that are awake, or were until now, are pulled back into their transforms. A `Mirror`
 * remembers what both sides last agreed on, so that a body is made anew only when it must be.
 */
#include "engine/physics/Dynamics.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {
namespace {

BodyPose PoseOf(const Component& component) {
    return {component.transform().position(), component.transform().rotation()};
}

bool IsFinite(const BodyPose& pose) {
    // One sum will do, since a NaN or an infinity in any of its terms carries through.
    return std::isfinite(pose.position.sqrMagnitude() + pose.rotation.w);
}

bool IsSolidPartOf(const Collider& collider, const Rigidbody* body) {
    return collider.isActiveAndEnabled() && !collider.isTrigger() && collider.attachedRigidbody() == body;
}

BodyPart PartOf(Collider& collider, const BodyPose& body) {
    // Undoes the body's pose: for an unrotated body at (2, 0, 0), a centre at (3, 1, 0) becomes
    // (1, 1, 0). A collider that moves along with its body thus stays the same part.
    const Quaternion toBody = Quaternion::Inverse(body.rotation);
    Shape shape = collider.shape();
    shape.center = toBody * (shape.center - body.position);
    shape.rotation = toBody * shape.rotation;
    const PhysicsMaterial* material = collider.sharedMaterial();
    return {collider, shape, material ? material->surface() : Surface(), collider.sceneObject().layer()};
}

/// Shapes pass through world space, so they are alike only to within its rounding.
bool AreAlike(const BodyPart& a, const BodyPart& b) {
    constexpr float kTolerance = 1e-3F;
    const float difference = Vector3::Distance(a.shape.center, b.shape.center) +
                             Vector3::Distance(a.shape.halfExtents, b.shape.halfExtents) +
                             Math::Abs(a.shape.radius - b.shape.radius);
    return a.collider == b.collider && a.surface == b.surface && a.layer == b.layer && difference < kTolerance &&
           a.shape.rotation == b.shape.rotation;
}

} // namespace

void Dynamics::DropBodies() {
    // Noted before the mirrors go, so that the next step looks at each owner and makes its body
    // again.
    for (const auto& [owner, mirror] : _mirrors)
        NoteChange(owner);
    _mirrors.clear();
}

void Dynamics::Step(float seconds) {
    // Taken out first, because a push may note its owner again, and that note is meant for the
    // next step.
    _pushing.assign(_changed.begin(), _changed.end());
    _changed.clear();
    for (const Ref<Component>& owner : _pushing)
        Push(owner, seconds);

    _newContacts.clear();
    _solver.Step(seconds, _newContacts);
    for (auto& [owner, mirror] : _mirrors) {
        // One that has just fallen asleep has its last velocity to lose.
        if (mirror.traits && (std::exchange(mirror.wasAwake, mirror.body->isAwake()) || mirror.wasAwake))
            Pull(mirror);
    }
}

void Dynamics::Push(const Ref<Component>& owner, float seconds) {
    _parts.clear();
    if (!owner || !owner->isActiveAndEnabled() || !IsFinite(PoseOf(*owner)))
        _mirrors.erase(owner);
    else if (auto* rigidbody = owner.As<Rigidbody>())
        PushRigidbody(*rigidbody, seconds);
    else
        PushCollider(static_cast<Collider&>(*owner));
}

void Dynamics::PushCollider(Collider& collider) {
    // A collider that has come under a body, or has become a trigger, gives up the body of its
    // own.
    if (!IsSolidPartOf(collider, nullptr)) {
        _mirrors.erase(collider);
        return;
    }
    const BodyPose pose = PoseOf(collider);
    _parts.push_back(PartOf(collider, pose));
    Match(collider, pose, std::nullopt, 0);
}

void Dynamics::PushRigidbody(Rigidbody& rigidbody, float seconds) {
    Vector3 move;
    if (const std::optional<Vector3> target = std::exchange(rigidbody._moveTarget, std::nullopt)) {
        // Has to be measured before the transform jumps to the target.
        move = *target - rigidbody.transform().position();
        rigidbody.transform().setPosition(*target);
        // The next step takes the move's speed away again.
        NoteChange(rigidbody);
    }

    const BodyPose pose = PoseOf(rigidbody);
    for (const Ref<Collider>& collider : rigidbody.GetComponentsInChildren<Collider>()) {
        if (IsSolidPartOf(*collider, &rigidbody))
            _parts.push_back(PartOf(*collider, pose));
    }

    if (!rigidbody.isKinematic()) {
        Mirror& mirror = Match(rigidbody, pose, TraitsOf(rigidbody), rigidbody._switchCount);
        mirror.rigidbody = rigidbody;
        // The acceleration is used up here: velocity 1 and acceleration 10 over 0.02 seconds give
        // 1.2.
        mirror.body->SetMotion(rigidbody._velocity + std::exchange(rigidbody._acceleration, {}) * seconds,
                               rigidbody.freezeRotation() ? Vector3::zero : rigidbody._spin);
    } else if (!_parts.empty()) {
        // A move of 0.1 over 0.02 seconds is told as a speed of 5, and no move as zero.
        Match(rigidbody, pose, std::nullopt, rigidbody._switchCount).body->SetMotion(move / seconds, Vector3::zero);
    } else {
        _mirrors.erase(rigidbody);
    }
}

Dynamics::Mirror& Dynamics::Match(Component& owner, const BodyPose& pose, const std::optional<BodyTraits>& traits,
                                  int switchCount) {
    Mirror& mirror = _mirrors[owner];
    // A new body is needed when the parts, the switch count or the presence of traits differ. A
    // new pose or other trait values are adjusted in place.
    if (!mirror.body || mirror.switchCount != switchCount || mirror.traits.has_value() != traits.has_value() ||
        !std::ranges::equal(mirror.parts, _parts, AreAlike)) {
        mirror.body = std::make_unique<Solver::Body>(_solver, _parts, pose, traits);
        mirror.parts = _parts;
    } else {
        // After `Pull` the two poses agree, so the solver's own moves are not sent back to it.
        if (!mirror.pose.Equals(pose))
            mirror.body->Place(pose);
        if (mirror.traits != traits)
            mirror.body->setTraits(*traits);
    }
    mirror.pose = pose;
    mirror.traits = traits;
    mirror.switchCount = switchCount;
    return mirror;
}

BodyTraits Dynamics::TraitsOf(const Rigidbody& rigidbody) const {
    return {.mass = rigidbody.mass(),
            .gravity = rigidbody.useGravity() ? _gravity : Vector3::zero,
            .drag = rigidbody.drag(),
            .angularDrag = rigidbody.angularDrag(),
            .freezeRotation = rigidbody.freezeRotation()};
}

void Dynamics::Pull(Mirror& mirror) {
    Rigidbody& rigidbody = *mirror.rigidbody;
    const BodyPose pose = mirror.body->pose();
    rigidbody.transform().setPosition(pose.position);
    // With rotation frozen, the transform keeps the one it has.
    if (!rigidbody.freezeRotation())
        rigidbody.transform().setRotation(pose.rotation);
    rigidbody._velocity = mirror.body->velocity();
    rigidbody._spin = mirror.body->spin();
    // Read back, so that the next step can tell this move from one by the game.
    mirror.pose = PoseOf(rigidbody);
}

} // namespace Engine
