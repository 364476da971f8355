#pragma once

#include "game/world/core/WorldInteractableTargetMatch.h"
#include "game/world/items/WorldInteractableSpawnInfo.h"
#include "game/world/structures/WorldStructure.h"

namespace Tarn {

/// What a juicer makes of some kinds of item, or of creatures.
class JuicerInteraction : public WorldInteractableTargetMatch {
    REFLECTED(JuicerInteraction, WorldInteractableTargetMatch);

public:
    WorldInteractableSpawnInfo spawn;
};

/// Turns what is dropped into it into other items.
class WorldStructureJuicer final : public WorldStructure {
    REFLECTED(WorldStructureJuicer, WorldStructure);

public:
    Ref<Transform> dispenseLocation;

    bool OnQuimbleDroppedEvent(Quimble& quimble) override;
    bool OnWorldInteractableCollisionEvent(IWorldInteractable& other) override;

private:
    bool TryDispense(const IWorldInteractable& ingredient) const;

    /// The first that matches counts.
    std::vector<JuicerInteraction> _dispenseOptions;
};

} // namespace Tarn
