/*
 * Picks one target under the pointer, pairs it with the first rule that matches and whose
 * condition holds, and hands both to the tool's own ProcessInteraction. The same choice serves the
 * highlight and the action, so what lights up follows the same test as what is hit. Subclasses
 * decide through IsValidTarget whether a target without a rule is acceptable, and they must end
 * the tool themselves, at once or after a delay.
 */
#include "game/world/tools/SingleTargetTools.h"

#include "audio/content/AudioAsset.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "framework/scene/Condition.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleCauseOfDeath.h"
#include "game/flow/audio/OneShot.h"
#include "game/world/core/IWorldInteractable.h"
#include "game/world/core/WorldManager.h"
#include "game/world/input/InputManager.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/tools/BugEffect.h"
#include "game/world/utility/Feedback.h"
#include "game/world/utility/PoolManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(WorldToolSingleTargetInteraction) {
    type.Field("_interactions", &WorldToolSingleTargetInteraction::_interactions);
}

void WorldToolSingleTargetInteraction::GetValidTargets(Vector2 screenPos, Targets& targets) {
    if (const std::optional<Choice> choice = TryGetTarget(screenPos))
        targets.emplace_back(choice->target);
}

bool WorldToolSingleTargetInteraction::DoActionInternal(Vector2 screenPos, Targets&) {
    // Chosen afresh, because the target list carries no rule.
    const std::optional<Choice> choice = TryGetTarget(screenPos);
    if (!choice) {
        Complete(true);
        return false;
    }
    if (const ToolInteraction* interaction = choice->interaction) {
        Feedback::PlayEffect(interaction->interactionVFX, workingPoint());
        PlayOneShot(interaction->interactionSFX(), transform().position());
        // Rewards are spawned before ProcessInteraction, which may remove the target whose
        // position they start from.
        interaction->SpawnRewards(choice->target->transform().position());
    }
    ProcessInteraction(*choice->target, choice->interaction);
    return true;
}

// What the input manager finds at the screen point comes first; if that is missing or not valid,
// the objects on the grid node beneath are tried in order.
auto WorldToolSingleTargetInteraction::TryGetTarget(Vector2 screenPos) -> std::optional<Choice> {
    if (const std::optional<Choice> choice =
            Consider(ServiceLocator::Get<InputManager>()->GetWorldInteractableAtScreenPos(screenPos)))
        return choice;
    for (const Ref<IWorldInteractable>& candidate : GetObjectsByGroundLoc(screenPos)) {
        if (const std::optional<Choice> choice = Consider(candidate.Get()))
            return choice;
    }
    return std::nullopt;
}

auto WorldToolSingleTargetInteraction::Consider(IWorldInteractable* candidate) -> std::optional<Choice> {
    if (!candidate)
        return std::nullopt;
    const ToolInteraction* interaction = GetInteraction(*candidate);
    // The validity test runs even when the rule is null, since the hammer accepts some items
    // without one.
    return IsValidTarget(*candidate, interaction) ? std::optional(Choice{candidate, interaction}) : std::nullopt;
}

// The order of the rules matters: a matching rule whose condition fails is passed over, and a
// later one may still apply. The pointer leads into `_interactions`, so it holds only while that
// list is unchanged.
const ToolInteraction* WorldToolSingleTargetInteraction::GetInteraction(const IWorldInteractable& target) const {
    for (const ToolInteraction& interaction : _interactions) {
        if (interaction.HasTarget(target) && ConditionExtensions::Evaluate(interaction.condition, true))
            return &interaction;
    }
    return nullptr;
}

void WorldToolSingleTargetInteraction::HideSprite() const {
    if (_spriteRenderer)
        _spriteRenderer->setEnabled(false);
}

DESCRIBE(WorldToolAxe) {
    type.Field("_destroyDelayTime", &WorldToolAxe::_destroyDelayTime).Field("_chopVFX", &WorldToolAxe::_chopVFX);
}

// The rule is used without a null check, as the inherited IsValidTarget turns away targets that
// have none.
void WorldToolAxe::ProcessInteraction(IWorldInteractable& target, const ToolInteraction* interaction) {
    // Copied up front, because the target may be removed before the items are spawned there.
    const Vector3 position = target.transform().position();
    ServiceLocator::Get<PoolManager>()->ClaimInstanceForOneShotParticle(_chopVFX, position);
    if (interaction->destroyTarget) {
        if (auto* item = dynamic_cast<WorldInteractable*>(&target))
            _worldManager->RemoveItem(*item);
        else if (auto* quimble = dynamic_cast<Quimble*>(&target); quimble && quimble->CanKillByImpact())
            quimble->Die(QuimbleCauseOfDeath::Axed);
    }
    Feedback::Increment(interaction->incrementVariable);
    interaction->SpawnItems(position);
    interaction->onInteractionEvent.FireEvent();
    HideSprite();
    // The tool stays alive, unseen, for the delay, and then completes.
    StartRoutine(IEDelayKill(_destroyDelayTime));
}

DESCRIBE(WorldToolHammer) {
    type.Field("_destroyDelayTime", &WorldToolHammer::_destroyDelayTime)
        .Field("_hammerVFX", &WorldToolHammer::_hammerVFX)
        .Field("_hammerSFX", &WorldToolHammer::_hammerSFX);
}

bool WorldToolHammer::IsValidTarget(IWorldInteractable& item, const ToolInteraction* interaction) {
    const auto* worldItem = dynamic_cast<WorldInteractable*>(&item);
    // For a world item its own setting decides, whatever the rules say; anything else needs a
    // rule.
    return worldItem ? worldItem->CanDestroyWithHammer() : interaction != nullptr;
}

void WorldToolHammer::ProcessInteraction(IWorldInteractable& target, const ToolInteraction* interaction) {
    HideSprite();
    auto* item = dynamic_cast<WorldInteractable*>(&target);
    // A target that is not a world item gets just the effects, sound and rewards that
    // DoActionInternal has already given.
    if (!item) {
        Complete(true);
        return;
    }

    if (!interaction)
        Feedback::PlayEffect(_hammerVFX, workingPoint());
    // An item without a rule is removed. With a rule, `destroyTarget` decides, so false leaves the
    // item standing while the counter and spawns still run.
    if (!interaction || interaction->destroyTarget)
        _worldManager->RemoveItem(*item);
    if (interaction) {
        Feedback::Increment(interaction->incrementVariable);
        interaction->SpawnItems(item->transform().position());
    }
    StartRoutine(IEDelayKill(_destroyDelayTime));
    PlayOneShot(_hammerSFX, transform().position());
}

DESCRIBE(WorldToolBug) {
    type.Field("_actionCondition", &WorldToolBug::_actionCondition)
        .Field("_bugEffectTemplate", &WorldToolBug::_bugEffectTemplate)
        .Field("_numTimesBugUsedOnCleanQuimble", &WorldToolBug::_numTimesBugUsedOnCleanQuimble)
        .Field("_defleshedCleanQuimble", &WorldToolBug::_defleshedCleanQuimble);
}

bool WorldToolBug::IsValidTarget(IWorldInteractable& item, const ToolInteraction* interaction) {
    const auto* quimble = dynamic_cast<Quimble*>(&item);
    // A creature that cannot be interrupted is refused, except when it is possessed or in panic.
    const bool isBusy = quimble && !quimble->CanInterruptCurrentState() &&
                        !quimble->IsInState(Quimble::STATE_POSSESSED) && !quimble->IsInState(Quimble::STATE_PANIC);
    return interaction && !isBusy;
}

// Replaces the base version, so the rule's effect, sound and rewards are not played from here. A
// target spared by `_actionCondition` still returns true, and DoAction then counts the bug as
// used.
bool WorldToolBug::DoActionInternal(Vector2 screenPos, Targets&) {
    const std::optional<Choice> choice = TryGetTarget(screenPos);
    if (choice && ConditionExtensions::Evaluate(_actionCondition, true))
        ProcessInteraction(*choice->target, choice->interaction);
    else if (choice)
        _success = true;
    Complete(true);
    return choice.has_value();
}

void WorldToolBug::ProcessInteraction(IWorldInteractable& target, const ToolInteraction* interaction) {
    if (const auto* quimble = dynamic_cast<Quimble*>(&target); quimble && !quimble->IsDirty())
        Feedback::Increment(_numTimesBugUsedOnCleanQuimble);
    if (_defleshedCleanQuimble.isValid()) {
        // DoAction raises `_incrementOnSuccess` after this, so the current use is not yet in it.
        // With 20 earlier successes 2 clean uses are allowed, and a third sets the flag. The flag
        // is worked out anew each time, so it can fall back: at 30 successes, 3 clean uses are
        // within the limit.
        const float allowed = static_cast<float>(_incrementOnSuccess.value()) * DEFLESHED_CLEAN_LEEWAY;
        _defleshedCleanQuimble.setValue(allowed < static_cast<float>(_numTimesBugUsedOnCleanQuimble.value()));
    }
    // The bugs are an instance of their own, because DoActionInternal completes the tool as soon
    // as this returns.
    Instantiate(*_bugEffectTemplate).DoEffect(target, *interaction);
}

} // namespace Tarn
