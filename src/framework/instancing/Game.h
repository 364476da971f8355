#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "framework/instancing/IGameController.h"
#include "framework/runtime/BTLogger.h"

namespace BrindleTools {

class BWBehaviourRegistry;
class IGameInstance;
class ISocialPlatformController;
class ManagerLocator;
class ProjectPreferences;
class VersionInformation;

/// Lets a game run a routine of its own before the framework starts.
class GameStartBootstrapHandler : public Asset {
    REFLECTED(GameStartBootstrapHandler, Asset);

public:
    virtual bool ShouldRunGameStartBootstrap() = 0;
    /// Nothing starts until it calls `onComplete`.
    virtual Routine GameStartBootstrap(Action<> onComplete) = 0;
};

/// The one component through which the engine drives the whole game, and through which everything is reached.
class Game final : public Component {
    REFLECTED(Game, Component);

public:
    /// Made now if there is none. While the program quits none is made, so it may be empty.
    static Ref<Game> instance() {
        if (!_instance) [[unlikely]]
            CreateInstance();
        return _instance;
    }
    static bool doesInstanceExist() { return static_cast<bool>(_instance); }
    /// Whether the game or its settings are being stored, and more frames would finish that without the player's help.
    static bool hasUnfinishedSaves();

    /// These are empty until it has finished waking. Preferences without a controller configuration give a game that
    /// has only its registry.
    Ref<ProjectPreferences> projectPreferences() const { return _projectPreferences; }
    Ref<BWBehaviourRegistry> bwBehaviourRegistry() const { return _bwBehaviourRegistry; }
    Ref<IGameController> gameController() const { return _gameController; }
    Ref<VersionInformation> brindleToolsVersionData() const { return _brindleToolsVersionData; }
    Ref<GameControllerConfiguration> gameControllerConfiguration() const;
    std::string gameNamespace() const;

    /// The controller's configuration as the game's own class. Throws `InvalidCast` when it is of another.
    template <class M>
    Ref<M> GetControllerConfig() const {
        return Value(gameControllerConfiguration()).Get<Ref<M>>();
    }

    /// These are empty until the controller has made them.
    Ref<ServiceLocator> services() const;
    Ref<IGameSessionController> gameSessionController() const;
    Ref<ISocialPlatformController> socialPlatformController() const;
    /// These are empty between games.
    Ref<IGameInstance> gameInstance() const;
    Ref<ManagerLocator> managers() const;

    GameControllerMode runtimeMode() const { return _runtimeMode; }
    bool startedFromGameOrMainMenuScene() const { return _gameController->startedFromGameOrMainMenuScene(); }
    bool startedFromStartupScenario() const { return _gameController->startedFromStartupScenario(); }
    BTLogger<Game>& log() const { return *_log; }

private:
    static void CreateInstance();

    void Awake();
    void FinishAwake();
    void StartController();
    void OnGameControllerInitialized(bool success);
    void Update();
    void LateUpdate();
    void FixedUpdate();
    void OnApplicationPause(bool pause);
    void OnApplicationFocus(bool focus);
    void OnApplicationQuit();
    void OnDestroy();

    static constinit inline Ref<Game> _instance;
    static constinit inline bool _isQuitting = false;

    GameControllerMode _runtimeMode = GameControllerMode::Normal;
    Ref<GameStartBootstrapHandler> _gameStartBootstrapHandler;
    Own<BWBehaviourRegistry> _bwBehaviourRegistry;
    Own<IGameController> _gameController;
    Ref<ProjectPreferences> _projectPreferences;
    Ref<VersionInformation> _brindleToolsVersionData;
    Own<BTLogger<Game>> _log;
};

} // namespace BrindleTools
