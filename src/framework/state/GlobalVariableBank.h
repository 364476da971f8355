#pragma once

#include "framework/core/SingletonAsset.h"
#include "framework/state/VariableBank.h"
#include "framework/state/VariableLookup.h"

#include <span>

namespace BrindleTools {

/// The roots of all authored banks: what a new game starts from. A name may also have "_" between its parts here.
class GlobalVariableBank final : public SingletonAsset, public VariableLookup {
    REFLECTED(GlobalVariableBank, SingletonAsset);

public:
    /// Content that has no such asset gets one that lists every ".variables" file.
    static GlobalVariableBank& instance();

    /// It may have empty entries.
    std::vector<Ref<VariableBank>>& variableBanks() { return _variableBanks; }
    /// By name, and without the empty entries.
    void SortVariableBanks();
    /// The bank that a root's name and then those of sub-banks lead to, or null.
    VariableBank* GetVariableBank(std::span<const std::string> categoryPath) const;

    /// Indexes the variables by id, once: those that are added later are not found that way.
    void CheckRefreshIdMapping();
    SharedVariableBase* FindById(const Type& type, std::string_view id) override;
    SharedVariableBase* FindByName(const Type& type, std::string_view categoryAndName) override;
    /// Whether a bank has that variable now. It leaves the index alone, and so is safe while banks are being read.
    bool Declares(const Type& type, std::string_view id) const;

private:
    /// A name taken apart: the bank that its path leads to, if any, and what is left for the variable.
    struct Address {
        VariableBank* bank = nullptr;
        std::string variableName;

        SharedVariableBase* Find(const Type& type) const;
    };

    static constexpr std::string_view variableNamespaceDelimiters = "._";
    static constexpr std::string_view backwardsCompatibleVariableNamespaceDelimiters = ".";

    static GlobalVariableBank& CollectBankFiles();

    SharedVariableBase* FindToSetByName(const Type& type, std::string_view categoryAndName) override;
    Address Locate(std::string_view categoryAndName, std::string_view delimiters) const;
    void ReportMissingSources() const;

    static constinit inline Ref<GlobalVariableBank> _instance;

    std::vector<Ref<VariableBank>> _variableBanks;
    std::optional<VariableIdMapping> _sharedVariableIdMapping;
};

} // namespace BrindleTools
