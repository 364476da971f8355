/*
 * Holds the game's global variables in one runtime bank, built from a template bank or restored
 * from save data. SetSaveData fills it at the start of a game, the lookups read from it,
 * collecting save data hands it back under the same path, and the end of the game drops it.
 * Whether the bank pointer is set is the only sign of being initialized, and an action fires after
 * SetSaveData fills it and another after it is dropped.
 */
#include "framework/state/VariableService.h"

#include "framework/instancing/IGameInstance.h"
#include "framework/state/GameData.h"
#include "framework/state/GlobalVariableBank.h"
#include "framework/state/RuntimeVariableBank.h"

namespace BrindleTools {

DESCRIBE(VariableService) {}

VariableService::VariableService() : _globalVariableBankTemplate(GlobalVariableBank::instance()) {}

void VariableService::SetSaveData(GameData& saveData) {
    if (isInitialized())
        return _log->LogError("Runtime Variable Bank already initialized. This should not happen.");

    // A missing and an unreadable bank both come back empty, so either one leads to a new bank
    // from the template.
    if (Shared<RuntimeGlobalVariableBank> saved = ReadSavedBank(saveData)) {
        SetRuntimeGlobalVariableBank(std::move(saved));
    } else {
        _runtimeGlobalVariableBank = CreateNewRuntimeGlobalVariableBank();
        saveData.AddData(_runtimeGlobalVariableBank, _savePath);
    }
    // Fired after both branches, so listeners already find isInitialized() true.
    ActionHelper::FireAction(onInitializeRuntimeGlobalVariableBank);
}

void VariableService::SetRuntimeGlobalVariableBank(Shared<RuntimeGlobalVariableBank> bank) {
    // The bank is reconciled with the template before it is stored, so lookups never see it
    // unreconciled. It is dereferenced at once and must not be null.
    bank->Reconcile(*_globalVariableBankTemplate);
    _runtimeGlobalVariableBank = std::move(bank);
}

SharedVariableBase* VariableService::FindById(const Type& type, std::string_view id) {
    if (!isInitialized())
        _log->LogError("RuntimeGlobalVariableBank has not been initialized!!");
    return FindToSetById(type, id);
}

SharedVariableBase* VariableService::FindByName(const Type& type, std::string_view categoryAndName) {
    return isInitialized() ? _runtimeGlobalVariableBank->FindByName(type, categoryAndName) : nullptr;
}

Shared<RuntimeGlobalVariableBank> VariableService::CreateNewRuntimeGlobalVariableBank() const {
    return MakeShared<RuntimeGlobalVariableBank>(*_globalVariableBankTemplate);
}

void VariableService::OnCollectSaveDataInternal(IGameInstance& gameInstance) {
    gameInstance.saveData()->AddData(_runtimeGlobalVariableBank, _savePath);
}

void VariableService::OnEndGameInstanceInternal(IGameInstance&) {
    // Cleared before the action fires, so listeners find isInitialized() false.
    _runtimeGlobalVariableBank = nullptr;
    ActionHelper::FireAction(onResetRuntimeGlobalVariableBank);
}

SharedVariableBase* VariableService::FindToSetById(const Type& type, std::string_view id) {
    return isInitialized() ? _runtimeGlobalVariableBank->FindById(type, id) : nullptr;
}

Shared<RuntimeGlobalVariableBank> VariableService::ReadSavedBank(const GameData& saveData) const {
    Shared<RuntimeGlobalVariableBank> bank;
    try {
        // No entry returns quietly, and so does a bank that was read. Only an entry that leaves
        // the pointer empty falls through to the error.
        if (!saveData.TryGetData(bank, _savePath) || bank)
            return bank;
        _log->LogError(Format("The saved \"{0}\" is no variable bank. Starting from the defaults.", _savePath));
    } catch (const Exception& error) {
        _log->LogError(
            Format("The saved \"{0}\" cannot be read ({1}). Starting from the defaults.", _savePath, error.what()));
    }
    return nullptr;
}

} // namespace BrindleTools
