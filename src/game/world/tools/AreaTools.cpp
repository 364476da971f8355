/*
 * Carries out tools that affect what lies around a screen position, in two steps: GetValidTargets
 * collects the targets and DoActionInternal acts on them. WorldToolPowered fixes that path for the
 * machines and leaves the choice to CanWreck and the damage to Wreck, which the chainsaw and the
 * jackhammer supply. A ToolInteraction that matches a target can add drops and effects or spare
 * the target. The super bug hands its targets to separate BugEffect objects and completes at once,
 * whereas the others start a delayed routine once they have acted.
 */
#include "game/world/tools/AreaTools.h"

#include "audio/content/AudioAsset.h"
#include "engine/core/Strings.h"
#include "engine/math/Vector.h"
#include "engine/scene/Instantiate.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleBaseAction.h"
#include "game/creatures/QuimbleCauseOfDeath.h"
#include "game/creatures/QuimbleCharacteristics.h"
#include "game/creatures/QuimbleManager.h"
#include "game/flow/audio/OneShot.h"
#include "game/flow/sprites/SpriteAnimator.h"
#include "game/world/core/IWorldInteractable.h"
#include "game/world/core/WorldManager.h"
#include "game/world/input/InputManager.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/items/WorldObjectFire.h"
#include "game/world/structures/IWorldStructure.h"
#include "game/world/tools/BugEffect.h"
#include "game/world/utility/Feedback.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(WorldToolPowered) {
    type.Field("_destroyDelayTime", &WorldToolPowered::_destroyDelayTime)
        .Field("_customInteractions", &WorldToolPowered::_customInteractions)
        .Field("_executeAnim", &WorldToolPowered::_executeAnim);
}

void WorldToolPowered::GetValidTargets(Vector2 screenPos, Targets& targets) {
    for (const Ref<IWorldInteractable>& candidate : GetObjectsInReach(screenPos)) {
        if (CanWreck(*candidate))
            targets.push_back(candidate);
    }
}

bool WorldToolPowered::DoActionInternal(Vector2, Targets& targets) {
    // With nothing to wreck the tool completes at once, without animation or delay, and false
    // tells an override to skip its own effects.
    if (targets.empty()) {
        Complete(true);
        return false;
    }
    for (const Ref<IWorldInteractable>& target : targets)
        Wreck(*target, ToolInteraction::Find(_customInteractions, *target));
    if (_spriteAnimator && !Strings::IsBlank(_executeAnim))
        _spriteAnimator->Play(_executeAnim, 0);
    StartRoutine(IEDelayKill(_destroyDelayTime));
    return true;
}

DESCRIBE(WorldToolChainsaw) {
    type.Field("_chainsawVFX", &WorldToolChainsaw::_chainsawVFX)
        .Field("_chainsawSFX", &WorldToolChainsaw::_chainsawSFX);
}

bool WorldToolChainsaw::DoActionInternal(Vector2 screenPos, Targets& targets) {
    if (!WorldToolPowered::DoActionInternal(screenPos, targets))
        return false;
    // Played once for each use, however many targets fell. The jackhammer plays its sound in Wreck
    // instead, so three targets give three sounds.
    PlayOneShot(_chainsawSFX, transform().position());
    return true;
}

bool WorldToolChainsaw::CanWreck(IWorldInteractable& candidate) const {
    // For an item the axe test alone decides; only what is not an item is tested as a creature.
    if (const auto* item = dynamic_cast<WorldInteractable*>(&candidate))
        return item->CanHitWithAxe();
    const auto* quimble = dynamic_cast<Quimble*>(&candidate);
    return quimble && quimble->CanKillByImpact();
}

void WorldToolChainsaw::Wreck(IWorldInteractable& target, const ToolInteraction* interaction) {
    // Read before the target is removed or killed, as the effects and drops below still need the
    // place.
    const Vector3 position = target.transform().position();
    Feedback::PlayEffect(_chainsawVFX, position);
    // A rule whose destroyTarget is false spares the target, yet its drops, event and counter
    // below still happen.
    if (!interaction || interaction->destroyTarget) {
        if (auto* item = dynamic_cast<WorldInteractable*>(&target))
            _worldManager->RemoveItem(*item);
        else if (auto* quimble = dynamic_cast<Quimble*>(&target); quimble && quimble->hasInit())
            quimble->Die(QuimbleCauseOfDeath::Chainsawed);
    }
    if (!interaction)
        return;

    Feedback::PlayOffsetEffect(interaction->interactionVFX, position);
    interaction->SpawnItems(position);
    interaction->onInteractionEvent.FireEvent();
    Feedback::Increment(interaction->incrementVariable);
}

DESCRIBE(WorldToolJackhammer) {
    type.Field("_hammerVFX", &WorldToolJackhammer::_hammerVFX).Field("_hammerSFX", &WorldToolJackhammer::_hammerSFX);
}

bool WorldToolJackhammer::CanWreck(IWorldInteractable& candidate) const {
    const auto* item = dynamic_cast<WorldInteractable*>(&candidate);
    // A structure that has an interaction state counts as in use and is passed over. For other
    // items the state does not matter.
    const bool isInUse = dynamic_cast<IWorldStructure*>(&candidate) && candidate.interactionState();
    return item && item->CanDestroyWithHammer() && !isInUse;
}

void WorldToolJackhammer::Wreck(IWorldInteractable& target, const ToolInteraction* interaction) {
    const Vector3 position = target.transform().position();
    Feedback::PlayEffect(_hammerVFX, position);
    PlayOneShot(_hammerSFX, transform().position());
    if (interaction) {
        interaction->SpawnRewards(position);
        interaction->SpawnItems(position);
        // The rule's sound depends on its visual effect: without the effect, the sound is not
        // played either.
        if (interaction->interactionVFX) {
            Feedback::PlayOffsetEffect(interaction->interactionVFX, position);
            PlayOneShot(interaction->interactionSFX(), transform().position());
        }
    }
    // The static cast relies on CanWreck, which accepts only a WorldInteractable. Removal comes
    // last, after the drops and effects.
    if (!interaction || interaction->destroyTarget)
        _worldManager->RemoveItem(static_cast<WorldInteractable&>(target));
}

DESCRIBE(WorldToolSuperBug) {
    type.Field("_quimbleAction", &WorldToolSuperBug::_quimbleAction)
        .Field("_interactions", &WorldToolSuperBug::_interactions)
        .Field("_bugEffectTemplate", &WorldToolSuperBug::_bugEffectTemplate);
}

void WorldToolSuperBug::GetValidTargets(Vector2 screenPos, Targets& targets) {
    for (const Ref<IWorldInteractable>& candidate : GetObjectsInReach(screenPos)) {
        const auto* quimble = candidate.As<Quimble>();
        // A creature is judged by its state alone, and panic is accepted even if it could not be
        // interrupted. Anything else needs a matching rule.
        if (quimble ? quimble->CanInterruptCurrentState() || quimble->IsInState(Quimble::STATE_PANIC)
                    : ToolInteraction::Find(_interactions, *candidate) != nullptr)
            targets.push_back(candidate);
    }
}

bool WorldToolSuperBug::DoActionInternal(Vector2, Targets& targets) {
    _success = !targets.empty();
    for (const Ref<IWorldInteractable>& target : targets) {
        // Targets were collected earlier, and an effect started in this loop may remove a later
        // one, so each is checked just before use.
        if (!target) {
            Log::Error("target was unexpectedly destroyed mid effect", this);
            continue;
        }
        // Each matching rule gets an effect of its own, so a target matched by two rules gets two.
        for (const ToolInteraction& interaction : _interactions) {
            if (interaction.HasTarget(*target))
                Instantiate(*_bugEffectTemplate).DoEffect(*target, interaction);
        }
    }
    // The tool need not wait, because each effect runs on its own object. It completes even
    // without targets, and only the return value tells the difference.
    Complete(true);
    return _success;
}

DESCRIBE(WorldToolWaterBucket) {
    type.Field("_timeToKill", &WorldToolWaterBucket::_timeToKill)
        .Field("_cleanseRadius", &WorldToolWaterBucket::_cleanseRadius);
}

void WorldToolWaterBucket::GetValidTargets(Vector2 screenPos, Targets& targets) {
    // Reach is measured from the point on the ground, with the same radius for creatures and for
    // objects. Whether something burns is left to DoActionInternal.
    const Vector3 ground = ServiceLocator::Get<InputManager>()->GetGroundPositionFromInputPosition(screenPos);
    QuimbleManager::Quimbles quimbles;
    ServiceLocator::Get<QuimbleManager>()->GetQuimblesInRange(ground, static_cast<float>(_cleanseRadius), quimbles,
                                                              true);
    targets.insert(targets.end(), quimbles.begin(), quimbles.end());
    _worldManager->GetWorldInteractablesInRange(ground, _cleanseRadius, targets);
}

bool WorldToolWaterBucket::DoActionInternal(Vector2, Targets& targets) {
    for (const Ref<IWorldInteractable>& target : targets) {
        // The list also holds creatures that do not burn and objects that are not fires; they
        // match neither branch and are left alone. A fire that is already removed is not removed
        // again.
        if (auto* quimble = target.As<Quimble>(); quimble && quimble->characteristics().onFire)
            quimble->CureFire();
        else if (auto* fire = target.As<WorldObjectFire>(); fire && !fire->isRemoved())
            _worldManager->RemoveItem(*fire);
    }
    // This runs even if nothing was burning or in range, so using the bucket always counts as an
    // action.
    StartRoutine(IEDelayKill(_timeToKill));
    return true;
}

} // namespace Tarn
