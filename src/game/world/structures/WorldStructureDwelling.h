/*
 * Declares a house that adds pollution checks, a capacity readout and smoke to an occupiable
 * structure, and remembers the last occupancy it was told of.
 */
#pragma once

#include "game/world/structures/OccupiableStructure.h"

namespace Engine {
class ParticleSystem;
}

namespace Tarn {

class StructureCapacityUI;

/// A house, which shows whether anybody is at home.
class WorldStructureDwelling final : public OccupiableStructure {
    REFLECTED(WorldStructureDwelling, OccupiableStructure);

public:
    bool isHousing() const { return _isHousing; }

    bool CanQuimbleInteractWith(Quimble& quimble) override;
    void Setup(WorldManager& worldManager, bool existingSceneObject,
               const Shared<WorldInteractableStateBase>& stateData) override;
    bool CanQuimbleDragDropInteract(Quimble& quimble) override;

private:
    void ShowOccupied(bool isOccupied) override;

    Ref<StructureCapacityUI> _capacityUI;
    Ref<ParticleSystem> _smokeParticles;

    // Set by ShowOccupied, so a house counts as empty until the first such call.
    bool _isHousing = false;
};

} // namespace Tarn
