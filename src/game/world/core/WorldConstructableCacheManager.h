#pragma once

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/OrderedSet.h"
#include "game/Prelude.h"

#include <string>
#include <string_view>

namespace Tarn {

class WorldInteractable;
class WorldManager;
class WorldStructureConstructable;

/// Knows which kinds of item a building site or a factory would take, and passes on the news of every site.
class WorldConstructableCacheManager final : public Object {
    REFLECTED(WorldConstructableCacheManager, Object);

public:
    /// One has come unfinished, has been completed, or has gone.
    Event<WorldStructureConstructable&> onConstructionCompletionStateChanged;
    Event<WorldStructureConstructable&, int> onConstructionProgressUpdated;

    explicit WorldConstructableCacheManager(WorldManager& worldManager);

    /// Follows the world's items until `Teardown`.
    void Setup();
    void Teardown();

    bool DoesItemHaveTarget(std::string_view itemId) const { return _targetNameIdToConstructable.contains(itemId); }

private:
    void OnWorldInteractableCreated(WorldInteractable& item);
    void OnWorldInteractableDestroyed(WorldInteractable& item);
    void OnConstructableComplete(WorldStructureConstructable& constructable);
    void OnConstructableProgress(WorldStructureConstructable& constructable, int progress);
    void RemoveAcceptedItems(WorldInteractable& item);

    Ref<WorldManager> _worldManager;
    OrderedMap<std::string, OrderedSet<Ref<WorldInteractable>>> _targetNameIdToConstructable;
};

} // namespace Tarn
