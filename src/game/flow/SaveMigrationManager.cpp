/*
 * Puts a fresh version record into the save data when it is collected, and reads the record back
 * after a load.
 */
#include "game/flow/SaveMigrationManager.h"

#include "engine/core/Describe.h"
#include "framework/instancing/IGameInstance.h"
#include "framework/state/GameData.h"

namespace Tarn {

DESCRIBE(SaveMigrationManager::SaveVersion) {
    type.PublicField("version", &SaveVersion::version).PublicField("saveTime", &SaveVersion::saveTime);
}

DESCRIBE(SaveMigrationManager) {}

void SaveMigrationManager::MigrateSaveData(const GameData& gameData) {
    // Whatever is read here, both fields are overwritten next: after a load, the record in memory
    // holds the current version and the time of loading.
    gameData.TryGetData(_saveVersion, VERSION_SAVE_PATH_KEY);
    _saveVersion.version = CURRENT_SAVE_VERSION;
    _saveVersion.saveTime = DateTime::Now();
}

void SaveMigrationManager::OnCollectSaveDataInternal(IGameInstance& gameInstance) {
    _saveVersion = {CURRENT_SAVE_VERSION, DateTime::Now()};
    gameInstance.saveData()->AddData(_saveVersion, VERSION_SAVE_PATH_KEY);
}

void SaveMigrationManager::OnLoadSaveDataInternal(IGameInstance& gameInstance) {
    MigrateSaveData(*gameInstance.saveData());
}

} // namespace Tarn
