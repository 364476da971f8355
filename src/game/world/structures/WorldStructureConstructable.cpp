/*
 * Turns delivered items into progress and progress into completion. A collision looks up the first
 * rule that takes the item, and `IncrementProgress` stores the new value. That change calls
 * `OnProgressChanged`, which raises the events and picks the hook for subclasses. `Setup` must run
 * first, as it subscribes to the value and sends the initial one through the same path.
 */
#include "game/world/structures/WorldStructureConstructable.h"

#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "framework/runtime/ActionHelper.h"
#include "game/creatures/Quimble.h"
#include "game/debug/TarnDebugCheats.h"
#include "game/world/core/IWorldInteractable.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/items/WorldInteractableState.h"

namespace Tarn {

constexpr float kDebugProgressShare = 0.1F;

DESCRIBE(ConstructableInteraction) {
    type.PublicField("progressPoints", &ConstructableInteraction::progressPoints);
}

DESCRIBE(WorldStructureConstructableState) {
    type.PublicField("progress", &WorldStructureConstructableState::progress)
        .PublicField("isComplete", &WorldStructureConstructableState::isComplete)
        .PublicField("itemsUsed", &WorldStructureConstructableState::itemsUsed);
}

DESCRIBE(WorldStructureConstructable) {
    type.Field("_totalRequiredValue", &WorldStructureConstructable::_totalRequiredValue)
        .Field("_startingProgressValue", &WorldStructureConstructable::_startingProgressValue)
        .Field("_progressItems", &WorldStructureConstructable::_progressItems);
}

Shared<WorldStructureConstructableState> WorldStructureConstructable::CreateStateData() {
    const auto record = MakeShared<WorldStructureConstructableState>();
    // A site whose starting value already meets the requirement completes during `Setup`.
    record->progress.setValue(_startingProgressValue);
    return record;
}

void WorldStructureConstructable::Setup(WorldManager& worldManager, bool existingSceneObject,
                                        const Shared<WorldInteractableStateBase>& stateData) {
    BaseWorldStructure::Setup(worldManager, existingSceneObject, stateData);
    state().progress.onChanged.Add(this, &WorldStructureConstructable::OnProgressChanged);
    // Called by hand so that the look fits a loaded value as well. A site saved as complete gets
    // `OnUpdatedCompletedState` here, but not `onComplete` again.
    OnProgressChanged(0, CurrentValue());
}

void WorldStructureConstructable::OnDestroy() {
    // The state is shared and could outlive this structure, so it must not keep the subscription.
    if (_state)
        state().progress.onChanged.Remove(this, &WorldStructureConstructable::OnProgressChanged);
}

void WorldStructureConstructable::OnProgressChanged(int, int newValue) {
    ActionHelper::FireAction(onProgressUpdated, *this, newValue);
    if (!IsComplete()) {
        OnUpdatedInProgressState();
        return;
    }
    // The flag is set before `OnCompleted` runs, because overrides may depend on it: a bridge part
    // takes its grid tag from it. It also stays set if progress falls later, so completion is
    // announced once.
    if (!std::exchange(state().isComplete, true)) {
        OnCompleted();
        ActionHelper::FireAction(onComplete, *this);
    }
    OnUpdatedCompletedState();
}

bool WorldStructureConstructable::TryIncrementProgress(std::string_view nameId) {
    if (IsComplete())
        return false;
    const auto rule = std::ranges::find_if(
        _progressItems, [&](const ConstructableInteraction& candidate) { return candidate.HasTarget(nameId); });
    if (rule == _progressItems.end())
        return false;
    IncrementProgress(rule->progressPoints, nameId);
    return true;
}

void WorldStructureConstructable::IncrementProgress(int points, std::string_view itemNameIdUsed) {
    // The item is counted before the value changes, since that change can complete the site, and
    // the hooks then ask which items were used.
    if (!itemNameIdUsed.empty())
        ++state().itemsUsed[std::string(itemNameIdUsed)];

    // A negative sum is reported before it is put right, so that harm shows even when there is nothing to lose.
    state().progress.setValue(Math::SaturatingAdd(CurrentValue(), points));
    // With 3 points and a change of -5, listeners hear of -2 and then of 0. There is no cap at the
    // top, so the value can exceed the requirement.
    if (CurrentValue() < 0)
        state().progress.setValue(0);
    SendConstructionProgressEvent(itemNameIdUsed);
}

void WorldStructureConstructable::AddDebugProgress() {
    // A requirement of 30 gives 3 points; one of 4 would round to 0, so at least 1 is added. The
    // empty name keeps the tap out of `itemsUsed`.
    IncrementProgress(std::max(1, Math::RoundToInt(static_cast<float>(_totalRequiredValue) * kDebugProgressShare)), "");
}

void WorldStructureConstructable::GetAcceptedTargets(std::vector<std::string>& nameIds) const {
    for (const ConstructableInteraction& rule : _progressItems)
        rule.AppendNameIds(nameIds);
}

bool WorldStructureConstructable::CanTap() {
    return TarnDebugCheats::TAP_TO_CONSTRUCT;
}

void WorldStructureConstructable::OnTap(const RaycastHit& hit) {
    BaseWorldStructure::OnTap(hit);
    if (TarnDebugCheats::TAP_TO_CONSTRUCT)
        AddDebugProgress();
}

bool WorldStructureConstructable::CanQuimbleInteractWith(Quimble& quimble) {
    return BaseWorldStructure::CanQuimbleInteractWith(quimble) && !IsComplete();
}

bool WorldStructureConstructable::OnWorldInteractableCollisionEvent(IWorldInteractable& other) {
    auto* item = dynamic_cast<WorldInteractable*>(&other);
    // An item that is refused, also because the site is complete, is not used up and goes on to
    // the base class.
    if (!item || item->isRemoved() || !TryIncrementProgress(*item))
        return BaseWorldStructure::OnWorldInteractableCollisionEvent(other);
    // Listeners run during the delivery and may have removed the item already.
    if (!item->isRemoved())
        _worldManager->RemoveItem(*item);
    return true;
}

} // namespace Tarn
