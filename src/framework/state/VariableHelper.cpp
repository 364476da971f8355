/*
 * Answers questions about the authored banks: whether a name is allowed, which bank owns an id,
 * which ids and names can be offered, and which collection holds a kind. The tree walks recurse
 * through the sub-banks before they look at a bank itself, and pass over empty entries. Nothing is
 * cached, so each call sees the banks as they are at that moment.
 */
#include "framework/state/VariableHelper.h"

#include "engine/core/Strings.h"
#include "framework/core/StringExtensions.h"

namespace BrindleTools::VariableHelper {
namespace {

using Completions = std::vector<std::string>;

/// Empty for a good name.
std::string_view FaultOfBankName(const VariableBank* parentBank, std::string_view name) {
    // Bank lists may have empty entries, hence the test before the name is read. Names are
    // compared exactly, so "flags" may stand beside "Flags".
    const auto hasName = [name](const Ref<VariableBank>& bank) { return bank && bank->variableBankName() == name; };
    // The parent has to be tested first, as its sub-banks are read below. Just the first fault
    // found is told.
    if (!parentBank)
        return "No parent bank.";
    if (name.empty())
        return "Bank name is empty.";
    if (std::ranges::any_of(parentBank->subVariableBanks(), hasName))
        return "Bank name exists.";
    // Categories join bank names with "." and paths join them with "/". A single bank named
    // "Story.Flags" would look the same as a bank "Flags" inside "Story".
    if (std::ranges::any_of(Strings::Decode(name), &Strings::IsPunctuation))
        return "Invalid format (may not contain punctuation).";
    return {};
}

// Works in turn with TryFindOwner, which searches one bank and calls back here for its sub-banks.
// The first hit in list order ends the search. Empty entries need no test here because
// TryFindOwner gives null for them.
VariableBank* FindOwnerAmong(const std::vector<Ref<VariableBank>>& banks, std::string_view referenceId) {
    for (const Ref<VariableBank>& bank : banks) {
        if (VariableBank* owner = TryFindOwner(bank, referenceId))
            return owner;
    }
    return nullptr;
}

// The type must belong to one of the six kinds, since the collection is used without a null test.
// A compound class gives the ids of its whole plain kind, not just of that class.
void AddSubVariableBankIdCompletions(const Type& type, const std::vector<Ref<VariableBank>>& banks, Completions& ids) {
    for (const Ref<VariableBank>& bank : banks) {
        if (!bank)
            continue;
        AddSubVariableBankIdCompletions(type, bank->subVariableBanks(), ids);
        for (const Ref<SharedVariableBase>& variable : bank->GetSharedVariableCollection(type)->variables())
            ids.push_back(variable->id());
    }
}

void AddSubVariableBankNameCompletions(const Type& type, const std::string& currentPath,
                                       const std::vector<Ref<VariableBank>>& banks, Completions& names) {
    for (const Ref<VariableBank>& bank : banks) {
        if (!bank)
            continue;
        // The path grows with each level, from "" to "Story/" to "Story/Flags/". It ends in a
        // slash, so a variable's name can follow directly: "Story/Flags/met_keeper".
        const std::string path = currentPath + bank->variableBankName() + '/';
        AddSubVariableBankNameCompletions(type, path, bank->subVariableBanks(), names);
        for (const Ref<SharedVariableBase>& variable : bank->GetSharedVariableCollection(type)->variables())
            names.push_back(path + variable->name());
    }
}

} // namespace

bool VerifyVariableName(std::string_view name) {
    return StringExtensions::IsAlphaNumeric(name, "._-");
}

// The reason is written in both cases and reads "Valid." for a good name, so callers must go by
// the result and not by whether the text is empty.
bool VerifyNewVariableBankName(const VariableBank* parentBank, std::string_view subBankName, std::string& reason) {
    const std::string_view fault = FaultOfBankName(parentBank, subBankName);
    reason = fault.empty() ? "Valid." : fault;
    return fault.empty();
}

bool VerifyNewVariableBankName(const VariableBank* parentBank, std::string_view subBankName) {
    return FaultOfBankName(parentBank, subBankName).empty();
}

// Should two kinds share an id, the one earlier in kinds() wins. The name is overwritten on
// failure too.
bool TryFindVariableName(std::string_view referenceId, std::string& variableName) {
    for (const Type* kind : VariableHolder::kinds()) {
        if (const SharedVariableBase* variable = GlobalVariableBank::instance().FindById(*kind, referenceId)) {
            variableName = variable->name();
            return true;
        }
    }
    variableName = SharedVariableReferenceBase::kUnknownName;
    return false;
}

// An empty id ends here, before any bank is searched. The overload below leaves that test to its
// caller.
VariableBank* TryFindOwner(std::string_view referenceId) {
    return referenceId.empty() ? nullptr : FindOwnerAmong(GlobalVariableBank::instance().variableBanks(), referenceId);
}

// Looks below before it asks the bank itself. If "Story" and its sub-bank "Flags" both have the
// id, "Flags" is the answer.
VariableBank* TryFindOwner(const Ref<VariableBank>& variableBank, std::string_view referenceId) {
    if (!variableBank)
        return nullptr;
    if (VariableBank* below = FindOwnerAmong(variableBank->subVariableBanks(), referenceId))
        return below;
    return variableBank->HasVariableWithId(referenceId) ? variableBank.Get() : nullptr;
}

Completions GetVariableIdCompletions(const Type& type) {
    Completions ids;
    AddSubVariableBankIdCompletions(type, GlobalVariableBank::instance().variableBanks(), ids);
    return ids;
}

Completions GetVariableDisplayNameCompletions(const Type& type) {
    Completions names;
    AddSubVariableBankNameCompletions(type, "", GlobalVariableBank::instance().variableBanks(), names);
    return names;
}

// The casts hold because VariableHolder returns its own bool, int and float collections for these
// classes. Compound lists are parts of those collections, so they are reached through them. A new
// enumerator needs a case here, or it gets null.
SharedVariableCollectionBase* GetSharedVariableList(VariableBank& variableBank, VariableTypes variableType) {
    auto& bools = static_cast<SharedBoolCollection&>(*variableBank.GetSharedVariableCollection<SharedBool>());
    auto& ints = static_cast<SharedIntCollection&>(*variableBank.GetSharedVariableCollection<SharedInt>());
    auto& floats = static_cast<SharedFloatCollection&>(*variableBank.GetSharedVariableCollection<SharedFloat>());
    switch (variableType) {
    case VariableTypes::Bool: return &bools;
    case VariableTypes::NotBool: return &bools.sharedCompoundNotBoolCollection();
    case VariableTypes::AndBool: return &bools.sharedCompoundAndBoolCollection();
    case VariableTypes::OrBool: return &bools.sharedCompoundOrBoolCollection();
    case VariableTypes::XorBool: return &bools.sharedCompoundXorBoolCollection();
    case VariableTypes::ComparisonBool: return &bools.sharedCompoundComparisonBoolCollection();
    case VariableTypes::Int: return &ints;
    case VariableTypes::ArithmeticInt: return &ints.sharedCompoundArithmeticIntCollection();
    case VariableTypes::WeightedInt: return &ints.sharedCompoundWeightedIntCollection();
    case VariableTypes::Float: return &floats;
    case VariableTypes::ArithmeticFloat: return &floats.sharedCompoundArithmeticFloatCollection();
    case VariableTypes::WeightedFloat: return &floats.sharedCompoundWeightedFloatCollection();
    case VariableTypes::String: return variableBank.GetSharedVariableCollection<SharedString>();
    case VariableTypes::Vector2: return variableBank.GetSharedVariableCollection<SharedVector2>();
    case VariableTypes::Vector3: return variableBank.GetSharedVariableCollection<SharedVector3>();
    }
    return nullptr;
}

// The attribute belongs to the class, so no bank or variable is needed to ask for it.
const VarInfoAttribute* GetVarInfo(const Type* sharedVariableType) {
    return sharedVariableType ? sharedVariableType->FindAttribute<VarInfoAttribute>() : nullptr;
}

} // namespace BrindleTools::VariableHelper
