#pragma once

#include "engine/core/Ref.h"
#include "game/Prelude.h"

namespace Tarn {

class TarnGameInstance;

/// One pause of the simulation, which it gives back once: when asked, or when it goes out of scope in any way, also
/// through an exception or with the routine that holds it. A game instance that has ended meanwhile is left alone.
class HeldSimulationPause {
public:
    /// Pauses the current game's simulation, if a game runs.
    HeldSimulationPause();
    HeldSimulationPause(const HeldSimulationPause&) = delete;
    HeldSimulationPause& operator=(const HeldSimulationPause&) = delete;
    ~HeldSimulationPause();

    void Release();

private:
    Ref<TarnGameInstance> _game;
};

} // namespace Tarn
