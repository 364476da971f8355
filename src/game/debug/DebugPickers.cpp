/*
 * Turns a described enumeration into a picker cell, with names and values in two parallel lists,
 * so that the index which the picker reports leads back to a value.
 */
#include "game/debug/DebugPickers.h"

namespace Tarn {

using namespace BT::Packages::UITools::Debugging;

int AddEnumPicker(DebugPage& page, std::string text, const Type& enumType, std::int64_t current,
                  Action<std::int64_t> onChanged) {
    std::vector<std::string> names;
    std::vector<std::int64_t> values;
    int active = 0;
    for (const EnumEntry& entry : enumType.enumEntries()) {
        // With values 10, 20 and 30 and a `current` of 20, one value is already stored when 20 is
        // met, so index 1 becomes active. A `current` that matches no entry leaves index 0.
        if (entry.value == current)
            active = static_cast<int>(values.size());
        names.emplace_back(entry.name);
        values.push_back(entry.value);
    }
    const Shared<PickerCellModel> picker = MakeShared<PickerCellModel>();
    picker->text = std::move(text);
    picker->SetOptions(std::move(names));
    picker->setActiveOptionIndex(active);
    // Captures copies, as a choice is confirmed after this function has returned.
    picker->onConfirmed.Add([values, onChanged](int index) {
        if (index >= 0 && index < static_cast<int>(values.size()))
            onChanged(values[static_cast<std::size_t>(index)]);
    });
    return page.AddPicker(picker);
}

} // namespace Tarn
