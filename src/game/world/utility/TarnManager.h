#pragma once

#include "framework/instancing/Manager.h"
#include "game/Prelude.h"

namespace BrindleTools {
class Zone;
}

namespace Tarn {

/// The base of the game's managers. The game instance calls these hooks in the order of registration.
class TarnManager : public Manager {
    REFLECTED(TarnManager, Manager);

public:
    virtual void SetupForCheckpoint() {}
    /// A transition to another checkpoint begins; the zones are still loaded.
    virtual void TeardownForCheckpoint() {}
    /// The zone is empty for a checkpoint that has none.
    virtual void OnZoneLoaded([[maybe_unused]] Ref<Zone> zone) {}
    virtual void OnZoneUnloaded([[maybe_unused]] Ref<Zone> zone) {}
};

} // namespace Tarn
