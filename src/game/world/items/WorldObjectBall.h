/*
 * Declares an item whose remaining kicks are part of its record, and which turns away both
 * creatures and dragging once they are used up.
 */
#pragma once

#include "game/world/items/WorldObject.h"

namespace Tarn {

/// A ball that creatures kick until it is used up.
class WorldObjectBall final : public BaseWorldObject<WorldInteractableBallState> {
    REFLECTED(WorldObjectBall, BaseWorldObject<WorldInteractableBallState>);

public:
    // Needs the record, so it can be asked only after `Setup`.
    int kicksLeft() const { return state().kicksLeft; }
    bool CanKick() const { return kicksLeft() > 0; }

    bool CanQuimbleInteractWith(Quimble& quimble) override;
    void Setup(WorldManager& worldManager, bool existingSceneObject,
               const Shared<WorldInteractableStateBase>& stateData) override;
    void Kick(Vector3 direction, float force) override;
    bool CanStartDrag() override;

private:
    Shared<WorldInteractableBallState> CreateStateData() override;
    void OnNoKicksLeft();

    // Read only when a new record is made; after that the count in the record is what matters.
    int _numKicks = 4;
    Ref<Murmel::AudioAsset> _ballKickedAudio;
};

} // namespace Tarn
