/*
 * Keeps one runtime map for each progress map id, moves its path from state to state and tells
 * listeners about it. A lookup makes the runtime map on first use and hooks the manager to its two
 * events. A change then runs from the manager to the runtime map and on to its path, and comes
 * back as an exit and an entry event, which the manager passes on to listeners that follow all
 * maps at once. Saving copies the paths out, and loading feeds copies back in through SetPath.
 * Teardown undoes both the debug registration and the manager's hooks.
 */
#include "framework/state/ProgressManager.h"

#include "framework/debug/DebugAttributes.h"
#include "framework/instancing/AssetService.h"
#include "framework/instancing/DebugService.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/ServiceLocator.h"
#include "framework/state/ProgressMap.h"

namespace BrindleTools {
namespace {

std::string NameOf(const ProgressStateReference& state) {
    return state.GetProgressStateName().value_or("");
}

// The cast is unchecked: the sender must be a RuntimeProgressMap, as it is when Announce fires the
// event with `this`.
ProgressStateReference StateOf(Object* runtimeMap, const ProgressEventArgs& e) {
    return {static_cast<RuntimeProgressMap*>(runtimeMap)->map().id(), e.progressStateId()};
}

} // namespace

ProgressEventArgs::ProgressEventArgs(Ref<ProgressManager> progressManager, BTID progressStateId,
                                     std::string progressStateName, Ref<const ProgressPath> path, std::string message,
                                     std::string errorMessage)
    : BrindleToolsEventArgs(std::move(message), std::move(errorMessage)),
      _progressStateId(progressStateId),
      _progressStateName(std::move(progressStateName)),
      _progressPathRef(path),
      _progressManager(progressManager) {}

DESCRIBE(RuntimeProgressMap) {}

RuntimeProgressMap::RuntimeProgressMap(ProgressManager& progressManager, ProgressMap& map, Shared<ProgressPath> path)
    : _path(std::move(path)), _map(map), _progressManager(progressManager) {}

bool RuntimeProgressMap::SetState(BTID progressState) {
    // Read before the path changes, since afterwards currentProgressState() already gives the new
    // state.
    const ProgressStateReference previous = currentProgressState();
    if (!_path->SetState(progressState))
        return false;
    Announce(previous, *_path);
    return true;
}

bool RuntimeProgressMap::SetPath(const ProgressPath& path) {
    if (!_path->SetPath(path))
        return false;
    // The path has changed by now, so the state passed as left is also the one entered: after
    // loading a path that ends in C, listeners get an exit from C and then an entry into C.
    Announce(currentProgressState(), path);
    return true;
}

void RuntimeProgressMap::Announce(const ProgressStateReference& left, const ProgressPath& path) {
    const ProgressStateReference entered = currentProgressState();
    // Both sets of arguments are filled before the first event fires, so an exit handler that
    // moves the map again does not change the id or name that the entry event reports.
    const ProgressEventArgs exitArgs(_progressManager, left.progressStateId(), NameOf(left), path);
    const ProgressEventArgs enterArgs(_progressManager, entered.progressStateId(), NameOf(entered), path);
    ActionHelper::FireAction(onExitState, this, exitArgs);
    ActionHelper::FireAction(onEnterState, this, enterArgs);
}

DESCRIBE(ProgressManager) {
    type.Method("DumpProgressStates", &ProgressManager::DumpProgressStates)
        .With(MenuButton("Progress", "Dump Progress States"));
}

Ref<ProgressManager> ProgressManager::current() {
    return RunningGame::FindManager<ProgressManager>();
}

RuntimeProgressMap* ProgressManager::TryGetRuntimeMap(Ref<ProgressMap> map) {
    if (!map)
        return nullptr;
    // Indexing puts an empty slot in place for a new id, and the block below fills it with a fresh
    // path. Even a plain question such as IsInState therefore adds the map, and ToData saves it
    // from then on.
    Own<RuntimeProgressMap>& runtimeMap = _runtimeProgress[map->id()];
    if (!runtimeMap) {
        runtimeMap = Make<RuntimeProgressMap>(*this, *map, MakeShared<ProgressPath>(*map));
        runtimeMap->onEnterState.Add(this, &ProgressManager::OnMapEnterState);
        runtimeMap->onExitState.Add(this, &ProgressManager::OnMapExitState);
    }
    return runtimeMap.Get();
}

RuntimeProgressMap* ProgressManager::TryGetRuntimeMap(const std::string& mapId) {
    // Only an id without a runtime map goes to the asset service. An unknown id comes back as no
    // map, which the other overload turns into null.
    if (const Own<RuntimeProgressMap>* runtimeMap = _runtimeProgress.TryGet(mapId))
        return runtimeMap->Get();
    return TryGetRuntimeMap(IAssetService::current()->TryGetProgressMap(mapId));
}

bool ProgressManager::SetState(const ProgressStateReference& stateReference) {
    if (RuntimeProgressMap* runtimeMap = TryGetRuntimeMap(stateReference.progressMapId()))
        return runtimeMap->SetState(stateReference.progressStateId());
    _log->LogFormat(LogLevel::Error, "The progress map with ID {0} does not exist.", stateReference.progressMapId());
    return false;
}

bool ProgressManager::SetState(Ref<ProgressMap> map, BTID progressState) {
    if (map)
        return TryGetRuntimeMap(map)->SetState(progressState);
    _log->LogError("Map passed into SetState was null.");
    return false;
}

void ProgressManager::SetPath(const ProgressPath& path) {
    // A path that is not fully linked is refused before its key is used as a map id, and the
    // progress made so far stays as it is.
    RuntimeProgressMap* runtimeMap = path.IsFullyLinked() ? TryGetRuntimeMap(path.key()) : nullptr;
    if (!runtimeMap) {
        _log->LogFormat(LogLevel::Error, "Progress path contains an invalid progress map path for {0}.",
                        path.GetFirstValidProgressMapName());
        return;
    }
    // Raised around the change so that handlers of the events it fires can tell a whole path being
    // applied from a single step through SetState.
    isSettingPath = true;
    runtimeMap->SetPath(path);
    isSettingPath = false;
}

void ProgressManager::ResetPath(Ref<ProgressMap> map) {
    if (map)
        TryGetRuntimeMap(map)->Reset();
}

bool ProgressManager::IsProgressionValid(Ref<ProgressMap> map, BTID targetProgressState) {
    // The lookup needs no null check: given a map, it returns the runtime map it has or makes one.
    // The other methods that take a map rely on this too.
    return map && TryGetRuntimeMap(map)->IsProgressionValid(targetProgressState);
}

bool ProgressManager::IsInState(const ProgressStateReference& state) {
    // An unknown map id gives false here, without the error that SetState logs.
    const RuntimeProgressMap* runtimeMap = TryGetRuntimeMap(state.progressMapId());
    return runtimeMap && runtimeMap->IsInState(state.progressStateId());
}

bool ProgressManager::IsInState(Ref<ProgressMap> map, BTID stateId) {
    return map && TryGetRuntimeMap(map)->IsInState(stateId);
}

bool ProgressManager::HasBeenToState(const ProgressStateReference& state) {
    const RuntimeProgressMap* runtimeMap = TryGetRuntimeMap(state.progressMapId());
    return runtimeMap && runtimeMap->HasBeenToState(state.progressStateId());
}

bool ProgressManager::HasBeenToState(Ref<ProgressMap> map, BTID stateId) {
    return map && TryGetRuntimeMap(map)->HasBeenToState(stateId);
}

ProgressStateReference ProgressManager::GetCurrentState(Ref<ProgressMap> map) {
    return map ? TryGetRuntimeMap(map)->currentProgressState() : ProgressStateReference();
}

void ProgressManager::RegisterEnter(Ref<ProgressMap> map, StateHandler callback) {
    // Handlers sit on the runtime map, not on its path, so they stay registered when ResetPath
    // swaps the path or SetPath loads another.
    if (map)
        TryGetRuntimeMap(map)->onEnterState.Add(std::move(callback));
}

void ProgressManager::UnregisterEnter(Ref<ProgressMap> map, const StateHandler& callback) {
    if (map)
        TryGetRuntimeMap(map)->onEnterState.Remove(callback);
}

void ProgressManager::RegisterExit(Ref<ProgressMap> map, StateHandler callback) {
    if (map)
        TryGetRuntimeMap(map)->onExitState.Add(std::move(callback));
}

void ProgressManager::UnregisterExit(Ref<ProgressMap> map, const StateHandler& callback) {
    if (map)
        TryGetRuntimeMap(map)->onExitState.Remove(callback);
}

const Type& ProgressManager::saveableDataType() const {
    return TypeOf<ProgressPath>();
}

ISaveable::Records ProgressManager::ToData() {
    Records records;
    // Records hold copies, so the live paths are not handed out. A map that nobody has asked about
    // has no record.
    for (const auto& [mapId, runtimeMap] : _runtimeProgress)
        records.emplace_back(runtimeMap->GetPathCopy());
    return records;
}

void ProgressManager::SetData(const Records& data) {
    // Nothing is cleared first: a map without a record keeps the progress it has.
    for (const Shared<ISaveableData>& record : data)
        InjectData(record);
}

void ProgressManager::InjectData(const Shared<ISaveableData>& record) {
    const auto* saved = record.As<ProgressPath>();
    if (!saved) {
        // The type stays empty for a null record, which has no object to ask.
        _log->LogFormat(LogLevel::Error, "Non-progress saveable was found in progress saveables. type: {0}",
                        record ? record.As<Object>()->runtimeType().fullName() : "");
        return;
    }
    // The record itself is only read. Connectivity is ensured on a copy, and before SetPath, which
    // refuses a path that is not fully linked. The copy ends with this call, so an event handler
    // that needs the path later must copy it.
    const Own<ProgressPath> path = Make<ProgressPath>(*saved);
    path->EnsureConnectivity();
    SetPath(*path);
}

void ProgressManager::DumpProgressStates() const {
    std::string dump = "///////////////\nPROGRESS STATE DUMP\n///////////////\n";
    for (const auto& [mapId, runtimeMap] : _runtimeProgress) {
        const Shared<ProgressPath> path = runtimeMap->GetPathCopy();
        dump += Format("{0} - {1} - {2}", mapId, runtimeMap->map().name(), NameOf(path->currentProgressState()));
        dump += Format("  IsFullyLinked(): {0} Link Error: {1}", path->IsFullyLinked(), path->GetLinkError());
        for (int i = 0; const ProgressStateReference& state : path->stateList())
            dump += Format("{0}: {1} {2}", i++, state.progressStateId(), NameOf(state));
    }
    Log::Info(dump);
}

void ProgressManager::SetupInternal() {
    Game::instance()->services()->GetDebugService()->RegisterDebuggableObject(this);
}

void ProgressManager::TeardownInternal() {
    // Takes off only the handlers bound to this manager; those that others added through
    // RegisterEnter and RegisterExit stay.
    for (const auto& [mapId, runtimeMap] : _runtimeProgress) {
        runtimeMap->onEnterState.RemoveAll(this);
        runtimeMap->onExitState.RemoveAll(this);
    }
    Game::instance()->services()->GetDebugService()->UnregisterDebuggableObject(this);
}

void ProgressManager::OnMapEnterState(Object* sender, const ProgressEventArgs& e) {
    ActionHelper::FireAction(onAnyMapStateEntered, StateOf(sender, e));
}

void ProgressManager::OnMapExitState(Object* sender, const ProgressEventArgs& e) {
    ActionHelper::FireAction(onAnyMapStateExited, StateOf(sender, e));
}

} // namespace BrindleTools
