/*
 * Builds the trigger and ground colliders that physics tests share, and turns contacts into short
 * texts for them to compare.
 */
#include "engine/physics/PhysicsFixture.h"

namespace Engine {

DESCRIBE(ContactLog) {}

void ContactLog::OnCollisionEnter(const Collision& collision) {
    // Stored before Add, so that a handler of onReport can already read it.
    lastCollision = collision;
    Add("hit", *collision.collider);
}

void ContactLog::Add(const std::string& what, const Collider& other) {
    _reports.push_back(what + " " + other.name());
    onReport();
}

BoxCollider& PhysicsFixture::PlaceTrigger(std::string name, Vector3 position) {
    BoxCollider& trigger = Place(std::move(name), position);
    trigger.setIsTrigger(true);
    return trigger;
}

BoxCollider& PhysicsFixture::PlaceGround() {
    BoxCollider& ground = Place("Ground", {0, -0.5F, 0});
    ground.setSize({200, 1, 200});
    return ground;
}

} // namespace Engine
