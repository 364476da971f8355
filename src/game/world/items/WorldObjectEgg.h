#pragma once

#include "game/world/items/WorldObject.h"

namespace Engine {
class ParticleSystem;
}

namespace Tarn {

class SpriteAnimator;

/// An egg from which one creature hatches, after some taps or when it lands.
class WorldObjectEgg final : public BaseWorldObject<WorldInteractableEggState> {
    REFLECTED(WorldObjectEgg, BaseWorldObject<WorldInteractableEggState>);

public:
    int tapsLeft() const { return state().tapsLeft; }

    void OnTap(const RaycastHit& hit) override;
    bool CanTap() override { return tapsLeft() > 0; }
    void Setup(WorldManager& worldManager, bool existingSceneObject,
               const Shared<WorldInteractableStateBase>& stateData) override;
    bool CanStartDrag() override;

private:
    void OnStopMoving(MovementStopCondition moveType) override;
    Shared<WorldInteractableEggState> CreateStateData() override;

    /// Without an animator, `then` follows at once.
    void PlayThen(std::string_view animation, Action<> then);
    void UpdateAnimationState();
    /// A shell saved after its creature hatched is only taken away.
    bool RemoveIfHatched();
    void HatchWithStinger();
    void OnHatch();
    /// The next cell along x, if there is one.
    std::optional<Vector3> GetJumpPosition() const;
    Routine IERemove();

    int _numTapsToHatch = 2;
    bool _autoHatch = false;
    Ref<SpriteAnimator> _animator;
    Ref<Murmel::AudioAsset> _eggTapAudio;
    Ref<Murmel::AudioAsset> _eggHatchAudio;
    Ref<Murmel::AudioAsset> _eggHatchStingerAudio;
    GameEventReference _eggHatchedGlobalEvent;
    Ref<ParticleSystem> _tapParticles;

    bool _hasHatched = false;
};

} // namespace Tarn
