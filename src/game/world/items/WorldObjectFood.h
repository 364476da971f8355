#pragma once

#include "game/world/items/WorldObject.h"

namespace Tarn {

class SpriteAnimator;

/// Something that creatures eat, bite by bite.
class WorldObjectFood final : public BaseWorldObject<WorldInteractableFoodState> {
    REFLECTED(WorldObjectFood, BaseWorldObject<WorldInteractableFoodState>);

public:
    int bitesLeft() const { return state().bitesLeft; }
    /// How far from it a creature stands to eat.
    float actionDistance() const { return _actionDistance; }
    bool CanEat() const { return bitesLeft() > 0; }
    /// The last bite removes it.
    void TakeBite();

    bool CanQuimbleInteractWith(Quimble& quimble) override;
    void Setup(WorldManager& worldManager, bool existingSceneObject,
               const Shared<WorldInteractableStateBase>& stateData) override;
    bool CanStartDrag() override;

private:
    Shared<WorldInteractableFoodState> CreateStateData() override;
    void UpdateAnimationState();
    void OnNoBitesLeft();

    int _numBites = 4;
    float _actionDistance = 0.4F;
    Ref<SpriteAnimator> _animator;
};

} // namespace Tarn
