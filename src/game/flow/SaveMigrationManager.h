#pragma once

#include "engine/core/DateTime.h"
#include "game/world/utility/TarnManager.h"

namespace BrindleTools {
class GameData;
}

namespace Tarn {

/// Stamps every save with its version and time, and brings a loaded one up to date. It is the first manager.
class SaveMigrationManager final : public TarnManager {
    REFLECTED(SaveMigrationManager, TarnManager);

public:
    struct SaveVersion {
        REFLECTED(SaveVersion);

        /// 0 for a save that has no such record.
        int version = 0;
        /// By the local clock.
        DateTime saveTime;
    };

    static constexpr int CURRENT_SAVE_VERSION = 1;
    static constexpr const char* VERSION_SAVE_PATH_KEY = "__version";

    /// The record that was last written or read.
    const SaveVersion& saveVersion() const { return _saveVersion; }
    /// No earlier version stored anything differently, so only the record in memory changes.
    void MigrateSaveData(const GameData& gameData);

private:
    void OnCollectSaveDataInternal(IGameInstance& gameInstance) override;
    void OnLoadSaveDataInternal(IGameInstance& gameInstance) override;

    SaveVersion _saveVersion;
};

} // namespace Tarn
