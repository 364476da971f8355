#pragma once

#include "engine/core/OrderedSet.h"
#include "engine/core/Routine.h"
#include "framework/instancing/IGameSessionController.h"

namespace BrindleTools {

class GameInstanceConfiguration;

class GameSessionController : public Object, public IGameSessionController {
    REFLECTED(GameSessionController, Object, IGameSessionController);

public:
    static constexpr std::string_view debugHeader = "[GameSessionController]:";

    void Initialize(AssetReference configuration, Action<bool> onComplete) final;
    void SetSocialPlatform(Own<GameSocialPlatform> socialPlatform) final;
    void Update(float deltaTime) final;
    void LateUpdate(float deltaTime) final;
    void FixedUpdate(float fixedDeltaTime) final;

    void LoadGameInstance(Shared<GameLocalUser> user, std::string saveFileName) final;
    void BeginNewGameInstance(Shared<GameLocalUser> user, std::string saveFileName) final;
    void BeginScenario(Scenario& scenario, bool retainCurrentSaveData) final;
    void PauseGameInstance(std::string_view tag) final;
    void ResumeGameInstance(std::string_view tag) final;
    void SaveGameInstance() final;
    void CollectSaveData() final;
    void RestartGameInstanceFromLastSave() final;
    void EndGameInstance() final;
    void Teardown() final;

    Ref<IGameInstance> currentInstance() const final { return _currentInstance; }
    Ref<ISocialPlatformController> socialPlatformController() const final { return _socialPlatformController; }
    Shared<GameLocalUser> localUser() const;
    /// Every tag, each followed by a slash.
    std::string pauseStackDebug() const;

protected:
    virtual void InitializeInternal(Action<bool> onComplete);
    /// These two stop and restart time and sound.
    virtual void OnPauseInternal(Action<bool> callback);
    virtual void OnResumeInternal(Action<bool> callback);
    virtual void UpdateInternal(float /*deltaTime*/) {}
    virtual void FixedUpdateInternal(float /*fixedDeltaTime*/) {}
    virtual Own<ISocialPlatformController> CreateSocialPlatformController();

private:
    /// A game that has been asked for.
    struct Start {
        Shared<GameLocalUser> user;
        std::string saveFileName;
        bool isNewGame;
    };

    void Raise(const SessionEvent& event, Ref<IGameInstance> gameInstance, std::string message);
    void RaiseError(std::string_view text);
    void RaiseStateError(const IGameInstance& gameInstance, std::string_view text);
    /// The answer to a request to the current instance, which raises `event` or the error event.
    Action<bool> Report(const SessionEvent& event, std::string message, std::string_view error);
    bool HasInstanceTo(std::string_view verb);

    void StartGameInstance(Start start);
    void OnConfigurationLoaded(const Start& start, GameInstanceConfiguration* configuration);
    /// Ends the program, with the configuration's fault as the reason.
    void StopForConfiguration();
    void OnLoadSaveData(const Shared<GameData>& saveData);
    void OnInstanceInitialized(const Start& start, bool success);
    void OnInstanceBegun(bool success);
    Routine IEUnloadAndBeginScenario();
    void OnEndedForScenario(Object* sender, const GameSessionControllerEventArgs& args);
    void StartScenario();
    void ForgetScenario();
    /// `occasion` goes into the messages. `onEnded` comes only when the instance has ended.
    void EndCurrentInstance(std::string_view occasion, Action<> onEnded);

    GameSocialPlatform& socialPlatform() const;
    void WatchUser(bool isWatching);
    void OnLocalUserChanged(const Shared<GameLocalUser>& user);
    Routine IEHandleUserChange(Ref<IGameInstance> gameInstance);

    Own<ISocialPlatformController> _socialPlatformController;
    Shared<IGameInstance> _currentInstance;
    AssetReference _configuration;
    bool _isLoadingConfiguration = false;
    /// One that is waiting to begin.
    Ref<Scenario> _scenario;
    /// The save that it is applied to; empty for a new game.
    std::string _scenarioSaveFile;
    OrderedSet<std::string> _pauseStack;
};

class StandaloneSessionController : public GameSessionController {
    REFLECTED(StandaloneSessionController, GameSessionController);
};

} // namespace BrindleTools
