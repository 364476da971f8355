#pragma once

#include "framework/runtime/BWBehaviour.h"
#include "game/Prelude.h"

namespace Tarn {

class PlayerChoiceManager;

/// Draws the player-choice statistics over the game while the cheat `SHOW_PERSONALITY_STATS` is on.
class DebugEmaugHelper final : public BWBehaviour {
    REFLECTED(DebugEmaugHelper, BWBehaviour);

public:
    ~DebugEmaugHelper() override;

private:
    void BWDelayedStart();
    void BWOnEnable();
    void BWOnDisable();
    void OnGUI();

    Ref<PlayerChoiceManager> _playerChoiceManager;
};

} // namespace Tarn
