#pragma once

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Scene.h"
#include "framework/core/Timer.h"
#include "framework/instancing/Service.h"

namespace BrindleTools {

class ISceneLoadingService;
class LoadTarget;
class Zone;

/// Loads and unloads whole zones. A scene that several zones ask for stays until the last of them lets go.
class IZoneService : public virtual IService {
public:
    Event<Zone&> onZoneLoaded;
    Event<Zone&> onZoneUnloaded;
    /// Fired, and then cleared, in the first update in which `areZonesStable` holds.
    Event<> onZonesStable;

    /// The first caller is answered just before the zone counts as loaded, later ones after `onZoneLoaded`. A call
    /// made while a game instance is ending is never answered.
    virtual void LoadZone(Ref<Zone> zone, Action<> onComplete) = 0;
    /// For a zone that is not loaded, or not yet, it only answers.
    virtual void UnloadZone(Ref<Zone> zone, Action<> onComplete) = 0;
    virtual void UnloadAllZones(Action<> onComplete) = 0;

    /// From when its load has settled until its unload has.
    virtual bool IsZoneLoaded(Ref<Zone> zone) const = 0;
    virtual std::vector<Ref<Zone>> GetLoadedZones() const = 0;
    /// Every scene that a zone asks for; one that is not open is invalid.
    virtual std::vector<Scene> GetTrackedScenes() const = 0;
    /// Whether every zone that is loaded or loading has its own scenes.
    virtual bool areZonesStable() const = 0;
    /// Counts those that are still loading, and not those that are unloading.
    virtual int loadedZoneCount() const = 0;
    /// In seconds.
    virtual float resourceCollectionTimer() const = 0;
    virtual void setResourceCollectionTimer(float seconds) = 0;
};

class ZoneService : public Service, public IZoneService {
    REFLECTED(ZoneService, Service, IZoneService);

public:
    void Update(float deltaTime) override;

    void LoadZone(Ref<Zone> zone, Action<> onComplete) override;
    void UnloadZone(Ref<Zone> zone, Action<> onComplete) override;
    void UnloadAllZones(Action<> onComplete) override;

    bool IsZoneLoaded(Ref<Zone> zone) const override;
    std::vector<Ref<Zone>> GetLoadedZones() const override { return _loadedZones.Values(); }
    std::vector<Scene> GetTrackedScenes() const override;
    bool areZonesStable() const override;
    int loadedZoneCount() const override { return static_cast<int>(_trackedZones.size()); }
    float resourceCollectionTimer() const override { return _resourceCollectionTimer.duration(); }
    void setResourceCollectionTimer(float seconds) override { _resourceCollectionTimer.Reinitialize(seconds); }

protected:
    void SetupInternal(Action<bool> onComplete) override;
    void OnSetupAllServicesInternal() override;
    void OnShutdownGameInstanceInternal(IGameInstance& gameInstance) override;
    void OnEndGameInstanceInternal(IGameInstance& gameInstance) override;

private:
    class Tracker;
    using Trackers = OrderedMap<std::string, Shared<Tracker>>;
    using LoadTargets = std::vector<Ref<LoadTarget>>;

    enum class Direction { Load, Unload };

    void BeginLoad(Zone& zone, Action<> onComplete);
    void BeginUnload(Zone& zone, Action<> onComplete);
    void OnZoneLoaded(Zone& zone);
    void OnZoneUnloaded(Zone& zone);
    void OnLoadScene(const std::string& scenePath);
    void OnUnloadScene(const std::string& scenePath);

    void TrackLoadTargets(const LoadTargets& loadTargets, Action<> onComplete);
    void UntrackLoadTargets(const LoadTargets& loadTargets);
    bool CalculateLoadTargetStability(const Zone& zone, Direction direction) const;
    bool IsStable(const LoadTarget& loadTarget, Direction direction) const;

    Ref<ISceneLoadingService> _sceneLoadingService;
    bool _isShuttingDown = false;
    /// By id, from the request to load until the request to unload.
    OrderedMap<std::string, Ref<Zone>> _trackedZones;
    /// By scene path, the targets that ask for the scene, in the order of their arrival. No list is empty.
    OrderedMap<std::string, LoadTargets> _requests;
    /// By id, the zones that have yet to settle.
    Trackers _loadZoneCallbacks;
    Trackers _unloadZoneCallbacks;
    OrderedMap<std::string, Ref<Zone>> _loadedZones;
    Timer _resourceCollectionTimer{12};
    bool _wantsResourceCollection = false;
};

} // namespace BrindleTools
