#pragma once

#include "framework/instancing/IService.h"
#include "framework/state/VariableLookup.h"

namespace BrindleTools {

class GameData;
class RuntimeGlobalVariableBank;

/// Holds the variables of the running game instance. Between instances nothing is found, and asking by id is an error.
class IVariableService : public virtual IService, public VariableLookup {
public:
    /// An instance's variables are in place.
    Event<> onInitializeRuntimeGlobalVariableBank;
    /// The instance has ended, and its variables are gone.
    Event<> onResetRuntimeGlobalVariableBank;

    virtual bool isInitialized() const = 0;
    /// Empty between instances.
    virtual Shared<RuntimeGlobalVariableBank> runtimeGlobalVariableBank() const = 0;

    /// Takes the saved variables and adds those that are new in the content; or else starts from the content's.
    virtual void SetSaveData(GameData& saveData) = 0;
    /// Takes `bank` in the same way, but fires no event.
    virtual void SetRuntimeGlobalVariableBank(Shared<RuntimeGlobalVariableBank> bank) = 0;
};

} // namespace BrindleTools
