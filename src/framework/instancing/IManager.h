#pragma once

#include "engine/core/Action.h"
#include "framework/Prelude.h"

namespace BrindleTools {

class IGameInstance;

/// Lives as long as one game instance. The interface of a particular manager derives from this one virtually.
class IManager {
public:
    virtual ~IManager() = default;

    /// Answers exactly once, now or later. The game instance waits for it.
    virtual void Initialize(Action<bool> onComplete) = 0;
    /// Only when every manager has initialized.
    virtual void Setup() = 0;
    /// The three updates come only while the instance is playing.
    virtual void Update(float dt) = 0;
    virtual void LateUpdate(float dt) = 0;
    virtual void FixedUpdate(float fdt) = 0;
    virtual void Teardown() = 0;

    /// After `Setup`, before the saved records are handed out.
    virtual void OnLoadSaveData(IGameInstance& gameInstance) = 0;
    virtual void OnPauseGameInstance(IGameInstance& gameInstance) = 0;
    virtual void OnResumeGameInstance(IGameInstance& gameInstance) = 0;
    /// Before the records of the saveable managers are taken.
    virtual void OnCollectSaveData(IGameInstance& gameInstance) = 0;
    /// After a save has succeeded.
    virtual void OnSaveGameInstance(IGameInstance& gameInstance) = 0;
};

} // namespace BrindleTools
