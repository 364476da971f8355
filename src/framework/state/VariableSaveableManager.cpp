/*
 * Carries the running variables between the variable service and a saved record. ToData puts the
 * service's bank into a single record, and SetData passes such a record on to InjectData, which
 * gives the bank back to the service. The manager keeps no variables itself, so the service must
 * be available for both directions.
 */
#include "framework/state/VariableSaveableManager.h"

#include "framework/instancing/RunningGame.h"
#include "framework/state/IVariableService.h"
#include "framework/state/RuntimeVariableBank.h"

namespace BrindleTools {

DESCRIBE(VariableSaveableData) {
    type.PublicField("runtimeGlobalVariableBank", &VariableSaveableData::runtimeGlobalVariableBank);
}

DESCRIBE(VariableSaveableManager) {}

const Type& VariableSaveableData::injectionType() const {
    return TypeOf<VariableSaveableManager>();
}

ISaveable::Records VariableSaveableManager::ToData() {
    const auto record = MakeShared<VariableSaveableData>();
    record->runtimeGlobalVariableBank = RunningGame::FindService<IVariableService>()->runtimeGlobalVariableBank();
    return {record};
}

void VariableSaveableManager::SetData(const Records& data) {
    // Any other count, none included, leaves the running variables as they are and logs a warning.
    if (data.size() == 1)
        return InjectData(data.front());
    _log->LogFormat(LogLevel::Warning,
                    "VariableSaveableManager received more data than expected when setting Saveable data. "
                    "Data count = {0}",
                    data.size());
}

void VariableSaveableManager::InjectData(const Shared<ISaveableData>& record) {
    _log->Log("injecting variable data");
    // A record of another class is passed over, and the service keeps its bank.
    if (const auto* data = record.As<VariableSaveableData>())
        RunningGame::FindService<IVariableService>()->SetRuntimeGlobalVariableBank(data->runtimeGlobalVariableBank);
}

} // namespace BrindleTools
