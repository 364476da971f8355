/*
 * Arranges variable banks as a tree and answers questions about the variables in them. Names and
 * paths are built by climbing to the root through the parents, while listing banks and filling the
 * type mapping go down through the sub-banks. The searches and `GetAllVariables` stay within one
 * bank and go through its kinds of variable in turn.
 */
#include "framework/state/VariableBank.h"

#include "framework/state/VariableBankImporter.h"

namespace BrindleTools {

DESCRIBE(VariableBank) {
    DescribeVariables(type);
    type.Field("_parent", &VariableBank::_parent).Field("_subVariableBanks", &VariableBank::_subVariableBanks);
    type.Attribute(FileEnding{kFileEnding}).Attribute(ShortForm(&ImportVariableBank));
}

// Direct sub-banks come before deeper ones: with A holding A1, and B beside A, the result is A, B,
// A1. Empty entries are passed along, so callers must test for them.
std::vector<Ref<VariableBank>> VariableBank::AllSubVariableBanks() const {
    std::vector<Ref<VariableBank>> all = _subVariableBanks;
    for (const Ref<VariableBank>& bank : _subVariableBanks) {
        if (bank)
            std::ranges::copy(bank->AllSubVariableBanks(), std::back_inserter(all));
    }
    return all;
}

// `_ownedBanks` keeps the new bank alive, and `_subVariableBanks` only refers to it.
VariableBank& VariableBank::AddSubVariableBank(std::string name) {
    VariableBank& bank = *_ownedBanks.emplace_back(Make<VariableBank>());
    bank.setName(name);
    // The name is moved from here, so this has to follow `setName`.
    bank.setVariableBankName(std::move(name));
    bank.setParent(this);
    _subVariableBanks.emplace_back(bank);
    return bank;
}

// A bank Flags under Story gives "Story.Flags", where `GetVariableBankPath` gives "Story/Flags/".
// In both, the chain of parents must end at a bank without one.
std::string VariableBank::category() const {
    return _parent ? _parent->category() + '.' + variableBankName() : variableBankName();
}

std::string VariableBank::GetVariableBankPath() const {
    return (_parent ? _parent->GetVariableBankPath() : "") + variableBankName() + '/';
}

// The collections are dereferenced unchecked, so every type in `kinds()` needs one.
bool VariableBank::HasVariableWithName(std::string_view name) {
    return std::ranges::any_of(kinds(), [&](const Type* kind) {
        return GetSharedVariableCollection(*kind)->TryGetSharedVariableByName(name) != nullptr;
    });
}

bool VariableBank::HasVariableWithId(std::string_view referenceId) {
    return std::ranges::any_of(kinds(), [&](const Type* kind) {
        return GetSharedVariableCollection(*kind)->TryGetSharedVariableById(referenceId) != nullptr;
    });
}

VariableList VariableBank::GetAllVariables() {
    VariableList all;
    for (const Type* kind : kinds())
        std::ranges::copy(GetSharedVariableCollection(*kind)->variables(), std::back_inserter(all));
    return all;
}

void VariableBank::AddSharedVariablesToTypeMapping(TypeSharedVariableMapping& typeSharedVariableMapping) {
    // The loop dereferences each entry, so empty ones are removed first, and for good. Sub-banks
    // then add their variables before this bank does.
    std::erase_if(_subVariableBanks, std::logical_not());
    for (const Ref<VariableBank>& bank : _subVariableBanks)
        bank->AddSharedVariablesToTypeMapping(typeSharedVariableMapping);
    VariableHolder::AddSharedVariablesToTypeMapping(typeSharedVariableMapping);
}

} // namespace BrindleTools
