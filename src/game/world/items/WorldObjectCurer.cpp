/*
 * Covers a patch of nodes, removes the pollution on them during `Setup`, and cures creatures that
 * are dropped on it or touch it. Both ways of meeting a creature end in `Cure`, but only a
 * collision also plays the particles and the sound.
 */
#include "game/world/items/WorldObjectCurer.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/navigation/GridNode.h"
#include "engine/render/ParticleSystem.h"
#include "game/creatures/ActivityRecord.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleCharacteristics.h"
#include "game/flow/audio/OneShot.h"
#include "game/world/core/IWorldInteractable.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldInteractableState.h"
#include "game/world/items/WorldObjectPollution.h"
#include "game/world/utility/PathingUtility.h"

namespace Tarn {

DESCRIBE(WorldObjectCurer) {
    type.Field("_cooldownTime", &WorldObjectCurer::_cooldownTime)
        .Field("_healParticles", &WorldObjectCurer::_healParticles);
}

void WorldObjectCurer::Setup(WorldManager& worldManager, bool existingSceneObject,
                             const Shared<WorldInteractableStateBase>& stateData) {
    WorldObject::Setup(worldManager, existingSceneObject, stateData);

    OccupiedNodes nodes;
    GetOccupiedNodes(nodes);
    // This pass runs only in `Setup`, so pollution that arrives later is not cleared by it.
    for (const auto& [node, tag] : nodes) {
        for (const Ref<WorldObjectPollution>& pollution : WorldObjectPollution::FindOn(worldManager, node))
            worldManager.RemoveItem(*pollution);
    }
}

void WorldObjectCurer::GetOccupiedNodes(OccupiedNodes& output) {
    // The base class takes the single node under the item. Here each node within the bounds
    // counts, with the box centred on the position plus the offset, and `Setup` clears exactly
    // these nodes.
    const Vector3 size = GetBounds().size();
    for (const GridNode& node : PathingUtility::GetNodesInRange(Bounds(transform().position() + GetOffset(), size)))
        output[node] = primaryGridTag();
}

bool WorldObjectCurer::OnQuimbleDroppedEvent(Quimble& quimble) {
    Cure(quimble);
    return false;
}

bool WorldObjectCurer::OnWorldInteractableCollisionEvent(IWorldInteractable& other) {
    // Items that are not creatures give a null pointer here and have no effect.
    if (auto* quimble = dynamic_cast<Quimble*>(&other)) {
        _healParticles->Play();
        PlayOneShot(_primaryInteractionAudio, transform().position());
        Cure(*quimble);
    }
    return false;
}

void WorldObjectCurer::Cure(Quimble& quimble) const {
    // Nothing here asks whether the creature is sick: a healthy one gets the cooldown too, 5
    // seconds by default.
    quimble.CureSickness();
    quimble.characteristics().SetCooldown(ActivityRecordCategory::Cured, _cooldownTime);
}

} // namespace Tarn
