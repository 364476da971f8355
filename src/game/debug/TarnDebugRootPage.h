#pragma once

#include "game/Prelude.h"
#include "uitools/debugsheet/DebugSheet.h"

namespace Tarn {

/// The first page of the game's debug sheet: a link to each of the game's pages that no other page links to.
class TarnDebugRootPage : public BT::Packages::UITools::Debugging::DebugPage {
    REFLECTED(TarnDebugRootPage, DebugPage);

public:
    std::string Title() const override { return "Debug"; }
    Routine Initialize() override;
};

} // namespace Tarn
