// The controller's ways out of a chapter: on to the next one, or back to the main menu.

#include "engine/assets/Assets.h"
#include "framework/instancing/CheckpointService.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/ISaveService.h"
#include "framework/instancing/ISceneLoadingService.h"
#include "framework/instancing/RunningGame.h"
#include "framework/instancing/ZoneService.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/runtime/BWBehaviourRegistry.h"
#include "framework/runtime/MemoryHelper.h"
#include "framework/scene/Zone.h"
#include "framework/state/Checkpoint.h"
#include "game/debug/TarnDebugCheats.h"
#include "game/flow/AutoSaveManager.h"
#include "game/flow/TarnConfiguration.h"
#include "game/flow/TarnGameController.h"
#include "game/flow/TarnGameInstance.h"
#include "game/services/NotificationsManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/menus/ChapterPanels.h"
#include "game/ui/menus/GameOverPanels.h"
#include "uitools/util/ColorCard.h"

namespace Tarn {
namespace {

using BT::Packages::UITools::Util::ColorCard;

// Used where a chapter opens without a title; the title panel is uncovered with `kQuickFade`
// instead.
constexpr float kSlowFade = 1;

void LogStep(std::string_view step) {
    Log::Info(Format("TarnGameController.IETransitionToCurrentCheckpoint {0}", step));
}

/// For the cheat that saves whenever the zone changes.
void SaveIfForced(std::string before, std::string after) {
    // Returns at once unless the cheat is on and a game is running. The save is only started here,
    // and its result reaches the log later, so a caller that needs it finished has to wait on
    // `IsGameSaving`.
    const Ref<TarnGameInstance> game = TarnGameInstance::current();
    if (!TarnDebugCheats::FORCE_SAVE_ON_ZONE_CHANGE || !game)
        return;
    Log::Info(std::move(before));
    game->SaveGameCompletion([after](bool success) { Log::Info(after + ToText(success)); });
}

// False without a game, so a wait on it also ends when the game goes away.
bool IsGameSaving() {
    const Ref<TarnGameInstance> game = TarnGameInstance::current();
    return game && game->isSaving();
}

bool IsGameGone() {
    return !TarnGameInstance::current();
}

// Checks the time before it yields, so an end that has already passed costs no frame. Unscaled
// time keeps the wait going even at a time scale of 0.
Routine IEHoldUntil(float endTime) {
    while (Time::unscaledTime() < endTime) {
        Log::Info(Format("waiting for min transition time : {0} < {1}", Time::unscaledTime(), endTime));
        co_yield NextFrame{};
    }
}

// The zone must be loaded and not empty. Its behaviours begin together, once the registry reports
// its scenes ready.
Routine IEBeginZone(Ref<Zone> zone) {
    const Ref<BWBehaviourRegistry> registry = Game::instance()->bwBehaviourRegistry();
    const std::vector<Scene> scenes = zone->GetScenes();
    co_yield Until([registry, scenes] { return registry->AreScenesReadyToBegin(scenes); });
    registry->BeginScenes(scenes);
}

} // namespace

// One transition runs at a time: a second request is logged and dropped, not queued. The flag is
// raised before the coroutine starts, so that even a request in the same frame is refused.
void TarnGameController::HandleGameTransition(Ref<Checkpoint> checkpoint) {
    Log::Info("TarnGameController.HandleGameTransition begin");
    if (_isHandlingGameTransition)
        return Log::Error("TarnGameController is already handling a game transition");
    SaveIfForced("TarnGameController.HandleGameTransition begin FORCE_SAVE_ON_ZONE_CHANGE save",
                 "FORCE_SAVE_ON_ZONE_CHANGE save complete ");
    if (!checkpoint)
        return Log::Error("TarnGameController.HandleGameTransition(): No transition config provided.");

    _isHandlingGameTransition = true;
    Log::Info("TarnGameController.HandleGameTransition set checkpoint");
    // The coroutine is not handed the checkpoint but reads the current one from the checkpoint
    // service, so it has to be set before the start.
    checkpoint->SetCheckpoint();
    // A checkpoint may have no transition data; both times are then `kDefaultTime`.
    const auto* data = checkpoint->GetData<TarnChapterTransitionData>();
    constexpr float usual = TarnChapterTransitionData::kDefaultTime;
    AsyncHelper::StartBWCoroutine(
        IETransitionToCurrentCheckpoint(data ? data->fadeToBlackTime() : usual, data ? data->holdOnBlackTime() : usual),
        CoroutineType::Gameplay);
}

void TarnGameController::HandleGameOver() {
    if (_isHandlingGameTransition || IsGameGone())
        return;
    RunningGame::FindManager<UIManager>()->GetPanel<GameOverPanel>()->SetVisible(true);
}

void TarnGameController::EndGameInstance() {
    // The sequence has to live on after the game instance is gone, to load the menu, so it is a
    // core coroutine and not a gameplay one like the transition.
    AsyncHelper::StartBWCoroutine(IEEndGameSequence(), CoroutineType::Core);
}

void TarnGameController::EndGameAndDelete() {
    AsyncHelper::StartBWCoroutine(IEEndGameAndDelete(), CoroutineType::Core);
}

Routine TarnGameController::IETransitionToCurrentCheckpoint(float fadeToBlackTime, float holdOnBlackTime) {
    LogStep("begin");
    const Ref<Checkpoint> target = services()->GetCheckpointService()->GetCurrentCheckpoint();
    LogStep("fade to black");
    co_yield ColorCard::FadeToBlack(fadeToBlackTime);
    // Counted from full black, so that unloading and loading use up the hold. With a hold of 2 and
    // black reached at 10, a chapter that is loaded at 11.5 waits until 12, and one that is loaded
    // at 13 goes on at once.
    const float minimumEndTime = Time::unscaledTime() + holdOnBlackTime;
    _isLoading = true;
    co_yield IEUnloadChapter();

    LogStep("call zoneService.LoadZone");
    const Pending<> loaded;
    services()->GetZoneService()->LoadZone(target->zone(), loaded.Callback());
    co_yield loaded;
    co_yield IEHoldUntil(minimumEndTime);
    LogStep("transition from loading screen and begin new scene");
    co_yield IEBeginZone(target->zone());
    co_yield IERevealChapter(target->GetData<TarnChapterTransitionData>());

    // Both flags fall before the save is tried, so whatever looks at them from here on finds the
    // transition over. The attempt to save is not waited for.
    _isLoading = false;
    _isHandlingGameTransition = false;
    LogStep("try to save now");
    RunningGame::FindManager<AutoSaveManager>()->TrySaveNow(true);
    LogStep("end");
}

// Needs a running game. The managers are torn down first, while the scenes of the old chapter are
// still there.
Routine TarnGameController::IEUnloadChapter() {
    const Ref<TarnGameInstance> game = TarnGameInstance::current();
    LogStep("call TeardownManagersForCheckpoint");
    game->TeardownManagersForCheckpoint();

    const Pending<> unloaded;
    // With no zone loaded by the service, the chapter's scenes came from elsewhere. The managers
    // are then told by hand that the zone goes, and the scene service unloads the scenes. Either
    // branch completes the same `unloaded`.
    if (const Ref<IZoneService> zones = services()->GetZoneService(); zones->loadedZoneCount() > 0) {
        LogStep("call UnloadAllZones");
        zones->UnloadAllZones(unloaded.Callback());
    } else {
        LogStep("manually unload all zones");
        game->UnloadSceneCheckpointZone();
        services()->GetSceneLoadingService()->UnloadAllScenesAsync(false, unloaded.Callback());
    }
    co_yield unloaded;
    LogStep("call Assets.UnloadUnused");
    // Comes after the scenes are gone, since assets that they still used would not count as
    // unused.
    co_yield Assets::UnloadUnused();
}

Routine TarnGameController::IERevealChapter(Ref<TarnChapterTransitionData> data) {
    if (!data || !data->showChapterTitle()) {
        LogStep("fade to picture2");
        co_yield ColorCard::FadeToPicture(kSlowFade);
        co_return;
    }

    LogStep("show the chapter title if needed");
    const Ref<ChapterTitlePanel> panel = RunningGame::FindManager<UIManager>()->GetPanel<ChapterTitlePanel>();
    // The panel is put up while the screen is still black, so the fade uncovers the title and not
    // the bare chapter.
    panel->SetChapterTitleAndShowPanel(data->chapterTitleReference().GetValue());
    LogStep("fade to picture1");
    co_yield ColorCard::FadeToPicture(kQuickFade);
    LogStep("chapterTitlePanel.ShowChapterTitleAndFadeOut begin");
    const Pending<> shown;
    panel->ShowChapterTitleAndFadeOut(shown.Callback());
    co_yield shown;
    panel->SetVisible(false);
    LogStep("chapterTitlePanel.ShowChapterTitleAndFadeOut end");
}

Routine TarnGameController::IEEndGameSequence() {
    _isEndingGameInstance = true;
    SaveIfForced("start end game sequence - kick off save", "end game - save complete ");
    Log::Info("end game sequence - start fade to black");
    co_yield ColorCard::FadeToBlack(kQuickFade);
    // Covers the forced save above as well as any other that is under way: the game must not end
    // in the middle of writing.
    co_yield While(IsGameSaving);
    Log::Info("end game sequence - start clear memory");
    co_yield MemoryHelper::ClearMemory();

    Log::Info("end game sequence - Schedule notifications");
    if (const Ref<NotificationsManager> notifications = NotificationsManager::instance())
        notifications->ScheduleNotifications();
    Log::Info("end game sequence - end game instance");
    gameSessionController()->EndGameInstance();
    // The instance may outlast the call that ends it. The menu is loaded only when
    // `TarnGameInstance::current()` is empty.
    co_yield Until(IsGameGone);

    Log::Info("end game sequence - start load start screen");
    co_yield Load(configuration().mainMenuScene());
    Log::Info("end game sequence - finished loading scene, fade to picture");
    // Not waited for: the ending counts as over as soon as the menu starts to appear.
    ColorCard::FadeToPicture(kQuickFade);
    _isEndingGameInstance = false;
}

Routine TarnGameController::IEEndGameAndDelete() {
    // A save that is under way would bring the file back.
    co_yield While(IsGameSaving);
    if (const Ref<TarnGameInstance> game = TarnGameInstance::current()) {
        // The file name comes from the game, so the deletion is asked for before the game ends.
        // Without a game nothing is deleted, and only the menu is loaded.
        services()->GetSaveService()->Delete(localUser(), game->saveFileName(), {});
        gameSessionController()->EndGameInstance();
        co_yield Until(IsGameGone);
    }
    Load(configuration().mainMenuScene());
}

void TarnGameController::OnEndGameInstance(Object*, const GameSessionControllerEventArgs&) {
    // The end has stopped any transition where it stood.
    _isHandlingGameTransition = false;
    // `IETransitionToCurrentCheckpoint` clears these flags only in its last steps, which a stopped
    // transition does not reach. Left up, `_isHandlingGameTransition` would make the next game
    // refuse its transitions.
    _isLoading = false;
}

} // namespace Tarn
