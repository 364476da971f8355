#pragma once

#include "game/world/structures/OccupiableStructure.h"

namespace Tarn {

/// A ride that spins while creatures sit on it.
class WorldStructureRoundabout final : public OccupiableStructure {
    REFLECTED(WorldStructureRoundabout, OccupiableStructure);

public:
    /// The seats.
    std::vector<Ref<Transform>> quimbleAttachPoints;

    /// On the first free seat, if there is one.
    void AttachQuimble(Quimble& quimble);
    void DetachQuimble(Quimble& quimble);
    int GetCurrentAnimationFrame() const;

    void Setup(WorldManager& worldManager, bool existingSceneObject,
               const Shared<WorldInteractableStateBase>& stateData) override;
    void Teardown() override;

private:
    void ShowOccupied(bool isOccupied) override { _isSpinning = isOccupied; }
    /// Brings all riders into step with the ride.
    void OnJumpEnterAnimationComplete();

    bool _isSpinning = false;
    /// By seat.
    std::vector<Ref<Quimble>> _attachedQuimbles;
};

} // namespace Tarn
