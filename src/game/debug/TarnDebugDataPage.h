#pragma once

#include "engine/core/Tasks.h"
#include "game/Prelude.h"
#include "uitools/debugsheet/DebugSheet.h"

namespace Tarn {

/// A page of the debug sheet: how many finished games chose each player-choice flag.
class TarnDebugDataPage final : public BT::Packages::UITools::Debugging::DebugPage {
    REFLECTED(TarnDebugDataPage, BT::Packages::UITools::Debugging::DebugPage);

public:
    std::string Title() const override { return "Debug Game Data"; }
    Routine Initialize() override;
    /// Done, true or failed, once one read of the cloud counters has finished.
    static Task<bool> GetRemoteDataAsyncTask();
};

} // namespace Tarn
