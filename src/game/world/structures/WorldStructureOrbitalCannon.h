#pragma once

#include "game/world/structures/WorldStructure.h"

#include <deque>

namespace Engine {
class Animator;
class ParticleSystem;
} // namespace Engine

namespace Tarn {

/// Shoots creatures into space. What flies off is only a show, for which it reuses a few objects.
class WorldStructureOrbitalCannon final : public WorldStructure {
    REFLECTED(WorldStructureOrbitalCannon, WorldStructure);

public:
    /// The story sets both through events, and neither is saved.
    bool CounterIsPaused() const { return _counterIsPaused; }
    bool HasBeenNuked() const { return _hasBeenNuked; }

    /// Shows a shot, unless one is under way.
    void SpaceQuimble();

    void FireThreshold1Event() const { _reachedSpacedQuimbleThreshold1Event.FireEvent(); }
    void FireThreshold2Event() const { _reachedSpacedQuimbleThreshold2Event.FireEvent(); }
    void FireMaxedOutCounterEvent() const;

    /// Calls every creature that can be spared.
    void Setup(WorldManager& worldManager, bool existingSceneObject,
               const Shared<WorldInteractableStateBase>& stateData) override;
    void HandleForcedRemovalEffects() override;

private:
    void Start() override;
    void Update();
    void OnDestroy();

    void CallQuimbles();
    Routine SpaceQuimbleCoroutine();
    void OnAbyssalThinkingStart(Object*, const GameEventArgs&) { _counterIsPaused = true; }
    void OnAbyssalThinkingEnd(Object*, const GameEventArgs&) { _counterIsPaused = false; }
    void OnNuked(Object*, const GameEventArgs&) { _hasBeenNuked = true; }

    GameEventReference _spacedFirstQuimbleEvent;
    GameEventReference _reachedSpacedQuimbleThreshold1Event;
    GameEventReference _reachedSpacedQuimbleThreshold2Event;
    GameEventReference _maxedOutCounterEvent;
    GameEventReference _abyssalThinkingStart;
    GameEventReference _abyssalThinkingEnd;
    GameEventReference _nuked;
    std::vector<Ref<SceneObject>> _templatesToSpace;
    /// Shots fly along its forward axis.
    Ref<Transform> _ejectionPoint;
    float _ejectionSpeed = 10;
    float _cooldownTime = 0.5F;
    Ref<Animator> _animator;
    Ref<ParticleSystem> _cannonParticles;
    Ref<Murmel::AudioAsset> _cannonShotSFX;
    SharedBoolReference _haveFinishedMaxedOutCounterEvent;
    /// Counts the cannons blown up before that.
    SharedIntReference _incrementOnBlownUp;

    /// In flight, the oldest first; and ready, the next last.
    std::deque<Ref<SceneObject>> _spacedObjects;
    std::vector<Ref<SceneObject>> _unspacedObjects;
    bool _cannonIsFiring = false;
    bool _spacedFirstQuimble = false;
    bool _counterIsPaused = false;
    bool _hasBeenNuked = false;
};

} // namespace Tarn
