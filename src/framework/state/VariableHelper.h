#pragma once

#include "framework/state/GlobalVariableBank.h"

/// What tools need to know of the authored banks. None of it looks at a running game, or logs.
namespace BrindleTools::VariableHelper {

/// Whether it is made of ASCII letters, digits, ".", "_" and "-".
bool VerifyVariableName(std::string_view name);
/// Whether a new bank below `parentBank` may have that name, which can hold no punctuation.
bool VerifyNewVariableBankName(const VariableBank* parentBank, std::string_view subBankName, std::string& reason);
bool VerifyNewVariableBankName(const VariableBank* parentBank, std::string_view subBankName);

/// Null when there is none.
template <class T>
T* TryFindVariable(std::string_view id) {
    return GlobalVariableBank::instance().GetSharedVariableById<T>(id);
}

template <class T>
std::optional<std::string> TryFindVariableName(std::string_view referenceId) {
    const T* variable = TryFindVariable<T>(referenceId);
    return variable ? std::optional(variable->name()) : std::nullopt;
}

/// Among all kinds. When there is none, the name is "[UNKNOWN VARIABLE]".
bool TryFindVariableName(std::string_view referenceId, std::string& variableName);

/// The deepest bank that has the variable, or null.
VariableBank* TryFindOwner(std::string_view referenceId);
VariableBank* TryFindOwner(const Ref<VariableBank>& variableBank, std::string_view referenceId);

/// Of every variable of a kind, those of sub-banks first. A display name is "Story/Flags/met_keeper".
std::vector<std::string> GetVariableIdCompletions(const Type& type);
std::vector<std::string> GetVariableDisplayNameCompletions(const Type& type);

/// The list that holds that kind; null for a value outside the enumeration.
SharedVariableCollectionBase* GetSharedVariableList(VariableBank& variableBank, VariableTypes variableType);

/// Null for no type, and for one that is no variable.
const VarInfoAttribute* GetVarInfo(const Type* sharedVariableType);
template <class T>
const VarInfoAttribute* GetVarInfo() {
    return GetVarInfo(&TypeOf<T>());
}

} // namespace BrindleTools::VariableHelper
