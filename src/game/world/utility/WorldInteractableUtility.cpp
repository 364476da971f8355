/*
 * Two helpers for items in the world: one makes an inert copy of an item's template for show, the
 * other shifts a position so that a collider placed there overlaps blocking structures less.
 */
#include "game/world/utility/WorldInteractableUtility.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Instantiate.h"
#include "game/flow/sprites/SpriteShadow.h"
#include "game/world/core/WorldManager.h"
#include "game/world/core/WorldManagerConfig.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/utility/GridTags.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn::WorldInteractableUtility {

Ref<SceneObject> CreateDummyWorldInteractable(std::string_view nameId, Transform* parent) {
    const Ref<SceneObject> original = ServiceLocator::Get<WorldManager>()->config()->GetTemplateFromId(nameId);
    if (!original) {
        Log::Error(Format("cant find object with nameID {0}", nameId));
        return nullptr;
    }

    SceneObject& dummy = Instantiate(*original, parent);
    // The template needs a WorldInteractable on its root, as this is used unchecked. The colliders
    // are switched off throughout the copy, children included.
    dummy.GetComponent<WorldInteractable>()->setEnabled(false);
    for (const Ref<Collider>& collider : dummy.GetComponentsInChildren<Collider>())
        collider->setEnabled(false);
    // Kinematic, so that gravity and forces do not move the copy away from its parent.
    if (Rigidbody* body = dummy.GetComponent<Rigidbody>())
        body->setIsKinematic(true);
    if (SpriteShadow* shadow = dummy.GetComponentInChildren<SpriteShadow>()) {
        shadow->EnableRendering(false);
        shadow->setEnabled(false);
    }
    dummy.transform().setLocalPosition(Vector3::zero);
    return dummy;
}

Vector3 FindNonOverlappingPoint(Vector3 targetPos, const Collider* targetCollider) {
    // Other collider kinds, and null, get the position back unchanged.
    if (!dynamic_cast<const BoxCollider*>(targetCollider) && !dynamic_cast<const SphereCollider*>(targetCollider))
        return targetPos;

    const Shape shape = targetCollider->ShapeAt(targetPos, targetCollider->transform().rotation());
    Vector3 offset;
    for (const Ref<Collider>& other : Physics::Overlap(shape, {LayerMask::Named({"Interactable", "Structure"})})) {
        const WorldInteractable* item = other->GetComponent<WorldInteractable>();
        // The query may find the collider itself, which must not push itself away.
        if (other == targetCollider || !item || item->primaryGridTag() != PathingUtility::TAG_BLOCKING_STRUCTURE)
            continue;
        // The push grows with the square of the depth: 0.5 adds 0.25 and 2 adds 4, so deep
        // overlaps outweigh shallow ones. Pushes from several items add up.
        if (const std::optional<Penetration> depth = shape.PenetrationInto(other->shape()))
            offset += depth->direction * (depth->distance * depth->distance);
    }
    return targetPos + offset;
}

} // namespace Tarn::WorldInteractableUtility
