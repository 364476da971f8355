/*
 * Declares an occupiable structure that switches its active state along with its occupancy and can
 * carry a capacity readout.
 */
#pragma once

#include "game/world/structures/OccupiableStructure.h"

namespace Tarn {

class StructureCapacityUI;

/// A stage that lights up while creatures perform.
class WorldStructureTheatre final : public OccupiableStructure {
    REFLECTED(WorldStructureTheatre, OccupiableStructure);

public:
    void Setup(WorldManager& worldManager, bool existingSceneObject,
               const Shared<WorldInteractableStateBase>& stateData) override;

private:
    void ShowOccupied(bool isOccupied) override { SetActiveState(isOccupied); }

    // Optional: Setup skips it when it is unset.
    Ref<StructureCapacityUI> _capacityUI;
};

} // namespace Tarn
