/*
 * Turns a collider's own settings and its transform into a world shape, and keeps the physics
 * world informed while the collider is enabled. `shape` works everything out afresh through
 * `ShapeAt`, which leaves the last step to each subclass's `MakeShape`. Setters store their value
 * and call `NoteChange`, which only marks the collider's entry to be worked out later.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace Engine {

DESCRIBE(Collider) {
    type.Field("center", &Collider::_center)
        .Field("isTrigger", &Collider::_isTrigger)
        .Field("material", &Collider::_material);
    // Clips and events write through these, so that the world hears of it.
    type.Property("center", &Collider::center, &Collider::setCenter)
        .Property("isTrigger", &Collider::isTrigger, &Collider::setIsTrigger)
        .Property("material", &Collider::sharedMaterial, &Collider::setSharedMaterial);
}

void Collider::setCenter(Vector3 center) {
    _center = center;
    NoteChange();
}

void Collider::setIsTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    NoteChange();
}

void Collider::setSharedMaterial(PhysicsMaterial* material) {
    _material = material;
    NoteChange();
}

// Starts at its own object and walks up. A body that is switched off is passed over, and the
// search goes on above it.
Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* place = &transform(); place; place = place->parent()) {
        if (auto* body = place->GetComponent<Rigidbody>(); body && body->enabled())
            return body;
    }
    return nullptr;
}

Shape Collider::shape() const {
    return ShapeAt(transform().position(), transform().rotation());
}

Shape Collider::ShapeAt(Vector3 position, Quaternion rotation) const {
    const Vector3 scale = transform().worldScale();
    // The centre keeps the scale's signs while the size loses them: under scale (-2, 1, 1), a
    // centre of (1, 0, 0) is offset by -2 along the rotated x axis, and `MakeShape` gets (2, 1,
    // 1).
    return MakeShape(position + rotation * Vector3::Scale(_center, scale), rotation, Vector3::Max(scale, -scale));
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    if (!isActiveAndEnabled())
        return std::nullopt;
    return PlacedShape(*this, shape()).Raycast(ray, maxDistance);
}

void Collider::NoteChange() {
    // An unlisted collider has no entry to mark. `Add` notes it as changed once it is enabled.
    if (_slot != kUnlisted)
        GetSystem<PhysicsWorld>().colliders().NoteChange(*this);
}

void Collider::NoteMove() {
    GetSystem<PhysicsWorld>().colliders().NoteMove(*this);
}

void Collider::OnEnable() {
    GetSystem<PhysicsWorld>().colliders().Add(*this);
    transform().onPoseInvalidated.Add(this, &Collider::NoteMove);
}

void Collider::OnDisable() {
    // Unhooked before it leaves the set, since `NoteMove` leads to the slot being used unchecked
    // as an index.
    transform().onPoseInvalidated.Remove(this, &Collider::NoteMove);
    GetSystem<PhysicsWorld>().colliders().Remove(*this);
}

void Collider::OnParentChanged() {
    // A new parent can mean a new body, and the owner is looked up again only for a change, not
    // for a mere move.
    NoteChange();
}

DESCRIBE(BoxCollider) {
    type.Field("size", &BoxCollider::_size).Property("size", &BoxCollider::size, &BoxCollider::setSize);
}

void BoxCollider::setSize(Vector3 size) {
    _size = size;
    NoteChange();
}

Shape BoxCollider::MakeShape(Vector3 worldCenter, Quaternion rotation, Vector3 scale) const {
    return Shape::Box(worldCenter, Vector3::Scale(_size, scale) / 2, rotation);
}

DESCRIBE(SphereCollider) {
    type.Field("radius", &SphereCollider::_radius);
    type.Property("radius", &SphereCollider::radius, &SphereCollider::setRadius);
}

void SphereCollider::setRadius(float radius) {
    _radius = radius;
    NoteChange();
}

Shape SphereCollider::MakeShape(Vector3 worldCenter, Quaternion rotation, Vector3 scale) const {
    // Radius 0.5 under scale (1, 3, 2) gives 1.5.
    return Shape::Capsule(worldCenter, _radius * std::max({scale.x, scale.y, scale.z}), 0, rotation);
}

DESCRIBE(CapsuleCollider) {
    type.Field("radius", &CapsuleCollider::_radius).Field("height", &CapsuleCollider::_height);
    type.Property("radius", &CapsuleCollider::radius, &CapsuleCollider::setRadius)
        .Property("height", &CapsuleCollider::height, &CapsuleCollider::setHeight);
}

void CapsuleCollider::setRadius(float radius) {
    _radius = radius;
    NoteChange();
}

void CapsuleCollider::setHeight(float height) {
    _height = height;
    NoteChange();
}

Shape CapsuleCollider::MakeShape(Vector3 worldCenter, Quaternion rotation, Vector3 scale) const {
    // Only x and z widen it and only y lengthens it: radius 0.5 and height 2 under scale (1, 3, 2)
    // give 1 and 6.
    return Shape::Capsule(worldCenter, _radius * std::max(scale.x, scale.z), _height * scale.y, rotation);
}

} // namespace Engine
