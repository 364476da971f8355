#pragma once

#include "framework/scene/Condition.h"
#include "game/world/structures/WorldStructure.h"

namespace Engine {
class Animator;
}

namespace Tarn {

class MusicTrigger;

class MonolithState final : public WorldInteractableStateBase {
    REFLECTED(MonolithState, WorldInteractableStateBase);

public:
    /// Whether it has been tapped.
    bool activated = false;
};

/// A stone that rises from the ground in the look of the story's act, and answers its first tap with a song.
class WorldStructureMonolith final : public BaseWorldStructure<MonolithState> {
    REFLECTED(WorldStructureMonolith, BaseWorldStructure<MonolithState>);

public:
    void SetSprite(Ref<Sprite> sprite);

    void OnTap(const RaycastHit& hit) override;
    bool CanTap() override { return true; }
    void Setup(WorldManager& worldManager, bool existingSceneObject,
               const Shared<WorldInteractableStateBase>& stateData) override;
    void Teardown() override;

private:
    void ShowAct();
    void PlayEntrance(const Shared<WorldInteractableStateBase>& stateData);
    void Activate();

    /// With the states "Spawn", "Idle" and "Inactive", and the trigger "Tap".
    Ref<Animator> _animator;
    Ref<Murmel::AudioAsset> _monolithRiseSfx;
    Ref<MusicTrigger> _musicTrigger;
    Ref<Murmel::AudioAsset> _monolithRevealMx;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Sprite> _act1Sprite;
    Ref<Sprite> _act2Sprite;
    Ref<Sprite> _act3Sprite;
    /// The present act.
    SharedIntReference _act1Int;
    /// It ignores taps while this is false.
    Shared<Condition> _animateCondition;
};

} // namespace Tarn
