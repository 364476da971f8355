#pragma once

#include "engine/core/Action.h"
#include "framework/Prelude.h"

namespace BrindleTools {

class IGameInstance;

/// Lives as long as the game controller, and hears of every game instance. The interface of a particular service
/// derives from this one virtually.
class IService {
public:
    virtual ~IService() = default;

    /// Answers exactly once, now or later. The start-up waits for it.
    virtual void Initialize(Action<bool> onComplete) = 0;
    virtual void OnInitializedAllServices() = 0;
    /// Only when every service has initialized. Answers exactly once.
    virtual void Setup(Action<bool> onComplete) = 0;
    virtual void OnSetupAllServices() = 0;
    virtual void Update(float dt) = 0;
    virtual void Teardown() = 0;

    /// After the instance has initialized, before it begins.
    virtual void OnInitializeGameInstance(IGameInstance& gameInstance) = 0;
    virtual void OnBeginGameInstance(IGameInstance& gameInstance) = 0;
    virtual void OnPauseGameInstance(IGameInstance& gameInstance) = 0;
    virtual void OnResumeGameInstance(IGameInstance& gameInstance) = 0;
    /// Before the managers are asked.
    virtual void OnCollectSaveData(IGameInstance& gameInstance) = 0;
    /// After a save has succeeded.
    virtual void OnSaveGameInstance(IGameInstance& gameInstance) = 0;
    /// Before the instance starts to end.
    virtual void OnShutdownGameInstance(IGameInstance& gameInstance) = 0;
    /// After it has ended.
    virtual void OnEndGameInstance(IGameInstance& gameInstance) = 0;
};

} // namespace BrindleTools
