#pragma once

#include "framework/instancing/Manager.h"
#include "framework/state/Saveable.h"

namespace BrindleTools {

class RuntimeGlobalVariableBank;

class VariableSaveableData final : public Object, public ISaveableData {
    REFLECTED(VariableSaveableData, Object, ISaveableData);

public:
    Shared<RuntimeGlobalVariableBank> runtimeGlobalVariableBank;

    std::string key() const override { return "RuntimeGlobalVariableBank"; }
    const Type& injectionType() const override;
};

/// Saves the variables as a manager's one record. A game needs it only if it wants them that way: the variable service
/// saves them itself.
class VariableSaveableManager final : public Manager, public ISaveable {
    REFLECTED(VariableSaveableManager, Manager, ISaveable);

public:
    const Type& saveableDataType() const override { return TypeOf<VariableSaveableData>(); }
    std::string key() const override { return "VariableSaveableManager"; }

    Records ToData() override;
    void SetData(const Records& data) override;
    void InjectData(const Shared<ISaveableData>& record) override;
};

} // namespace BrindleTools
