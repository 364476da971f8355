#pragma once

#include "game/world/structures/WorldStructure.h"

namespace Engine {
class ParticleSystem;
}

namespace Tarn {

class WorldInteractableSpawner;

/// A tree that drops apples until it has none left. Juice refills it and speeds it up; pollution stops it.
class WorldStructureAppleTree final : public WorldStructure {
    REFLECTED(WorldStructureAppleTree, WorldStructure);

public:
    Ref<WorldInteractableSpawner> spawner;
    std::vector<Ref<SceneObject>> enabledWhileNotDepleted;
    Ref<ParticleSystem> juicedEffect;
    /// The apple drawn at each of the spawner's slots, and the frames in which it grows back.
    std::vector<Ref<SpriteRenderer>> appleSpawnSprites;
    std::vector<Ref<Sprite>> appleAnim;
    int juicedMaxSpawnCountMultiplier = 0;
    /// Of the spawner's interval: after the juice has worn off, and while it lasts.
    float juicedSpawnRateMultiplier = 0;
    float boostedJuicedSpawnRateMultiplier = 0;
    /// In seconds.
    float boostedJuicedDuration = 0;

    /// Gives it as many apples as it began with.
    void RejuvenateTree();

    void SetPaused(bool doPause) override;
    void Setup(WorldManager& worldManager, bool existingSceneObject,
               const Shared<WorldInteractableStateBase>& stateData) override;
    bool OnWorldInteractableCollisionEvent(IWorldInteractable& other) override;

private:
    void Start() override;
    void OnJuicedStateChanged(bool oldValue, bool newValue) override;
    void OnPollutedStateChanged(bool oldValue, bool newValue) override;

    void OnSpawned(WorldInteractable& apple, int index);
    Routine DropApple(Ref<WorldInteractable> apple, Vector3 landingPoint);
    Routine GrowApple(Ref<SpriteRenderer> renderer);
    void EnableJuiceEffect(bool enable);
    void SetDefaultColor();
    void OnAppleCountChanged();

    Color _defaultSpriteColor = Color::white;
    Color _juicedSpriteColor{1, 0.43F, 0.12F};
    Color _depletedSpriteColor{0.58F, 0.58F, 0.58F};
};

} // namespace Tarn
