/*
 * Splits the steps of a manager's life into public entry points and protected hooks. `Initialize`,
 * `Setup`, `Teardown` and the game instance events are final and call their `...Internal` hook, so
 * a subclass cannot drop the work done around it. The three updates have no such hook and are
 * overridden directly.
 */
#pragma once

#include "framework/instancing/IManager.h"
#include "framework/runtime/BTLogger.h"

namespace BrindleTools {

class Manager;
using ManagerLogger = BTLogger<Manager>;

/// The base of every manager. A subclass overrides the updates and the `...Internal` hooks that it needs; by default
/// they succeed at once or do nothing.
class Manager : public Object, public virtual IManager {
    REFLECTED(Manager, Object, IManager);

public:
    // Pure to keep the class abstract. A subclass's destructor still calls it, so it needs the
    // definition in the source file.
    ~Manager() override = 0;

    // An override has no effect on the logger until `Initialize`, which asks for the colour again.
    virtual Color logColor() const { return Color::magenta; }

    void Initialize(Action<bool> onComplete) final;
    void Setup() final { SetupInternal(); }
    void Update(float) override {}
    void LateUpdate(float) override {}
    void FixedUpdate(float) override {}
    void Teardown() final;

    void OnLoadSaveData(IGameInstance& gameInstance) final { OnLoadSaveDataInternal(gameInstance); }
    void OnPauseGameInstance(IGameInstance& gameInstance) final { OnPauseGameInstanceInternal(gameInstance); }
    void OnResumeGameInstance(IGameInstance& gameInstance) final { OnResumeGameInstanceInternal(gameInstance); }
    void OnCollectSaveData(IGameInstance& gameInstance) final { OnCollectSaveDataInternal(gameInstance); }
    void OnSaveGameInstance(IGameInstance& gameInstance) final { OnSaveGameInstanceInternal(gameInstance); }

protected:
    Manager();

    virtual void InitializeInternal(Action<bool> onComplete);
    virtual void SetupInternal() {}
    virtual void TeardownInternal() {}

    virtual void OnLoadSaveDataInternal(IGameInstance&) {}
    virtual void OnPauseGameInstanceInternal(IGameInstance&) {}
    virtual void OnResumeGameInstanceInternal(IGameInstance&) {}
    virtual void OnCollectSaveDataInternal(IGameInstance&) {}
    virtual void OnSaveGameInstanceInternal(IGameInstance&) {}

    /// Passes errors and warnings.
    Own<ManagerLogger> _log;
};

} // namespace BrindleTools
