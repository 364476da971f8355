#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/state/SharedVariableCollection.h"
#include "game/Prelude.h"
#include "uitools/debugsheet/DebugSheet.h"

namespace BrindleTools {
class RuntimeVariableBank;
}

namespace Tarn {

/// "Global Variable Edit": a link to a bank page for every bank of the running game.
class TarnUnlockDebugPage : public BT::Packages::UITools::Debugging::DebugPage {
    REFLECTED(TarnUnlockDebugPage, DebugPage);

public:
    std::string Title() const override { return "Global Variable Edit"; }
    Routine Initialize() override;
};

/// One cell for each bool, int, float and string variable of a bank, bound both ways: an edit writes the variable, and
/// a change of the variable from anywhere rewrites the cell. Compound variables are shown but cannot be edited.
class TarnVariableBankDebugPage : public BT::Packages::UITools::Debugging::DebugPage {
    REFLECTED(TarnVariableBankDebugPage, DebugPage);

public:
    /// Before the page is built.
    void SetBank(Ref<RuntimeVariableBank> bank) { _bank = bank; }

    /// The bank's dotted path.
    std::string Title() const override;
    Routine Initialize() override;
    /// Takes every handler off its variable.
    Routine Cleanup() override;

    void SetupBools(const VariableList& list);
    void SetupInts(const VariableList& list);
    void SetupFloats(const VariableList& list);
    void SetupStrings(const VariableList& list);

private:
    /// What a handler needs of its row.
    template <class TVariable, class TModel>
    struct Row {
        Ref<TVariable> variable;
        Shared<TModel> model;
        int itemId = 0;
    };

    void AddUnexpected(const SharedVariableBase& variable);
    /// Ints and floats: an edit that does not parse writes the variable's value back.
    template <class TVariable, class TCompound, class TValue>
    void SetupNumbers(const VariableList& list, OrderedMap<Ref<TVariable>, Action<const TValue&>>& cache,
                      std::string (*write)(TValue), std::optional<TValue> (*parse)(std::string_view));

    Ref<RuntimeVariableBank> _bank;
    OrderedMap<Ref<SharedBool>, Action<const bool&>> _boolEventCache;
    OrderedMap<Ref<SharedInt>, Action<const int&>> _intEventCache;
    OrderedMap<Ref<SharedFloat>, Action<const float&>> _floatEventCache;
    OrderedMap<Ref<SharedString>, Action<const OptionalText&>> _stringEventCache;
};

} // namespace Tarn
