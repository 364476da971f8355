/*
 * Translates requests for zones into requests for scenes and answers when the scenes have reached
 * the wanted state. `_requests` lists, by scene path, the targets that want a scene: loading a
 * zone adds to it, unloading removes from it, and a scene is let go when its list runs empty. A
 * tracker for the zone then polls the scene states once a frame, answers its callbacks in order
 * and, through one of them, updates the zone maps. Shutdown of the game instance stops the
 * trackers early and refuses new loads until the instance has ended.
 */
#include "framework/instancing/ZoneService.h"

#include "framework/instancing/Game.h"
#include "framework/instancing/ISceneLoadingService.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/runtime/Countdown.h"
#include "framework/runtime/ServiceLocator.h"
#include "framework/scene/Zone.h"

#include <algorithm>

namespace BrindleTools {

/// Waits for one zone to settle, and then answers everybody who asked for that.
class ZoneService::Tracker final : public Object {
    REFLECTED(Tracker, Object);

public:
    Tracker(ZoneService& service, Zone& zone, Direction direction)
        : _service(service), _zone(zone), _direction(direction) {}

    // Order counts: `BeginLoad` and `BeginUnload` add the caller's callback first and the
    // service's own second, so the first caller is answered while `_loadedZones` is still
    // unchanged.
    void Add(Action<> callback) { _onComplete.push_back(std::move(callback)); }

    /// In a core routine: one that the game instance's end cut off would leave its zone unsettled for good.
    void Start() {
        // A load's tracker starts only after its scene requests are answered, and shutdown may
        // have stopped it by then.
        if (!_stopped)
            AsyncHelper::StartBWCoroutine(IEWaitUntilStable(), CoroutineType::Core);
    }

    /// Answers now, settled or not.
    void Stop() {
        // Both the polling routine and shutdown end up here; the exchange lets only the first of
        // them answer.
        if (std::exchange(_stopped, true))
            return;
        // By index, as a callback may ask for the same zone again.
        for (std::size_t i = 0; i < _onComplete.size(); ++i)
            ActionHelper::FireAction(_onComplete[i]);
    }

private:
    Routine IEWaitUntilStable() {
        // Passing a frame before the first check means this routine never answers from inside the
        // request that started it.
        co_yield NextFrame{};
        while (!_stopped && !_service->CalculateLoadTargetStability(*_zone, _direction)) {
            if (_direction == Direction::Load)
                RequestMissingScenes();
            co_yield NextFrame{};
        }
        Stop();
    }

    /// Nobody else asks for a scene whose condition came true late, or is false for the zone that came first.
    void RequestMissingScenes() {
        // Suppose zone A's target for a scene came first with a false condition, and zone B's
        // target for it has a true one. `TrackLoadTargets` looks at A's and does not ask. B's
        // tracker then finds the scene unloaded and not stable, and asks for it here.
        ISceneLoadingService& scenes = *_service->_sceneLoadingService;
        for (const Ref<LoadTarget>& target : _zone->loadTargets()) {
            const std::string& path = target->scenePath();
            // The insertion is tested last, so a path is marked only when it is really requested,
            // and each tracker asks for it at most once.
            if (scenes.GetSceneState(path) == SceneState::Unloaded && !_service->IsStable(*target, _direction) &&
                _requestedScenes.insert(path).second)
                scenes.LoadSceneAsync(path, LoadSceneMode::Additive, false, {});
        }
    }

    Ref<ZoneService> _service;
    Ref<Zone> _zone;
    Direction _direction;
    std::vector<Action<>> _onComplete;
    OrderedSet<std::string> _requestedScenes;
    bool _stopped = false;
};

DESCRIBE(ZoneService::Tracker) {}
DESCRIBE(ZoneService) {}

// Checking for listeners first spares the walk over the zones in most frames. With no tracked
// zones the test holds, so a waiting listener is fired at the next update.
void ZoneService::Update(float) {
    // Taken first, so that a listener can ask for the next time.
    if (onZonesStable.hasListeners() && areZonesStable())
        ActionHelper::FireAction(std::exchange(onZonesStable, {}));
}

void ZoneService::LoadZone(Ref<Zone> zone, Action<> onComplete) {
    if (_isShuttingDown)
        return;
    if (!zone) {
        _log->LogError("Zone was null!");
        return ActionHelper::FireAction(onComplete);
    }
    _log->LogFormat(LogLevel::Log, "request load zone {0}", zone->name());
    zone->Setup();
    // Has to precede the test for a loaded zone: a zone stays in `_loadedZones` until its unload
    // settles and would otherwise be reported as loaded while it is going away. By the time this
    // callback runs, `OnZoneUnloaded` has removed the tracker, so the repeated call begins a fresh
    // load. During shutdown that call would return unanswered, hence the direct answer.
    if (const Shared<Tracker> unload = _unloadZoneCallbacks.GetOr(zone->id()))
        unload->Add(
            Bind(this, [this, zone, onComplete] { _isShuttingDown ? onComplete() : LoadZone(zone, onComplete); }));
    else if (IsZoneLoaded(zone))
        ActionHelper::FireAction(onComplete);
    else if (const Shared<Tracker> load = _loadZoneCallbacks.GetOr(zone->id()))
        load->Add(onComplete);
    else
        BeginLoad(*zone, onComplete);
}

// The zone must not be null. One still loading is not in `_loadedZones`, so the caller is answered
// at once and the load carries on.
void ZoneService::UnloadZone(Ref<Zone> zone, Action<> onComplete) {
    _log->LogFormat(LogLevel::Log, "request zone unload {0}", zone->name());
    if (!IsZoneLoaded(zone))
        ActionHelper::FireAction(onComplete);
    else if (const Shared<Tracker> unload = _unloadZoneCallbacks.GetOr(zone->id()))
        unload->Add(onComplete);
    else
        BeginUnload(*zone, onComplete);
}

void ZoneService::UnloadAllZones(Action<> onComplete) {
    _log->Log("request unload all zones");
    const Shared<Countdown> zonesToUnload = MakeShared<Countdown>();
    // Walks the list from `Values()`, as `UnloadZone` erases from the map. Zones already unloading
    // have left `_trackedZones` and are not waited for.
    for (const Ref<Zone>& zone : _trackedZones.Values())
        UnloadZone(zone, zonesToUnload->Expect());
    const auto finish = [this, onComplete](bool) {
        _log->Log("all zones unloaded");
        ActionHelper::FireAction(onComplete);
    };
    AsyncHelper::StartBWCoroutine(zonesToUnload, CoroutineType::Core, Bind(this, finish));
}

bool ZoneService::IsZoneLoaded(Ref<Zone> zone) const {
    return zone && _loadedZones.contains(zone->id());
}

std::vector<Scene> ZoneService::GetTrackedScenes() const {
    std::vector<Scene> scenes;
    for (const auto& [scenePath, requests] : _requests)
        scenes.push_back(_sceneLoadingService->GetScene(scenePath));
    return scenes;
}

bool ZoneService::areZonesStable() const {
    return std::ranges::all_of(_trackedZones, [this](const auto& tracked) {
        return CalculateLoadTargetStability(*tracked.second, Direction::Load);
    });
}

void ZoneService::SetupInternal(Action<bool> onComplete) {
    _sceneLoadingService = Game::instance()->services()->GetSceneLoadingService();
    ActionHelper::FireAction(onComplete, true);
}

void ZoneService::OnSetupAllServicesInternal() {
    _sceneLoadingService->onLoadScene.Add(this, &ZoneService::OnLoadScene);
    _sceneLoadingService->onUnloadScene.Add(this, &ZoneService::OnUnloadScene);
}

void ZoneService::OnShutdownGameInstanceInternal(IGameInstance&) {
    // Set before the trackers stop, so that a load queued behind an unload is answered instead of
    // begun. Stopping runs the trackers' remaining callbacks, which records a half-loaded zone as
    // loaded and a half-unloaded one as gone.
    _isShuttingDown = true;
    for (const Shared<Tracker>& load : _loadZoneCallbacks.Values())
        load->Stop();
    for (const Shared<Tracker>& unload : _unloadZoneCallbacks.Values())
        unload->Stop();
}

void ZoneService::OnEndGameInstanceInternal(IGameInstance&) {
    _isShuttingDown = false;
}

void ZoneService::BeginLoad(Zone& zone, Action<> onComplete) {
    const Shared<Tracker> load = MakeShared<Tracker>(*this, zone, Direction::Load);
    load->Add(onComplete);
    load->Add(Bind(this, [this, zone = Ref<Zone>(zone)] { OnZoneLoaded(*zone); }));
    // Stored before any scene is requested, so that a second request for the zone joins this
    // tracker and shutdown can find it.
    _loadZoneCallbacks[zone.id()] = load;
    _trackedZones[zone.id()] = zone;
    TrackLoadTargets(zone.GetLoadTargets(), {load.Get(), &Tracker::Start});
}

void ZoneService::BeginUnload(Zone& zone, Action<> onComplete) {
    const Shared<Tracker> unload = MakeShared<Tracker>(*this, zone, Direction::Unload);
    unload->Add(onComplete);
    unload->Add(Bind(this, [this, zone = Ref<Zone>(zone)] { OnZoneUnloaded(*zone); }));
    _unloadZoneCallbacks[zone.id()] = unload;
    _trackedZones.erase(zone.id());
    // The requests are withdrawn before polling starts, because `IsStable` treats a scene that is
    // still requested as settled. The scene unloads report to nobody; the tracker learns of them
    // from the scene states.
    UntrackLoadTargets(zone.GetLoadTargets());
    unload->Start();
}

void ZoneService::OnZoneLoaded(Zone& zone) {
    _log->LogFormat(LogLevel::Log, "zone loaded {0}", zone.name());
    // Both maps are up to date before the event fires, so a listener that asks for this zone again
    // is answered at once.
    _loadedZones[zone.id()] = zone;
    _loadZoneCallbacks.erase(zone.id());
    ActionHelper::FireAction(onZoneLoaded, zone);
}

void ZoneService::OnZoneUnloaded(Zone& zone) {
    _log->LogFormat(LogLevel::Log, "zone unloaded {0}", zone.name());
    _loadedZones.erase(zone.id());
    _unloadZoneCallbacks.erase(zone.id());
    ActionHelper::FireAction(onZoneUnloaded, zone);
}

void ZoneService::OnLoadScene(const std::string& scenePath) {
    if (_requests.contains(scenePath))
        _resourceCollectionTimer.Reset();
}

void ZoneService::OnUnloadScene(const std::string& scenePath) {
    if (!_requests.contains(scenePath))
        return;
    _wantsResourceCollection = true;
    _resourceCollectionTimer.Reset();
}

void ZoneService::TrackLoadTargets(const LoadTargets& loadTargets, Action<> onComplete) {
    for (const Ref<LoadTarget>& target : loadTargets)
        _requests[target->scenePath()].push_back(target);

    const Shared<Countdown> answers = MakeShared<Countdown>(onComplete);
    // Holds the countdown open while the loop runs. If two scenes answer immediately, the count
    // goes 1, 2, 1, 2, 1 and reaches 0 only with `allAsked`; without it the first answer would
    // finish the count before the second scene was requested. It also completes the count when no
    // scene is requested at all.
    const Action<> allAsked = answers->Expect();
    // Covers the scenes of all tracked zones, not just the new one. The first target in a list
    // speaks for its scene.
    for (const auto& [scenePath, requests] : _requests) {
        // Also for a scene that is loaded: this calls off an unload that is still queued.
        if (requests.front()->conditionMet())
            _sceneLoadingService->LoadSceneAsync(scenePath, LoadSceneMode::Additive, false, answers->Expect());
    }
    allAsked();
}

void ZoneService::UntrackLoadTargets(const LoadTargets& loadTargets) {
    for (const Ref<LoadTarget>& target : loadTargets) {
        const std::string& scenePath = target->scenePath();
        LoadTargets* requests = _requests.TryGet(scenePath);
        if (!requests) {
            Log::Error(Format("[ZoneService]: No requests for scene {0} were found. This error should not happen.",
                              scenePath));
            return;
        }
        // Only one: every zone that nests this target has a request of its own.
        if (const auto request = std::ranges::find(*requests, target); request != requests->end())
            requests->erase(request);
        // Dropping the emptied list keeps `front()` valid in `TrackLoadTargets`. For a list of two
        // requests, the first removal leaves the scene open and the second unloads it.
        if (requests->empty()) {
            _requests.erase(scenePath);
            _sceneLoadingService->UnloadSceneAsync(scenePath, false, {});
        }
    }
}

bool ZoneService::CalculateLoadTargetStability(const Zone& zone, Direction direction) const {
    return std::ranges::all_of(zone.loadTargets(),
                               [&](const Ref<LoadTarget>& target) { return IsStable(*target, direction); });
}

bool ZoneService::IsStable(const LoadTarget& loadTarget, Direction direction) const {
    const SceneState state = _sceneLoadingService->GetSceneState(loadTarget.scenePath());
    // No request of ours changes these two.
    if (state == SceneState::KeepLoaded || state == SceneState::Unknown)
        return true;
    // A target whose condition is false does not hold up a load, even though its scene is missing.
    if (direction == Direction::Load)
        return state == SceneState::Loaded || !loadTarget.conditionMet();
    // If zones A and B share a scene and A unloads, B's request remains, so the scene counts as
    // settled for A while still loaded.
    return state == SceneState::Unloaded || _requests.contains(loadTarget.scenePath());
}

} // namespace BrindleTools
