/*
 * Splits the service lifecycle into pairs: a final public method that the interface calls, and a
 * protected virtual hook for the subclass. Because the outer half is final, a subclass cannot skip
 * the base's own share, such as coloring the logger before initialization or undoing in `Teardown`
 * the debug registration made in `OnSetupAllServices`. Initialization and setup report their
 * outcome through a callback that is handed on to the hook. `Update` has no such pair and is
 * overridden directly.
 */
#pragma once

#include "framework/instancing/IService.h"
#include "framework/runtime/BTLogger.h"

namespace BrindleTools {

// Declared ahead because the logger alias names the class before its definition.
class Service;
using ServiceLogger = BTLogger<Service>;

/// The base of every service. A subclass overrides `Update` and the `...Internal` hooks that it needs; by default they
/// succeed at once or do nothing.
class Service : public Object, public virtual IService {
    REFLECTED(Service, Object, IService);

public:
    // Pure, so that `Service` cannot be created by itself even though all its hooks have defaults.
    ~Service() override = 0;

    // `Initialize` reads this and passes the result to the logger, so an override has to be ready
    // to answer before `InitializeInternal` runs.
    virtual Color logColor() const { return Color::green; }

    void Initialize(Action<bool> onComplete) final;
    void OnInitializedAllServices() final { OnInitializedAllServicesInternal(); }
    void Setup(Action<bool> onComplete) final { SetupInternal(std::move(onComplete)); }
    void OnSetupAllServices() final;
    void Update(float) override {}
    void Teardown() final;

    void OnInitializeGameInstance(IGameInstance& gameInstance) final { OnInitializeGameInstanceInternal(gameInstance); }
    void OnBeginGameInstance(IGameInstance& gameInstance) final { OnBeginGameInstanceInternal(gameInstance); }
    void OnPauseGameInstance(IGameInstance& gameInstance) final { OnPauseGameInstanceInternal(gameInstance); }
    void OnResumeGameInstance(IGameInstance& gameInstance) final { OnResumeGameInstanceInternal(gameInstance); }
    void OnCollectSaveData(IGameInstance& gameInstance) final { OnCollectSaveDataInternal(gameInstance); }
    void OnSaveGameInstance(IGameInstance& gameInstance) final { OnSaveGameInstanceInternal(gameInstance); }
    void OnShutdownGameInstance(IGameInstance& gameInstance) final { OnShutdownGameInstanceInternal(gameInstance); }
    void OnEndGameInstance(IGameInstance& gameInstance) final { OnEndGameInstanceInternal(gameInstance); }

protected:
    Service();

    // An override has to see that `onComplete` is fired, by itself or by calling this default,
    // since `Initialize` does nothing more once it has moved the callback in. The same holds for
    // `SetupInternal`.
    virtual void InitializeInternal(Action<bool> onComplete);
    virtual void OnInitializedAllServicesInternal() {}
    virtual void SetupInternal(Action<bool> onComplete);
    virtual void OnSetupAllServicesInternal() {}
    virtual void TeardownInternal() {}

    virtual void OnInitializeGameInstanceInternal(IGameInstance&) {}
    virtual void OnBeginGameInstanceInternal(IGameInstance&) {}
    virtual void OnPauseGameInstanceInternal(IGameInstance&) {}
    virtual void OnResumeGameInstanceInternal(IGameInstance&) {}
    virtual void OnCollectSaveDataInternal(IGameInstance&) {}
    virtual void OnSaveGameInstanceInternal(IGameInstance&) {}
    virtual void OnShutdownGameInstanceInternal(IGameInstance&) {}
    virtual void OnEndGameInstanceInternal(IGameInstance&) {}

    /// Passes errors and warnings.
    Own<ServiceLogger> _log;
};

} // namespace BrindleTools
