#pragma once

#include "engine/assets/AssetReference.h"
#include "framework/instancing/EventArgs.h"
#include "framework/runtime/ActionHelper.h"

namespace BrindleTools {

class ISocialPlatformController;
class Scenario;

/// Has at most one game instance, and is the only way to begin, pause, save and end it. Whatever it refuses or fails
/// to do comes as `onGameInstanceError`.
class IGameSessionController {
public:
    using SessionEvent = EventHandler<GameSessionControllerEventArgs>;

    virtual ~IGameSessionController() = default;

    SessionEvent onInitializeGameInstance;
    SessionEvent onBeginGameInstance;
    SessionEvent onPauseGameInstance;
    SessionEvent onResumeGameInstance;
    SessionEvent onCollectSaveData;
    /// Only for a save through `SaveGameInstance`.
    SessionEvent onSaveGameInstance;
    /// Before the instance starts to end.
    SessionEvent onShutdownGameInstance;
    SessionEvent onEndGameInstance;
    SessionEvent onGameInstanceError;

    /// `configuration` names a `GameInstanceConfiguration`.
    virtual void Initialize(AssetReference configuration, Action<bool> onComplete) = 0;
    /// Before `Initialize`.
    virtual void SetSocialPlatform(Own<GameSocialPlatform> socialPlatform) = 0;
    virtual void Update(float deltaTime) = 0;
    virtual void LateUpdate(float deltaTime) = 0;
    virtual void FixedUpdate(float fixedDeltaTime) = 0;

    virtual void LoadGameInstance(Shared<GameLocalUser> user, std::string saveFileName) = 0;
    virtual void BeginNewGameInstance(Shared<GameLocalUser> user, std::string saveFileName) = 0;
    /// Ends the current instance first, if there is one.
    virtual void BeginScenario(Scenario& scenario, bool retainCurrentSaveData) = 0;
    /// The game is paused while any tag is held. Tags are a set: they are not counted.
    virtual void PauseGameInstance(std::string_view tag) = 0;
    virtual void ResumeGameInstance(std::string_view tag) = 0;
    virtual void SaveGameInstance() = 0;
    /// Has the services and the managers write their state into the instance's tree. The instance calls it.
    virtual void CollectSaveData() = 0;
    virtual void RestartGameInstanceFromLastSave() = 0;
    virtual void EndGameInstance() = 0;
    virtual void Teardown() = 0;

    /// Empty between games.
    virtual Ref<IGameInstance> currentInstance() const = 0;
    virtual Ref<ISocialPlatformController> socialPlatformController() const = 0;
};

} // namespace BrindleTools
