#pragma once

#include "engine/assets/AssetReference.h"
#include "framework/instancing/EventArgs.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/state/SaveResults.h"

namespace Engine {
class AudioMixer;
}

namespace BrindleTools {

class GameControllerConfiguration;
class GameSettingConfiguration;
class IGameEnvironmentMonitor;
class IGameFactory;
class IGameSessionController;
class IGameSettings;
class Scenario;
class SDKBridgeLocator;
class ServiceLocator;

enum class GameControllerInitializationState {
    Uninitialized,
    InitializingSDKBridges,
    InitializingServiceFactory,
    /// The services exist from here on.
    InitializingSessionController,
    InitializingSettings,
    InitializingGameEnvironmentMonitor,
    CompletingInitialization,
    Initialized,
    Error,
};

/// What to do about a file that could not be loaded.
enum class LoadErrorAnswer {
    /// Load it once more.
    Retry,
    /// The player gives it up: delete it, and go on without it.
    Delete,
    /// Nobody could be asked: leave the file untouched, and go on without it until it is next loaded.
    Keep,
};

enum class GameControllerMode {
    Normal,
    /// Starts without loading the settings and the persistent objects.
    Debug,
};

/// Brings the framework up, passes each frame on to it, and decides what the player has to be asked. Every callback is
/// answered once, on the main thread.
class IGameController {
public:
    virtual ~IGameController() = default;

    EventHandler<GameControllerEventArgs> onBeginInitialization;
    EventHandler<GameControllerEventArgs> onCompleteInitialization;
    EventHandler<GameControllerEventArgs> onInitializationError;
    /// The three updates come in every state, after the controller's own work.
    Event<float> onUpdate;
    Event<float> onLateUpdate;
    Event<> onFixedUpdate;
    Event<> onApplicationQuit;

    /// Only the first call counts.
    virtual void Initialize(GameControllerConfiguration& gameControllerConfiguration,
                            AssetReference gameInstanceConfiguration,
                            Ref<GameSettingConfiguration> gameSettingConfiguration, Action<bool> callback) = 0;
    /// The last step of the start-up: the settings, the persistent objects and the game's own work.
    virtual void InitializeWithConfig(Action<bool> completeCallback) = 0;

    /// Starts the front end.
    virtual void Begin() = 0;
    /// Starts to play in the scenes that are open.
    virtual void BeginAdHoc() = 0;
    /// `profile` is the name of the save.
    virtual void BeginNewGameInstance(std::string profile) = 0;
    virtual void LoadGameInstance(std::string profile) = 0;
    virtual void BeginScenario(Scenario& scenario, bool retainCurrentSaveData) = 0;
    virtual void EndGameInstance() = 0;
    /// Tears the services down.
    virtual void End() = 0;

    /// Answers whether to quit the current game.
    virtual void HandleUserChange(Action<bool> callback) = 0;
    /// Answers whether to keep the remote copy.
    virtual void HandleCloudConflictResolution(Action<bool> callback) = 0;
    /// These two answer whether to try again.
    virtual void HandleSaveError(const SaveOperationResult& result, Action<bool> retry) = 0;
    virtual void HandleDeleteError(const DeleteOperationResult& result, Action<bool> retry) = 0;
    /// These two answer what to do about the game's save, or a settings file, that could not be loaded.
    virtual void HandleLoadError(const LoadOperationResult& result, Action<LoadErrorAnswer> answer) = 0;
    virtual void HandleSettingsLoadError(const LoadOperationResult& result, Action<LoadErrorAnswer> answer) = 0;

    virtual void Update() = 0;
    virtual void FixedUpdate() = 0;
    virtual void LateUpdate() = 0;
    virtual void OnApplicationPause(bool pause) = 0;
    virtual void OnApplicationFocus(bool focused) = 0;
    virtual void OnApplicationQuit() = 0;

    /// Each is empty until the start-up has made it.
    virtual Ref<IGameFactory> factory() const = 0;
    virtual Ref<ServiceLocator> services() const = 0;
    virtual Ref<IGameSessionController> gameSessionController() const = 0;
    virtual Ref<IGameEnvironmentMonitor> environmentMonitor() const = 0;
    virtual Ref<IGameSettings> settings() const = 0;
    virtual Ref<GameControllerConfiguration> gameControllerConfiguration() const = 0;
    virtual Ref<SDKBridgeLocator> sdks() const = 0;
    virtual Ref<AudioMixer> masterMixer() const = 0;

    virtual GameControllerMode gameControllerMode() const = 0;
    virtual GameControllerInitializationState initializationState() const = 0;
    /// Whether no scene but the game's own was open at the start.
    virtual bool startedFromGameOrMainMenuScene() const = 0;
    virtual bool startedFromStartupScenario() const = 0;
    virtual bool isQuitting() const = 0;
    virtual bool isLoading() const = 0;
};

} // namespace BrindleTools
