#pragma once

#include "game/Prelude.h"

namespace BT::Packages::UITools::Debugging {
class DebugSheet;
}

namespace Tarn {

/// The debug overlay's way into the game's debug sheet: its button "Debug Sheet" > "Open" makes the sheet from the
/// template "DebugSheet" the first time, with the game's root page at the bottom of its stack, and shows it.
class DebugSheetOpener final : public Component {
    REFLECTED(DebugSheetOpener, Component);

public:
    void Open();
    /// Null until the first `Open`, or when the template is missing.
    Ref<BT::Packages::UITools::Debugging::DebugSheet> sheet() const { return _sheet; }

private:
    Ref<BT::Packages::UITools::Debugging::DebugSheet> _sheet;
};

} // namespace Tarn
