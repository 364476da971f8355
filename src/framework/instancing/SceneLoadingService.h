/*
 * Declares a service that queues scene loads and unloads and answers questions about scenes by
 * their path. A request carries the path, the type, the flags and the callback; waiting ones share
 * one deque, while a separate count tells whether some are in progress. Next to the queue, lookups
 * keyed by path hold the reference data, the scene states and the scene instances. The work itself
 * is split into routines for loading, activating and unloading.
 */
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Routine.h"
#include "framework/instancing/ISceneLoadingService.h"
#include "framework/instancing/Service.h"

#include <deque>

namespace BrindleTools {

// A forward declaration is enough, since only a `Ref` to the registry is held here.
class BWBehaviourRegistry;

/// Works off the scene requests from its update, and keeps the behaviour registry in step with the open scenes.
class SceneLoadingService : public Service, public ISceneLoadingService {
    REFLECTED(SceneLoadingService, Service, ISceneLoadingService);

public:
    static constexpr std::string_view debugHeader = "[SceneLoadingService]:";

    /// The project's game scene must be open.
    SceneLoadingService();

    void Update(float deltaTime) override;

    // Takes no callback, so a caller who has to act on the finished load uses `LoadSceneAsync` or
    // asks `GetSceneState`.
    void LoadScene(const std::string& scenePath, LoadSceneMode loadSceneMode, bool keepLoaded) override;
    void LoadSceneAsync(const std::string& scenePath, LoadSceneMode loadSceneMode, bool keepLoaded,
                        Action<> completeCallback) override;
    void UnloadSceneAsync(const std::string& scenePath, bool force, Action<> completeCallback) override;
    void UnloadAllScenesAsync(bool force, Action<> completeCallback) override;
    void MoveGameObjectToScene(SceneObject& gameObject, Scene scene) override;
    void RequestActiveScene(const std::string& scenePath) override;
    // Goes straight to the engine's `Scenes` instead of through the request queue, and the service
    // keeps no copy of the value.
    void SetBackgroundThreadPriority(LoadingPriority priority) override { Scenes::SetLoadingPriority(priority); }
    // Anything below 1 is raised to 1, so the stored limit leaves room for at least one request: 0
    // and -5 both store 1, while 4 stores 4.
    void SetRequestLimit(int requestLimit) override { _requestLimit = std::max(requestLimit, 1); }

    Scene GetScene(const std::string& scenePath) const override;
    SceneState GetSceneState(const std::string& scenePath) override;
    void GetAllScenesWithLoadState(SceneState sceneLoadState, std::vector<std::string>& scenePaths) const override;
    // Looks at the queue alone. `areScenesProcessing` reads a separate count, so the two can give
    // different answers.
    bool areSceneRequestsPending() const override { return !_sceneRequests.empty(); }
    bool areScenesProcessing() const override { return _currentRequestCount != 0; }
    // Returns a reference, so a caller who needs the list as it stands now has to copy it.
    const std::vector<std::string>& loadedScenes() override;
    Scene customDontDestroyOnLoadScene() const override { return _customDontDestroyOnLoadScene; }
    Scene gameInstanceDontDestroyOnLoadScene() const override { return _gameInstanceDontDestroyOnLoadScene; }

    /// The share of the loaded scenes among those and the loads that wait; 1 when there are neither.
    float GetLoadedPercent() const;

protected:
    void InitializeInternal(Action<bool> onComplete) override;
    void OnBeginGameInstanceInternal(IGameInstance& gameInstance) override;
    void OnShutdownGameInstanceInternal(IGameInstance& gameInstance) override;
    void OnEndGameInstanceInternal(IGameInstance& gameInstance) override;

private:
    enum class RequestType { None, Load, Unload };

    // One type serves both loads and unloads, so `type` decides which of the flags below have a
    // meaning.
    struct SceneRequest {
        RequestType type = RequestType::None;
        std::string scenePath;
        Action<> completeCallback;
        /// Of a load.
        LoadSceneMode loadSceneMode = LoadSceneMode::Additive;
        bool keepLoaded = false;
        /// Of an unload.
        bool force = false;
    };

    struct SceneReferenceData {
        /// How many of the path's requests are queued.
        int referenceCount = 0;
        /// Of the last one accepted, even when that is long done.
        RequestType lastRequestType = RequestType::None;
    };

    void Accept(SceneRequest request);
    void MonitorActiveSceneRequest();
    void MonitorDontDestroyOnLoad();
    void ProcessRequests();
    void Execute(const SceneRequest& request);
    void Complete(const SceneRequest& request);

    void StartLoad(const SceneRequest& request);
    // The path is taken by value, which gives the routine its own copy; a reference into a request
    // would dangle once that request is gone.
    Routine IELoadScene(std::string scenePath, LoadSceneMode loadSceneMode);
    Routine IEUnloadOtherScenes();
    Routine IELoadBuiltInScene(std::string scenePath);
    // The shared pointer keeps the load alive for as long as the routine holds its parameter.
    Routine IEActivate(Shared<SceneLoad> load);

    void StartUnload(const std::string& scenePath, Action<> onUnloaded);
    Routine IEUnloadScene(std::string scenePath);

    Ref<BWBehaviourRegistry> _registry;
    std::deque<SceneRequest> _sceneRequests;
    OrderedMap<std::string, SceneReferenceData> _sceneReferenceDataLookup;
    OrderedMap<std::string, SceneState> _sceneStates;
    /// Those that were loaded through the catalogue.
    OrderedMap<std::string, Scene> _sceneInstances;
    Scene _customDontDestroyOnLoadScene;
    Scene _engineDontDestroyOnLoadScene;
    Scene _gameInstanceDontDestroyOnLoadScene;
    // Starts at 1, the lowest value that `SetRequestLimit` can store.
    int _requestLimit = 1;
    int _currentRequestCount = 0;
    std::string _requestedActiveScenePath;
    bool _isShuttingDown = false;
    Ref<IGameInstance> _currentGameInstance;
    std::vector<std::string> _loadedScenes;
};

} // namespace BrindleTools
