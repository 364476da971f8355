/*
 * Looks up shared variables across the root banks and sets up the single global bank on first use.
 * A search by id goes through an index that is built once, when it is first needed; a search by
 * name walks the banks anew, from the roots down through their sub-banks. Names are split at "."
 * and "_" first and at "." alone second, so that a variable whose own name has an underscore can
 * still be reached. Root entries may be empty, so code that dereferences them drops or skips those
 * first.
 */
#include "framework/state/GlobalVariableBank.h"

#include "engine/core/Strings.h"

namespace BrindleTools {
namespace {

using Banks = std::vector<Ref<VariableBank>>;

// The comparison minds case, and the first match wins.
VariableBank* FindNamed(const Banks& banks, std::string_view name) {
    for (const Ref<VariableBank>& bank : banks) {
        if (bank && bank->variableBankName() == name)
            return bank.Get();
    }
    return nullptr;
}

// Asks each bank before its sub-banks and stops at the first hit. It looks at the banks
// themselves, not at the id index.
bool AnyDeclares(const Banks& banks, const Type& type, std::string_view id) {
    return std::ranges::any_of(banks, [&](const Ref<VariableBank>& bank) {
        return bank && (bank->GetSharedVariableCollection(type)->TryGetSharedVariableById(id) ||
                        AnyDeclares(bank->subVariableBanks(), type, id));
    });
}

} // namespace

DESCRIBE(GlobalVariableBank) {
    type.Field("_variableBanks", &GlobalVariableBank::_variableBanks);
}

GlobalVariableBank& GlobalVariableBank::instance() {
    if (_instance)
        return *_instance;
    if (!getMain(_instance))
        _instance = CollectBankFiles();
    // This is reached only on the first call, as later ones return at the top. `_instance` is
    // already set by then, so a nested call to instance() during the check returns at once.
    _instance->ReportMissingSources();
    return *_instance;
}

GlobalVariableBank& GlobalVariableBank::CollectBankFiles() {
    auto& global = Assets::Create<GlobalVariableBank>();
    for (const std::string& key : Assets::keys()) {
        VariableBank* bank = key.ends_with(VariableBank::kFileEnding) ? Assets::Load<VariableBank>(key) : nullptr;
        // Only roots are listed; a bank with a parent is found through that parent's sub-banks.
        if (!bank || bank->parent())
            continue;
        // FindNamed would only ever give the first of two roots with one name, so the later one is
        // logged and left out.
        if (const VariableBank* namesake = FindNamed(global._variableBanks, bank->variableBankName()))
            Log::Error(Format("{0}: {1} is a bank of the same name", key, namesake->key()));
        else
            global._variableBanks.emplace_back(bank);
    }
    return global;
}

void GlobalVariableBank::SortVariableBanks() {
    // The comparison below dereferences both entries, so the empty ones must go before the sort.
    std::erase_if(_variableBanks, std::logical_not());
    std::ranges::sort(_variableBanks, [](const Ref<VariableBank>& a, const Ref<VariableBank>& b) {
        return Strings::CompareIgnoreCase(a->variableBankName(), b->variableBankName()) < 0;
    });
}

VariableBank* GlobalVariableBank::GetVariableBank(std::span<const std::string> categoryPath) const {
    VariableBank* bank = nullptr;
    for (const std::string& name : categoryPath) {
        bank = FindNamed(bank ? bank->subVariableBanks() : _variableBanks, name);
        // Stopping here matters: with `bank` null, the next name would be looked up among the
        // roots again. For {"Player", "Stats"}, "Player" is sought in the roots and "Stats" in its
        // sub-banks. An empty path gives null.
        if (!bank)
            break;
    }
    return bank;
}

void GlobalVariableBank::CheckRefreshIdMapping() {
    if (_sharedVariableIdMapping)
        return;
    _sharedVariableIdMapping = VariableIdMapping();
    std::erase_if(_variableBanks, std::logical_not());
    for (const Ref<VariableBank>& bank : _variableBanks)
        _sharedVariableIdMapping->Add(*bank);
}

SharedVariableBase* GlobalVariableBank::FindById(const Type& type, std::string_view id) {
    CheckRefreshIdMapping();
    return _sharedVariableIdMapping->Find(type, id);
}

SharedVariableBase* GlobalVariableBank::FindByName(const Type& type, std::string_view categoryAndName) {
    const Address address = Locate(categoryAndName, variableNamespaceDelimiters);
    // The second split is tried only if the first leads to no bank. "Main.max_health" first means
    // the variable "health" in Main's sub-bank "max"; without such a sub-bank, it means
    // "max_health" in Main.
    return (address.bank ? address : Locate(categoryAndName, backwardsCompatibleVariableNamespaceDelimiters))
        .Find(type);
}

bool GlobalVariableBank::Declares(const Type& type, std::string_view id) const {
    return AnyDeclares(_variableBanks, type, id);
}

SharedVariableBase* GlobalVariableBank::FindToSetByName(const Type& type, std::string_view categoryAndName) {
    // A variable of another class, which a search for a compound class meets, counts as none found.
    SharedVariableBase* variable = Locate(categoryAndName, variableNamespaceDelimiters).Find(type);
    // Unlike FindByName, this also tries the second split when the first leads to a bank that
    // lacks the variable.
    if (!variable || !variable->runtimeType().IsA(type))
        variable = Locate(categoryAndName, backwardsCompatibleVariableNamespaceDelimiters).Find(type);
    return variable;
}

auto GlobalVariableBank::Locate(std::string_view categoryAndName, std::string_view delimiters) const -> Address {
    std::vector<std::string> path;
    // Each delimiter ends one part of the path, and what follows the last one is the variable's
    // name: "A.B_c" split at "._" gives the path A, B and the name "c". A name without a delimiter
    // has an empty path, so it leads to no bank and finds nothing.
    for (std::size_t end; (end = categoryAndName.find_first_of(delimiters)) != std::string_view::npos;) {
        path.emplace_back(categoryAndName.substr(0, end));
        categoryAndName.remove_prefix(end + 1);
    }
    return {GetVariableBank(path), std::string(categoryAndName)};
}

SharedVariableBase* GlobalVariableBank::Address::Find(const Type& type) const {
    return bank ? bank->GetSharedVariableByName(type, variableName) : nullptr;
}

void GlobalVariableBank::ReportMissingSources() const {
    for (const Ref<VariableBank>& bank : _variableBanks) {
        if (!bank)
            continue;
        for (const auto& [type, id] : bank->sources()) {
            if (!Declares(*type, id))
                Log::Error(Format("{0}: no bank has a {1} \"{2}\"", bank->key(), type->name(), id));
        }
    }
}

} // namespace BrindleTools
