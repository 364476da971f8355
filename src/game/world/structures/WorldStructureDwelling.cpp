/*
 * Keeps a house's looks and its visitors in step with pollution and occupancy: a polluted house
 * turns Quimbles away, for both kinds of interaction, before the base class is asked, and an
 * occupied one is active and smokes.
 */
#include "game/world/structures/WorldStructureDwelling.h"

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/creatures/Quimble.h"
#include "game/ui/readouts/CapacityReadouts.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldInteractableState.h"
#include "game/world/utility/Feedback.h"

namespace Tarn {

DESCRIBE(WorldStructureDwelling) {
    type.Field("_capacityUI", &WorldStructureDwelling::_capacityUI)
        .Field("_smokeParticles", &WorldStructureDwelling::_smokeParticles);
}

void WorldStructureDwelling::Setup(WorldManager& worldManager, bool existingSceneObject,
                                   const Shared<WorldInteractableStateBase>& stateData) {
    OccupiableStructure::Setup(worldManager, existingSceneObject, stateData);
    // The readout is optional, so a house without one still sets up.
    if (_capacityUI)
        _capacityUI->Setup(*this);
}

bool WorldStructureDwelling::CanQuimbleInteractWith(Quimble& quimble) {
    return !IsPolluted() && OccupiableStructure::CanQuimbleInteractWith(quimble);
}

bool WorldStructureDwelling::CanQuimbleDragDropInteract(Quimble& quimble) {
    return !IsPolluted() && OccupiableStructure::CanQuimbleDragDropInteract(quimble);
}

// The flag is kept for isHousing(), and the active state and the smoke take the same value, so the
// three change together.
void WorldStructureDwelling::ShowOccupied(bool isOccupied) {
    _isHousing = isOccupied;
    SetActiveState(isOccupied);
    Feedback::SetPlaying(_smokeParticles, isOccupied);
}

} // namespace Tarn
