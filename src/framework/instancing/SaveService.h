#pragma once

#include "engine/core/Routine.h"
#include "framework/instancing/ISaveService.h"
#include "framework/instancing/Service.h"
#include "framework/state/SaveProvider.h"

namespace BrindleTools {

/// Hands each request to the back end that its name selects.
class SaveService : public Service, public ISaveService {
    REFLECTED(SaveService, Service, ISaveService);

public:
    void Save(Shared<GameLocalUser> user, std::string saveFileName, Shared<GameData> saveData,
              SaveCallback callback) override;
    void SaveSync(Shared<GameLocalUser> user, std::string saveFileName, Shared<GameData> saveData,
                  SaveCallback callback) override;
    void Load(Shared<GameLocalUser> user, std::string saveFileName, LoadCallback callback) override;
    void Delete(Shared<GameLocalUser> user, std::string saveFileName, DeleteCallback callback) override;
    bool hasPendingWrites() const override;

protected:
    void InitializeInternal(Action<bool> onComplete) override;
    void OnSetupAllServicesInternal() override;

    /// Fills `_saveProviders`, by default with "file_system" and "player_prefs".
    virtual void RegisterSaveProviders();
    /// By default a name with ".settings" in it goes to the preferences. Null fails the request.
    virtual SaveProvider* DispatchSaveProvider(std::string_view saveFileName) const;
    /// Null when none has that name.
    SaveProvider* FindSaveProvider(std::string_view name) const;

    OrderedMap<std::string, Own<SaveProvider>> _saveProviders;

private:
    Routine IEInitializeProviders(Action<bool> onComplete);
};

class StandaloneSaveService : public SaveService {
    REFLECTED(StandaloneSaveService, SaveService);
};

} // namespace BrindleTools
