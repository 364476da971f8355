/*
 * Gathers the things in reach that can be dragged, up to the number still free in the player's
 * grip, and hands them to the input manager as one pickup. GetValidTargets does the choosing with
 * CanTake, and DoActionInternal acts on the resulting list and then completes the tool.
 */
#include "game/world/tools/WorldToolVacuum.h"

#include "audio/content/AudioAsset.h"
#include "engine/math/Vector.h"
#include "game/creatures/Quimble.h"
#include "game/flow/audio/OneShot.h"
#include "game/world/core/IWorldInteractable.h"
#include "game/world/input/InputManager.h"
#include "game/world/input/InputTargets.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

/// The act of the story in which it also takes creatures.
constexpr int kActOfLiveCargo = 3;

DESCRIBE(WorldToolVacuum) {
    type.Field("_grabberPickupSFX", &WorldToolVacuum::_grabberPickupSFX)
        .Field("_maxDragCount", &WorldToolVacuum::_maxDragCount)
        .Field("_actVariable", &WorldToolVacuum::_actVariable);
}

void WorldToolVacuum::GetValidTargets(Vector2 screenPos, Targets& targets) {
    // With a limit of 64 and 60 objects held, four more fit. If more are held than the limit
    // allows, room is negative and nothing is added; the signed std::ssize keeps that comparison
    // correct.
    const int room = _maxDragCount - ServiceLocator::Get<InputManager>()->GetDraggingObjectCount();
    for (const Ref<IWorldInteractable>& candidate : GetObjectsInReach(screenPos)) {
        if (std::ssize(targets) < room && CanTake(candidate))
            targets.push_back(candidate);
    }
}

bool WorldToolVacuum::CanTake(const Ref<IWorldInteractable>& candidate) const {
    // Creatures need an exact match: act 4 refuses them just as act 2 does, and so does a variable
    // that is not valid.
    if (candidate.As<Quimble>() && !(_actVariable.isValid() && _actVariable.value() == kActOfLiveCargo))
        return false;
    auto* draggable = candidate.As<IDraggable>();
    return draggable && !candidate->isDragging() && draggable->CanStartDrag();
}

bool WorldToolVacuum::DoActionInternal(Vector2 screenPos, Targets& targets) {
    if (!targets.empty()) {
        ServiceLocator::Get<InputManager>()->StartPickupObjectExternal(screenPos, targets);
        PlayOneShot(_grabberPickupSFX, transform().position());
    }
    // Completes even when nothing was in reach, so an empty grab also uses up the tool. The sound
    // comes first because it needs the tool's position.
    Complete(true);
    return !targets.empty();
}

} // namespace Tarn
