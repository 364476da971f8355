#pragma once

#include "framework/dialogue/LocalizationReference.h"
#include "framework/scene/Condition.h"
#include "game/world/items/QuimbleLife.h"
#include "game/world/items/WorldObject.h"

namespace Engine {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
} // namespace Engine

namespace Tarn {

class StructureTimerUI;

/// An explosive. A tap lights it, and its blast clears a circle.
class WorldObjectTNT final : public WorldObject {
    REFLECTED(WorldObjectTNT, WorldObject);

public:
    void OnTap(const RaycastHit& hit) override;
    /// A refusal shows an error message.
    bool CanTap() override;
    void TeardownGhost() override;

private:
    void Start() override;
    void StartCountdown();
    Routine IECountDown(int time);
    void CollectItemsInRange();
    void Explode();
    Routine IEDestroyEverything();

    /// A nuke leaves the destruction to the script that hears `_detonationEvent`.
    bool _isNuke = false;
    /// In seconds.
    int _countDownTime = 0;
    int _blastRadius = 0;
    Ref<ParticleSystem> _explosionParticleSystem;
    Ref<StructureTimerUI> _countdownTimerUI;
    GameEventReference _detonationEvent;
    GameEventReference _ignitionEvent;
    Shared<Condition> _ignitionCondition;
    Ref<Sprite> _depressedSprite;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<SceneObject> _tapHereIndicator;
    Ref<Murmel::AudioAsset> _igniteSFX;
    TextLocalizationReference _ignitionErrorText;
    TextLocalizationReference _ignitionErrorTextLine2;

    Shared<Murmel::AudioEvent> _igniteEvent;
    bool _hasExploded = false;
    std::vector<Ref<WorldInteractable>> _objectsInRange;
    std::vector<QuimbleLife> _quimblesInRange;
};

} // namespace Tarn
