#pragma once

#include "game/Prelude.h"
#include "uitools/debugsheet/DebugSheet.h"

#include <cstdint>

namespace Tarn {

/// The debug page of the game being played: saving, gems, creatures and their mood, items, pollution, and the cheats
/// that act on the running world. It stays empty until a game instance is playing.
class TarnDebugGameInstancePage : public BT::Packages::UITools::Debugging::DebugPage {
    REFLECTED(TarnDebugGameInstancePage, DebugPage);

public:
    std::string Title() const override { return "Debug Game Instance"; }
    Routine Initialize() override;
    /// Fills both template pickers, or has the build routine fill them once it has added them.
    void DidPushEnter() override;

    void SetupQuimbleTemplateList();
    void SetupItemsList();
    void SpawnQuimbles();
    void SpawnItems();
    static void KillAllQuimbles();
    static void KillRandomQuimbles(int count);
    static void MakeAllQuimblesHappy();
    static void MakeAllQuimbleSad();
    static void SpawnPollutionNow();
    /// A button of the gem row: "+1,000" adds 1000 gems, "-1,000" takes them, never below 0.
    static Shared<BT::Packages::UITools::Debugging::ButtonCellModel> CreateAddGemsButton(std::int64_t amount);

    int quimbleTemplatePickerId() const { return _quimbleTemplatePickerId; }
    int itemTemplatePickerId() const { return _itemTemplatePickerId; }
    /// Null until the page is built.
    const Shared<BT::Packages::UITools::Debugging::PickerCellModel>& quimbleTemplatePicker() const {
        return _quimbleTemplatePicker;
    }
    const Shared<BT::Packages::UITools::Debugging::PickerCellModel>& itemTemplatePicker() const {
        return _itemTemplatePicker;
    }

private:
    void AddCells();
    void FillPickers();

    int _quimbleSpawnCount = 1;
    float _quimbleSpawnRadius = 5;
    int _itemSpawnRadius = 0;
    Shared<BT::Packages::UITools::Debugging::PickerCellModel> _quimbleTemplatePicker;
    Shared<BT::Packages::UITools::Debugging::PickerCellModel> _itemTemplatePicker;
    int _quimbleTemplatePickerId = 0;
    int _itemTemplatePickerId = 0;
    /// The page was pushed before the pickers were there.
    bool _isFillPending = false;
};

} // namespace Tarn
