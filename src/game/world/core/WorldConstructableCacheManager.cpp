/*
 * Keeps an index from each kind of item to the building sites and factories that accept it, and
 * passes on the progress and completion of sites. Setup subscribes to the world's events and then
 * feeds the existing items through the same handler, so early and late arrivals are treated alike.
 * A site leaves the index when it is completed or destroyed, a factory only when it is destroyed.
 */
#include "game/world/core/WorldConstructableCacheManager.h"

#include "framework/runtime/ActionHelper.h"
#include "game/world/core/MultiMap.h"
#include "game/world/core/WorldManager.h"
#include "game/world/structures/WorldStructureConstructable.h"
#include "game/world/structures/WorldStructureFactory.h"

namespace Tarn {

namespace {

/// The kinds that a building site, finished or not, or a factory takes.
std::vector<std::string> AcceptedKindsOf(const WorldInteractable& item) {
    // Anything that is neither a site nor a factory gives an empty list, so callers can pass in
    // every item without checking its type.
    std::vector<std::string> kinds;
    if (const auto* constructable = dynamic_cast<const WorldStructureConstructable*>(&item))
        constructable->GetAcceptedTargets(kinds);
    else if (const auto* factory = dynamic_cast<const WorldStructureFactory*>(&item))
        factory->GetAcceptedTargets(kinds);
    return kinds;
}

} // namespace

DESCRIBE(WorldConstructableCacheManager) {}

WorldConstructableCacheManager::WorldConstructableCacheManager(WorldManager& worldManager)
    : _worldManager(worldManager) {}

void WorldConstructableCacheManager::Setup() {
    _worldManager->onWorldInteractableCreated.Add(this, &WorldConstructableCacheManager::OnWorldInteractableCreated);
    _worldManager->onWorldInteractableDestroyed.Add(this,
                                                    &WorldConstructableCacheManager::OnWorldInteractableDestroyed);
    for (const Ref<WorldInteractable>& item : _worldManager->GetAllWorldInteractables<WorldInteractable>())
        OnWorldInteractableCreated(*item);
}

void WorldConstructableCacheManager::Teardown() {
    _targetNameIdToConstructable.clear();
    _worldManager->onWorldInteractableCreated.RemoveAll(this);
    _worldManager->onWorldInteractableDestroyed.RemoveAll(this);
}

void WorldConstructableCacheManager::OnWorldInteractableCreated(WorldInteractable& item) {
    auto* constructable = dynamic_cast<WorldStructureConstructable*>(&item);
    // A site that is already finished needs nothing more, so it is neither indexed nor listened
    // to.
    if (constructable && constructable->IsComplete())
        return;
    for (const std::string& kind : AcceptedKindsOf(item))
        _targetNameIdToConstructable[kind].insert(item);
    // Factories are indexed above but have no completion to follow, so only sites go on from here.
    if (!constructable)
        return;

    constructable->onComplete.Add(this, &WorldConstructableCacheManager::OnConstructableComplete);
    constructable->onProgressUpdated.Add(this, &WorldConstructableCacheManager::OnConstructableProgress);
    ActionHelper::FireAction(onConstructionCompletionStateChanged, *constructable);
}

void WorldConstructableCacheManager::OnWorldInteractableDestroyed(WorldInteractable& item) {
    auto* constructable = dynamic_cast<WorldStructureConstructable*>(&item);
    if (!constructable) {
        RemoveAcceptedItems(item);
        return;
    }
    // Destruction takes the same way out as completion, so listeners hear of a site that
    // disappears unfinished. For one completed earlier the removal finds nothing to erase, but the
    // event fires again.
    OnConstructableComplete(*constructable);
    constructable->onProgressUpdated.RemoveAll(this);
    constructable->onComplete.RemoveAll(this);
}

void WorldConstructableCacheManager::OnConstructableComplete(WorldStructureConstructable& constructable) {
    // The index is updated before the event fires, so a listener that looks up sites no longer
    // finds this one.
    RemoveAcceptedItems(constructable);
    ActionHelper::FireAction(onConstructionCompletionStateChanged, constructable);
}

void WorldConstructableCacheManager::OnConstructableProgress(WorldStructureConstructable& constructable, int progress) {
    ActionHelper::FireAction(onConstructionProgressUpdated, constructable, progress);
}

void WorldConstructableCacheManager::RemoveAcceptedItems(WorldInteractable& item) {
    // The kinds are asked for again, not remembered, so the item has to report the same ones as
    // when it was added, or an entry stays in the index.
    for (const std::string& kind : AcceptedKindsOf(item))
        EraseFromSet(_targetNameIdToConstructable, kind, Ref(item));
}

} // namespace Tarn
