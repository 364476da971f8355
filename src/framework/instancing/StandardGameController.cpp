/*
 * Carries a player from the main menu into a running game through two chains of coroutines. The
 * first unloads the menu, clears memory and hands the request to the session controller. That
 * controller's begin event starts the second, which waits for scene loading to go quiet, gathers
 * scenes in `_scenesToBegin` and begins them once the registry reports them ready. The chains are
 * joined only by the event and by `_startupScenario`, which the first stores and the second reads.
 */
#include "framework/instancing/StandardGameController.h"

#include "engine/core/Describe.h"
#include "engine/core/Pending.h"
#include "framework/instancing/CheckpointService.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/GameControllerConfiguration.h"
#include "framework/instancing/GameFactory.h"
#include "framework/instancing/IGameSessionController.h"
#include "framework/instancing/ISceneLoadingService.h"
#include "framework/instancing/SocialPlatformController.h"
#include "framework/instancing/ZoneService.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/runtime/BWBehaviourRegistry.h"
#include "framework/runtime/MemoryHelper.h"
#include "framework/runtime/ServiceLocator.h"
#include "framework/scene/Zone.h"
#include "framework/state/Checkpoint.h"
#include "framework/state/Scenario.h"

#include <algorithm>

namespace BrindleTools {

DESCRIBE(StandardGameController) {}

void StandardGameController::Begin() {
    _isAdhoc = false;
    AsyncHelper::StartBWCoroutine(IEGoToMainMenu(), CoroutineType::Core);
}

void StandardGameController::BeginAdHoc() {
    _isAdhoc = true;
    // Does not go through `StartOnce`, so `_isStartingGameInstance` is neither checked nor set.
    // Without a startup scenario the sequence falls through to its last branch and loads the
    // profile "adhoc".
    AsyncHelper::StartBWCoroutine(IEBeginInstanceSequence("adhoc", false, _startupScenario, false),
                                  CoroutineType::Gameplay);
}

void StandardGameController::BeginNewGameInstance(std::string profile) {
    StartOnce(IEBeginInstanceSequence(std::move(profile), true, nullptr, false));
}

void StandardGameController::LoadGameInstance(std::string profile) {
    StartOnce(IEBeginInstanceSequence(std::move(profile), false, nullptr, false));
}

void StandardGameController::BeginScenario(Scenario& scenario, bool retainCurrentSaveData) {
    // The profile name and the new-game flag go unread in the base sequence, because a scenario
    // takes its first branch.
    StartOnce(IEBeginInstanceSequence("scenario_save", true, scenario, retainCurrentSaveData));
}

void StandardGameController::InitializeFactory(Action<bool> completeCallback) {
    _gameFactory = Make<GameFactory>();
    _gameFactory->Initialize(std::move(completeCallback));
}

Routine StandardGameController::IEBeginInstanceSequence(std::string profile, bool newGame, Ref<Scenario> scenario,
                                                        bool retainCurrentSaveData) {
    // The unload is waited for, so the menu scene is gone before memory is cleared.
    if (!_isAdhoc)
        co_yield AsyncHelper::StartBWCoroutine(IEUnloadMainMenuScene(), CoroutineType::Gameplay);
    co_yield MemoryHelper::ClearMemory();

    IGameSessionController& session = *gameSessionController();
    // Removing first keeps a single subscription however many games are begun; otherwise a second
    // game would run the handler twice. Subscribing before the request also catches an event fired
    // from inside it.
    session.onBeginGameInstance.Remove(this, &StandardGameController::OnBeginGameInstance);
    session.onBeginGameInstance.Add(this, &StandardGameController::OnBeginGameInstance);
    if (scenario) {
        // Kept because `IEOnBeginGameInstance` is started by an event that does not pass the
        // scenario on.
        _startupScenario = scenario;
        session.BeginScenario(*scenario, retainCurrentSaveData);
    } else if (newGame) {
        session.BeginNewGameInstance(session.socialPlatformController()->localUser(), profile);
    } else {
        session.LoadGameInstance(session.socialPlatformController()->localUser(), profile);
    }
}

Routine StandardGameController::IEOnBeginGameInstance() {
    // Has to come first: it replaces the list that both setups append to.
    co_yield IEResetScenesToBegin();
    if (_startupScenario && _startupScenario->checkpoint()) {
        // The scenario only selects this branch. The checkpoint to resume is the one the
        // checkpoint service holds as current.
        const Ref<Checkpoint> checkpoint = services()->GetCheckpointService()->GetCurrentCheckpoint();
        co_yield AsyncHelper::StartBWCoroutine(IEStandardSetup(checkpoint), CoroutineType::Core);
    } else {
        co_yield AsyncHelper::StartBWCoroutine(IEAdhocSetup(), CoroutineType::Core);
    }
    co_yield AsyncHelper::StartBWCoroutine(IEBeginScenes(), CoroutineType::Core);
}

// Needs a checkpoint that has a zone, as both are dereferenced. The steps run strictly in turn:
// the zone's load is answered, its scenes are listed, and only then does the checkpoint resume.
Routine StandardGameController::IEStandardSetup(Ref<Checkpoint> checkpoint) {
    const Pending<> zoneLoaded;
    services()->GetZoneService()->LoadZone(checkpoint->zone(), zoneLoaded.Callback());
    co_yield zoneLoaded;
    std::ranges::copy(checkpoint->zone()->GetScenes(), std::back_inserter(_scenesToBegin));

    const Pending<> resumed;
    checkpoint->Resume(resumed.Callback());
    co_yield resumed;
}

// The search keeps a scene from being begun twice. With D already listed and D, A and B open, the
// list becomes D, A, B.
Routine StandardGameController::IEAdhocSetup() {
    for (const Scene scene : Scenes::all()) {
        if (std::ranges::find(_scenesToBegin, scene) == _scenesToBegin.end())
            _scenesToBegin.push_back(scene);
    }
    SpawnAdhocPlayer();
    co_yield NextFrame{};
}

Routine StandardGameController::IEResetScenesToBegin() {
    const Ref<ISceneLoadingService> scenes = services()->GetSceneLoadingService();
    co_yield While([scenes] { return scenes->areSceneRequestsPending() || scenes->areScenesProcessing(); });
    // Assigned rather than appended, which drops the scenes of the previous game.
    _scenesToBegin = {scenes->gameInstanceDontDestroyOnLoadScene()};
}

Routine StandardGameController::IEBeginScenes() {
    const Ref<BWBehaviourRegistry> registry = Game::instance()->bwBehaviourRegistry();
    co_yield Until([this, registry] { return registry->AreScenesReadyToBegin(_scenesToBegin); });
    for (const Scene scene : _scenesToBegin) {
        // Checked again for each scene, so one that is not ready costs a warning and the rest
        // still begin.
        if (registry->IsSceneReadyToBegin(scene))
            registry->BeginScene(scene);
        else
            Log::Warning("Could not begin scene during startup: " + scene.name());
    }
}

void StandardGameController::StartOnce(Routine sequence) {
    // The first call finds false, leaves true and goes on; a second finds true and returns. The
    // flag spans only the sequence up to the session request, not the scene setup that the event
    // starts.
    if (std::exchange(_isStartingGameInstance, true))
        return;
    AsyncHelper::StartBWCoroutine(std::move(sequence), CoroutineType::Core,
                                  Bind(this, [this](bool) { _isStartingGameInstance = false; }));
}

Routine StandardGameController::IEGoToMainMenu() {
    co_yield MemoryHelper::ClearMemory();
    co_yield AsyncHelper::StartBWCoroutine(IELoadMainMenuScene(), CoroutineType::Gameplay);
}

Routine StandardGameController::IELoadMainMenuScene() {
    const Pending<> loaded;
    gameControllerConfiguration()->mainMenuScene().LoadSceneAsync(LoadSceneMode::Additive, false, loaded.Callback());
    co_yield loaded;
}

Routine StandardGameController::IEUnloadMainMenuScene() {
    const Pending<> unloaded;
    gameControllerConfiguration()->mainMenuScene().UnloadSceneAsync(false, unloaded.Callback());
    co_yield unloaded;
}

void StandardGameController::OnBeginGameInstance(Object*, const GameSessionControllerEventArgs&) {
    AsyncHelper::StartBWCoroutine(IEOnBeginGameInstance(), CoroutineType::Core);
}

} // namespace BrindleTools
