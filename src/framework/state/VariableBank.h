#pragma once

#include "engine/assets/Asset.h"
#include "framework/state/VariableHolder.h"

namespace BrindleTools {

/// Variables as designers author them, and the banks below. The game plays on a copy, so these never change. Content
/// has them as ".variables" files.
class VariableBank final : public Asset, public VariableHolder {
    REFLECTED(VariableBank, Asset);

public:
    static constexpr std::string_view kFileEnding = ".variables";

    /// A variable that one of a file's compound variables is computed from.
    struct Source {
        const Type* type = nullptr;
        std::string id;
    };

    /// Empty for a root.
    Ref<VariableBank> parent() const { return _parent; }
    void setParent(Ref<VariableBank> parent) { _parent = parent; }
    /// It may have empty entries.
    const std::vector<Ref<VariableBank>>& subVariableBanks() const { return _subVariableBanks; }
    /// The direct ones, then the same for each of those.
    std::vector<Ref<VariableBank>> AllSubVariableBanks() const;
    /// A new, empty bank below it, which it owns.
    VariableBank& AddSubVariableBank(std::string name);

    /// "Story.Flags".
    std::string category() const;
    /// "Story/Flags/".
    std::string GetVariableBankPath() const;

    /// These four leave out the banks below.
    bool HasVariableWithName(std::string_view name);
    bool HasVariableWithId(std::string_view referenceId);
    VariableList GetAllVariables();
    template <class T>
    VariableList GetAllVariables() {
        return GetSharedVariableCollection<T>()->variables();
    }

    /// Those of the banks below come first.
    void AddSharedVariablesToTypeMapping(TypeSharedVariableMapping& typeSharedVariableMapping) override;

    /// They may lie in other files, so they are checked once all banks are loaded.
    std::vector<Source>& sources() { return _sources; }

private:
    Ref<VariableBank> _parent;
    std::vector<Ref<VariableBank>> _subVariableBanks;
    std::vector<Own<VariableBank>> _ownedBanks;
    std::vector<Source> _sources;
};

} // namespace BrindleTools
