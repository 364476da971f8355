/*
 * Turns the running game's variable banks into editable pages. The first page makes a link for
 * each bank and hands the bank over through SetBank, which has to happen before Initialize reads
 * it. The bank page then splits the variables by type and builds a row for each, joining a
 * variable, its cell and the cell's item id. Every handler put on a variable is also stored in a
 * cache for its type, because Cleanup needs the same handler to take it off again.
 */
#include "game/debug/TarnVariableBankDebugPage.h"

#include "engine/core/Describe.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "framework/instancing/RunningGame.h"
#include "framework/state/CompoundVariables.h"
#include "framework/state/IVariableService.h"
#include "framework/state/RuntimeVariableBank.h"
#include "game/world/utility/ServiceLocator.h"

#include <memory>

namespace Tarn {

DESCRIBE(TarnUnlockDebugPage) {}
DESCRIBE(TarnVariableBankDebugPage) {}

namespace {

using namespace BT::Packages::UITools::Debugging;

const Color kUnsupportedColor{0.5F, 0.5F, 0.5F, 1};

std::string IntText(int value) {
    return std::to_string(value);
}

/// The same on every device: the shortest text that reads back, with a point.
std::string FloatText(float value) {
    return Format("{0}", value);
}

Shared<InputFieldCellModel> MakeField(const SharedVariableBase& variable, std::string value, bool isReadOnly) {
    const Shared<InputFieldCellModel> field = MakeShared<InputFieldCellModel>();
    field->text = variable.name();
    field->subText = variable.id();
    field->value = std::move(value);
    field->interactable = !isReadOnly;
    return field;
}

} // namespace

Routine TarnUnlockDebugPage::Initialize() {
    const Ref<IVariableService> variables = RunningGame::FindService<IVariableService>();
    const Shared<RuntimeGlobalVariableBank> global = variables ? variables->runtimeGlobalVariableBank() : nullptr;
    if (!global)
        co_return;
    for (const Own<RuntimeVariableBank>& bank : global->variableBanks()) {
        // The list owns its banks, so the link captures a Ref for the later moment when its page
        // is opened.
        const Ref<RuntimeVariableBank> shown = bank.Get();
        AddPageLink<TarnVariableBankDebugPage>(bank->variableBankName(),
                                               [shown](TarnVariableBankDebugPage& page) { page.SetBank(shown); });
    }
}

std::string TarnVariableBankDebugPage::Title() const {
    return _bank ? _bank->variableBankName() : std::string();
}

Routine TarnVariableBankDebugPage::Initialize() {
    // Each build starts with empty caches, which the setup methods fill with the handlers of this
    // build.
    _boolEventCache = {};
    _intEventCache = {};
    _floatEventCache = {};
    _stringEventCache = {};
    if (!_bank)
        co_return;
    for (const auto& [type, list] : _bank->GetTypeSharedVariableMapping()) {
        // Types are matched by the address of their descriptor, so only the exact type gets cells.
        // A list of another type gets one grey label for the whole list, however many variables it
        // has, and an empty one gets nothing.
        if (type == &TypeOf<SharedBool>())
            SetupBools(list);
        else if (type == &TypeOf<SharedInt>())
            SetupInts(list);
        else if (type == &TypeOf<SharedFloat>())
            SetupFloats(list);
        else if (type == &TypeOf<SharedString>())
            SetupStrings(list);
        else if (!list.empty())
            AddLabel(type->fullName() + " not supported", {}, kUnsupportedColor);
    }
}

Routine TarnVariableBankDebugPage::Cleanup() {
    // A variable may be gone by now, hence the test on each key. A handler left on a living
    // variable would go on refreshing cells of a page that has been cleaned up, so all four caches
    // are emptied of their subscriptions before the base cleanup.
    for (const auto& [variable, handler] : _boolEventCache) {
        if (variable)
            variable->onValueChanged.Remove(handler);
    }
    for (const auto& [variable, handler] : _intEventCache) {
        if (variable)
            variable->onValueChanged.Remove(handler);
    }
    for (const auto& [variable, handler] : _stringEventCache) {
        if (variable)
            variable->onValueChanged.Remove(handler);
    }
    for (const auto& [variable, handler] : _floatEventCache) {
        if (variable)
            variable->onValueChanged.Remove(handler);
    }
    co_yield DebugPage::Cleanup();
}

// Stands in for the row of a variable that was filed under one type but is of another. The caller
// then goes on with the rest of the list.
void TarnVariableBankDebugPage::AddUnexpected(const SharedVariableBase& variable) {
    AddLabel("Error " + variable.name() + " is unexpected type " + variable.runtimeType().fullName());
}

void TarnVariableBankDebugPage::SetupBools(const VariableList& list) {
    for (const Ref<SharedVariableBase>& entry : list) {
        if (!entry)
            continue;
        SharedBool* variable = entry.As<SharedBool>();
        if (!variable) {
            AddUnexpected(*entry);
            continue;
        }
        const auto row = std::make_shared<Row<SharedBool, SwitchCellModel>>();
        row->variable = variable;
        row->model = MakeShared<SwitchCellModel>();
        row->model->text = variable->name();
        row->model->subText = variable->id();
        row->model->value = variable->value();
        // A compound variable still gets its handler below, so its switch follows the value
        // although it cannot be tapped.
        row->model->interactable = !entry.As<SharedCompoundBool>();
        // The cell holds its row weakly, as the row holds the cell.
        row->model->onValueChanged = [weak = std::weak_ptr(row)](bool value) {
            if (const auto row = weak.lock(); row && row->variable)
                row->variable->setValue(value);
        };
        // The id must be in the row before the handler is registered: until then it is 0, and a
        // change would refresh the wrong cell.
        row->itemId = AddItem(row->model);
        // Captures the row strongly, unlike the cell's callback. The copies of this handler in the
        // variable's event and in the cache keep the row alive, and with it the cell's weak
        // pointer usable.
        const Action<const bool&> handler = Bind(this, [this, row](const bool& value) {
            row->model->value = value;
            RefreshCellAt(row->itemId);
        });
        variable->onValueChanged.Add(handler);
        _boolEventCache[row->variable] = handler;
    }
}

void TarnVariableBankDebugPage::SetupInts(const VariableList& list) {
    SetupNumbers<SharedInt, SharedCompoundInt>(list, _intEventCache, &IntText, &Strings::ParseInt);
}

void TarnVariableBankDebugPage::SetupFloats(const VariableList& list) {
    SetupNumbers<SharedFloat, SharedCompoundFloat>(list, _floatEventCache, &FloatText, &Strings::ParseFloat);
}

// The shared body for ints and floats, which differ only in the write and parse functions passed
// in. Take an int variable holding 7: typing "12" parses to 12 and is set on the variable, whose
// handler then writes "12" to the cell. Typing "abc" parses to nothing, so the variable stays at 7
// and the cell is put back to "7".
template <class TVariable, class TCompound, class TValue>
void TarnVariableBankDebugPage::SetupNumbers(const VariableList& list,
                                             OrderedMap<Ref<TVariable>, Action<const TValue&>>& cache,
                                             std::string (*write)(TValue),
                                             std::optional<TValue> (*parse)(std::string_view)) {
    for (const Ref<SharedVariableBase>& entry : list) {
        if (!entry)
            continue;
        TVariable* variable = entry.As<TVariable>();
        if (!variable) {
            AddUnexpected(*entry);
            continue;
        }
        const auto row = std::make_shared<Row<TVariable, InputFieldCellModel>>();
        row->variable = variable;
        row->model = MakeField(*variable, write(variable->value()), static_cast<bool>(entry.As<TCompound>()));
        // The cell holds its row weakly, as the row holds the cell.
        row->model->onEndEdit = Bind(this, [this, weak = std::weak_ptr(row), write, parse](const std::string& text) {
            const auto row = weak.lock();
            if (!row || !row->variable)
                return;
            if (const std::optional<TValue> value = parse(text)) {
                row->variable->setValue(*value);
                return;
            }
            // No change of the variable happens on this path, so its handler will not run and the
            // cell has to be refreshed here.
            row->model->value = write(row->variable->value());
            RefreshCellAt(row->itemId);
        });
        row->itemId = AddItem(row->model);
        const Action<const TValue&> handler = Bind(this, [this, row, write](const TValue& value) {
            row->model->value = write(value);
            RefreshCellAt(row->itemId);
        });
        variable->onValueChanged.Add(handler);
        cache[row->variable] = handler;
    }
}

void TarnVariableBankDebugPage::SetupStrings(const VariableList& list) {
    for (const Ref<SharedVariableBase>& entry : list) {
        if (!entry)
            continue;
        SharedString* variable = entry.As<SharedString>();
        if (!variable) {
            AddUnexpected(*entry);
            continue;
        }
        const auto row = std::make_shared<Row<SharedString, InputFieldCellModel>>();
        row->variable = variable;
        // An absent text and an empty one look the same in the cell. An edit writes a present
        // text, even an empty one, and no text is refused, so there is no path that restores the
        // old value.
        row->model = MakeField(*variable, variable->value().value_or(""), false);
        row->model->onEndEdit = [weak = std::weak_ptr(row)](const std::string& text) {
            if (const auto row = weak.lock(); row && row->variable)
                row->variable->setValue(text);
        };
        row->itemId = AddItem(row->model);
        const Action<const OptionalText&> handler = Bind(this, [this, row](const OptionalText& value) {
            row->model->value = value.value_or("");
            RefreshCellAt(row->itemId);
        });
        variable->onValueChanged.Add(handler);
        _stringEventCache[row->variable] = handler;
    }
}

} // namespace Tarn
