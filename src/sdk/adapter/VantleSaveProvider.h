#pragma once

#include "framework/instancing/SaveService.h"
#include "framework/state/LocalSaveProviders.h"

namespace BrindleTools {

/// Keeps each save in the publisher's blob store, in the slot of its name. When the device's and the server's copy
/// disagree, the game controller chooses; the queue waits for that without a limit.
class VantleSaveProvider : public PlayerPrefsSaveProvider {
    REFLECTED(VantleSaveProvider, PlayerPrefsSaveProvider);

public:
    /// Deletes every slot of the current player before it returns.
    static void DeleteAllVantleCloudData();

protected:
    void SaveInternal(const GameLocalUser* user, const std::string& saveFileName, const Shared<GameData>& saveData,
                      SaveCallback callback) override;
    /// After a conflict the answer comes only when the player has chosen.
    void SaveInternalSync(const GameLocalUser* user, const std::string& saveFileName, const Shared<GameData>& saveData,
                          SaveCallback callback) override;
    void LoadInternal(const GameLocalUser* user, const std::string& saveFileName, LoadCallback callback) override;
    void DeleteInternal(const GameLocalUser* user, const std::string& saveFileName, DeleteCallback callback) override;
    /// Copies the preference entries, as the preferences' own copy does, but answers that the save may go on when that
    /// fails, and tells of the failure itself: the slot is not what it copies, so a save does not rest on it.
    void CopyInternal(const GameLocalUser* user, const std::string& saveFileName, const std::string& targetFileName,
                      SaveCallback callback) override;
};

/// Sends everything, the settings too, to the blob store.
class VantleSaveService : public SaveService {
    REFLECTED(VantleSaveService, SaveService);

protected:
    void RegisterSaveProviders() override;
    SaveProvider* DispatchSaveProvider(std::string_view saveFileName) const override;
};

} // namespace BrindleTools
