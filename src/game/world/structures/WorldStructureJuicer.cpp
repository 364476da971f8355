/*
 * Collided items and dropped creatures both go through one lookup, which spawns the first matching
 * option's product at the dispense location; the caller then removes the ingredient, so an
 * unmatched one stays in the world.
 */
#include "game/world/structures/WorldStructureJuicer.h"

#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleManager.h"
#include "game/world/core/IWorldInteractable.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(JuicerInteraction) {
    type.PublicField("spawn", &JuicerInteraction::spawn);
}

DESCRIBE(WorldStructureJuicer) {
    type.Field("_dispenseOptions", &WorldStructureJuicer::_dispenseOptions)
        .PublicField("dispenseLocation", &WorldStructureJuicer::dispenseLocation);
}

bool WorldStructureJuicer::OnWorldInteractableCollisionEvent(IWorldInteractable& other) {
    auto* item = dynamic_cast<WorldInteractable*>(&other);
    // An item already removed is turned away before the lookup, since a further collision with it
    // would spawn a second product.
    if ((item && item->isRemoved()) || !TryDispense(other))
        return false;
    if (item)
        _worldManager->RemoveItem(*item);
    return true;
}

bool WorldStructureJuicer::OnQuimbleDroppedEvent(Quimble& quimble) {
    if (TryDispense(quimble))
        ServiceLocator::Get<QuimbleManager>()->DeleteQuimble(quimble, true);
    // The drop is answered with true even when no option matched and the creature was kept.
    return true;
}

bool WorldStructureJuicer::TryDispense(const IWorldInteractable& ingredient) const {
    for (const JuicerInteraction& option : _dispenseOptions) {
        if (option.HasTarget(ingredient)) {
            option.spawn.Spawn(dispenseLocation->position());
            return true;
        }
    }
    return false;
}

} // namespace Tarn
