/*
 * Registers the story's assets under their ids, puts them into the debug menu, and loads
 * serializable graphs one after another. Setup asks the bootstrap provider for four kinds of
 * asset, and AddEach feeds each list into the lookups and menu items; scenarios get menu items
 * only. Checkpoint items come later, when a game instance begins, and go when it shuts down. For
 * the graphs, a queue keeps the order and a set keeps what is still wanted, and Update starts the
 * next one only when no load is running.
 */
#include "framework/instancing/AssetService.h"

#include "framework/instancing/AssetDebugMenuItems.h"
#include "framework/instancing/BTBootstrapAssetProvider.h"
#include "framework/instancing/DebugService.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/GameControllerConfiguration.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/runtime/Countdown.h"
#include "framework/runtime/ServiceLocator.h"
#include "framework/scene/Zone.h"
#include "framework/state/Checkpoint.h"
#include "framework/state/ProgressMap.h"
#include "framework/state/Scenario.h"

namespace BrindleTools {
namespace {

IDebugService& DebugServiceOfGame() {
    return *Game::instance()->services()->GetDebugService();
}

// Registration comes first because the move leaves `item` empty. The list then keeps the item
// alive.
void ShowInDebugMenu(Own<Object> item, std::vector<Own<Object>>& items) {
    DebugServiceOfGame().RegisterDebuggableObject(item);
    items.push_back(std::move(item));
}

template <class T>
void Register(OrderedMap<std::string, Ref<T>>& lookup, T& asset, std::string_view kind) {
    // An existing entry is left alone, so the first asset keeps the id. If zone A is registered
    // and zone B arrives with the same id, the message says that zone B could not be registered
    // because zone A has the same id. The caller is not told.
    if (const auto [registered, isNew] = lookup.emplace(asset.id(), asset); !isNew) {
        Log::Error(Format("{0}: the {1} {2} could not be registered because {1} {3} has the same id. Please fix to "
                          "continue.",
                          AssetService::debugHeader, kind, asset.name(), registered->second->name()),
                   &asset);
    }
}

/// Hands each gathered asset to `add`, and then counts as one of the answers.
template <class T>
BTBootstrapAssetProvider::OnGathered<T> AddEach(Action<T&> add, Countdown& answers) {
    // The answer is expected as soon as this handler is built, and given after the last asset, so
    // an empty list counts too. Empty references in the list are passed over.
    return [add, answer = answers.Expect()](const std::vector<Ref<T>>& assets) {
        for (const Ref<T>& asset : assets) {
            if (asset)
                ActionHelper::FireAction(add, *asset);
        }
        answer();
    };
}

} // namespace

Ref<IAssetService> IAssetService::current() {
    return RunningGame::FindService<IAssetService>();
}

DESCRIBE(AssetService) {}

void AssetService::Update(float) {
    if (isDeserializing() || _serializableGraphDeserializationQueue.empty())
        return;
    const Ref<SerializableGraph> graph = _serializableGraphDeserializationQueue.front();
    _serializableGraphDeserializationQueue.pop_front();
    // Erasing comes first, so the graph leaves the set whatever the other tests say. If nothing
    // was erased, the graph was interrupted while it waited. A dropped entry uses up this update;
    // the next entry has its turn on the next call.
    if (!_queuedSerializableGraphToDeserialize.erase(graph) || !graph || graph->isDeserialized())
        return;
    _currentlyDeserializingGraph = graph;
    _deserializationCoroutine = AsyncHelper::StartBWCoroutine(graph->IEDeserializeCoroutine(), CoroutineType::Gameplay);
}

void AssetService::RegisterSerializableGraphForDeserialization(SerializableGraph& graph) {
    if (isDeserializing() && _currentlyDeserializingGraph == &graph)
        return;
    if (_queuedSerializableGraphToDeserialize.insert(graph).second)
        _serializableGraphDeserializationQueue.emplace_back(graph);
}

void AssetService::InterruptDeserializing(SerializableGraph& graph) {
    if (_currentlyDeserializingGraph == &graph)
        StopDeserializing();
    // The queue entry stays behind for Update to skip. If graph A is interrupted and registered
    // again, the queue holds A twice but the set once: the first entry loads it, and the second
    // finds nothing to erase.
    _queuedSerializableGraphToDeserialize.erase(graph);
}

bool AssetService::IsSerializableGraphDeserializing(SerializableGraph& graph) const {
    return _queuedSerializableGraphToDeserialize.contains(graph);
}

ProgressMap* AssetService::TryGetProgressMap(std::string_view progressMapId) const {
    return _progressMapLookup.GetOr(progressMapId).Get();
}

Zone* AssetService::TryGetZone(std::string_view zoneId) const {
    return _zoneLookup.GetOr(zoneId).Get();
}

Checkpoint* AssetService::TryGetCheckpoint(std::string_view checkpointId) const {
    return _checkpointLookup.GetOr(checkpointId).Get();
}

void AssetService::RegisterZone(Zone& zone) {
    Register(_zoneLookup, zone, "zone");
}

void AssetService::RegisterProgressMap(ProgressMap& progressMap) {
    Register(_progressMapLookup, progressMap, "progress map");
}

void AssetService::RegisterCheckpoint(Checkpoint& checkpoint) {
    Register(_checkpointLookup, checkpoint, "checkpoint");
}

void AssetService::SetupInternal(Action<bool> onComplete) {
    const Ref<BTBootstrapAssetProvider> provider =
        Game::instance()->gameControllerConfiguration()->bootstrapAssetProvider();
    if (!provider) {
        _log->LogError(
            "No provider found for AssetServiceProvider. Could not load Zones/ProgressMaps/Checkpoints/Scenarios.");
        return ActionHelper::FireAction(onComplete, false);
    }
    provider->Log();
    const Shared<Countdown> answers = MakeShared<Countdown>();
    provider->GatherZones(AddEach<Zone>({this, &AssetService::AddZone}, *answers));
    provider->GatherProgressMaps(AddEach<ProgressMap>({this, &AssetService::AddProgressMap}, *answers));
    provider->GatherCheckpoints(AddEach<Checkpoint>({this, &AssetService::RegisterCheckpoint}, *answers));
    provider->GatherScenarios(AddEach<Scenario>({this, &AssetService::AddScenario}, *answers));
    // The wait starts only after all four requests are made, so a provider that answers at once
    // cannot end it early. Setup then reports success even if lists were empty; only a missing
    // provider reports failure.
    AsyncHelper::StartBWCoroutine(answers, CoroutineType::Core,
                                  [onComplete](bool) { ActionHelper::FireAction(onComplete, true); });
}

void AssetService::OnBeginGameInstanceInternal(IGameInstance&) {
    // A checkpoint registered after this point gets no item until the next game instance begins.
    for (const auto& [id, checkpoint] : _checkpointLookup)
        ShowInDebugMenu(Make<CheckpointDebugMenuItem>(*checkpoint), _checkpointDebugObjects);
}

void AssetService::OnShutdownGameInstanceInternal(IGameInstance&) {
    if (isDeserializing()) {
        StopDeserializing();
        _serializableGraphDeserializationQueue.clear();
        _queuedSerializableGraphToDeserialize.clear();
    }
    // Items are unregistered before the list lets go of them. Those in _debugObjects come from
    // setup and stay.
    for (const Ref<Object>& item : _checkpointDebugObjects)
        DebugServiceOfGame().UnregisterDebuggableObject(item);
    _checkpointDebugObjects.clear();
}

void AssetService::AddZone(Zone& zone) {
    zone.Setup();
    RegisterZone(zone);
}

void AssetService::AddProgressMap(ProgressMap& progressMap) {
    RegisterProgressMap(progressMap);
    // A map with three states gives four items, one for each state and one for itself, even if its
    // id was already taken.
    for (const Ref<IProgressMapNode>& state : progressMap.states())
        ShowInDebugMenu(Make<ProgressMapStateDebugMenuItem>(progressMap, *state), _debugObjects);
    ShowInDebugMenu(Make<ProgressMapDebugMenuItem>(progressMap), _debugObjects);
}

void AssetService::AddScenario(Scenario& scenario) {
    ShowInDebugMenu(Make<ScenarioDebugMenuItem>(scenario), _debugObjects);
}

// A finished load leaves both members set, so the running check is what lets Update start the next
// graph.
bool AssetService::isDeserializing() const {
    return _currentlyDeserializingGraph && _deserializationCoroutine && _deserializationCoroutine->isRunning();
}

void AssetService::StopDeserializing() {
    // The member is emptied before the coroutine is stopped, so isDeserializing already answers
    // false during the stop.
    AsyncHelper::StopBWCoroutine(std::exchange(_deserializationCoroutine, nullptr), true);
    _currentlyDeserializingGraph = nullptr;
}

} // namespace BrindleTools
