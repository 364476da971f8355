/*
 * Runs physics steps and then tells the handlers on scene objects what began or ended. A step
 * brings the colliders up to date, moves the bodies and updates the trigger pairs, in that order.
 * Only then does it report trigger exits, trigger entries and new collisions, and it refuses to be
 * stepped again meanwhile. Steps come from the fixed phase of the frame or from a direct call.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

/// Any handler may destroy either side or switch an object off, which ends the report.
template <class Handler, class Call>
void Tell(SceneObject& object, const Ref<Collider>& other, Call call) {
    for (const Ref<Handler>& handler : object.GetComponents<Handler>()) {
        if (handler && other && object.activeInHierarchy())
            Guarded(&object, [&] { call(*handler); });
    }
}

SceneObject& BodyObjectOf(const Collider& collider) {
    const Rigidbody* body = collider.attachedRigidbody();
    return body ? body->sceneObject() : collider.sceneObject();
}

void ReportCollision(const Ref<Collider>& own, const Ref<Collider>& other, Vector3 point, Vector3 normal) {
    // An earlier report of the same step may have destroyed either collider, and both are
    // dereferenced below.
    if (!own || !other)
        return;
    const Collision collision{other, BodyObjectOf(*other), point, normal};
    Tell<ICollisionHandler>(BodyObjectOf(*own), other,
                            [&collision](ICollisionHandler& handler) { handler.OnCollisionEnter(collision); });
}

void ReportTrigger(const TriggerTracker::Pair& pair, void (ITriggerHandler::*hook)(Collider&)) {
    const auto tell = [hook](const Ref<Collider>& own, const Ref<Collider>& other) {
        // The first side's handlers may have destroyed this collider by the time the second side
        // is told; `Tell` checks only `other`.
        if (own)
            Tell<ITriggerHandler>(own->sceneObject(), other,
                                  [&](ITriggerHandler& handler) { (handler.*hook)(*other); });
    };
    tell(pair.older, pair.younger);
    tell(pair.younger, pair.older);
}

} // namespace

DESCRIBE(PhysicsWorld) {}

PhysicsWorld::PhysicsWorld() : PhysicsWorld(Assets::Load<PhysicsSettings>("Physics")) {}

// Without an asset, all layers collide and the default gravity applies.
PhysicsWorld::PhysicsWorld(const PhysicsSettings* settings)
    : _layers(settings ? settings->layerMatrix() : LayerMatrix()),
      _dynamics(_layers, settings ? settings->gravity : PhysicsSettings::kDefaultGravity) {
    RunIn(Phase::Physics, {this, &PhysicsWorld::RunFixedStep});
}

void PhysicsWorld::SetLayersCollide(int first, int second, bool collide) {
    // A real change notes all colliders as changed and drops the bodies, so a call that changes
    // nothing stops here.
    if (_layers.Collide(first, second) == collide)
        return;
    _layers.Set(first, second, collide);
    _colliders.NoteAllChanged();
    _dynamics.DropBodies();
}

void PhysicsWorld::Step(float seconds) {
    // Handlers run in the middle of `Report`'s loops over the results of this step, which a nested
    // step would replace.
    if (_isReporting)
        throw InvalidOperation("Physics cannot be stepped from one of its own reports.");
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0))
        return;
    _colliders.NoteLayerChanges();
    _colliders.Update();
    _dynamics.Step(seconds);
    _triggers.Update(_colliders, _layers);

    _isReporting = true;
    Report();
    _isReporting = false;
}

void PhysicsWorld::RunFixedStep() {
    if (mode == SimulationMode::FixedUpdate)
        Step(Time::fixedDeltaTime());
}

void PhysicsWorld::Report() const {
    for (const TriggerTracker::Pair& pair : _triggers.exited())
        ReportTrigger(pair, &ITriggerHandler::OnTriggerExit);
    for (const TriggerTracker::Pair& pair : _triggers.entered())
        ReportTrigger(pair, &ITriggerHandler::OnTriggerEnter);
    for (const NewContact& contact : _dynamics.newContacts()) {
        ReportCollision(contact.first, contact.second, contact.point, contact.normal);
        // The other side gets the same point with the normal reversed, so the normal has the same
        // meaning for both.
        ReportCollision(contact.second, contact.first, contact.point, -contact.normal);
    }
}

} // namespace Engine
