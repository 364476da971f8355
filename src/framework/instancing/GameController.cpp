/*
 * Brings up the parts of a game one after another and then drives them each frame. Initialization
 * is a chain of steps: SDK bridges, factory, services, session controller, settings and
 * environment monitor, then the loading of settings and the persistent scene. Each asynchronous
 * step gets a callback from `Step`, which starts the next one or ends the chain in `Fail`.
 * `_initializationState` records the progress and decides which parts the engine's calls may
 * reach. The session, monitor and settings all come from the factory, so they are null until it
 * exists.
 */
#include "framework/instancing/GameController.h"

#include "engine/core/Describe.h"
#include "engine/core/Tasks.h"
#include "engine/scene/Time.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/GameControllerConfiguration.h"
#include "framework/instancing/GameEnvironmentMonitor.h"
#include "framework/instancing/GameFactory.h"
#include "framework/instancing/IGameInstance.h"
#include "framework/instancing/IGameSessionController.h"
#include "framework/instancing/IGameSettings.h"
#include "framework/instancing/ISceneLoadingService.h"
#include "framework/instancing/InputService.h"
#include "framework/runtime/SDKBridgeLocator.h"
#include "framework/runtime/ServiceLocator.h"
#include "framework/state/Scenario.h"

namespace BrindleTools {
namespace {

using enum GameControllerInitializationState;

// Pausing and losing focus hold the game under separate tags, so that regaining focus gives up
// only the hold that losing it placed.
constexpr std::string_view kEnginePauseTag = "engine_pause";
constexpr std::string_view kEngineFocusTag = "engine_focus";
constexpr int kUnfocusedFrameRate = 5;

void HoldPause(Ref<IGameSessionController> session, std::string_view tag, bool isHeld) {
    // Focus can change before the factory exists, and then there is no session to hold.
    if (!session)
        return;
    if (isHeld)
        session->PauseGameInstance(tag);
    else
        session->ResumeGameInstance(tag);
}

} // namespace

DESCRIBE(GameController) {}
DESCRIBE_ENUM(LoadErrorAnswer, Retry, Delete, Keep);
DESCRIBE_ENUM(GameControllerInitializationState, Uninitialized, InitializingSDKBridges, InitializingServiceFactory,
              InitializingSessionController, InitializingSettings, InitializingGameEnvironmentMonitor,
              CompletingInitialization, Initialized, Error);

// The service locator exists from the start, because `End` uses it without asking how far
// initialization has come.
GameController::GameController()
    : _log(Make<BTLogger<IGameController>>(this, Color::green)), _serviceLocator(Make<ServiceLocator>()) {}

void GameController::Initialize(GameControllerConfiguration& gameControllerConfiguration,
                                AssetReference gameInstanceConfiguration,
                                Ref<GameSettingConfiguration> gameSettingConfiguration, Action<bool> callback) {
    // The stored configuration marks a controller that has been started. A second call returns at
    // once and never calls its callback.
    if (_gameControllerConfiguration)
        return;
    EventHandlerHelper::FireEvent(onBeginInitialization, this, GameControllerEventArgs());
    _gameControllerConfiguration = gameControllerConfiguration;
    _gameInstanceConfiguration = std::move(gameInstanceConfiguration);
    _gameSettingConfiguration = gameSettingConfiguration;
    // Kept until `Succeed` or `Fail` takes it, whichever ends the chain.
    _onInitialized = std::move(callback);
    // The game's scene is still waking. The services look for it, and its behaviours for the controller's events.
    Tasks::Post(Action<>(this, &GameController::StartSDKBridges));
}

// The callbacks are built from the last to the first, but run the other way: settings load, then
// the persistent objects scene, then the custom initialization.
void GameController::InitializeWithConfig(Action<bool> completeCallback) {
    const Action<bool> onSceneLoaded = Bind(this, [this, completeCallback](bool isLoaded) {
        if (isLoaded) {
            RunCustomInitialization(completeCallback);
        } else {
            _log->LogError("Could not load the persistent objects scene.");
            ActionHelper::FireAction(completeCallback, false);
        }
    });
    settings()->LoadSettings(Bind(this, [this, onSceneLoaded](bool areLoaded) {
        // Settings that fail to load give a warning and do not stop the chain, unlike a persistent
        // scene that fails.
        if (!areLoaded)
            _log->LogWarning("Settings could not be loaded.");
        // Asked before the persistent objects scene is loaded, so that the answer describes how
        // the game was started. `Game` uses it to choose between `Begin` and `BeginAdHoc`.
        _startedFromGameOrMainMenuScene = _serviceLocator->GetSceneLoadingService()->loadedScenes().empty();
        LoadPersistentObjectsScene(onSceneLoaded);
    }));
}

void GameController::BeginAdHoc() {
    if (_startupScenario)
        BeginScenario(*_startupScenario, false);
    else
        LoadGameInstance("adhoc");
}

void GameController::End() {
    _serviceLocator->Map(&IService::Teardown);
}

void GameController::HandleUserChange(Action<bool> callback) {
    ActionHelper::FireAction(callback, true);
}

void GameController::HandleCloudConflictResolution(Action<bool> callback) {
    ActionHelper::FireAction(callback, false);
}

void GameController::Update() {
    // Kept in a member because `LateUpdate` hands the same value on later in the frame.
    _deltaTime = Time::deltaTime();
    if (isInitialized()) {
        environmentMonitor()->Update(_deltaTime);
        _serviceLocator->Map(&IService::Update, _deltaTime);
        gameSessionController()->Update(_deltaTime);
        UpdateInternal();
    } else if (_initializationState > InitializingServiceFactory) {
        _serviceLocator->Map(&IService::Update, _deltaTime);
    }
    ActionHelper::FireAction(onUpdate, _deltaTime);
}

void GameController::FixedUpdate() {
    if (isInitialized()) {
        gameSessionController()->FixedUpdate(Time::fixedDeltaTime());
        FixedUpdateInternal();
    }
    ActionHelper::FireAction(onFixedUpdate);
}

void GameController::LateUpdate() {
    if (isInitialized()) {
        gameSessionController()->LateUpdate(_deltaTime);
        _serviceLocator->GetInputService()->LateUpdate();
        LateUpdateInternal();
    }
    ActionHelper::FireAction(onLateUpdate, _deltaTime);
}

void GameController::OnApplicationPause(bool pause) {
    // Before initialization is complete a pause is dropped: it neither holds the session nor
    // reaches the listeners.
    if (!isInitialized())
        return;
    HoldPause(gameSessionController(), kEnginePauseTag, pause);
    ActionHelper::FireAction(onApplicationPause, pause);
}

void GameController::OnApplicationFocus(bool focused) {
    // Only the first loss of focus stores the rate. With a target of 60, it stores 60 and sets 5;
    // a second loss in a row would otherwise store 5 and lose the 60. Regaining focus restores 60
    // and empties the store for the next time.
    if (!focused && !_cachedTargetFramerate) {
        _cachedTargetFramerate = Time::targetFrameRate();
        Time::setTargetFrameRate(kUnfocusedFrameRate);
    } else if (focused && _cachedTargetFramerate) {
        Time::setTargetFrameRate(*std::exchange(_cachedTargetFramerate, std::nullopt));
    }
    HoldPause(gameSessionController(), kEngineFocusTag, !focused);
}

void GameController::OnApplicationQuit() {
    _isQuitting = true;
    // The session is torn down before the listeners hear of the quit.
    if (const Ref<IGameSessionController> session = gameSessionController())
        session->Teardown();
    ActionHelper::FireAction(onApplicationQuit);
}

Ref<IGameSessionController> GameController::gameSessionController() const {
    return _gameFactory ? _gameFactory->GetGameSessionController() : nullptr;
}

Ref<IGameEnvironmentMonitor> GameController::environmentMonitor() const {
    return _gameFactory ? _gameFactory->GetGameEnvironmentMonitor() : nullptr;
}

Ref<IGameSettings> GameController::settings() const {
    return _gameFactory ? _gameFactory->GetGameSettings() : nullptr;
}

// There is nothing to do here, but the callback must still be called, since `StartFactory` runs
// only from it.
void GameController::InitializeSDKBridges(Action<bool> callback) {
    ActionHelper::FireAction(callback, true);
}

void GameController::CreateAndRegisterServices() {
    _serviceLocator->CreateAndRegisterDefaultServices(*_gameFactory->GetServiceFactory());
}

// As with the bridges, the chain ends only when this callback is called, so an initialization that
// does work of its own must call it too.
void GameController::InitializeInternal(Action<bool> callback) {
    ActionHelper::FireAction(callback, true);
}

void GameController::HandleSaveErrorInternal(const SaveOperationResult&, Action<bool> callback) {
    ActionHelper::FireAction(callback, false);
}

void GameController::HandleDeleteErrorInternal(const DeleteOperationResult&, Action<bool> callback) {
    ActionHelper::FireAction(callback, false);
}

// Answers at once with `Keep`, so by default a failed load leads to neither a retry nor a
// deletion.
void GameController::HandleLoadErrorInternal(const LoadOperationResult&, Action<LoadErrorAnswer> callback) {
    ActionHelper::FireAction(callback, LoadErrorAnswer::Keep);
}

void GameController::HandleSettingsLoadErrorInternal(const LoadOperationResult&, Action<LoadErrorAnswer> callback) {
    ActionHelper::FireAction(callback, LoadErrorAnswer::Keep);
}

// Makes the callback that links one step to the next: it logs the result, then runs `next` or
// fails with `error`. Both texts are held as views, so they must outlive the step; the callers
// pass literals.
Action<bool> GameController::Step(std::string_view logFormat, std::string_view error, void (GameController::*next)()) {
    return Bind(this, [this, logFormat, error, next](bool success) {
        _log->LogFormat(LogLevel::Log, logFormat, success);
        if (success)
            (this->*next)();
        else
            Fail(error);
    });
}

void GameController::StartSDKBridges() {
    _sdkBridgeLocator = Make<SDKBridgeLocator>();
    // The state is set before the call because the callback may come at once, as the default one
    // does. Set afterwards, it would overwrite the state of a later step.
    _initializationState = InitializingSDKBridges;
    InitializeSDKBridges(
        Step("SDK Bridges success: {0}.", "Could not initialize sdk bridges.", &GameController::StartFactory));
}

void GameController::StartFactory() {
    _initializationState = InitializingServiceFactory;
    // `_gameFactory` must be set by the time this reports success, since the next step uses it
    // without a check.
    InitializeFactory(Step("FactoryInitialization success: {0}.", "Could not initialize the service factory.",
                           &GameController::StartServices));
}

void GameController::StartServices() {
    // This state already covers the creation and initialization of the services, so `Update`
    // reaches them from here on.
    _initializationState = InitializingSessionController;
    CreateAndRegisterServices();
    _serviceLocator->Initialize(Step("ServiceLocator success: {0}.", "Could not initialize the services.",
                                     &GameController::StartSessionController));
}

void GameController::StartSessionController() {
    _log->RegisterForDebug();
    // The services are connected to the session's events before the session initializes, so that
    // they miss none it fires while doing so. They are themselves initialized by now.
    IGameSessionController& session = *gameSessionController();
    ForwardToServices(session.onInitializeGameInstance, &IService::OnInitializeGameInstance);
    ForwardToServices(session.onBeginGameInstance, &IService::OnBeginGameInstance);
    ForwardToServices(session.onPauseGameInstance, &IService::OnPauseGameInstance);
    ForwardToServices(session.onResumeGameInstance, &IService::OnResumeGameInstance);
    ForwardToServices(session.onCollectSaveData, &IService::OnCollectSaveData);
    ForwardToServices(session.onSaveGameInstance, &IService::OnSaveGameInstance);
    ForwardToServices(session.onShutdownGameInstance, &IService::OnShutdownGameInstance);
    ForwardToServices(session.onEndGameInstance, &IService::OnEndGameInstance);
    session.Initialize(_gameInstanceConfiguration,
                       Step("GameSessionController success: {0}", "Could not initialize the session controller",
                            &GameController::StartSettingsAndMonitor));
}

void GameController::StartSettingsAndMonitor() {
    _initializationState = InitializingSettings;
    // This gives the settings only their configuration and has no callback to wait for; their
    // values are loaded in `InitializeWithConfig`.
    settings()->Initialize(_gameSettingConfiguration);
    _initializationState = InitializingGameEnvironmentMonitor;
    environmentMonitor()->Initialize(Step("GameEnvironmentMonitor success: {0}",
                                          "Could not initialize the game environment monitor.",
                                          &GameController::CompleteInitialization));
}

void GameController::CompleteInitialization() {
    // Debug mode skips the loading of settings, the persistent objects scene and the custom
    // initialization, and leaves `_startedFromGameOrMainMenuScene` as it was.
    if (Game::instance()->runtimeMode() == GameControllerMode::Debug) {
        _log->Log("Running in Debug mode.");
        Succeed();
        return;
    }
    _initializationState = CompletingInitialization;
    InitializeWithConfig(
        Step("Initialization complete success: {0}", "Could not complete initialization.", &GameController::Succeed));
}

void GameController::Succeed() {
    // The state changes first because the callback may begin the game right away, as that of
    // `Game` does.
    _initializationState = Initialized;
    EventHandlerHelper::FireEvent(onCompleteInitialization, this, GameControllerEventArgs());
    // The callback is taken out of the member before it runs, so it cannot be called a second
    // time.
    ActionHelper::FireAction(std::exchange(_onInitialized, {}), true);
}

// Ends the chain for good: the configuration stays set, so another call of `Initialize` on this
// controller returns without effect.
void GameController::Fail(std::string_view error) {
    _initializationState = Error;
    EventHandlerHelper::FireEvent(onInitializationError, this, GameControllerEventArgs({}, std::string(error)));
    ActionHelper::FireAction(std::exchange(_onInitialized, {}), false);
}

void GameController::LoadPersistentObjectsScene(Action<bool> callback) {
    const SceneReference& scene = _gameControllerConfiguration->persistentObjectsScene();
    // The callback captures its own copy of the scene reference, and judges success by the state
    // the scene has reached.
    scene.LoadSceneAsync(LoadSceneMode::Additive, true,
                         [scene, callback] { callback(scene.loadState() == SceneState::KeepLoaded); });
}

void GameController::RunCustomInitialization(Action<bool> completeCallback) {
    const Action<bool> onDone = Bind(this, [this, completeCallback](bool success) {
        if (!success)
            _log->LogError("Could not perform custom initialization.");
        ActionHelper::FireAction(completeCallback, success);
    });
    // When the guarded call fails, the state tells whether the chain is still open. If
    // `InitializeInternal` had already reported a result before it failed, `Succeed` or `Fail` has
    // changed the state, and a second report would end the chain twice.
    if (!Guarded(this, [&] { InitializeInternal(onDone); }) && _initializationState == CompletingInitialization)
        onDone(false);
}

// Passes one session event on to the matching method of the services. The event's arguments must
// carry a game instance, as it is dereferenced here.
void GameController::ForwardToServices(EventHandler<GameSessionControllerEventArgs>& event,
                                       void (IService::*hook)(IGameInstance&)) {
    event.Add(Bind(this, [this, hook](Object*, const GameSessionControllerEventArgs& args) {
        _serviceLocator->Map(hook, *args.gameInstance());
    }));
}

} // namespace BrindleTools
