/*
 * Builds the sheet's main page in a single pass, without waiting for a game, and carries out its
 * actions. Many switches just read and write a static flag of TarnDebugCheats, while some also act
 * on the running game at once. Managers come from several places, such as ServiceLocator,
 * RunningGame::FindService or a class's own instance() or current(), and the callbacks look them
 * up at each press because they may be absent. StopAllCutscenes has the longest sequence: it ends
 * the scripts first and then undoes the state they can leave behind.
 */
#include "game/debug/TarnDebugGlobalPage.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/navigation/PathFinder.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "framework/instancing/CameraService.h"
#include "framework/instancing/RunningGame.h"
#include "framework/scene/TriggerAction.h"
#include "framework/script/BrindleScriptService.h"
#include "framework/state/IVariableService.h"
#include "framework/state/RuntimeVariableBank.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleManager.h"
#include "game/debug/DebugPickers.h"
#include "game/debug/TarnDebugCheats.h"
#include "game/debug/TarnDebugNotificationsPage.h"
#include "game/debug/TarnDebugProgressPages.h"
#include "game/flow/TarnGameController.h"
#include "game/flow/TarnGameInstance.h"
#include "game/services/NativeShareManager.h"
#include "game/services/NotificationsManager.h"
#include "game/story/choices/PersonalityQuality.h"
#include "game/story/choices/PlayerChoiceManager.h"
#include "game/story/console/ConsoleTextBox.h"
#include "game/ui/ScreenFitting.h"
#include "game/ui/UIManager.h"
#include "game/ui/epilogue/EpilogueDirector.h"
#include "game/ui/pip/PipFrameManager.h"
#include "game/world/cinematics/ConsolePipManager.h"
#include "game/world/tutorials/TutorialManager.h"
#include "game/world/utility/GridVisualizer.h"
#include "game/world/utility/ServiceLocator.h"
#include "sdk/adapter/TelemetryTriggerActions.h"

#include <limits>

namespace Tarn {

DESCRIBE(TarnDebugGlobalPage) {}

namespace {

using namespace BT::Packages::UITools::Debugging;

/// The running game's manager, or null between games.
Ref<Camera> MainCamera() {
    // Without a camera service the result is a null camera, and the two camera buttons then do
    // nothing.
    const Ref<ICameraService> cameras = RunningGame::FindService<ICameraService>();
    return cameras ? cameras->mainCamera() : Ref<Camera>();
}

std::string QualityName(PersonalityQuality quality) {
    return TypeOf<PersonalityQuality>().EnumText(static_cast<std::int64_t>(quality));
}

} // namespace

Routine TarnDebugGlobalPage::Initialize() {
    AddButton("Unlock All", "unlock all items", [] { UnlockAllItems(); });
    AddSwitch(TarnDebugCheats::IGNORE_CURRENCY_COSTS, "Ignore Gem Costs", {},
              [](bool value) { TarnDebugCheats::IGNORE_CURRENCY_COSTS = value; });
    AddSwitch(TarnDebugCheats::DISABLE_QUIMBLE_MAX_POP, "Ignore Quimble Pop Cap", {},
              [](bool value) { TarnDebugCheats::DISABLE_QUIMBLE_MAX_POP = value; });
    AddSwitch(TarnDebugCheats::DISABLE_ITEM_MAX, "Ignore Item Limits", {},
              [](bool value) { TarnDebugCheats::DISABLE_ITEM_MAX = value; });
    AddSwitch(TarnDebugCheats::DISABLE_TUTORIALS, "Disable Tutorials", {}, [](bool value) {
        TarnDebugCheats::DISABLE_TUTORIALS = value;
        // Turning the switch on also ends the tutorials that are already running, as the flag by
        // itself says nothing to them here. Turning it off just clears the flag and restarts none.
        // The cutscene switch below works the same way.
        if (value)
            StopAllTutorials();
    });
    AddSwitch(TarnDebugCheats::DISABLE_CUTSCENES, "Disable Cutscenes", {}, [](bool value) {
        TarnDebugCheats::DISABLE_CUTSCENES = value;
        if (value)
            StopAllCutscenes();
    });
    AddEnumPicker<PathfindingThreadCount>(
        *this, "Override Multithreading Setting", TarnDebugCheats::ASTAR_OVERRIDE_THREAD_COUNT,
        [](PathfindingThreadCount value) { TarnDebugCheats::ASTAR_OVERRIDE_THREAD_COUNT = value; });
    AddLabel("Current multithreading setting", currentAstarSetting());
    AddSlider(aStarSingleThreadTime(), 10, 50, "Pathfinding single thread time",
              "warning: this will slow down the game if single threaded. no affect if override multithreaded enabled",
              [](float value) { setAStarSingleThreadTime(value); });
    AddSwitch(TarnDebugCheats::FORCE_SAVE_ON_ZONE_CHANGE, "Force Save on Zone Change", {},
              [](bool value) { TarnDebugCheats::FORCE_SAVE_ON_ZONE_CHANGE = value; });
    AddSwitch(TarnDebugCheats::SHOW_RANDOM_EMAUGS_IN_EPILOGUE, "Show random data in Epilogue", {},
              [](bool value) { TarnDebugCheats::SHOW_RANDOM_EMAUGS_IN_EPILOGUE = value; });
    // The range starts at -1 because that value stands for the platform's own rate, the same one
    // OnUncapFPS(false) sets. Moving the slider replaces whatever rate was in force, with any
    // fraction dropped.
    AddSlider(
        static_cast<float>(Time::targetFrameRate()), -1, 120, "Target Frame Rate", {},
        [](float value) { Time::setTargetFrameRate(static_cast<int>(value)); }, true, "{0:F0}");
    AddEnumPicker<TarnDebugCheats::ColorBlindMode>(
        *this, "Color Blind Mode", TarnDebugCheats::COLOR_BLIND_MODE,
        [](TarnDebugCheats::ColorBlindMode value) { TarnDebugCheats::COLOR_BLIND_MODE = value; });
    AddButton("Share runtime log", {}, [] {
        if (const Ref<NativeShareManager> share = NativeShareManager::instance())
            share->ShareRuntimeLog();
    });
    AddButton("Share screen image", "Share a screen image on your mobile device", [] {
        const Ref<NativeShareManager> share = NativeShareManager::instance();
        // Tested before the screen is read, so no texture is made when there is nothing to share
        // it with. The texture belongs to this handler and is released when it returns; the share
        // manager gets a plain pointer.
        if (!share)
            return;
        const Own<Texture> screen = Make<Texture>(Graphics::ReadScreen());
        share->ShareTexture(screen.Get());
    });
    AddButton("Request Notifications Permissions",
              "One-time prompt. Manage notifications permissions in app/device settings.", [] {
                  // The request is a routine, so calling it isn't enough: it has to be started. It
                  // is started on the notifications manager and not on this page.
                  if (const Ref<NotificationsManager> notifications = NotificationsManager::instance())
                      notifications->StartRoutine(notifications->RequestNotificationsPermissions());
              });
    AddPageLink<TarnDebugNotificationsPage>("Local Notifications");
    AddPageLink<TarnNewDebugNotificationsPage>("New Debug Notification");
    AddButton("Test Telemetry Events", "Sends Vantle SDK telemetry events", Bind(this, [this] { TestTelemetry(); }));
    AddSwitch(false, "Show grid lines", "Show grid line overlay",
              Bind(this, [this](bool value) { OnToggleGridlines(value); }));
    const Ref<GridVisualizer> visualizer = GridVisualizer::instance();
    // Without a visualizer the slider starts at 0 and its changes are dropped. The callback looks
    // the visualizer up again, so one that appears later is still reached.
    AddSlider(visualizer ? visualizer->tileTagAlpha : 0, 0, 1, "Overlay Opacity", {}, [](float value) {
        if (const Ref<GridVisualizer> grid = GridVisualizer::instance())
            grid->tileTagAlpha = value;
    });
    AddButton("Update local data from database", "Get the latest data from the AWS database", [] {
        if (const Ref<PlayerChoiceManager> choices = ServiceLocator::TryGet<PlayerChoiceManager>())
            choices->GetRemoteDataAsync();
    });
    AddButton("Reset game intro flag", "Reset the game intro user setting so it'll play again", [] {
        if (const Ref<TarnGameController> controller = TarnGameController::current())
            controller->SetGameIntroComplete(false);
    });
    AddSwitch(TarnDebugCheats::DISABLE_THROTTLE_QUIMBLE_MOVEMENT, "Legacy Quimble Movement", {},
              [](bool value) { TarnDebugCheats::DISABLE_THROTTLE_QUIMBLE_MOVEMENT = value; });
    AddSwitch(TarnDebugCheats::OVERWRITE_PERSONALITY_QUALITY_SCORES, "Overwrite Personality Quality Scores", {},
              [](bool value) { TarnDebugCheats::OVERWRITE_PERSONALITY_QUALITY_SCORES = value; });
    // In ascending order of their values.
    for (const PersonalityQuality quality : kPersonalityQualities) {
        // try_emplace adds a 0 just for a quality that has no score yet and otherwise leaves the
        // stored one alone, so building the page again keeps earlier overrides. A stored 35 comes
        // back as 35, a missing one as 0.
        const int score = TarnDebugCheats::PERSONALITY_QUALITY_SCORES.try_emplace(quality, 0).first->second;
        AddSlider(
            static_cast<float>(score), -100, 100, "Overwrite " + QualityName(quality), {},
            [quality](float value) {
                // The slider writes its score just while the overwrite switch is on, and the flag
                // is read at the moment of the move. With the switch off, dragging from 0 to 40
                // leaves the stored score at 0; turning the switch on afterwards doesn't store the
                // 40 until the slider moves again.
                if (TarnDebugCheats::OVERWRITE_PERSONALITY_QUALITY_SCORES)
                    TarnDebugCheats::PERSONALITY_QUALITY_SCORES[quality] = static_cast<int>(value);
            },
            true, "{0:F0}");
    }
    AddPageLink<TarnDebugVideoLibraryPage>("Videos Library Access");
    AddPageLink<TarnDebugAchievementsPage>("Vantle Achievements");
    AddSwitch(TarnDebugCheats::SHOW_SAFE_AREA_OVERLAY, "Show safe area overlay",
              "Toggle the screen safe area overlay on/off",
              Bind(this, [this](bool value) { OnScreenSafeAreaOverlayToggled(value); }));
    AddPageLink<TarnDebugResolutionPage>("Screen Resolution");
    AddPageLink<TarnDebugForceCrashPage>("Force Crash Testing");
    AddButton("Skip Epilogue Sequence", {}, Bind(this, [this] { SkipEpilogueSequence(); }));
    AddSwitch(TarnDebugCheats::ENABLE_EPILOGUE_PARTICLE_DEBUGGER, "Enable Epilogue Visual Debugger", {},
              [](bool value) { TarnDebugCheats::ENABLE_EPILOGUE_PARTICLE_DEBUGGER = value; });
    AddButton("Set Main Camera Size to Zero", "Change ortho size to 0",
              Bind(this, [this] { SetMainCameraSizeToZero(); }));
    AddButton("Set Main Camera Position to Infinity", "...and beyond!",
              Bind(this, [this] { SetMainCameraPositionToInfinity(); }));
    // Nothing above suspends, so this statement is what makes the function a coroutine. Without it
    // the body would be an ordinary function that returns no Routine.
    co_return;
}

void TarnDebugGlobalPage::UnlockAllItems() {
    const Ref<IVariableService> variables = RunningGame::FindService<IVariableService>();
    const Shared<RuntimeGlobalVariableBank> global = variables ? variables->runtimeGlobalVariableBank() : nullptr;
    if (!global) {
        Log::Error("VariableService not available");
        return;
    }
    for (const Own<RuntimeVariableBank>& bank : global->variableBanks()) {
        // Skips a bank when its name is neither of the two. "FeatureUnlocks" differs from the
        // first name but not from the second, so the condition is false and the bank is processed.
        if (bank->variableBankName() != "ItemUnlocks" && bank->variableBankName() != "FeatureUnlocks")
            continue;
        // Asks each bank for its bools alone, so numbers or texts kept in the same bank stay
        // untouched. The collection hands out the base type, hence the cast, and an entry that
        // fails it is skipped.
        for (const Ref<SharedVariableBase>& variable : bank->GetSharedVariableCollection<SharedBool>()->variables()) {
            if (SharedBool* flag = variable.As<SharedBool>())
                flag->setValue(true);
        }
    }
}

void TarnDebugGlobalPage::OnUncapFPS(bool val) {
    Time::setTargetFrameRate(val ? 120 : -1);
}

void TarnDebugGlobalPage::StopAllTutorials() {
    if (const Ref<TutorialManager> tutorials = ServiceLocator::TryGet<TutorialManager>())
        tutorials->CancelAllTutorials();
}

void TarnDebugGlobalPage::StopAllCutscenes() {
    // The order of the tests matters: instance() is called just when a game object is known to
    // exist. Without a game instance there is nothing to stop, so the method leaves before it
    // touches any service.
    if (!Game::doesInstanceExist() || !Game::instance()->gameInstance())
        return;
    Log::Info("stopping all scripts on MAIN channel");
    // The scripts go first, so that the clean-up below works on what they have left behind and not
    // on a scene that is still being played.
    if (const Ref<BrindleScriptService> scripts = BrindleScriptService::current())
        scripts->StopChannel(BrindleScriptChannelReference("MAIN"), false);

    if (const Ref<QuimbleManager> quimbles = ServiceLocator::TryGet<QuimbleManager>()) {
        // A copy, as letting a creature go may change the set.
        const std::vector<Ref<Quimble>> active(quimbles->GetAllActiveQuimbles().begin(),
                                               quimbles->GetAllActiveQuimbles().end());
        for (const Ref<Quimble>& quimble : active) {
            // Creatures in other states are passed over, so those going about their own business
            // aren't disturbed.
            if (quimble && quimble->IsInState(Quimble::STATE_POSSESSED)) {
                quimble->UnregisterCharacterAndSpeaker();
                quimble->Unpossess();
            }
        }
        // Turned on whatever it was before. This also overrides the stat tick switch of the game
        // instance page, so someone who had switched the tick off there has to do so again after
        // stopping the cutscenes.
        quimbles->EnableGlobalQuimbleStatTick(true);
    }
    if (const Ref<PipFrameManager> pip = ServiceLocator::TryGet<PipFrameManager>())
        pip->DisablePip();
    if (const Ref<ConsolePipManager> consolePip = ServiceLocator::TryGet<ConsolePipManager>())
        consolePip->DisablePip();
    if (const Ref<UIManager> ui = ServiceLocator::TryGet<UIManager>()) {
        if (const Ref<ConsoleTextBox> console = ui->consoleTextBox())
            console->SetVisible(false);
    }
    if (const Ref<TarnGameInstance> game = TarnGameInstance::current()) {
        // Pauses are counted, so one release isn't enough: with 3 requests open, the call is made
        // three times. The loop relies on each call lowering the count, and would not end
        // otherwise. It also releases pauses that something other than a cutscene asked for.
        while (game->pauseSimulationRequestCount() > 0)
            game->PauseSimulation(false);
    }
}

std::string TarnDebugGlobalPage::currentAstarSetting() {
    const PathFinder* finder = PathFinder::active();
    if (!finder)
        return "NULL";
    if (finder->parallelThreadCount() == 0)
        return "no threads";
    return "num threads: " + std::to_string(finder->parallelThreadCount());
}

float TarnDebugGlobalPage::aStarSingleThreadTime() {
    const PathFinder* finder = PathFinder::active();
    // The fallback of 10 is also the lower end of the slider that shows it, so the cell has a
    // valid position even without a path finder.
    return finder ? finder->maxFrameTime() : 10;
}

void TarnDebugGlobalPage::setAStarSingleThreadTime(float milliseconds) {
    if (PathFinder* finder = PathFinder::active())
        finder->setMaxFrameTime(milliseconds);
}

void TarnDebugGlobalPage::TestTelemetry() {
    // The six events go out through the same trigger actions that game content can use, not by
    // direct calls to the SDK. They are built with their defaults, so a press sends no details of
    // the current game from here.
    const TriggerActions actions{
        MakeShared<Vantle::NewGameStartTriggerAction>(),
        MakeShared<Vantle::FirstTimeUserExperienceStartTriggerAction>(),
        MakeShared<Vantle::FirstTimeUserExperienceCompleteTriggerAction>(),
        MakeShared<Vantle::FirstTimeUserExperienceStepCompleteTriggerAction>(),
        MakeShared<Vantle::ProgressCheckpointCompleteTriggerAction>(),
        MakeShared<Vantle::GameCompleteTriggerAction>(),
    };
    TriggerActionExtensions::Trigger(actions);
}

void TarnDebugGlobalPage::OnToggleGridlines(bool val) {
    const Ref<GridVisualizer> visualizer = GridVisualizer::instance();
    // The grid lines switch logs a missing visualizer, while the opacity slider drops its change
    // silently.
    if (!visualizer) {
        Log::Error("Can't find grid visualizer component!");
        return;
    }
    visualizer->setEnabled(val);
}

void TarnDebugGlobalPage::OnScreenSafeAreaOverlayToggled(bool isEnabled) {
    if (const Ref<UIManager> ui = ServiceLocator::TryGet<UIManager>()) {
        if (const Ref<SafeAreaOverlay> overlay = ui->safeAreaOverlay())
            overlay->Show(isEnabled);
    }
    // Stored outside the tests above, so the choice is kept even when there is no UI manager or
    // overlay to show it. The switch takes its starting position from this flag the next time the
    // page is built.
    TarnDebugCheats::SHOW_SAFE_AREA_OVERLAY = isEnabled;
}

void TarnDebugGlobalPage::SkipEpilogueSequence() {
    // The director is searched for at each press, and without one the button does nothing.
    if (EpilogueDirector* director = FindInScenes<EpilogueDirector>())
        director->SkipToSharable();
}

void TarnDebugGlobalPage::SetMainCameraSizeToZero() {
    if (const Ref<Camera> camera = MainCamera())
        camera->setOrthographicSize(0);
}

void TarnDebugGlobalPage::SetMainCameraPositionToInfinity() {
    if (const Ref<Camera> camera = MainCamera()) {
        Transform& transform = camera->transform();
        // Read first because y is kept while x and z are replaced: (3, 12, 7) becomes (infinity,
        // 12, -infinity). As with the size, this page has no button that puts the old position
        // back.
        const Vector3 position = transform.position();
        transform.setPosition(
            {std::numeric_limits<float>::infinity(), position.y, -std::numeric_limits<float>::infinity()});
    }
}

} // namespace Tarn
