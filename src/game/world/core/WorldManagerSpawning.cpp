/*
 * Turns templates into items that stand on the island and takes them off again. The spawning
 * methods copy a template, work out its position and hand over to `SetupWorldInteractable`, which
 * lists the item, moves it, sets it up and announces it. For removal, the item leaves the lists,
 * is announced, torn down and destroyed. `_activeItems` and `_itemsByNameId` have to hold the same
 * items, so both are changed together.
 */
#include "engine/scene/Instantiate.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/BWBaseBehaviour.h"
#include "game/world/core/WorldManager.h"
#include "game/world/core/WorldManagerConfig.h"
#include "game/world/items/WorldInteractableState.h"
#include "game/world/items/WorldObjectCorpse.h"
#include "game/world/utility/PathingUtility.h"

namespace Tarn {

namespace {

const WorldInteractable& ItemOf(const SceneObject& original) {
    const WorldInteractable* item = original.GetComponent<WorldInteractable>();
    if (!item)
        throw InvalidArgument(Format("{0} is not the template of a world item.", original));
    return *item;
}

bool LeavesCorpse(QuimbleCauseOfDeath cause) {
    using enum QuimbleCauseOfDeath;
    return cause != Drowning && cause != Void && cause != Bug;
}

} // namespace

SceneObject& WorldManager::CreateInstance(const SceneObject& original) {
    SceneObject& instance = Instantiate(original);
    instance.setName(original.name());
    // The copy outlives scene changes, so it has to be destroyed explicitly.
    BWBaseBehaviour::DontDestroyObjectOnLoad(instance, true);
    return instance;
}

Vector3 WorldManager::SnapIfNeeded(IItemDataDraggable& item, Vector3 worldPos) {
    if (!item.snapToGrid())
        return worldPos;
    // First, as a fresh item works out its offset along with its bounds.
    const Bounds bounds = item.GetBounds();
    return PathingUtility::SnapToGrid(item.GetOffset(), bounds, worldPos);
}

Ref<WorldInteractable> WorldManager::SpawnItem(std::string_view nameId, Vector3 worldPos,
                                               const Shared<WorldInteractableStateBase>& stateData) {
    const Ref<SceneObject> original = _config->GetTemplateFromId(nameId);
    return original ? SpawnItem(*original, worldPos, stateData) : nullptr;
}

Ref<WorldInteractable> WorldManager::SpawnItem(const SceneObject& original, Vector3 worldPos,
                                               const Shared<WorldInteractableStateBase>& stateData,
                                               bool deleteOverlappingItems) {
    // `ItemOf` throws before a copy is made, so a wrong template leaves nothing behind.
    WorldInteractable& item = *CreateInstance(ItemOf(original).sceneObject()).GetComponent<WorldInteractable>();
    worldPos = SnapIfNeeded(item, worldPos);
    // Comes after snapping, so that the box lies where the item will stand, and before the item is
    // listed.
    if (deleteOverlappingItems)
        RemoveItemsInRange({{worldPos.x, 0, worldPos.z}, item.GetBounds().size()});
    SetupWorldInteractable(item, worldPos, stateData);
    return item;
}

Ref<WorldInteractable> WorldManager::SpawnItemFromSaveData(const Shared<WorldInteractableStateBase>& state) {
    const Ref<SceneObject> original = _config->GetTemplateFromId(state->nameId);
    if (!original)
        return nullptr;
    WorldInteractable& item = *CreateInstance(*original).GetComponent<WorldInteractable>();
    // The saved position is used as it is, without snapping, and nothing that overlaps is removed.
    SetupWorldInteractable(item, state->cachedPosition, state);
    return item;
}

void WorldManager::SpawnCorpse(Vector3 worldPos, QuimbleCauseOfDeath cause) {
    if (!LeavesCorpse(cause))
        return;
    // The cause is set after the spawn, so listeners of `onWorldInteractableCreated` meet a corpse
    // that has not been given it yet.
    if (auto* corpse = SpawnItem("corpse", worldPos).As<WorldObjectCorpse>())
        corpse->SetCauseOfDeath(cause);
}

void WorldManager::SpawnFire(Vector3 worldPos) {
    SpawnItem("fire", worldPos);
}

void WorldManager::SetupWorldInteractable(WorldInteractable& instance, Vector3 worldPos,
                                          const Shared<WorldInteractableStateBase>& stateData) {
    // Listed first, so a lookup made during `Setup` finds the item, and in place before `Setup`
    // runs. The event comes last, when the item is complete.
    AddWorldInteractableInternal(instance);
    instance.transform().setPosition(worldPos);
    instance.Setup(*this, false, stateData);
    ActionHelper::FireAction(onWorldInteractableCreated, instance);
}

void WorldManager::AddWorldInteractableInternal(WorldInteractable& item) {
    _activeItems.emplace_back(item);
    // `Unlist` looks under the same id again, so it must not change while the item is listed.
    _itemsByNameId[item.nameId()].emplace_back(item);
}

void WorldManager::ConfirmWorldInteractableWasCreatedOnSolidGround(const Ref<WorldInteractable>& interactable) {
    if (interactable)
        ActionHelper::FireAction(onWorldInteractableCreatedOnSolidGround, *interactable);
}

void WorldManager::RemoveItemsInRange(const Bounds& bounds) {
    Interactables claimants;
    for (const GridNode& node : PathingUtility::GetNodesInRange(bounds)) {
        // The lookup appends, so the previous node's claimants have to go.
        claimants.clear();
        GetWorldInteractablesAtLocation(node, claimants);
        for (const Ref<IWorldInteractable>& claimant : claimants) {
            auto* item = claimant.As<WorldInteractable>();
            // An item that covers four nodes can turn up four times, and the effects of one
            // removal may take another item along; `isRemoved` keeps it from being handled again.
            // Creatures fail the cast and stay.
            if (!item || item->isRemoved() || !item->CanDestroyWithExplosion())
                continue;
            item->HandleForcedRemovalEffects();
            RemoveItem(*item);
        }
    }
}

void WorldManager::RemoveItem(WorldInteractable& item) {
    Unlist(item);
    // Set before the event, so a listener that removes the item again ends here, and the event and
    // teardown run once.
    if (std::exchange(item._isRemoved, true))
        return;
    ActionHelper::FireAction(onWorldInteractableDestroyed, item);
    item.Teardown();
    Destroy(item.sceneObject());
}

void WorldManager::Unlist(WorldInteractable& item) {
    const bool wasActive = std::erase(_activeItems, Ref(item)) > 0;
    if (Items* ofKind = _itemsByNameId.TryGet(item.nameId())) {
        std::erase(*ofKind, Ref(item));
        // An emptied kind loses its entry, so that `TryGetWorldInteractablesByNameId` answers null
        // and not an empty list.
        if (ofKind->empty())
            _itemsByNameId.erase(item.nameId());
    } else if (wasActive) {
        Log::Error("removed item that wasn't tracked in _itemsByNameId");
    } else {
        // With two fires listed, removing the first one twice is silent, as the kind's list still
        // holds the other; once both are gone, a further removal warns.
        Log::Warning("calling RemoveItem on an item that was already removed: " + item.nameId(), &item);
    }
}

} // namespace Tarn
