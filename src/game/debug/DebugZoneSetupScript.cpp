/*
 * Prepares a test zone: the start sets cheats, switches auto-save off and asks for an uncapped
 * frame rate, then items and creatures are spawned once the world's items are loaded. If
 * `WorldManager` has already loaded them the spawning runs at once, otherwise it waits for the
 * manager's event. The cheats are statics, so they keep their values after this object is gone.
 */
#include "game/debug/DebugZoneSetupScript.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "game/creatures/QuimbleManager.h"
#include "game/debug/TarnDebugCheats.h"
#include "game/debug/TarnDebugGlobalPage.h"
#include "game/flow/AutoSaveManager.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldInteractableState.h"
#include "game/world/utility/PathingUtility.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(SavedWorldData) {
    type.Field("worldItemsToSpawn", &SavedWorldData::worldItemsToSpawn);
}

DESCRIBE(DebugZoneSetupScript) {
    type.Field("unlockAllItems", &DebugZoneSetupScript::unlockAllItems)
        .Field("_saveData", &DebugZoneSetupScript::_saveData)
        .Field("_numQuimblesToSpawn", &DebugZoneSetupScript::_numQuimblesToSpawn);
}

void DebugZoneSetupScript::BWStart() {
    Log::Info("Running Debug Zone Setup");
    TarnDebugCheats::DISABLE_TUTORIALS = true;
    TarnDebugCheats::IGNORE_CURRENCY_COSTS = true;
    TarnDebugCheats::DISABLE_CUTSCENES = true;
    TarnDebugCheats::TAP_TO_CONSTRUCT = true;
    TarnDebugCheats::DISABLE_ITEM_MAX = true;
    TarnDebugCheats::TAP_TO_SPAWN_QUIMBLE = true;

    if (const Ref<AutoSaveManager> autoSave = ServiceLocator::Get<AutoSaveManager>())
        autoSave->setEnabled(false);
    if (unlockAllItems)
        TarnDebugGlobalPage::UnlockAllItems();
    TarnDebugGlobalPage::OnUncapFPS(true);

    const Ref<WorldManager> world = ServiceLocator::Get<WorldManager>();
    // The cheats are already set by now, so a missing world costs only the spawning.
    if (!world)
        return;
    // The state is tested first because a load that is already over may not raise its event again.
    if (world->allWorldInteractablesLoaded()) {
        OnWorldInteractablesLoaded();
    } else {
        Log::Info("debug setup waiting for data load");
        world->onAllWorldInteractablesLoaded.Add(this, &DebugZoneSetupScript::OnWorldInteractablesLoaded);
    }
}

void DebugZoneSetupScript::BWOnDestroy() {
    // A handler left on the manager would be called on a destroyed object.
    if (const Ref<WorldManager> world = ServiceLocator::TryGet<WorldManager>())
        world->onAllWorldInteractablesLoaded.Remove(this, &DebugZoneSetupScript::OnWorldInteractablesLoaded);
}

void DebugZoneSetupScript::OnWorldInteractablesLoaded() {
    Log::Info("debug setup - spawn saved items");
    // Items come before creatures, so the search for unoccupied nodes begins in a zone that
    // already holds them.
    SpawnWorldInteractables();
    SpawnQuimbles();
}

void DebugZoneSetupScript::SpawnWorldInteractables() {
    // Covers both a missing asset and an asset without a list.
    if (!_saveData || !_saveData->worldItemsToSpawn)
        return;
    WorldManager& world = *ServiceLocator::Get<WorldManager>();
    // A copy, as a spawned item may reach back into the asset.
    const std::vector<Shared<WorldInteractableStateBase>> states = *_saveData->worldItemsToSpawn;
    for (const Shared<WorldInteractableStateBase>& state : states)
        world.SpawnItemFromSaveData(state);
}

void DebugZoneSetupScript::SpawnQuimbles() {
    const Ref<QuimbleManager> quimbles = ServiceLocator::Get<QuimbleManager>();
    if (!quimbles)
        return;
    // Each turn searches again from the origin. A turn that finds no node is not repeated, so the
    // number is an upper limit: 5 turns with 2 failed searches ask for 3 creatures. Zero or less
    // asks for none.
    for (int i = 0; i < _numQuimblesToSpawn; ++i) {
        if (const GridNode node = PathingUtility::GetNearestQuimbleWalkableUnoccupiedNode(Vector3::zero))
            quimbles->SpawnNew(node.position());
    }
}

} // namespace Tarn
