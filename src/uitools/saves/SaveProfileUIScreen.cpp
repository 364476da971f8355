/*
 * Hands a list of saves to the slots by index and answers by name whether a slot holds data. The
 * answer is what the slot shows now, not a fresh look at the save.
 */
#include "uitools/saves/SaveProfileUIScreen.h"

#include "framework/state/GameData.h"
#include "uitools/saves/SaveProfileButton.h"

namespace BT::Packages::UITools {

DESCRIBE(SaveProfileUIScreen) {
    type.Field("_entries", &SaveProfileUIScreen::_entries);
}

void SaveProfileUIScreen::SetupSlots(std::span<const SaveDataUIInfo> data) {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        // An empty entry still uses up its index, so the save at that place is not shown.
        if (!_entries[i])
            continue;
        // With three slots and two saves, the third is emptied but keeps its name.
        if (i < data.size())
            _entries[i]->Prep(data[i].saveName, data[i].data.Get());
        else
            _entries[i]->PrepEmpty();
    }
}

bool SaveProfileUIScreen::SaveProfileHasData(std::string_view saveNameSlot) const {
    for (const Ref<SaveProfileButton>& slot : _entries) {
        // The first slot of that name decides.
        if (slot && slot->saveFileName() == saveNameSlot)
            return slot->SaveProfileHasData();
    }
    return false;
}

} // namespace BT::Packages::UITools
