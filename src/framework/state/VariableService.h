/*
 * Declares the service through which other code finds global variables by id or by name. The
 * template bank supplies the defaults, while one shared runtime bank holds the values of the
 * current game.
 */
#pragma once

#include "framework/instancing/Service.h"
#include "framework/state/IVariableService.h"

namespace BrindleTools {

class GlobalVariableBank;

class VariableService : public Service, public IVariableService {
    REFLECTED(VariableService, Service, IVariableService);

public:
    VariableService();

    bool isInitialized() const override { return static_cast<bool>(_runtimeGlobalVariableBank); }
    // Shares ownership, so a caller that keeps the result still holds the old bank after the game
    // has ended.
    Shared<RuntimeGlobalVariableBank> runtimeGlobalVariableBank() const override { return _runtimeGlobalVariableBank; }

    void SetSaveData(GameData& saveData) override;
    void SetRuntimeGlobalVariableBank(Shared<RuntimeGlobalVariableBank> bank) override;
    SharedVariableBase* FindById(const Type& type, std::string_view id) override;
    SharedVariableBase* FindByName(const Type& type, std::string_view categoryAndName) override;

    /// With the values that the content gives.
    Shared<RuntimeGlobalVariableBank> CreateNewRuntimeGlobalVariableBank() const;

protected:
    void OnCollectSaveDataInternal(IGameInstance& gameInstance) override;
    void OnEndGameInstanceInternal(IGameInstance& gameInstance) override;

private:
    // Used for both reading and writing. With a changed path, banks in existing saves are not
    // found and the game starts from the defaults.
    static constexpr std::string_view _savePath = "game_variables.global_variable_bank";

    SharedVariableBase* FindToSetById(const Type& type, std::string_view id) override;
    /// Empty when there is none, or something else is stored in its place.
    Shared<RuntimeGlobalVariableBank> ReadSavedBank(const GameData& saveData) const;

    Ref<GlobalVariableBank> _globalVariableBankTemplate;
    // Null until a bank is set, and again after the game ends.
    Shared<RuntimeGlobalVariableBank> _runtimeGlobalVariableBank;
};

} // namespace BrindleTools
