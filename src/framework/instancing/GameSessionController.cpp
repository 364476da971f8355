/*
 * Runs one game instance at a time: starts it from a configuration asset, forwards updates to it,
 * pauses, saves and ends it. A start passes from StartGameInstance through OnConfigurationLoaded
 * and OnInstanceInitialized to OnInstanceBegun, each reached by a callback, and results go out as
 * events. The current instance, the loading flag and the waiting scenario decide whether a request
 * is taken, and a set of tags keeps the game paused while anyone holds one. SetSocialPlatform has
 * to come before Initialize, which uses the controller made there.
 */
#include "framework/instancing/GameSessionController.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Describe.h"
#include "engine/core/Pending.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"
#include "framework/debug/DebugAttributes.h"
#include "framework/instancing/AssetService.h"
#include "framework/instancing/DebugService.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/GameInstance.h"
#include "framework/instancing/GameInstanceConfiguration.h"
#include "framework/instancing/SocialPlatformController.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/runtime/BWBehaviourRegistry.h"
#include "framework/runtime/ManagerLocator.h"
#include "framework/runtime/ServiceLocator.h"
#include "framework/social/GameSocialPlatform.h"
#include "framework/state/GameData.h"
#include "framework/state/IVariableService.h"
#include "framework/state/Scenario.h"

namespace BrindleTools {
namespace {

constexpr std::string_view kUserChangeTag = "user_change";
constexpr std::string_view kMustEndFirst =
    "The current game instance must be ended before a new instance can be started.";

std::string WithHeader(std::string_view text) {
    return Format("{0} {1}", GameSessionController::debugHeader, text);
}

/// Whether the instance is on its way to a state in which it can be ended.
bool IsInTransit(GameInstanceStates state) {
    using enum GameInstanceStates;
    // Error is not in the list, so an instance whose start has failed can still be ended, which a
    // new start requires.
    return state == Initializing || state == ReadyToBegin || state == Beginning || state == Pausing ||
           state == Resuming;
}

} // namespace

DESCRIBE(GameSessionController) {
    type.Attribute(WidgetAttribute("Game Instancing", "Session Controller"));
    type.Property("pauseStackDebug", &GameSessionController::pauseStackDebug)
        .With(WidgetLabelAttribute("Pause Stack", 0));
}

DESCRIBE(StandaloneSessionController) {}

// Goes from the configuration to the social platform and then to InitializeInternal, which is
// handed onComplete and has to fire it. A failure at either earlier step answers false and stops
// there.
void GameSessionController::Initialize(AssetReference configuration, Action<bool> onComplete) {
    _configuration = std::move(configuration);
    // Read now, so that a fault in it ends the program before the player has begun anything.
    if (_configuration.isSet() && !Assets::Load<GameInstanceConfiguration>(_configuration.key)) {
        StopForConfiguration();
        ActionHelper::FireAction(onComplete, false);
        return;
    }
    _socialPlatformController->Initialize(Bind(this, [this, onComplete](bool success) {
        if (!success) {
            Log::Error(Format("{0}: Could not initialize the social platform controller.", debugHeader));
            ActionHelper::FireAction(onComplete, false);
            return;
        }
        Game::instance()->services()->GetDebugService()->RegisterDebuggableObject(this);
        InitializeInternal(onComplete);
    }));
}

void GameSessionController::SetSocialPlatform(Own<GameSocialPlatform> socialPlatform) {
    _socialPlatformController = CreateSocialPlatformController();
    _socialPlatformController->SetSocialPlatform(std::move(socialPlatform));
}

void GameSessionController::Update(float deltaTime) {
    UpdateInternal(deltaTime);
    if (_currentInstance)
        _currentInstance->UpdateGame(deltaTime);
}

void GameSessionController::LateUpdate(float deltaTime) {
    if (_currentInstance)
        _currentInstance->LateUpdateGame(deltaTime);
}

void GameSessionController::FixedUpdate(float fixedDeltaTime) {
    FixedUpdateInternal(fixedDeltaTime);
    if (_currentInstance)
        _currentInstance->FixedUpdateGame(fixedDeltaTime);
}

void GameSessionController::LoadGameInstance(Shared<GameLocalUser> user, std::string saveFileName) {
    StartGameInstance({std::move(user), std::move(saveFileName), false});
}

void GameSessionController::BeginNewGameInstance(Shared<GameLocalUser> user, std::string saveFileName) {
    StartGameInstance({std::move(user), std::move(saveFileName), true});
}

// A running instance is ended first and OnEndedForScenario goes on from there; with none, the
// scenario starts at once or after the world is unloaded. An instance in transit, or a
// configuration still loading for a start without a scenario, is refused with an error. A call
// that finds another scenario waiting and no instance yet matches no branch and is ignored.
void GameSessionController::BeginScenario(Scenario& scenario, bool retainCurrentSaveData) {
    // A scenario that was left waiting would be applied to the game that is on its way, and be saved with it.
    if (_currentInstance && IsInTransit(_currentInstance->gameInstanceState())) {
        RaiseStateError(*_currentInstance, "Could not end the game instance.");
    } else if (_isLoadingConfiguration && !_scenario) {
        RaiseError(kMustEndFirst);
    } else if (_currentInstance) {
        _scenario = scenario;
        // Only the file name is kept here; StartScenario then loads that save instead of beginning
        // a new one.
        if (retainCurrentSaveData)
            _scenarioSaveFile = _currentInstance->saveFileName();
        // Removed before it is added, so that an earlier attempt whose end failed does not leave
        // it registered twice.
        onEndGameInstance.Remove(this, &GameSessionController::OnEndedForScenario);
        onEndGameInstance.Add(this, &GameSessionController::OnEndedForScenario);
        EndGameInstance();
    } else if (!_scenario) {
        _scenario = scenario;
        if (scenario.checkpoint())
            AsyncHelper::StartBWCoroutine(IEUnloadAndBeginScenario(), CoroutineType::Core);
        else
            StartScenario();
    }
}

// Only the first tag stops the game. If "save_error" pauses and "user_change" follows, the second
// is just noted, and the game goes on only when both have been resumed, in either order.
void GameSessionController::PauseGameInstance(std::string_view tag) {
    if (_pauseStack.empty()) {
        OnPauseInternal(Bind(this, [this](bool success) {
            if (!success) {
                RaiseError("Could not pause internally.");
            } else if (HasInstanceTo("pause")) {
                _currentInstance->PauseGame(Report(onPauseGameInstance,
                                                   WithHeader("Successfully paused the game instance."),
                                                   "Could not pause the game instance."));
            }
        }));
    }
    _pauseStack.insert(tag);
}

void GameSessionController::ResumeGameInstance(std::string_view tag) {
    _pauseStack.erase(tag);
    if (!_pauseStack.empty())
        return;
    OnResumeInternal(Bind(this, [this](bool success) {
        if (!success) {
            RaiseError("Could not resume internally.");
        } else if (HasInstanceTo("resume")) {
            _currentInstance->ResumeGame(Report(onResumeGameInstance,
                                                WithHeader("Successfully resumed the game instance."),
                                                "Could not resume the game instance."));
        }
    }));
}

void GameSessionController::SaveGameInstance() {
    if (HasInstanceTo("save")) {
        _currentInstance->SaveGameCompletion(Report(onSaveGameInstance,
                                                    "[GameSessionController] Successfully saved the game instance.",
                                                    "Could not save the game instance."));
    }
}

// Reached from GameInstance::CollectSaveText, which reads the managers' records only after the
// listeners and then the managers have been called here. There has to be a current instance.
void GameSessionController::CollectSaveData() {
    Raise(onCollectSaveData, _currentInstance, "[GameSessionController] Collecting save data...");
    _currentInstance->managers()->Map(&IManager::OnCollectSaveData, *_currentInstance);
}

void GameSessionController::RestartGameInstanceFromLastSave() {
    if (!HasInstanceTo("restart"))
        return;
    // User and file name are copied now, because the instance is gone by the time the callback
    // runs.
    EndCurrentInstance(" during restart", Bind(this, [this, user = _currentInstance->user(),
                                                      saveFileName = _currentInstance->saveFileName()] {
                           LoadGameInstance(user, saveFileName);
                       }));
}

void GameSessionController::EndGameInstance() {
    if (HasInstanceTo("save"))
        EndCurrentInstance("", {});
}

void GameSessionController::Teardown() {
    if (_socialPlatformController)
        _socialPlatformController->Teardown();
}

Shared<GameLocalUser> GameSessionController::localUser() const {
    return _socialPlatformController->localUser();
}

std::string GameSessionController::pauseStackDebug() const {
    std::string text;
    for (const std::string& tag : _pauseStack)
        text += tag + "/";
    return text;
}

void GameSessionController::InitializeInternal(Action<bool> onComplete) {
    ActionHelper::FireAction(onComplete, true);
}

void GameSessionController::OnPauseInternal(Action<bool> callback) {
    AudioListener::setPaused(true);
    Time::setTimeScale(0);
    ActionHelper::FireAction(callback, true);
}

void GameSessionController::OnResumeInternal(Action<bool> callback) {
    AudioListener::setPaused(false);
    Time::setTimeScale(1);
    ActionHelper::FireAction(callback, true);
}

Own<ISocialPlatformController> GameSessionController::CreateSocialPlatformController() {
    return Make<SocialPlatformController>();
}

// The arguments end with the message and the error text: a success fills the first and leaves the
// second empty, and RaiseError does the reverse.
void GameSessionController::Raise(const SessionEvent& event, Ref<IGameInstance> gameInstance, std::string message) {
    EventHandlerHelper::FireEvent(event, this, {gameInstance, localUser(), std::move(message), {}});
}

void GameSessionController::RaiseError(std::string_view text) {
    EventHandlerHelper::FireEvent(onGameInstanceError, this, {_currentInstance, localUser(), {}, WithHeader(text)});
}

void GameSessionController::RaiseStateError(const IGameInstance& gameInstance, std::string_view text) {
    RaiseError(Format("{0} The current state of the game instance is {1}", text, gameInstance.gameInstanceState()));
}

// The instance is captured now, so a late answer is still reported for the one it belongs to. The
// event is held by reference and the error as a view, so both have to outlive the callback, as an
// event of this controller and a literal do.
Action<bool> GameSessionController::Report(const SessionEvent& event, std::string message, std::string_view error) {
    return Bind(this,
                [this, &event, message = std::move(message), error, gameInstance = currentInstance()](bool success) {
                    if (success)
                        Raise(event, gameInstance, message);
                    else
                        RaiseStateError(*gameInstance, error);
                });
}

bool GameSessionController::HasInstanceTo(std::string_view verb) {
    if (_currentInstance)
        return true;
    RaiseError(Format("There is no currently running game instance to {0}.", verb));
    return false;
}

void GameSessionController::StartGameInstance(Start start) {
    // The flag covers the time between the request and the creation of the instance, when
    // _currentInstance is still null; two quick requests would otherwise both create one.
    if (_currentInstance || _isLoadingConfiguration) {
        RaiseError(kMustEndFirst);
        return;
    }
    _isLoadingConfiguration = true;
    const Shared<AssetLoad> load = _configuration.LoadAsync<GameInstanceConfiguration>();
    load->WhenDone(Bind(this, [this, start = std::move(start), load = Ref<AssetLoad>(load)] {
        OnConfigurationLoaded(start, load->asset<GameInstanceConfiguration>());
    }));
}

void GameSessionController::OnConfigurationLoaded(const Start& start, GameInstanceConfiguration* configuration) {
    _isLoadingConfiguration = false;
    if (!configuration) {
        // A scenario left in place would make later calls of BeginScenario fall through unheard.
        ForgetScenario();
        StopForConfiguration();
        return;
    }
    _currentInstance = configuration->CreateGameInstance();
    // Added before the initialization starts, so that the event cannot be missed in the course of
    // it.
    _currentInstance->onLoadSaveData.Add(this, &GameSessionController::OnLoadSaveData);
    WatchUser(true);
    const Action<bool> onInitialized =
        Bind(this, [this, start](bool success) { OnInstanceInitialized(start, success); });
    if (start.isNewGame)
        _currentInstance->InitializeNewGame(start.user, start.saveFileName, *configuration, onInitialized);
    else
        _currentInstance->InitializeAndLoad(start.user, start.saveFileName, *configuration, onInitialized);
}

void GameSessionController::StopForConfiguration() {
    const std::string error = Format("Could not load the game instance configuration \"{0}\".", _configuration);
    RaiseError(error);
    // No game can begin without it, and one that began without a part of it would not even be saved.
    const std::string fault = Assets::FaultOf(_configuration.key);
    Frame::RequestQuitForFault(fault.empty() ? error : fault);
}

// Hands one tree to both services and then stops listening, so it runs once for each instance.
void GameSessionController::OnLoadSaveData(const Shared<GameData>& saveData) {
    const Ref<ServiceLocator> services = Game::instance()->services();
    services->GetAssetService()->SetSaveData(saveData);
    services->GetVariableService()->SetSaveData(*saveData);
    _currentInstance->onLoadSaveData.Remove(this, &GameSessionController::OnLoadSaveData);
}

// After a failure the instance stays the current one, so StartGameInstance refuses until it has
// been ended.
void GameSessionController::OnInstanceInitialized(const Start& start, bool success) {
    if (!success) {
        Log::Error(WithHeader(Format("Could not initialize {0} game instance for save file {1}.",
                                     start.isNewGame ? "a new" : "and load the", start.saveFileName)));
        RaiseStateError(*_currentInstance, "The game instance could not be initialized.");
        return;
    }
    // The scenario is applied on top of the loaded or new data, before listeners hear of the
    // instance and before the game begins.
    if (_scenario)
        _scenario->SetupScenario();
    Raise(onInitializeGameInstance, _currentInstance, WithHeader("Successfully initialized a new game instance."));
    _currentInstance->BeginGame({this, &GameSessionController::OnInstanceBegun});
}

void GameSessionController::OnInstanceBegun(bool success) {
    if (!success) {
        RaiseStateError(*_currentInstance, "The game instance could not be started.");
        return;
    }
    // A scenario still stored after this point would be applied again to the next instance that
    // starts.
    ForgetScenario();
    Game::instance()->bwBehaviourRegistry()->SignalBeginGameInstance();
    Raise(onBeginGameInstance, _currentInstance, WithHeader("Successfully began a new game instance."));
}

Routine GameSessionController::IEUnloadAndBeginScenario() {
    co_yield GameInstance::IEUnloadWorld();
    StartScenario();
}

void GameSessionController::OnEndedForScenario(Object*, const GameSessionControllerEventArgs&) {
    // Listens for one end only. The event is raised after _currentInstance has been cleared, so
    // StartScenario is not refused on its account.
    onEndGameInstance.Remove(this, &GameSessionController::OnEndedForScenario);
    if (_scenario)
        StartScenario();
}

void GameSessionController::StartScenario() {
    // Without a name kept by BeginScenario a new game begins under the name "scenario"; otherwise
    // that save is loaded and the scenario set up over it.
    if (_scenarioSaveFile.empty())
        BeginNewGameInstance(localUser(), "scenario");
    else
        LoadGameInstance(localUser(), _scenarioSaveFile);
}

void GameSessionController::ForgetScenario() {
    _scenario = nullptr;
    _scenarioSaveFile.clear();
}

// The occasion goes straight into the texts, so it is empty or begins with a space: " during
// restart" gives "Could not end the game instance during restart." It is captured as a view and
// has to outlive the callback, as a literal does.
void GameSessionController::EndCurrentInstance(std::string_view occasion, Action<> onEnded) {
    const std::string error = Format("Could not end the game instance{0}.", occasion);
    if (IsInTransit(_currentInstance->gameInstanceState())) {
        RaiseStateError(*_currentInstance, error);
        return;
    }
    // The user is no longer watched from here on, so a change during the ending does not pause an
    // instance that is going away.
    WatchUser(false);
    Raise(onShutdownGameInstance, _currentInstance, "Shutting down the game instance.");
    Game::instance()->bwBehaviourRegistry()->SignalEndGameInstance();
    _currentInstance->EndGame(Bind(this, [this, occasion, error, onEnded](bool success) {
        if (!success) {
            RaiseStateError(*_currentInstance, error);
            return;
        }
        // A tag left over would keep the next instance's first pause from having any effect, since
        // only an empty stack lets a pause through.
        _pauseStack.clear();
        // Cleared before the event and onEnded, both of which may start the next instance; the
        // local copy keeps the old one for the event's arguments.
        const Shared<IGameInstance> ended = std::exchange(_currentInstance, nullptr);
        Raise(onEndGameInstance, ended, WithHeader(Format("Successfully ended the game instance{0}.", occasion)));
        onEnded();
    }));
}

GameSocialPlatform& GameSessionController::socialPlatform() const {
    return *_socialPlatformController->socialPlatform();
}

// Removing first keeps a repeated call from registering the handler twice.
void GameSessionController::WatchUser(bool isWatching) {
    socialPlatform().onLocalUserChanged.Remove(this, &GameSessionController::OnLocalUserChanged);
    if (isWatching)
        socialPlatform().onLocalUserChanged.Add(this, &GameSessionController::OnLocalUserChanged);
}

void GameSessionController::OnLocalUserChanged(const Shared<GameLocalUser>&) {
    AsyncHelper::StartBWCoroutine(IEHandleUserChange(_currentInstance), CoroutineType::Core);
}

// Holds the game paused until the player quits or the instance's own user is back; picking someone
// else starts the questions over. The Ref is tested again after the waits because the instance can
// end meanwhile.
Routine GameSessionController::IEHandleUserChange(Ref<IGameInstance> gameInstance) {
    // Picking a profile below can change the user again, which would otherwise start a second one
    // of these routines.
    WatchUser(false);
    PauseGameInstance(kUserChangeTag);
    while (gameInstance) {
        const Pending<bool> shouldQuit;
        Game::instance()->gameController()->HandleUserChange(shouldQuit.Callback());
        co_yield shouldQuit;
        if (*shouldQuit) {
            Game::instance()->gameController()->EndGameInstance();
            co_return;
        }

        const Pending<> picked;
        socialPlatform().InitiateChangeProfile(picked.Callback());
        co_yield picked;
        // The same local ID can come with a new user object, so the instance is given the current
        // one before the game goes on.
        if (gameInstance && localUser() && localUser()->localID() == LocalIdOf(gameInstance->user().Get())) {
            gameInstance->UpdateStaleUser(localUser());
            WatchUser(true);
            ResumeGameInstance(kUserChangeTag);
            co_return;
        }
        // Both questions may be answered at once, every time.
        co_yield NextFrame{};
    }
}

} // namespace BrindleTools
