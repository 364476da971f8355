#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

#include <string_view>

namespace Engine {
class Collider;
}

namespace Tarn::WorldInteractableUtility {

/// A copy under `parent` that looks like an item of that kind and does nothing. Empty, with an error, for an unknown
/// kind.
Ref<SceneObject> CreateDummyWorldInteractable(std::string_view nameId, Transform* parent);

/// `targetPos`, pushed away from the blocking items that a box or sphere collider would reach into there.
Vector3 FindNonOverlappingPoint(Vector3 targetPos, const Collider* targetCollider);

} // namespace Tarn::WorldInteractableUtility
