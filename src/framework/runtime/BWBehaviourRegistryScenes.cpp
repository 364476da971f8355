// Tracking, beginning and ending scenes, and the signals of the game instance.

#include "framework/core/SceneExtensions.h"
#include "framework/runtime/BWBehaviourRegistry.h"

namespace BrindleTools {

using SceneExtensions::GetSceneHashCode;

// Tells the collections about a scene only the first time. A hash that is already in
// `_sceneDataMapping` makes `try_emplace` report false, and the tables made earlier stay as they
// are.
void BWBehaviourRegistry::TrackScene(Scene scene) {
    const int sceneHash = GetSceneHashCode(scene);
    if (!_sceneDataMapping.try_emplace(sceneHash).second)
        return;
    // A scene with a configured count gets exactly that capacity. One without falls back on the
    // configured maximum.
    const int capacity =
        _sceneConfiguration->TryGetBWBehaviourCount(sceneHash).value_or(_sceneConfiguration->GetMaxBWBehaviourCount());
    ForEachCollection([=](auto& collection) { collection.TrackScene(sceneHash, capacity); });
}

// Takes the hash rather than the scene. `erase` returns 0 for a scene that is not tracked, and the
// collections then hear nothing.
void BWBehaviourRegistry::UntrackScene(int sceneHash) {
    if (_sceneDataMapping.erase(sceneHash))
        ForEachCollection([=](auto& collection) { collection.UntrackScene(sceneHash); });
}

bool BWBehaviourRegistry::IsSceneTracked(Scene scene) const {
    return _sceneDataMapping.contains(GetSceneHashCode(scene));
}

// Only queues the request; the hooks run later, from `ProcessSceneRequests`. A scene that is not
// ready is dropped with a warning and not tried again, so the caller has to ask once more.
void BWBehaviourRegistry::BeginScene(Scene scene) {
    if (IsSceneReadyToBegin(scene))
        QueueSceneRequest({SceneRequestType::Begin, GetSceneHashCode(scene)});
    else
        Log::Warning(Format("Scene {0} is not ready to begin.", scene));
}

void BWBehaviourRegistry::BeginScenes(const std::vector<Scene>& scenes) {
    for (const Scene scene : scenes) {
        // Tested here as well as in `BeginScene`, so that scenes that are not ready are passed
        // over without a warning each.
        if (IsSceneReadyToBegin(scene))
            BeginScene(scene);
    }
}

// Asks only for a valid scene, not for one that is tracked, ready or begun.
void BWBehaviourRegistry::EndScene(Scene scene, bool unload) {
    if (scene.IsValid())
        QueueSceneRequest({SceneRequestType::End, GetSceneHashCode(scene), unload});
    else
        Log::Warning("Trying to end an invalid scene.");
}

void BWBehaviourRegistry::EndScenes(const std::vector<Scene>& scenes) {
    for (const Scene scene : scenes)
        EndScene(scene, false);
}

bool BWBehaviourRegistry::IsSceneBegun(Scene scene) const {
    return _sceneDataMapping.GetOr(GetSceneHashCode(scene)).hasBeenStarted;
}

// The order matters: the overload for a hash dereferences the scene's tables without a test, so
// validity and tracking have to be settled first.
bool BWBehaviourRegistry::IsSceneReadyToBegin(Scene scene) const {
    return scene.IsValid() && IsSceneTracked(scene) && IsSceneReadyToBegin(GetSceneHashCode(scene));
}

bool BWBehaviourRegistry::IsSceneReadyToBegin(int sceneHash) const {
    return GetDelayedStartCount(sceneHash) == 0 &&
           _beginSceneInvocationDataCollection.TablesOfScene(sceneHash)->enabledMethodStage.size() == 0;
}

// True for an empty list.
bool BWBehaviourRegistry::AreScenesReadyToBegin(const std::vector<Scene>& scenes) const {
    return std::ranges::all_of(scenes, [this](Scene scene) { return IsSceneReadyToBegin(scene); });
}

// Walks the tracked hashes themselves, so the checks for validity and tracking are not needed.
// True when no scene is tracked.
bool BWBehaviourRegistry::AreAllScenesReadyToBegin() const {
    return std::ranges::all_of(_sceneDataMapping,
                               [this](const auto& scene) { return IsSceneReadyToBegin(scene.first); });
}

int BWBehaviourRegistry::GetDelayedStartCount(const std::vector<Scene>& scenes) const {
    int count = 0;
    for (const Scene scene : scenes) {
        // Invalid and untracked scenes add nothing, which also keeps the overload below from
        // looking up tables that are not there.
        if (scene.IsValid() && IsSceneTracked(scene))
            count += GetDelayedStartCount(GetSceneHashCode(scene));
    }
    return count;
}

// Adds up what still stands between the scene and its beginning. With two enabled and one staged
// delayed start, and one `IEStart` still executing, the result is 4. Plain `IEStart` hooks count
// only while they execute, delayed ones also while they wait.
int BWBehaviourRegistry::GetDelayedStartCount(int sceneHash) const {
    const auto waiting = [=](const auto& collection) {
        const auto& tables = *collection.TablesOfScene(sceneHash);
        return tables.enabledMethods.size() + tables.enabledMethodStage.size();
    };
    const auto running = [=](const IEStartCollection& collection) {
        return static_cast<int>(collection.TablesOfScene(sceneHash)->executingMethods.size());
    };
    return waiting(_delayedStartInvocationDataCollection) + waiting(_delayedIEStartInvocationDataCollection) +
           waiting(_timeSlicedDelayedStartInvocationDataCollection) + running(_ieStartInvocationDataCollection) +
           running(_delayedIEStartInvocationDataCollection);
}

void BWBehaviourRegistry::QueueSceneRequest(SceneRequest request) {
    SceneReferenceData& references = _sceneHashToReferenceData[request.sceneHash];
    // A request of the same type as the scene's last one is dropped, even if that one has already
    // been executed. Only a request of the other type gets through.
    if (std::exchange(references.lastRequestType, request.type) == request.type)
        return;
    ++references.referenceCount;
    _sceneRequests.push_back(request);
}

// Of several requests waiting for one scene, only the last is executed. Begin, End, Begin gives a
// count of 3; the first two bring it to 2 and 1 and are skipped, and the third reaches 0 and runs.
void BWBehaviourRegistry::ProcessSceneRequests() {
    while (!_sceneRequests.empty()) {
        // Copied and popped before it is executed, so a hook may queue further requests, which
        // this same loop then handles.
        const SceneRequest request = _sceneRequests.front();
        _sceneRequests.pop_front();
        if (--_sceneHashToReferenceData[request.sceneHash].referenceCount == 0)
            ExecuteSceneRequest(request);
    }
}

void BWBehaviourRegistry::ExecuteSceneRequest(const SceneRequest& request) {
    const bool begins = request.type == SceneRequestType::Begin;
    if (begins) {
        _beginSceneInvocationDataCollection.InvokeEnabledInScene(request.sceneHash);
        ResumeBehavioursWithoutBeginHook(request.sceneHash);
    } else {
        _endSceneInvocationDataCollection.InvokeEnabledInScene(request.sceneHash, request.unload);
    }
    // Set after the hooks, which therefore still see the earlier state through `IsSceneBegun`. A
    // scene that is no longer tracked gets no new entry.
    if (SceneData* scene = _sceneDataMapping.TryGet(request.sceneHash))
        scene->hasBeenStarted = begins;
}

void BWBehaviourRegistry::ResumeBehavioursWithoutBeginHook(int sceneHash) {
    _instanceIdMapping.ForEach([&](const InstanceData& instance) {
        if (instance.sceneHash == sceneHash)
            ResumeWithoutBeginHook(instance);
    });
}

// Lets a behaviour go on that waits for its scene but has no `BeginScene` hook of its own. One
// that needs the game instance is left waiting while that is not running.
void BWBehaviourRegistry::ResumeWithoutBeginHook(const InstanceData& instance) {
    const BWBehaviour& behaviour = *instance.bwBehaviour;
    // Its updates wait in the hold of the scene, which the game instance's hold does not reach.
    const bool isHeld = behaviour.requiresGameInstance() && !_isGameInstanceRunning;
    if (!(*instance.hooks)[BWHook::BeginScene] && IsWaitingToBegin(behaviour, *instance.hooks) && !isHeld)
        OnSceneBegun(behaviour.instanceId());
}

// Only records the new state and that it changed. A begin and an end in a row leave the change
// flag set with the game instance not running.
void BWBehaviourRegistry::SignalBeginGameInstance() {
    _isGameInstanceRunning = true;
    _didGameInstanceRunningChange = true;
}

void BWBehaviourRegistry::SignalEndGameInstance() {
    _isGameInstanceRunning = false;
    _didGameInstanceRunningChange = true;
}

} // namespace BrindleTools
