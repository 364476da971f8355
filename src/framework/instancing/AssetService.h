#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/OrderedSet.h"
#include "framework/instancing/Service.h"

#include <deque>

namespace BrindleTools {

class BWCoroutine;
class Checkpoint;
class GameData;
class ProgressMap;
class Scenario;
class SerializableGraph;
class Zone;

/// Finds the story's assets by their ids, and loads graphs in the background.
class IAssetService : public virtual IService {
public:
    /// The game's; empty until it has its services.
    static Ref<IAssetService> current();

    virtual void SetSaveData(const Shared<GameData>& saveData) = 0;

    /// Queues the graph, unless it is queued or being loaded. One graph is loaded at a time.
    virtual void RegisterSerializableGraphForDeserialization(SerializableGraph& graph) = 0;
    /// Takes the graph out of the queue, or stops loading it.
    virtual void InterruptDeserializing(SerializableGraph& graph) = 0;

    /// Each answers null, without a message, for an id that is not registered.
    virtual ProgressMap* TryGetProgressMap(std::string_view progressMapId) const = 0;
    virtual Zone* TryGetZone(std::string_view zoneId) const = 0;
    virtual Checkpoint* TryGetCheckpoint(std::string_view checkpointId) const = 0;
};

/// Registers, as it is set up, what the controller configuration's bootstrap asset provider gathers.
class AssetService : public Service, public IAssetService {
    REFLECTED(AssetService, Service, IAssetService);

public:
    static constexpr std::string_view debugHeader = "[AssetRegistryService]";

    void Update(float deltaTime) override;

    void SetSaveData(const Shared<GameData>&) override {}
    void RegisterSerializableGraphForDeserialization(SerializableGraph& graph) override;
    void InterruptDeserializing(SerializableGraph& graph) override;
    /// Whether it is waiting for its turn.
    bool IsSerializableGraphDeserializing(SerializableGraph& graph) const;

    ProgressMap* TryGetProgressMap(std::string_view progressMapId) const override;
    Zone* TryGetZone(std::string_view zoneId) const override;
    Checkpoint* TryGetCheckpoint(std::string_view checkpointId) const override;

    /// Of two with one id, the first stays and the second logs an error.
    void RegisterZone(Zone& zone);
    void RegisterProgressMap(ProgressMap& progressMap);
    void RegisterCheckpoint(Checkpoint& checkpoint);
    bool IsZoneRegistered(std::string_view id) const { return TryGetZone(id); }
    bool IsProgressMapRegistered(std::string_view id) const { return TryGetProgressMap(id); }
    bool IsCheckpointRegistered(std::string_view id) const { return TryGetCheckpoint(id); }

protected:
    void SetupInternal(Action<bool> onComplete) override;
    void OnBeginGameInstanceInternal(IGameInstance& gameInstance) override;
    void OnShutdownGameInstanceInternal(IGameInstance& gameInstance) override;

private:
    void AddZone(Zone& zone);
    void AddProgressMap(ProgressMap& progressMap);
    void AddScenario(Scenario& scenario);

    bool isDeserializing() const;
    void StopDeserializing();

    OrderedMap<std::string, Ref<ProgressMap>> _progressMapLookup;
    OrderedMap<std::string, Ref<Zone>> _zoneLookup;
    OrderedMap<std::string, Ref<Checkpoint>> _checkpointLookup;
    /// The debug menu's items: those of maps, states and scenarios, and those of the present game instance.
    std::vector<Own<Object>> _debugObjects;
    std::vector<Own<Object>> _checkpointDebugObjects;
    Shared<BWCoroutine> _deserializationCoroutine;
    Ref<SerializableGraph> _currentlyDeserializingGraph;
    std::deque<Ref<SerializableGraph>> _serializableGraphDeserializationQueue;
    /// Those of the queue that are still wanted.
    OrderedSet<Ref<SerializableGraph>> _queuedSerializableGraphToDeserialize;
};

} // namespace BrindleTools
