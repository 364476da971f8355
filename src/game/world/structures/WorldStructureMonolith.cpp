/*
 * Picks the sprite for the current act, plays an entrance that depends on whether state was handed
 * in, and reacts once to being tapped. Setup does the first two, in that order; the look is not
 * chosen again here if the act changes later. The activated flag in the state links the parts: the
 * first tap sets it, and a later Setup given that state reads it to choose the resting animation.
 */
#include "game/world/structures/WorldStructureMonolith.h"

#include "audio/content/AudioAsset.h"
#include "audio/runtime/AudioEvent.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/audio/MusicTrigger.h"
#include "game/flow/audio/OneShot.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldInteractableState.h"

namespace Tarn {

DESCRIBE(MonolithState) {
    type.PublicField("activated", &MonolithState::activated);
}

DESCRIBE(WorldStructureMonolith) {
    type.Field("_animator", &WorldStructureMonolith::_animator)
        .Field("_monolithRiseSfx", &WorldStructureMonolith::_monolithRiseSfx)
        .Field("_musicTrigger", &WorldStructureMonolith::_musicTrigger)
        .Field("_monolithRevealMx", &WorldStructureMonolith::_monolithRevealMx)
        .Field("_spriteRenderer", &WorldStructureMonolith::_spriteRenderer)
        .Field("_act1Sprite", &WorldStructureMonolith::_act1Sprite)
        .Field("_act2Sprite", &WorldStructureMonolith::_act2Sprite)
        .Field("_act3Sprite", &WorldStructureMonolith::_act3Sprite)
        .Field("_act1Int", &WorldStructureMonolith::_act1Int)
        .Field("_animateCondition", &WorldStructureMonolith::_animateCondition);
}

void WorldStructureMonolith::Setup(WorldManager& worldManager, bool existingSceneObject,
                                   const Shared<WorldInteractableStateBase>& stateData) {
    BaseWorldStructure::Setup(worldManager, existingSceneObject, stateData);
    ShowAct();
    if (_animateCondition)
        _animateCondition->Setup();
    if (_animator)
        PlayEntrance(stateData);
}

void WorldStructureMonolith::Teardown() {
    BaseWorldStructure::Teardown();
    if (_animateCondition)
        _animateCondition->Teardown();
}

void WorldStructureMonolith::SetSprite(Ref<Sprite> sprite) {
    if (_spriteRenderer)
        _spriteRenderer->setSprite(sprite);
}

void WorldStructureMonolith::ShowAct() {
    const std::array sprites{_act1Sprite, _act2Sprite, _act3Sprite};
    // Acts count from 1 and the array from 0, so act 2 takes the sprite at index 1. An unset
    // reference counts as 0, and like any act outside 1 to 3 it leaves the renderer's sprite as it
    // is.
    if (const int act = _act1Int.isValid() ? _act1Int.value() : 0; act >= 1 && act <= std::ssize(sprites))
        SetSprite(sprites[act - 1]);
}

void WorldStructureMonolith::PlayEntrance(const Shared<WorldInteractableStateBase>& stateData) {
    if (stateData) {
        const auto* saved = stateData.As<MonolithState>();
        // State of another type fails the cast and is treated like an activated stone, ending in
        // "Inactive".
        _animator->Play(saved && !saved->activated ? "Idle" : "Inactive");
        return;
    }
    // Only a stone without state rises with its sounds; one that is restored goes straight to its
    // resting animation.
    _animator->Play("Spawn");
    PlayOneShot(_monolithRiseSfx, transform().position());
    PlayOneShot(_monolithRevealMx);
}

void WorldStructureMonolith::OnTap(const RaycastHit& hit) {
    // A failed condition also holds back the base class's tap handling, and the stone stays
    // unactivated, so a later tap can still be its first.
    if (!ConditionExtensions::Evaluate(_animateCondition, true))
        return;
    if (!state().activated)
        Activate();
    BaseWorldStructure::OnTap(hit);
}

void WorldStructureMonolith::Activate() {
    // Once this is set, further taps skip this method and reach only the base class.
    state().activated = true;
    if (_animator)
        _animator->SetTrigger("Tap");
    if (_primaryInteractionSFX)
        _primaryInteractionSFX->Play(transform().position());
    if (_musicTrigger)
        _musicTrigger->PlaySong();
}

} // namespace Tarn
