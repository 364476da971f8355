/*
 * Wraps each tutorial panel's routine between a start and an end that set the running flag and,
 * where wanted, pause the simulation. Camera tutorials go through IERunCameraTutorial and toolbar
 * ones through IERunTutorial. The panels are looked up anew for each call, and the end must be
 * given the same pause choice as the start.
 */
#include "game/world/tutorials/TutorialManager.h"

#include "framework/instancing/RunningGame.h"
#include "game/debug/TarnDebugCheats.h"
#include "game/flow/TarnGameInstance.h"
#include "game/ui/UIManager.h"
#include "game/ui/toolbar/ToolbarCategoryPanel.h"
#include "game/ui/tutorials/CameraTutorials.h"

namespace Tarn {
namespace {

// Null when there is no UI manager, as may be the case outside a running game, or when it has no
// such panel; callers test for both at once.
template <class Panel>
Ref<Panel> FindPanel() {
    const Ref<UIManager> ui = RunningGame::FindManager<UIManager>();
    return ui ? ui->GetPanel<Panel>() : nullptr;
}

} // namespace

DESCRIBE(TutorialManager) {}

// The message is taken by value because the routine outlives the call that makes it: a reference
// would be left pointing at the caller's temporary string.
template <class Panel>
Routine TutorialManager::IERunCameraTutorial(std::string errorIfMissing) {
    if (TarnDebugCheats::DISABLE_TUTORIALS)
        co_return;
    // Comes after the debug check, so a disabled tutorial never pauses. A missing panel is logged
    // between the two SetRunning calls, so the pause is given back in that case too.
    SetRunning(true, true);
    if (const Ref<Panel> panel = FindPanel<Panel>())
        co_yield panel->StartRoutine(panel->IEStartTutorial());
    else
        Log::Error(errorIfMissing, this);
    SetRunning(false, true);
}

Routine TutorialManager::IEStartCameraPanTutorial() {
    Log::Info("TutorialManager.IEtartCameraPanTutorial start", this);
    co_yield IERunCameraTutorial<CameraPanTutorial>("Camera pan tutorial not found");
}

Routine TutorialManager::IEStartCameraPinchTutorial() {
    return IERunCameraTutorial<CameraPinchTutorial>("Camera pinch tutorial not found");
}

// Without the panel the routine ends silently, with neither flag nor pause touched.
Routine TutorialManager::IEStartToolbarInteractableTutorial(bool doNotPauseGame, Ref<WorldInteractableItemData> item,
                                                            TutorialTargetType targetType) {
    if (const auto panel = FindPanel<ToolbarInteractableTutorial>())
        co_yield panel->StartRoutine(IERunTutorial(panel, doNotPauseGame, item, targetType));
}

Routine TutorialManager::IEStartToolbarToolTutorial(bool doNotPauseGame, Ref<WorldToolItemData> item,
                                                    TutorialTargetType targetType) {
    if (const auto panel = FindPanel<ToolbarToolTutorial>())
        co_yield panel->StartRoutine(IERunTutorial(panel, doNotPauseGame, item, targetType));
}

// Serves both toolbar panels, so the tool panel must stay convertible to
// ToolbarInteractableTutorial.
Routine TutorialManager::IERunTutorial(Ref<ToolbarInteractableTutorial> tutorial, bool doNotPauseGame,
                                       Ref<BaseWorldItemData> item, TutorialTargetType targetType) {
    if (TarnDebugCheats::DISABLE_TUTORIALS)
        co_return;
    // The choice is inverted here: doNotPauseGame set to true still marks a tutorial as running
    // but leaves the simulation alone.
    SetRunning(true, !doNotPauseGame);
    if (tutorial && item)
        co_yield tutorial->StartRoutine(tutorial->IEStartTutorial(item, targetType));
    else
        Log::Error(Format("Tutorial not found {0} {1}", item ? item->name() : "", targetType), this);
    SetRunning(false, !doNotPauseGame);
}

void TutorialManager::StopCameraPanTutorial() {
    if (const auto panel = FindPanel<CameraPanTutorial>())
        panel->StopTutorial();
}

void TutorialManager::StopCameraPinchTutorial() {
    if (const auto panel = FindPanel<CameraPinchTutorial>())
        panel->IEStopTutorial();
}

void TutorialManager::CancelAllTutorials() {
    // Bypasses SetRunning, so isRunning keeps its value for the routine that is still going.
    PauseGame(false);
    if (const auto panel = FindPanel<ToolbarCategoryPanel>())
        panel->EnableVisibleButtons();
}

void TutorialManager::PauseGame(bool isPaused) {
    if (const Ref<TarnGameInstance> game = TarnGameInstance::current())
        game->PauseSimulation(isPaused);
}

void TutorialManager::SetRunning(bool isRunning, bool pausesGame) {
    _isRunning = isRunning;
    if (pausesGame)
        PauseGame(isRunning);
}

} // namespace Tarn
