#pragma once

#include "framework/instancing/IGameController.h"
#include "framework/runtime/BTLogger.h"

#include <optional>

namespace BrindleTools {

class IService;

/// The base of every game controller: the start-up, and the passing on of frames and events. It begins no game and
/// asks the player nothing; `StandardGameController` and the game's own controller do.
class GameController : public Object, public IGameController {
    REFLECTED(GameController, Object, IGameController);

public:
    /// Only once it has initialized.
    Event<bool> onApplicationPause;

    void Initialize(GameControllerConfiguration& gameControllerConfiguration, AssetReference gameInstanceConfiguration,
                    Ref<GameSettingConfiguration> gameSettingConfiguration, Action<bool> callback) override;
    void InitializeWithConfig(Action<bool> completeCallback) override;

    void Begin() override {}
    void BeginAdHoc() override;
    void BeginNewGameInstance(std::string /*profile*/) override {}
    void LoadGameInstance(std::string /*profile*/) override {}
    void BeginScenario(Scenario&, bool /*retainCurrentSaveData*/) override {}
    void EndGameInstance() override {}
    void End() override;

    /// These two answer at once: quit, and keep the local copy.
    void HandleUserChange(Action<bool> callback) override;
    void HandleCloudConflictResolution(Action<bool> callback) override;
    void HandleSaveError(const SaveOperationResult& result, Action<bool> retry) final {
        HandleSaveErrorInternal(result, std::move(retry));
    }
    void HandleDeleteError(const DeleteOperationResult& result, Action<bool> retry) final {
        HandleDeleteErrorInternal(result, std::move(retry));
    }
    void HandleLoadError(const LoadOperationResult& result, Action<LoadErrorAnswer> answer) final {
        HandleLoadErrorInternal(result, std::move(answer));
    }
    void HandleSettingsLoadError(const LoadOperationResult& result, Action<LoadErrorAnswer> answer) final {
        HandleSettingsLoadErrorInternal(result, std::move(answer));
    }

    void Update() final;
    void FixedUpdate() final;
    void LateUpdate() final;
    void OnApplicationPause(bool pause) override;
    /// Without the focus the game is paused, and runs at a low frame rate.
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() final;

    Ref<IGameFactory> factory() const final { return _gameFactory; }
    Ref<ServiceLocator> services() const final { return _serviceLocator; }
    Ref<IGameSessionController> gameSessionController() const final;
    Ref<IGameEnvironmentMonitor> environmentMonitor() const final;
    Ref<IGameSettings> settings() const final;
    Ref<GameControllerConfiguration> gameControllerConfiguration() const final { return _gameControllerConfiguration; }
    Ref<SDKBridgeLocator> sdks() const final { return _sdkBridgeLocator; }
    Ref<AudioMixer> masterMixer() const override { return nullptr; }

    GameControllerMode gameControllerMode() const final { return GameControllerMode::Normal; }
    GameControllerInitializationState initializationState() const final { return _initializationState; }
    bool startedFromGameOrMainMenuScene() const final { return _startedFromGameOrMainMenuScene; }
    bool startedFromStartupScenario() const final { return false; }
    bool isQuitting() const final { return _isQuitting; }
    bool isLoading() const final { return _isLoading; }

protected:
    GameController();

    virtual void InitializeSDKBridges(Action<bool> callback);
    /// Stores a factory in `_gameFactory`, and only then initializes it.
    virtual void InitializeFactory(Action<bool> callback) = 0;
    virtual void CreateAndRegisterServices();
    /// The game's own last step, once the persistent objects are loaded. An exception fails the start-up.
    virtual void InitializeInternal(Action<bool> callback);

    /// These two answer at once not to retry.
    virtual void HandleSaveErrorInternal(const SaveOperationResult& result, Action<bool> callback);
    virtual void HandleDeleteErrorInternal(const DeleteOperationResult& result, Action<bool> callback);
    /// These two answer at once to keep the file, since nobody was asked.
    virtual void HandleLoadErrorInternal(const LoadOperationResult& result, Action<LoadErrorAnswer> callback);
    virtual void HandleSettingsLoadErrorInternal(const LoadOperationResult& result, Action<LoadErrorAnswer> callback);

    /// Only once it has initialized.
    virtual void UpdateInternal() {}
    virtual void LateUpdateInternal() {}
    virtual void FixedUpdateInternal() {}

    Own<IGameFactory> _gameFactory;
    Own<BTLogger<IGameController>> _log;
    /// That of the last scenario start.
    Ref<Scenario> _startupScenario;
    /// For the game's controller to set.
    bool _isLoading = false;

private:
    bool isInitialized() const { return _initializationState == GameControllerInitializationState::Initialized; }

    /// The answer to a step of the start-up: it is logged, and leads to `next` or fails the start-up with `error`.
    Action<bool> Step(std::string_view logFormat, std::string_view error, void (GameController::*next)());
    void StartSDKBridges();
    void StartFactory();
    void StartServices();
    void StartSessionController();
    void StartSettingsAndMonitor();
    void CompleteInitialization();
    void Succeed();
    void Fail(std::string_view error);
    void LoadPersistentObjectsScene(Action<bool> callback);
    void RunCustomInitialization(Action<bool> completeCallback);
    void ForwardToServices(EventHandler<GameSessionControllerEventArgs>& event, void (IService::*hook)(IGameInstance&));

    Ref<GameControllerConfiguration> _gameControllerConfiguration;
    AssetReference _gameInstanceConfiguration;
    Ref<GameSettingConfiguration> _gameSettingConfiguration;
    Action<bool> _onInitialized;
    Own<ServiceLocator> _serviceLocator;
    Own<SDKBridgeLocator> _sdkBridgeLocator;
    GameControllerInitializationState _initializationState = GameControllerInitializationState::Uninitialized;
    bool _startedFromGameOrMainMenuScene = false;
    bool _isQuitting = false;
    float _deltaTime = 0;
    /// While the focus is lost.
    std::optional<int> _cachedTargetFramerate;
};

} // namespace BrindleTools
