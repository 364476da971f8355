/*
 * Saves the game from three triggers: a timer coroutine, the start of a script on the main
 * channel, and the application being paused. Each passes the same gate, IsSaveAllowed, which
 * combines the manager's own flags, the state of the game and the configured conditions. Each save
 * reports to OnSaveComplete, which restarts the interval, so a save from any trigger postpones the
 * timed one.
 */
#include "game/flow/AutoSaveManager.h"

#include "engine/core/Pending.h"
#include "framework/instancing/CheckpointService.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/scene/ConditionAsset.h"
#include "framework/script/BrindleScriptExecutionInfo.h"
#include "framework/script/BrindleScriptService.h"
#include "framework/state/Checkpoint.h"
#include "game/creatures/QuimbleManager.h"
#include "game/flow/TarnGameController.h"
#include "game/flow/TarnGameInstance.h"
#include "game/world/utility/ManagerConfigRegistry.h"

namespace Tarn {

DESCRIBE(AutoSaveManagerConfig) {
    using Self = AutoSaveManagerConfig;
    type.PublicField("autoSaveInterval", &Self::autoSaveInterval)
        .PublicField("autoSaveCondition", &Self::autoSaveCondition)
        .PublicField("autoSaveZonesCondition", &Self::autoSaveZonesCondition)
        .PublicField("logSuccessfulSaves", &Self::logSuccessfulSaves);
}

DESCRIBE(AutoSaveManager) {}

void AutoSaveManager::TrySaveNow(bool asyncSave) {
    if (!IsSaveAllowed())
        return Log::Info("save attempt failed, game state not valid to save");
    // Set before the call, so that a completion arriving inside SaveGame clears it. Set
    // afterwards, it would stay true and block later saves.
    _isSaving = true;
    TarnGameInstance::current()->SaveGame(Action<bool>(this, &AutoSaveManager::OnSaveComplete), asyncSave);
}

bool AutoSaveManager::IsSaveAllowed() const {
    return _enabled && !_isSaving && IsGameStateSavable() && ConditionsMet();
}

bool AutoSaveManager::IsGameStateSavable() {
    const Ref<TarnGameInstance> game = TarnGameInstance::current();
    if (!game || game->isSaving())
        return false;
    const Ref<TarnGameController> controller = TarnGameController::current();
    if (!controller || controller->isLoading() || controller->isHandlingGameTransition())
        return false;
    if (!controller->services()->GetCheckpointService()->GetCurrentCheckpoint())
        return false;
    // Only a manager that exists and counts no active quimbles blocks the save; without the
    // manager this test is passed over.
    if (const auto quimbles = game->managers()->GetManager<QuimbleManager>();
        quimbles && quimbles->GetActiveCount() == 0)
        return false;
    return !game->isSimPaused() && game->isPlayingOrPaused();
}

bool AutoSaveManager::ConditionsMet() const {
    // A condition left unset counts as met, so a configuration with neither condition never blocks
    // a save.
    const auto holds = [](const Ref<ConditionAsset>& condition) { return !condition || condition->Evaluate(); };
    return holds(_config->autoSaveCondition) && holds(_config->autoSaveZonesCondition);
}

void AutoSaveManager::SetupInternal() {
    // The configuration comes first because the coroutine reads it, and the channel reference is
    // made before subscribing because the handler compares against it.
    _config = ManagerConfigRegistry::instance()->GetManagerConfiguration<Configuration>();
    _autoSaveCoroutine = AsyncHelper::StartBWCoroutine(IEAutoSave(), CoroutineType::Gameplay);
    _mainChannelReference = BrindleScriptChannelReference(MAIN_CHANNEL);
    BrindleScriptService::current()->onBeforeBrindleScriptBegin.Add(this, &AutoSaveManager::OnBrindleScriptBegin);
}

void AutoSaveManager::TeardownInternal() {
    AsyncHelper::StopBWCoroutine(_autoSaveCoroutine, true);
    if (const auto scripts = BrindleScriptService::current())
        scripts->onBeforeBrindleScriptBegin.Remove(this, &AutoSaveManager::OnBrindleScriptBegin);
}

Routine AutoSaveManager::IEAutoSave() {
    co_yield Delay{INITIAL_AUTO_SAVE_DELAY};
    while (Game::doesInstanceExist()) {
        _autoSaveTimer += Time::deltaTime();
        // The timer keeps growing while saving is not allowed, so an overdue save happens on the
        // first frame that permits it. With an interval of 300, a block lasting until 312 gives a
        // save at about 312, not at 600. Testing the time first also spares evaluating the
        // conditions on every frame.
        if (_autoSaveTimer >= _config->autoSaveInterval && IsSaveAllowed()) {
            const Pending<bool> saved;
            TarnGameInstance::current()->SaveGameCompletion(saved.Callback());
            co_yield saved;
            OnSaveComplete(*saved);
        }
        co_yield NextFrame{};
    }
}

void AutoSaveManager::OnSaveComplete(bool success) {
    // Reset on failure too, so the next timed attempt waits a full interval instead of retrying
    // every frame.
    _autoSaveTimer = 0;
    _isSaving = false;
    if (!success)
        Log::Warning("Failed to Save");
    else if (_config->logSuccessfulSaves)
        Log::Info("Save Complete");
}

void AutoSaveManager::OnBrindleScriptBegin(BrindleScriptExecutionInfo& info) {
    if (info.channelIndex == _mainChannelReference.index())
        TrySaveNow(true);
}

DESCRIBE(AutoSaveMonitor) {}

void AutoSaveMonitor::OnApplicationPause(bool paused) {
    // Acts on pausing only, not on resuming. The save is requested as not asynchronous, since
    // frames may stop coming once the application is paused.
    if (const Ref<AutoSaveManager> autoSave = RunningGame::FindManager<AutoSaveManager>(); autoSave && paused)
        autoSave->TrySaveNow(false);
}

} // namespace Tarn
