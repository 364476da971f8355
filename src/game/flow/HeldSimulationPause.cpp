/*
 * Pairs a pause with a single resume.
 */
#include "game/flow/HeldSimulationPause.h"

#include "game/flow/TarnGameInstance.h"

#include <utility>

namespace Tarn {

HeldSimulationPause::HeldSimulationPause() : _game(TarnGameInstance::current()) {
    if (_game)
        _game->PauseSimulation(true);
}

HeldSimulationPause::~HeldSimulationPause() {
    Release();
}

void HeldSimulationPause::Release() {
    // The reference is emptied before the call, so a second release or the destructor resumes
    // nothing twice.
    if (const Ref<TarnGameInstance> game = std::exchange(_game, nullptr))
        game->PauseSimulation(false);
}

} // namespace Tarn
