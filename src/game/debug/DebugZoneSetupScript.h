#pragma once

#include "engine/assets/Asset.h"
#include "framework/runtime/BWBehaviour.h"
#include "game/Prelude.h"

#include <optional>
#include <vector>

namespace Tarn {

class WorldInteractableStateBase;

/// The saved items that a test zone begins with. Each keeps its own class of state.
class SavedWorldData final : public Asset {
    REFLECTED(SavedWorldData, Asset);

public:
    /// None when the asset names no list.
    std::optional<std::vector<Shared<WorldInteractableStateBase>>> worldItemsToSpawn;
};

/// Placed in a test scene: turns on the usual cheats and fills the zone with saved items and creatures, whenever the
/// zone's items have loaded.
class DebugZoneSetupScript final : public BWBehaviour {
    REFLECTED(DebugZoneSetupScript, BWBehaviour);

public:
    bool unlockAllItems = false;

    void OnWorldInteractablesLoaded();
    void SpawnWorldInteractables();
    void SpawnQuimbles();

private:
    void BWStart();
    void BWOnDestroy();

    Ref<SavedWorldData> _saveData;
    int _numQuimblesToSpawn = 0;
};

} // namespace Tarn
