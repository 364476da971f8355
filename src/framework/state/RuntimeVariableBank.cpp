/*
 * Keeps a running game's variables as a flat list of banks, made from the content's tree of banks.
 * Each bank in the tree becomes one entry named by its dotted path, and reconciling adds what a
 * saved list lacks. Look-up by name goes through the paths, while look-up by id uses an index that
 * is built on first use and again once it is marked dirty.
 */
#include "framework/state/RuntimeVariableBank.h"

#include "framework/state/GlobalVariableBank.h"

namespace BrindleTools {

DESCRIBE(RuntimeVariableBank) {
    DescribeVariables(type);
}

DESCRIBE(RuntimeGlobalVariableBank) {
    type.Field("_variableBanks", &RuntimeGlobalVariableBank::_variableBanks);
}

RuntimeVariableBank::RuntimeVariableBank(VariableBank& variableBank) {
    setVariableBankName(variableBank.variableBankName());
    Reconcile(variableBank);
}

SharedVariableCollectionBase* RuntimeVariableBank::GetSharedVariableCollection(const Type& type) {
    // The type must be one of kinds() itself, compared by address. Any other type gives null,
    // which Reconcile does not meet because it asks for those kinds alone.
    return std::ranges::count(kinds(), &type) > 0 ? VariableHolder::GetSharedVariableCollection(type) : nullptr;
}

void RuntimeVariableBank::Reconcile(VariableBank& variableBank) {
    for (const Type* kind : kinds())
        GetSharedVariableCollection(*kind)->AddCopiesOf(*variableBank.GetSharedVariableCollection(*kind));
}

// Splits "World.Town.Gold" into "World.Town" and "Gold". Both parts are views into the caller's
// text and must not outlive it.
auto RuntimeGlobalVariableBank::GetCategoryAndName(std::string_view categoryAndName) -> std::optional<CategoryAndName> {
    const std::size_t dot = categoryAndName.rfind('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    return {{categoryAndName.substr(0, dot), categoryAndName.substr(dot + 1)}};
}

RuntimeGlobalVariableBank::RuntimeGlobalVariableBank(GlobalVariableBank& globalVariableBank) {
    // Null roots are removed from the content's own list, so the loop can use each root unchecked.
    std::erase_if(globalVariableBank.variableBanks(), std::logical_not());
    for (const Ref<VariableBank>& root : globalVariableBank.variableBanks())
        AddRuntimeVariableBank(root->variableBankName(), root, true);
}

RuntimeVariableBank* RuntimeGlobalVariableBank::GetVariableBank(std::string_view categoryPath) const {
    const auto found = std::ranges::find_if(_variableBanks, [&](const Own<RuntimeVariableBank>& bank) {
        return bank && bank->variableBankName() == categoryPath;
    });
    return found == _variableBanks.end() ? nullptr : found->Get();
}

void RuntimeGlobalVariableBank::Reconcile(GlobalVariableBank& globalVariableBank) {
    for (const Ref<VariableBank>& root : globalVariableBank.variableBanks()) {
        if (root)
            ReconcileVariableBank(root->variableBankName(), root, true);
    }
    // Saved banks may have gained variables without touching the flag, and an index that already
    // exists is rebuilt only when this is set.
    _dirty = true;
    CheckRefreshIdMapping();
}

void RuntimeGlobalVariableBank::ReconcileVariableBank(const std::string& variableBankPath,
                                                      const Ref<VariableBank>& variableBank, bool recurse) {
    if (!variableBank)
        return;
    // The banks below go first, which keeps new entries in the same order as
    // AddRuntimeVariableBank gives them.
    for (const Ref<VariableBank>& below : variableBank->subVariableBanks()) {
        if (recurse && below)
            ReconcileVariableBank(variableBankPath + '.' + below->variableBankName(), below, true);
    }
    if (RuntimeVariableBank* saved = GetVariableBank(variableBankPath))
        saved->Reconcile(*variableBank);
    else
        AddRuntimeVariableBank(variableBankPath, variableBank, false);
}

void RuntimeGlobalVariableBank::AddRuntimeVariableBank(const std::string& path, const Ref<VariableBank>& variableBank,
                                                       bool recurse) {
    if (!variableBank)
        return;
    for (const Ref<VariableBank>& below : variableBank->subVariableBanks()) {
        if (recurse && below)
            AddRuntimeVariableBank(path + '.' + below->variableBankName(), below, true);
    }
    // The constructor takes the bank's own name, which the full path then replaces. A bank "World"
    // with "Town" below it yields "World.Town" and then "World".
    _variableBanks.emplace_back(Make<RuntimeVariableBank>(*variableBank))->setVariableBankName(path);
}

void RuntimeGlobalVariableBank::CheckRefreshIdMapping() {
    if (_sharedVariableIdMapping && !_dirty)
        return;
    _sharedVariableIdMapping = VariableIdMapping();
    // Null entries must go before the loop, which dereferences each bank.
    std::erase_if(_variableBanks, std::logical_not());
    for (const Own<RuntimeVariableBank>& bank : _variableBanks)
        _sharedVariableIdMapping->Add(*bank);
    _dirty = false;
}

SharedVariableBase* RuntimeGlobalVariableBank::FindById(const Type& type, std::string_view id) {
    CheckRefreshIdMapping();
    return _sharedVariableIdMapping->Find(type, id);
}

SharedVariableBase* RuntimeGlobalVariableBank::FindByName(const Type& type, std::string_view categoryAndName) {
    // This searches the banks directly, so it needs no refresh of the index.
    const std::optional<CategoryAndName> parts = GetCategoryAndName(categoryAndName);
    RuntimeVariableBank* bank = parts ? GetVariableBank(parts->category) : nullptr;
    return bank ? bank->GetSharedVariableByName(type, parts->variableName) : nullptr;
}

} // namespace BrindleTools
