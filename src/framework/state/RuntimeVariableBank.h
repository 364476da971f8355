#pragma once

#include "framework/state/VariableHolder.h"
#include "framework/state/VariableLookup.h"

namespace BrindleTools {

class GlobalVariableBank;
class VariableBank;

/// A running game's copy of one bank, without those below it. Its name is that bank's whole path.
class RuntimeVariableBank final : public Object, public VariableHolder {
    REFLECTED(RuntimeVariableBank, Object);

public:
    RuntimeVariableBank() = default;
    explicit RuntimeVariableBank(VariableBank& variableBank);

    /// Only for the six plain classes themselves.
    SharedVariableCollectionBase* GetSharedVariableCollection(const Type& type) override;
    using VariableHolder::GetSharedVariableCollection;

    /// Gains copies of the variables that it lacks. Those that it has stay as they are.
    void Reconcile(VariableBank& variableBank);
};

/// All the variables of one game, saved as one object. A bank stands after those below it, and of two variables with
/// one id the later is found.
class RuntimeGlobalVariableBank final : public Object, public VariableLookup {
    REFLECTED(RuntimeGlobalVariableBank, Object);

public:
    struct CategoryAndName {
        std::string_view category;
        std::string_view variableName;
    };

    /// Splits a name at its last dot. None when it has no dot.
    static std::optional<CategoryAndName> GetCategoryAndName(std::string_view categoryAndName);

    RuntimeGlobalVariableBank() = default;
    explicit RuntimeGlobalVariableBank(GlobalVariableBank& globalVariableBank);

    const std::vector<Own<RuntimeVariableBank>>& variableBanks() const { return _variableBanks; }
    /// The first with that path, or null.
    RuntimeVariableBank* GetVariableBank(std::string_view categoryPath) const;

    /// Gains the banks and variables that the content has gained since it was saved. It loses and changes nothing.
    void Reconcile(GlobalVariableBank& globalVariableBank);
    /// Both do nothing for an empty bank.
    void ReconcileVariableBank(const std::string& variableBankPath, const Ref<VariableBank>& variableBank,
                               bool recurse);
    void AddRuntimeVariableBank(const std::string& path, const Ref<VariableBank>& variableBank, bool recurse);

    /// Has the next look-up index the variables anew.
    void setDirty(bool dirty) { _dirty = dirty; }
    void CheckRefreshIdMapping();
    SharedVariableBase* FindById(const Type& type, std::string_view id) override;
    SharedVariableBase* FindByName(const Type& type, std::string_view categoryAndName) override;

private:
    std::vector<Own<RuntimeVariableBank>> _variableBanks;
    std::optional<VariableIdMapping> _sharedVariableIdMapping;
    bool _dirty = false;
};

} // namespace BrindleTools
