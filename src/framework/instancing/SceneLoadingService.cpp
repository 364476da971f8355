/*
 * Loads and unloads scenes through a queue and keeps a state for each scene path. `Accept` queues
 * a request, `ProcessRequests` takes it up in a later `Update`, `Execute` compares it with the
 * scene's state, and `Complete` ends it and runs its callback. The slow work runs in coroutines,
 * which try the catalogue first and then the built-in scenes. A shared claim keeps scene work and
 * saving apart, and the behaviour registry is told of a scene before it wakes and before it goes.
 */
#include "framework/instancing/SceneLoadingService.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "framework/core/SceneExtensions.h"
#include "framework/instancing/BrindleToolsResources.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/IGameInstance.h"
#include "framework/instancing/ProjectPreferences.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/runtime/BWBehaviourRegistry.h"
#include "framework/runtime/Countdown.h"

#include <algorithm>
#include <filesystem>

namespace BrindleTools {
namespace {

constexpr int kCatalogueLoadPriority = 100;

/// Until the scene only lacks its activation, or has failed to load.
Shared<CustomWait> UntilBuilt(const Shared<SceneLoad>& load) {
    return Until([load] { return load->isDone() || load->isReadyToActivate(); });
}

} // namespace

Ref<ISceneLoadingService> ISceneLoadingService::current() {
    // Null when no game is running or it has no such service.
    return RunningGame::FindService<ISceneLoadingService>();
}

DESCRIBE_ENUM(SceneState, KeepLoaded, Loaded, Unloaded, Loading, Unloading, Unknown);
DESCRIBE_ENUM(LoadSceneMode, Single, Additive);
DESCRIBE(SceneLoadingService) {}

SceneLoadingService::SceneLoadingService() {
    const Ref<Game> game = Game::instance();
    _registry = game->bwBehaviourRegistry();
    _engineDontDestroyOnLoadScene = game->sceneObject().scene();
    _registry->TrackScene(_engineDontDestroyOnLoadScene);
    // The preferences give a bare name and no path, so it is the second lookup in `GetScene` that
    // finds this scene.
    _customDontDestroyOnLoadScene = SceneLoadingService::GetScene(game->projectPreferences()->gameSceneName());
    _registry->TrackScene(_customDontDestroyOnLoadScene);

    for (const Scene scene : Scenes::all()) {
        const bool isKept = scene == _customDontDestroyOnLoadScene || scene == _engineDontDestroyOnLoadScene;
        // Scenes that are open already never pass through the queue, so their state is recorded
        // here. The kept ones are thereby left out of `loadedScenes` and of
        // `UnloadAllScenesAsync`.
        _sceneStates[scene.path()] = isKept ? SceneState::KeepLoaded : SceneState::Loaded;
        _registry->TrackScene(scene);
    }

    _gameInstanceDontDestroyOnLoadScene = Scenes::Create("GameInstanceDontDestroyOnLoad");
    _sceneStates[_gameInstanceDontDestroyOnLoadScene.path()] = SceneState::KeepLoaded;
    _registry->TrackScene(_gameInstanceDontDestroyOnLoadScene);
    _registry->BeginScene(_gameInstanceDontDestroyOnLoadScene);
}

void SceneLoadingService::Update(float) {
    MonitorActiveSceneRequest();
    MonitorDontDestroyOnLoad();
    ProcessRequests();
}

void SceneLoadingService::LoadScene(const std::string& scenePath, LoadSceneMode loadSceneMode, bool keepLoaded) {
    // This does not wait either: the scene is not loaded yet when the call returns.
    LoadSceneAsync(scenePath, loadSceneMode, keepLoaded, {});
}

void SceneLoadingService::LoadSceneAsync(const std::string& scenePath, LoadSceneMode loadSceneMode, bool keepLoaded,
                                         Action<> completeCallback) {
    // During shutdown nothing is queued, but the callback still runs so that no caller waits
    // forever. It is therefore no proof that the scene is there. Unload requests are still
    // accepted.
    if (_isShuttingDown)
        return ActionHelper::FireAction(completeCallback);
    Accept({RequestType::Load, scenePath, completeCallback, loadSceneMode, keepLoaded});
}

void SceneLoadingService::UnloadSceneAsync(const std::string& scenePath, bool force, Action<> completeCallback) {
    Accept({.type = RequestType::Unload, .scenePath = scenePath, .completeCallback = completeCallback, .force = force});
}

void SceneLoadingService::UnloadAllScenesAsync(bool force, Action<> completeCallback) {
    const Shared<Countdown> scenesToUnload = MakeShared<Countdown>();
    for (const auto& [scenePath, state] : _sceneStates) {
        // Scenes that are kept at this moment are passed over even with `force`.
        // `UnloadSceneAsync` only queues, so `_sceneStates` does not change under the loop.
        if (state != SceneState::KeepLoaded)
            UnloadSceneAsync(scenePath, force, scenesToUnload->Expect());
    }
    AsyncHelper::StartBWCoroutine(scenesToUnload, CoroutineType::Core,
                                  [completeCallback](bool) { ActionHelper::FireAction(completeCallback); });
}

void SceneLoadingService::MoveGameObjectToScene(SceneObject& gameObject, Scene scene) {
    if (!scene.IsValid())
        return;
    if (gameObject.transform().parent()) {
        Log::Error(Format("{0} Only root objects can be moved between scenes, and {1} has a parent.", debugHeader,
                          gameObject.name()),
                   &gameObject);
        return;
    }
    // The registry is told while the object is still in its old scene; the engine moves it
    // afterwards.
    _registry->MoveGameObjectToScene(gameObject, scene);
    Scenes::Move(gameObject, scene);
}

void SceneLoadingService::RequestActiveScene(const std::string& scenePath) {
    // There is one slot: a later request replaces an earlier one that has not been met, and an
    // empty path leaves it alone.
    if (!scenePath.empty())
        _requestedActiveScenePath = scenePath;
}

Scene SceneLoadingService::GetScene(const std::string& scenePath) const {
    if (scenePath.empty())
        return {};
    // Accepts a path or a name, and the path wins. The result is an invalid scene when neither
    // matches.
    const Scene scene = Scenes::FindByPath(scenePath);
    return scene.IsValid() ? scene : Scenes::FindByName(scenePath);
}

SceneState SceneLoadingService::GetSceneState(const std::string& scenePath) {
    if (scenePath.empty())
        return SceneState::Unknown;
    // Asking about an unknown path adds it as `Unloaded`, which is why this method is not const.
    // Do not call it while looping over `_sceneStates`.
    return _sceneStates.try_emplace(scenePath, SceneState::Unloaded).first->second;
}

void SceneLoadingService::GetAllScenesWithLoadState(SceneState sceneLoadState,
                                                    std::vector<std::string>& scenePaths) const {
    scenePaths.clear();
    for (const auto& [scenePath, state] : _sceneStates) {
        if (state == sceneLoadState)
            scenePaths.push_back(scenePath);
    }
}

const std::vector<std::string>& SceneLoadingService::loadedScenes() {
    // The same member is refilled on each call, so an earlier result changes with it. Copy the
    // list to keep it.
    GetAllScenesWithLoadState(SceneState::Loaded, _loadedScenes);
    return _loadedScenes;
}

float SceneLoadingService::GetLoadedPercent() const {
    const auto loaded = std::ranges::count(_sceneStates.Values(), SceneState::Loaded);
    const auto waiting = std::ranges::count(_sceneRequests, RequestType::Load, &SceneRequest::type);
    // A fraction from 0 to 1: three loaded scenes and one queued load give 0.75. A load that has
    // left the queue is not counted as waiting, so this can be 1 while a scene is still loading.
    // The test for 0 also avoids dividing 0 by 0.
    return waiting == 0 ? 1 : static_cast<float>(loaded) / static_cast<float>(loaded + waiting);
}

void SceneLoadingService::InitializeInternal(Action<bool> onComplete) {
    const std::vector<Scene> scenes{_gameInstanceDontDestroyOnLoadScene, _engineDontDestroyOnLoadScene,
                                    _customDontDestroyOnLoadScene};
    const auto areReady = [registry = _registry, scenes] { return registry->AreScenesReadyToBegin(scenes); };
    const auto begin = [this, scenes, onComplete](bool) {
        _registry->BeginScenes(scenes);
        ActionHelper::FireAction(onComplete, true);
    };
    // Success is reported only after the registry finds all three scenes ready and has begun them,
    // which may take several frames.
    AsyncHelper::StartBWCoroutine(Until(areReady), CoroutineType::Core, Bind(this, begin));
}

void SceneLoadingService::OnBeginGameInstanceInternal(IGameInstance& gameInstance) {
    _currentGameInstance = gameInstance;
    // The keep-alive scene is registered by itself, apart from the list of all scenes below.
    _registry->RegisterDeferredBehaviours(SceneExtensions::GetSceneHashCode(Scenes::keepAlive()));
    for (const Scene scene : Scenes::all())
        _registry->RegisterDeferredBehaviours(SceneExtensions::GetSceneHashCode(scene));
}

void SceneLoadingService::OnShutdownGameInstanceInternal(IGameInstance&) {
    // From here until `OnEndGameInstanceInternal`, `LoadSceneAsync` takes no requests. Only the
    // contents of the instance's scene are destroyed; the scene itself stays for the next game
    // instance.
    _isShuttingDown = true;
    for (const Ref<SceneObject>& root : _gameInstanceDontDestroyOnLoadScene.roots())
        Destroy(root);
    _requestedActiveScenePath.clear();
}

void SceneLoadingService::OnEndGameInstanceInternal(IGameInstance&) {
    _currentGameInstance = nullptr;
    _isShuttingDown = false;
}

void SceneLoadingService::Accept(SceneRequest request) {
    if (request.scenePath.empty())
        return ActionHelper::FireAction(request.completeCallback);
    SceneReferenceData& references = _sceneReferenceDataLookup[request.scenePath];
    // A request of the same kind as the last one for this scene is not queued, and its callback
    // runs at once, even if the earlier one is still waiting. The new kind is stored in the same
    // step.
    if (std::exchange(references.lastRequestType, request.type) == request.type)
        return ActionHelper::FireAction(request.completeCallback);
    // Counts the queued requests for this scene, so that `ProcessRequests` can tell whether a
    // later one follows. Each increase is matched by the decrease there.
    ++references.referenceCount;
    _sceneRequests.push_back(std::move(request));
}

void SceneLoadingService::MonitorActiveSceneRequest() {
    // Without a request the path is empty and the state `Unknown`, so nothing happens. If the
    // engine refuses to activate the scene, the path is kept and tried again in the next `Update`.
    if (GetSceneState(_requestedActiveScenePath) == SceneState::Loaded &&
        Scenes::SetActive(GetScene(_requestedActiveScenePath)))
        _requestedActiveScenePath.clear();
}

void SceneLoadingService::MonitorDontDestroyOnLoad() {
    if (!_customDontDestroyOnLoadScene.IsValid())
        return Log::Error(
            Format("{0} FATAL Something went horribly wrong - the Game scene is not loaded.", debugHeader));
    if (!_engineDontDestroyOnLoadScene.isLoaded())
        return;
    // Runs in every `Update`, so objects that land in the engine's scene later are moved as well.
    // Going through `MoveGameObjectToScene` keeps the registry informed.
    for (const Ref<SceneObject>& root : _engineDontDestroyOnLoadScene.roots())
        MoveGameObjectToScene(*root, _customDontDestroyOnLoadScene);
}

void SceneLoadingService::ProcessRequests() {
    // A new batch starts only when the last one is over; the limit below applies within a batch.
    if (areScenesProcessing())
        return;
    while (_currentRequestCount < _requestLimit && areSceneRequestsPending()) {
        // Checked before the request is taken out, as is the claim below, so a request that has to
        // wait keeps its place in the queue.
        if (_currentGameInstance && _currentGameInstance->isSaving())
            return;
        // The flag is held exactly while a request is out, so one that ended at once has let go of it again.
        if (!areScenesProcessing() && !BrindleToolsResources::ClaimSavingAndLoadingResource())
            return;
        const SceneRequest request = std::move(_sceneRequests.front());
        _sceneRequests.pop_front();
        // Raised before the request is carried out, because `Complete` lowers it again and may do
        // so at once.
        ++_currentRequestCount;
        // Only the last queued request for a scene is carried out. With load, unload, load the
        // count starts at 3: the first leaves 2 and the second leaves 1, so both just complete;
        // the third leaves 0 and loads.
        const bool isSuperseded = --_sceneReferenceDataLookup[request.scenePath].referenceCount > 0;
        if (isSuperseded)
            Complete(request);
        else
            Execute(request);
    }
}

void SceneLoadingService::Execute(const SceneRequest& request) {
    const SceneState state = GetSceneState(request.scenePath);
    if (state == SceneState::Loading || state == SceneState::Unloading) {
        Log::Error(Format("{0} Scene {1} is already loading or unloading, which should not happen since one request "
                          "should be processing at a time.",
                          debugHeader, request.scenePath));
    } else if (request.type == RequestType::Load) {
        if (state == SceneState::Unloaded)
            return StartLoad(request);
        // The scene is there already, so a load can only raise it to `KeepLoaded`. Without
        // `keepLoaded` a kept scene stays kept.
        if (request.keepLoaded)
            _sceneStates[request.scenePath] = SceneState::KeepLoaded;
    } else if (state == SceneState::Loaded || (state == SceneState::KeepLoaded && request.force)) {
        // The request is copied, as the caller's own is gone before the unload ends. An unload
        // that matches neither state, such as one of a kept scene without `force`, completes below
        // without effect.
        return StartUnload(request.scenePath, Bind(this, [this, request] { Complete(request); }));
    }
    Complete(request);
}

void SceneLoadingService::Complete(const SceneRequest& request) {
    // The claim belongs to the whole batch, so it is released by the last request out. The
    // callback comes after that and finds the count and the claim up to date if it asks for more
    // scenes.
    if (--_currentRequestCount == 0)
        BrindleToolsResources::ReleaseSavingAndLoadingResource();
    ActionHelper::FireAction(request.completeCallback);
}

void SceneLoadingService::StartLoad(const SceneRequest& request) {
    // Set before the coroutine starts, so that the scene no longer counts as `Unloaded` while it
    // loads. `finish` stores the final state before it tells listeners, and runs the request's own
    // callback last.
    _sceneStates[request.scenePath] = SceneState::Loading;
    const auto finish = [this, request](bool) {
        _sceneStates[request.scenePath] = request.keepLoaded ? SceneState::KeepLoaded : SceneState::Loaded;
        ActionHelper::FireAction(onLoadScene, request.scenePath);
        Complete(request);
    };
    AsyncHelper::StartBWCoroutine(IELoadScene(request.scenePath, request.loadSceneMode), CoroutineType::Core,
                                  Bind(this, finish));
}

// The path is taken by value because a coroutine outlives the call; a reference could dangle after
// the first wait.
Routine SceneLoadingService::IELoadScene(std::string scenePath, LoadSceneMode loadSceneMode) {
    if (loadSceneMode == LoadSceneMode::Single)
        co_yield IEUnloadOtherScenes();

    const double startTime = Time::realTime();
    // The catalogue goes by file name alone: "Assets/Demo/Scenes/Game.scene" becomes "Game".
    // Scenes of the same name in different folders therefore share a key.
    const std::string key = std::filesystem::path(scenePath).stem();
    _log->LogFormat(LogLevel::Log, "Attempting to load scene from the catalogue: {0}", key);
    // Loaded with activation held back, so that `IEActivate` can track the scene before anything
    // in it wakes.
    const Shared<SceneLoad> load = Scenes::LoadAsync(key, false, kCatalogueLoadPriority);
    co_yield UntilBuilt(load);

    if (load->scene().IsValid()) {
        _log->LogFormat(LogLevel::Log, "Scene loaded from the catalogue: {0}", load->scene());
        // `IEUnloadScene` needs this entry to find a catalogue scene, which may have no build
        // index.
        _sceneInstances[scenePath] = load->scene();
        co_yield IEActivate(load);
    } else {
        _log->LogFormat(LogLevel::Error, "Scene {0} was not found in the catalogue. Trying the built-in scenes.", key);
        co_yield IELoadBuiltInScene(scenePath);
    }
    _log->LogFormat(LogLevel::Log, "Loading scene {0} time: {1} seconds", scenePath,
                    static_cast<int>(Time::realTime() - startTime));
}

Routine SceneLoadingService::IEUnloadOtherScenes() {
    // Past the queue, which stands still until this load is over.
    const Shared<Countdown> scenesToUnload = MakeShared<Countdown>();
    // Works on a copy, since each call of `loadedScenes` refills the shared list. Kept scenes and
    // the one being loaded are not in state `Loaded`, so they stay.
    for (const std::string& scenePath : std::vector(loadedScenes())) {
        // These unloads do not pass through `Accept`, so the last kind is noted here. Otherwise
        // the next load of such a scene would look like a repeat and be dropped. If a request is
        // still queued, its kind is the right one already.
        if (SceneReferenceData& references = _sceneReferenceDataLookup[scenePath]; references.referenceCount == 0)
            references.lastRequestType = RequestType::Unload;
        StartUnload(scenePath, scenesToUnload->Expect());
    }
    co_yield scenesToUnload;
}

Routine SceneLoadingService::IELoadBuiltInScene(std::string scenePath) {
    // A negative index means that the build does not contain the scene, so there is nothing to
    // try.
    if (Scenes::BuildIndexOf(scenePath) < 0) {
        _log->LogFormat(LogLevel::Error, "Scene {0} was not found in Build Settings.", scenePath);
        co_return;
    }
    _log->LogFormat(LogLevel::Log, "Scene loading from build settings: {0}", scenePath);
    const Shared<SceneLoad> load = Scenes::LoadAsync(scenePath, false);
    co_yield UntilBuilt(load);
    if (load->scene().IsValid())
        co_yield IEActivate(load);
    else
        Log::Error(Format("{0} Scene '{1}' is not valid!", debugHeader, scenePath));
}

Routine SceneLoadingService::IEActivate(Shared<SceneLoad> load) {
    // First, so that the behaviours wake in a tracked scene.
    _registry->TrackScene(load->scene());
    load->setAllowsActivation(true);
    co_yield load;
    _log->LogFormat(LogLevel::Log, "Scene activated: {0}", load->scene());
}

void SceneLoadingService::StartUnload(const std::string& scenePath, Action<> onUnloaded) {
    _sceneStates[scenePath] = SceneState::Unloading;
    const Scene scene = GetScene(scenePath);
    // The hash is taken now, while the scene still exists; when `finish` runs it is gone and could
    // no longer supply it.
    const auto finish = [this, scenePath, sceneHash = SceneExtensions::GetSceneHashCode(scene), onUnloaded](bool) {
        _sceneStates[scenePath] = SceneState::Unloaded;
        _registry->UntrackScene(sceneHash);
        ActionHelper::FireAction(onUnloadScene, scenePath);
        onUnloaded();
    };
    // Ends the scene in the registry before the engine starts to take it apart.
    _registry->EndScene(scene, true);
    AsyncHelper::StartBWCoroutine(IEUnloadScene(scenePath), CoroutineType::Core, Bind(this, finish));
}

Routine SceneLoadingService::IEUnloadScene(std::string scenePath) {
    // A build index decides first, even for a scene that came from the catalogue.
    if (const int buildIndex = Scenes::BuildIndexOf(scenePath); buildIndex >= 0) {
        _log->LogFormat(LogLevel::Log, "Scene unloading from build settings: {0} {1}", scenePath, buildIndex);
        co_yield Scenes::UnloadAsync(GetScene(scenePath));
    } else if (_sceneInstances.contains(scenePath)) {
        _log->LogFormat(LogLevel::Log, "Scene unloading from the catalogue: {0}", scenePath);
        co_yield Scenes::UnloadAsync(_sceneInstances.at(scenePath));
    } else {
        co_return;
    }
    // Stands after both branches for that reason: a catalogue scene unloaded by its build index
    // also has an entry to drop. For other scenes this does nothing.
    _sceneInstances.erase(scenePath);
    _log->LogFormat(LogLevel::Log, "Scene unloaded: {0}", scenePath);
}

} // namespace BrindleTools
