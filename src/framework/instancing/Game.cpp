/*
 * Holds the single game object that the engine wakes, updates and destroys, and passes those calls
 * on to the game controller and the behaviour registry. Waking claims the static instance, may
 * wait for a bootstrap routine, then loads the preferences and makes the registry and, if one is
 * configured, the controller. When the controller reports success, the game begins. The accessors
 * walk from the controller to its session, the running game and its managers, and give null as
 * soon as one link is absent.
 */
#include "framework/instancing/Game.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Frame.h"
#include "framework/core/VersionInformation.h"
#include "framework/instancing/GameControllerConfiguration.h"
#include "framework/instancing/IGameInstance.h"
#include "framework/instancing/IGameSessionController.h"
#include "framework/instancing/IGameSettings.h"
#include "framework/instancing/ISaveService.h"
#include "framework/instancing/ProjectPreferences.h"
#include "framework/runtime/BWBehaviourRegistry.h"
#include "framework/runtime/ServiceLocator.h"
#include "framework/runtime/ThreadHelper.h"

namespace BrindleTools {

DESCRIBE(GameStartBootstrapHandler) {}

DESCRIBE_ENUM(GameControllerMode, Normal, Debug);

DESCRIBE(Game) {
    // The registry must exist before the behaviours of the same scene wake.
    type.Attribute(ExecutionOrder{-1000});
    type.Field("_runtimeMode", &Game::_runtimeMode)
        .Field("_gameStartBootstrapHandler", &Game::_gameStartBootstrapHandler);
}

// Reads `_instance` directly, since `instance()` would create a game merely to answer. Before the
// controller is initialized the answer is false, because its settings and services may not exist
// yet. A game whose save error is being handled does not count as saving, while unsaved settings
// or pending writes still do.
bool Game::hasUnfinishedSaves() {
    const Ref<IGameController> controller = _instance ? _instance->gameController() : nullptr;
    if (!controller || controller->initializationState() != GameControllerInitializationState::Initialized)
        return false;
    const Ref<IGameInstance> game = _instance->gameInstance();
    return (game && game->isSaving() && !game->isHandlingSaveError()) || controller->settings()->isSaving() ||
           controller->services()->GetSaveService()->hasPendingWrites();
}

Ref<GameControllerConfiguration> Game::gameControllerConfiguration() const {
    return _projectPreferences ? _projectPreferences->gameControllerConfiguration() : nullptr;
}

std::string Game::gameNamespace() const {
    return _projectPreferences ? _projectPreferences->gameNamespace() : std::string();
}

Ref<ServiceLocator> Game::services() const {
    return _gameController ? _gameController->services() : nullptr;
}

Ref<IGameSessionController> Game::gameSessionController() const {
    return _gameController ? _gameController->gameSessionController() : nullptr;
}

Ref<ISocialPlatformController> Game::socialPlatformController() const {
    const Ref<IGameSessionController> session = gameSessionController();
    return session ? session->socialPlatformController() : nullptr;
}

Ref<IGameInstance> Game::gameInstance() const {
    const Ref<IGameSessionController> session = gameSessionController();
    return session ? session->currentInstance() : nullptr;
}

Ref<ManagerLocator> Game::managers() const {
    const Ref<IGameInstance> game = gameInstance();
    return game ? game->managers() : nullptr;
}

void Game::CreateInstance() {
    // The static flag outlasts the component, so a late call of `instance()` during shutdown gets
    // null instead of a new game.
    if (!_isQuitting && !Frame::isQuitting())
        SceneObject::Create("Game").AddComponent<Game>();
}

void Game::Awake() {
    _log = Make<BTLogger<Game>>(this, Color::white);
    // A game that wakes after an earlier one has quit must clear the flag that one left set.
    _isQuitting = false;
    if (_instance) {
        Log::Error(Format("Cannot have multiple instances of the Game class! Found on object {0} in scene {1}. "
                          "Aborting...",
                          sceneObject(), sceneObject().scene()));
        // The second object goes before it has made a controller, so its `OnDestroy` returns early
        // and leaves the first game running.
        DestroyNow(sceneObject());
        return;
    }

    // Claimed before the bootstrap runs, so that code called from there finds this game and does
    // not create another.
    _instance = this;
    sceneObject().setName(runtimeType().name() + "Singleton");
    // Detached first, so that the object moves by itself and does not depend on a parent in the
    // scene it leaves.
    transform().SetParent(nullptr);
    Scenes::Move(sceneObject(), Scenes::keepAlive());
    // With a bootstrap, `Awake` returns before the preferences are loaded, so other behaviours may
    // wake while the accessors are still empty. Without one, everything below is done within
    // `Awake`.
    if (_gameStartBootstrapHandler && _gameStartBootstrapHandler->ShouldRunGameStartBootstrap())
        StartRoutine(_gameStartBootstrapHandler->GameStartBootstrap({this, &Game::FinishAwake}));
    else
        FinishAwake();
}

void Game::FinishAwake() {
    _projectPreferences = Assets::Load<ProjectPreferences>("ProjectPreferences");
    if (!_projectPreferences) {
        Log::Error("Failed to load ProjectPreferences from addressables. Aborting...");
        // The reason for the failed load goes into the quit request; the fixed sentence stands in
        // when no reason is known.
        const std::string fault = Assets::FaultOf("ProjectPreferences");
        Frame::RequestQuitForFault(fault.empty() ? "The content has no ProjectPreferences." : fault);
        DestroyNow(sceneObject());
        return;
    }
    _brindleToolsVersionData = Assets::Load<VersionInformation>("BrindleToolsVersionInformation");
    // Missing version data is only logged. The game goes on, and `brindleToolsVersionData` stays
    // empty.
    if (!_brindleToolsVersionData)
        Log::Error("Failed to load BrindleToolsVersionInformation from addressables.");
    // Made before the controller, so that whatever the controller starts can already find the
    // registry.
    _bwBehaviourRegistry = Make<BWBehaviourRegistry>(*_projectPreferences->bwBehaviourRegistryConfiguration());
    if (gameControllerConfiguration())
        StartController();
}

void Game::StartController() {
    GameControllerConfiguration& configuration = *gameControllerConfiguration();
    _gameController = configuration.CreateGameController();
    _gameController->Initialize(configuration, _projectPreferences->gameInstanceConfiguration(),
                                _projectPreferences->gameSettingConfiguration(),
                                {this, &Game::OnGameControllerInitialized});
}

void Game::OnGameControllerInitialized(bool success) {
    // The failed controller is kept, so the engine's calls below still reach it.
    if (!success)
        Log::Error("The game controller could not be initialized, so the game does not begin.");
    else if (startedFromGameOrMainMenuScene())
        _gameController->Begin();
    else
        _gameController->BeginAdHoc();
}

void Game::Update() {
    if (_gameController)
        _gameController->Update();
    if (_bwBehaviourRegistry)
        _bwBehaviourRegistry->Update();
    // Runs last, and also in a game that has neither controller nor registry.
    ThreadHelper::Update();
}

void Game::LateUpdate() {
    if (_gameController)
        _gameController->LateUpdate();
    if (_bwBehaviourRegistry)
        _bwBehaviourRegistry->LateUpdate();
}

void Game::FixedUpdate() {
    if (_gameController)
        _gameController->FixedUpdate();
    if (_bwBehaviourRegistry)
        _bwBehaviourRegistry->FixedUpdate();
}

void Game::OnApplicationPause(bool pause) {
    if (_gameController)
        _gameController->OnApplicationPause(pause);
}

void Game::OnApplicationFocus(bool focus) {
    if (_gameController)
        _gameController->OnApplicationFocus(focus);
}

void Game::OnApplicationQuit() {
    // Set before the calls below, so that nothing they run can bring a new game into being.
    _isQuitting = true;
    if (_gameController)
        _gameController->OnApplicationQuit();
    if (_bwBehaviourRegistry)
        _bwBehaviourRegistry->OnApplicationQuit();
}

void Game::OnDestroy() {
    if (!_gameController)
        return;
    // The running game ends first, while the services it may use are still there; `End` is what
    // tears them down.
    _gameController->EndGameInstance();
    _gameController->End();
}

} // namespace BrindleTools
