/*
 * Draws the player-choice statistics from the debug GUI's draw event while the component is
 * enabled. The manager is looked up once, in the delayed start, so each draw tests it as well as
 * the cheat, and a draw before that lookup shows nothing.
 */
#include "game/debug/DebugEmaugHelper.h"

#include "engine/core/Describe.h"
#include "engine/ui/DebugGui.h"
#include "framework/instancing/RunningGame.h"
#include "game/debug/TarnDebugCheats.h"
#include "game/story/choices/PlayerChoiceManager.h"

namespace Tarn {

DESCRIBE(DebugEmaugHelper) {}

DebugEmaugHelper::~DebugEmaugHelper() = default;

void DebugEmaugHelper::BWDelayedStart() {
    _playerChoiceManager = RunningGame::FindManager<PlayerChoiceManager>();
}

void DebugEmaugHelper::BWOnEnable() {
    DebugGui::onDraw().Add(this, &DebugEmaugHelper::OnGUI);
}

void DebugEmaugHelper::BWOnDisable() {
    DebugGui::onDraw().Remove(this, &DebugEmaugHelper::OnGUI);
}

void DebugEmaugHelper::OnGUI() {
    if (_playerChoiceManager && TarnDebugCheats::SHOW_PERSONALITY_STATS)
        _playerChoiceManager->ShowStatGUI();
}

} // namespace Tarn
