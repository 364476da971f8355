/*
 * Sets a theatre up as an occupiable structure and then connects its capacity readout, if it has
 * one.
 */
#include "game/world/structures/WorldStructureTheatre.h"

#include "engine/core/Ref.h"
#include "game/ui/readouts/CapacityReadouts.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldInteractableState.h"

namespace Tarn {

DESCRIBE(WorldStructureTheatre) {
    type.Field("_capacityUI", &WorldStructureTheatre::_capacityUI);
}

void WorldStructureTheatre::Setup(WorldManager& worldManager, bool existingSceneObject,
                                  const Shared<WorldInteractableStateBase>& stateData) {
    OccupiableStructure::Setup(worldManager, existingSceneObject, stateData);
    // This follows the base setup, so the readout is handed a structure whose base is ready.
    if (_capacityUI)
        _capacityUI->Setup(*this);
}

} // namespace Tarn
