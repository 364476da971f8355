#pragma once

#include "game/world/structures/WorldStructure.h"

namespace Tarn {

class SpriteAnimator;

/// A building whose look follows whether any creature is at its place in it.
class OccupiableStructure : public WorldStructure {
    REFLECTED(OccupiableStructure, WorldStructure);

public:
    void SetPaused(bool doPause) override;
    void SetupGhost() override;
    void Setup(WorldManager& worldManager, bool existingSceneObject,
               const Shared<WorldInteractableStateBase>& stateData) override;

protected:
    /// At set-up, and whenever a creature arrives or leaves, so often with the same value.
    virtual void ShowOccupied(bool isOccupied) = 0;

    /// Runs only while it is occupied. May be empty.
    Ref<SpriteAnimator> _animator;

private:
    void OnQuimbleActivityChanged(Quimble& quimble);
    void SetOccupied(bool isOccupied);
};

} // namespace Tarn
