#pragma once

#include "uitools/screens/UIScreen.h"

#include <span>

namespace BrindleTools {
class GameData;
}

namespace BT::Packages::UITools {

class SaveProfileButton;

struct SaveDataUIInfo {
    std::string saveName;
    /// Empty when nothing is saved under that name.
    Shared<GameData> data;
};

/// A screen of save slots.
class SaveProfileUIScreen : public UIScreen {
    REFLECTED(SaveProfileUIScreen, UIScreen);

public:
    /// In the order of the slots. Those that are left over look empty.
    void SetupSlots(std::span<const SaveDataUIInfo> data);
    /// False too when no slot has that name.
    bool SaveProfileHasData(std::string_view saveNameSlot) const;

private:
    std::vector<Ref<SaveProfileButton>> _entries;
};

} // namespace BT::Packages::UITools
