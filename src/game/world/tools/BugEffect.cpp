/*
 * Plays a single bug attack on one target and then gives up its own scene object. DoEffect moves
 * the effect to the target, registers it with the world manager and starts the routine if
 * CanAttack agrees. The routine strikes, waits for the animation, and then hands out the drops and
 * kills the creature if the rule says so. A refused attack skips all that, but both paths end in
 * HandleInteractionComplete.
 */
#include "game/world/tools/BugEffect.h"

#include "engine/math/Vector.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/creatures/QuimbleBaseAction.h"
#include "game/creatures/QuimbleCauseOfDeath.h"
#include "game/flow/audio/OneShot.h"
#include "game/flow/sprites/SpriteAnimator.h"
#include "game/world/core/IWorldInteractable.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/QuimbleLife.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/utility/Feedback.h"
#include "game/world/utility/ServiceLocator.h"
#include "game/world/utility/WorldInteractableUtility.h"

namespace Tarn {

DESCRIBE(BugEffect) {
    type.Field("_quimbleAction", &BugEffect::_quimbleAction).Field("_animLength", &BugEffect::_animLength);
}

void BugEffect::DoEffect(IWorldInteractable& target, const ToolInteraction& interaction) {
    transform().setPosition(target.transform().position());
    _worldManager = ServiceLocator::Get<WorldManager>();
    if (_worldManager)
        _worldManager->RegisterVFXObject(sceneObject());

    // The routine takes its own copy of the rule, as it outlives the tool.
    if (CanAttack(target, interaction))
        StartRoutine(IEHandleInteraction(target, interaction));
    else
        HandleInteractionComplete();
}

bool BugEffect::CanAttack(IWorldInteractable& target, const ToolInteraction& interaction) {
    if (!interaction.HasTarget(target)) {
        Log::Warning("interaction does not have target type " + target.nameId());
        return false;
    }
    const auto* quimble = dynamic_cast<Quimble*>(&target);
    // Panic is let through although it may not be interruptible, which matches how the super bug
    // picks creatures.
    if (quimble && !quimble->CanInterruptCurrentState() && !quimble->IsInState(Quimble::STATE_PANIC)) {
        Log::Warning("quimble is busy");
        return false;
    }
    return true;
}

Routine BugEffect::IEHandleInteraction(Ref<IWorldInteractable> target, ToolInteraction interaction) {
    // Kept now because the target may be gone when the drops are spawned after the wait.
    const Vector3 position = target->transform().position();
    // Asked for the creature again after the wait; if it then gives none, the death is skipped.
    const QuimbleLife victim(target.As<Quimble>());
    if (Quimble* quimble = victim.Get())
        Attack(*quimble);
    // An item is removed before the wait, while a creature has to last through the animation and
    // dies after it.
    if (auto* item = target.As<WorldInteractable>(); item && interaction.destroyTarget && !item->isRemoved())
        Devour(*item);
    PlayOneShot(interaction.interactionSFX(), position);
    Feedback::PlayOffsetEffect(interaction.interactionVFX, position);

    co_yield Delay{_animLength};

    Feedback::Increment(interaction.incrementVariable);
    interaction.SpawnItems(position);
    if (Quimble* quimble = victim.Get(); quimble && interaction.destroyTarget)
        quimble->Die(QuimbleCauseOfDeath::Bug);
    HandleInteractionComplete();
}

void BugEffect::Attack(Quimble& quimble) const {
    // Without an action the creature keeps its state, but the rest of the routine still runs.
    if (!_quimbleAction)
        return;
    quimble.ChangeToState(*_quimbleAction);
    quimble.animationHelper().setIsDirty(false);
    quimble.animationHelper().ResetFlip();
}

void BugEffect::Devour(WorldInteractable& item) {
    // The item itself is removed at once, so a dummy made from its name plays the animation in its
    // place. If no dummy or animator is found, the item is removed all the same.
    const Ref<SceneObject> dummy = WorldInteractableUtility::CreateDummyWorldInteractable(item.nameId(), &transform());
    if (auto* animator = dummy ? dummy->GetComponentInChildren<SpriteAnimator>() : nullptr)
        animator->Play("Deflesh", 0);
    _worldManager->RemoveItem(item);
}

void BugEffect::HandleInteractionComplete() {
    if (_worldManager)
        _worldManager->DestroyVFXObject(sceneObject());
}

} // namespace Tarn
