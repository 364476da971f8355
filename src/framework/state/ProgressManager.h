#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/instancing/EventArgs.h"
#include "framework/instancing/Manager.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/state/ProgressPath.h"

namespace BrindleTools {

/// Which state of a map was entered or left.
class ProgressEventArgs : public BrindleToolsEventArgs {
public:
    ProgressEventArgs(Ref<ProgressManager> progressManager, BTID progressStateId, std::string progressStateName,
                      Ref<const ProgressPath> path, std::string message = {}, std::string errorMessage = {});

    BTID progressStateId() const { return _progressStateId; }
    const std::string& progressStateName() const { return _progressStateName; }
    /// As it is after the change.
    Ref<const ProgressPath> progressPathReference() const { return _progressPathRef; }
    Ref<ProgressManager> progressManager() const { return _progressManager; }

private:
    BTID _progressStateId;
    std::string _progressStateName;
    Ref<const ProgressPath> _progressPathRef;
    Ref<ProgressManager> _progressManager;
};

/// Where a game stands in one map.
class RuntimeProgressMap final : public Object {
    REFLECTED(RuntimeProgressMap, Object);

public:
    EventHandler<ProgressEventArgs> onEnterState;
    EventHandler<ProgressEventArgs> onExitState;

    RuntimeProgressMap(ProgressManager& progressManager, ProgressMap& map, Shared<ProgressPath> path);

    ProgressMap& map() const { return *_map; }
    ProgressStateReference currentProgressState() const { return _path->currentProgressState(); }
    Shared<ProgressPath> GetPathCopy() const { return MakeShared<ProgressPath>(*_path); }

    /// Leaves the current state and enters that one. The states in between are visited without events.
    bool SetState(BTID progressState);
    /// Both events name the path's last state.
    bool SetPath(const ProgressPath& path);
    /// Back to the entry, without events.
    void Reset() { _path = MakeShared<ProgressPath>(*_map); }

    bool IsProgressionValid(BTID stateId) const { return _path->IsProgressionValid(stateId); }
    bool IsInState(BTID stateId) const { return _path->IsInState(stateId); }
    bool HasBeenToState(BTID stateId) const { return _path->HasBeenToState(stateId); }

private:
    /// Fires the exit from `left`, and the entry into the current state.
    void Announce(const ProgressStateReference& left, const ProgressPath& path);

    Shared<ProgressPath> _path;
    Ref<ProgressMap> _map;
    Ref<ProgressManager> _progressManager;
};

/// Keeps and saves how far a game has come in each progress map. A map counts from the first time it is asked about.
class ProgressManager final : public Manager, public ISaveable {
    REFLECTED(ProgressManager, Manager, ISaveable);

public:
    using StateHandler = Action<Object*, const ProgressEventArgs&>;

    Event<const ProgressStateReference&> onAnyMapStateEntered;
    Event<const ProgressStateReference&> onAnyMapStateExited;
    /// While a loaded path is being applied.
    bool isSettingPath = false;

    /// The running game's; empty between games.
    static Ref<ProgressManager> current();

    /// Null for no map, and for an id that the asset service does not know.
    RuntimeProgressMap* TryGetRuntimeMap(Ref<ProgressMap> map);
    RuntimeProgressMap* TryGetRuntimeMap(const std::string& mapId);

    /// False for the current state, and with a message for one that is unknown or out of reach.
    bool SetState(const ProgressStateReference& stateReference);
    bool SetState(Ref<ProgressMap> map, BTID progressState);
    void SetPath(const ProgressPath& path);
    void ResetPath(Ref<ProgressMap> map);

    bool IsProgressionValid(Ref<ProgressMap> map, BTID targetProgressState);
    bool IsInState(const ProgressStateReference& state);
    bool IsInState(Ref<ProgressMap> map, BTID stateId);
    bool HasBeenToState(const ProgressStateReference& state);
    bool HasBeenToState(Ref<ProgressMap> map, BTID stateId);
    /// Not linked for no map.
    ProgressStateReference GetCurrentState(Ref<ProgressMap> map);

    void RegisterEnter(Ref<ProgressMap> map, StateHandler callback);
    void UnregisterEnter(Ref<ProgressMap> map, const StateHandler& callback);
    void RegisterExit(Ref<ProgressMap> map, StateHandler callback);
    void UnregisterExit(Ref<ProgressMap> map, const StateHandler& callback);

    const Type& saveableDataType() const override;
    std::string key() const override { return "__progress"; }
    Records ToData() override;
    void SetData(const Records& data) override;
    void InjectData(const Shared<ISaveableData>& record) override;

    /// Logs every path.
    void DumpProgressStates() const;

private:
    void SetupInternal() override;
    void TeardownInternal() override;

    void OnMapEnterState(Object* sender, const ProgressEventArgs& e);
    void OnMapExitState(Object* sender, const ProgressEventArgs& e);

    /// By the ids of their maps.
    OrderedMap<std::string, Own<RuntimeProgressMap>> _runtimeProgress;
};

} // namespace BrindleTools
