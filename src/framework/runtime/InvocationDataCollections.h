#pragma once

// Where the registry keeps the records of one hook: by scene, and within a scene by the behaviour's instance id. A
// collection knows which scene it has filed an id under, and ignores unknown ids and scenes that are not tracked.

#include "engine/core/OrderedSet.h"
#include "framework/runtime/IdTable.h"
#include "framework/runtime/InvocationData.h"

#include <array>

namespace BrindleTools {

/// Whether the behaviour is enabled in an active object at this moment, also in the midst of a change.
inline bool IsActiveAndEnabled(const BWBehaviour* behaviour) {
    return behaviour && behaviour->enabled() && behaviour->sceneObject().activeInHierarchy();
}

/// The filing by scene that all collections share. `Tables` is what one has for each scene.
template <class Tables>
class InvocationDataCollection {
public:
    /// `capacity` is how many records to make room for.
    void TrackScene(int sceneHash, int capacity) {
        if (!_scenes.contains(sceneHash))
            _scenes.Set(sceneHash, {}).reserve(capacity);
    }

    /// Drops the scene's records.
    void UntrackScene(int sceneHash) { _scenes.Take(sceneHash); }

    /// The record keeps its state.
    void MoveBehaviourToScene(int instanceId, int toSceneHash) {
        Tables* from = TablesOf(instanceId);
        Tables* to = _scenes.Find(toSceneHash);
        if (!from || !to || from == to)
            return;
        from->MoveTo(instanceId, *to);
        _sceneHashes[instanceId] = toSceneHash;
    }

    void Destroy(int instanceId) {
        if (Tables* tables = TablesOf(instanceId))
            tables->Remove(instanceId);
        _sceneHashes.erase(instanceId);
    }

    /// Leaves the record where it is until `ProcessMethodsToDestroy`, so it is safe during a walk.
    void MarkInstanceIdToDestroy(int instanceId) {
        if (_sceneHashes.contains(instanceId))
            _instanceIdsToDestroy.push_back(instanceId);
    }

    void ProcessMethodsToDestroy() {
        for (const int instanceId : _instanceIdsToDestroy)
            Destroy(instanceId);
        _instanceIdsToDestroy.clear();
    }

    /// Null for a scene that is not tracked.
    const Tables* TablesOfScene(int sceneHash) const { return _scenes.Find(sceneHash); }

    /// The size of one table, summed over all scenes.
    template <class Table>
    int Count(Table table) const {
        int count = 0;
        _scenes.ForEach([&](const Tables& tables) { count += static_cast<int>((tables.*table).size()); });
        return count;
    }

protected:
    /// Notes the id's scene, and answers the tables that its record goes into.
    Tables* File(int instanceId, int sceneHash) {
        _sceneHashes[instanceId] = sceneHash;
        return _scenes.Find(sceneHash);
    }

    Tables* TablesOf(int instanceId) {
        const auto found = _sceneHashes.find(instanceId);
        return found == _sceneHashes.end() ? nullptr : _scenes.Find(found->second);
    }

    IdTable<Tables> _scenes;

private:
    std::unordered_map<int, int> _sceneHashes;
    std::vector<int> _instanceIdsToDestroy;
};

template <class T>
bool MoveInvocationFromTo(int instanceId, IdTable<T>& from, IdTable<T>& to) {
    std::optional<T> record = from.Take(instanceId);
    if (record)
        to.Set(instanceId, *std::move(record));
    return record.has_value();
}

template <class T>
struct EnabledIndependentTables {
    IdTable<T> methods;

    void reserve(int capacity) { methods.reserve(capacity); }
    void Remove(int instanceId) { methods.Take(instanceId); }
    void MoveTo(int instanceId, EnabledIndependentTables& to) { MoveInvocationFromTo(instanceId, methods, to.methods); }
};

/// For the hooks that are called at once, by id: enable, disable and destroy.
template <class T>
class EnabledIndependentInvocationDataCollection : public InvocationDataCollection<EnabledIndependentTables<T>> {
public:
    void RegisterInvocationData(T record, int sceneHash) {
        if (auto* tables = this->File(record.instanceId(), sceneHash))
            tables->methods.Set(record.instanceId(), record);
    }

    /// Calls the id's record, if it has one.
    void Invoke(int instanceId) {
        const auto* tables = this->TablesOf(instanceId);
        if (const T* record = tables ? tables->methods.Find(instanceId) : nullptr)
            T(*record).Invoke();
    }
};

/// A scene's records by their state. A record is in exactly one of the tables.
template <class T>
struct EnabledDependentTables {
    using Table = IdTable<T> EnabledDependentTables::*;

    /// The one that the registry's passes walk.
    IdTable<T> enabledMethods;
    IdTable<T> disabledMethods;
    /// New records, until they are committed.
    IdTable<T> enabledMethodStage;
    IdTable<T> disabledMethodStage;
    IdTable<T> onHoldForBeginSceneMethods;
    IdTable<T> onHoldForGameInstanceMethods;

    static constexpr std::array<Table, 6> kAll{
        &EnabledDependentTables::enabledMethods,
        &EnabledDependentTables::disabledMethods,
        &EnabledDependentTables::enabledMethodStage,
        &EnabledDependentTables::disabledMethodStage,
        &EnabledDependentTables::onHoldForBeginSceneMethods,
        &EnabledDependentTables::onHoldForGameInstanceMethods,
    };

    void reserve(int capacity) {
        enabledMethods.reserve(capacity);
        enabledMethodStage.reserve(capacity);
    }

    void Remove(int instanceId) {
        for (const Table table : kAll)
            (this->*table).Take(instanceId);
    }

    void MoveTo(int instanceId, EnabledDependentTables& to) {
        for (const Table table : kAll)
            MoveInvocationFromTo(instanceId, this->*table, to.*table);
    }

    /// Takes nothing out of the other hold.
    void Hold(int instanceId, Table hold) {
        for (IdTable<T>* table : {&enabledMethods, &enabledMethodStage, &disabledMethods, &disabledMethodStage})
            MoveInvocationFromTo(instanceId, *table, this->*hold);
    }

    /// Skips the stage.
    void Release(int instanceId, Table hold) {
        if (const T* record = (this->*hold).Find(instanceId)) {
            const bool isEnabled = IsActiveAndEnabled(record->bwBehaviour());
            MoveInvocationFromTo(instanceId, this->*hold, isEnabled ? enabledMethods : disabledMethods);
        }
    }

    void CommitStages() {
        Commit(enabledMethodStage, enabledMethods);
        Commit(disabledMethodStage, disabledMethods);
    }

private:
    static void Commit(IdTable<T>& stage, IdTable<T>& committed) {
        stage.ForEach([&](const T& record) { committed.Set(record.instanceId(), record); });
        stage.clear();
    }
};

/// For the start, scene and update hooks, which the registry calls in its passes.
template <class T, class Tables = EnabledDependentTables<T>>
class EnabledDependentInvocationDataCollection : public InvocationDataCollection<Tables> {
public:
    /// Stages the record on the side that its behaviour is on now.
    void RegisterInvocationData(T record, int sceneHash) {
        Tables* tables = this->File(record.instanceId(), sceneHash);
        if (!tables)
            return;
        const bool isEnabled = IsActiveAndEnabled(record.bwBehaviour());
        (isEnabled ? tables->enabledMethodStage : tables->disabledMethodStage).Set(record.instanceId(), record);
        _requiresProcessingStagedInstanceIds = true;
    }

    void ProcessStagedMethods() {
        if (!std::exchange(_requiresProcessingStagedInstanceIds, false))
            return;
        for (std::size_t place = 0; place < this->_scenes.placeCount(); ++place) {
            if (Tables* tables = this->_scenes.At(place))
                tables->CommitStages();
        }
    }

    void SetInstanceIdEnabled(int instanceId, bool isEnabled) {
        Switch(instanceId, isEnabled, &Tables::enabledMethods, &Tables::disabledMethods);
    }
    void SetStagedInstanceIdEnabled(int instanceId, bool isEnabled) {
        Switch(instanceId, isEnabled, &Tables::enabledMethodStage, &Tables::disabledMethodStage);
    }
    void SetInstanceIdOnHoldForBeginScene(int instanceId, bool hold) {
        SetOnHold(instanceId, hold, &Tables::onHoldForBeginSceneMethods);
    }
    void SetInstanceIdOnHoldForGameInstance(int instanceId, bool hold) {
        SetOnHold(instanceId, hold, &Tables::onHoldForGameInstanceMethods);
    }

    /// Calls `visit` with a copy of each enabled record, scene by scene, for as long as it answers true. A visit may
    /// track and untrack scenes, but must not move a record.
    template <class Visit>
    void WalkEnabled(Visit visit) const {
        for (std::size_t scene = 0; scene < this->_scenes.placeCount(); ++scene) {
            for (std::size_t place = 0;; ++place) {
                const Tables* tables = this->_scenes.At(scene);
                if (!tables || place >= tables->enabledMethods.placeCount())
                    break;
                if (const T* record = tables->enabledMethods.At(place); record && !visit(T(*record)))
                    return;
            }
        }
    }

    template <class... Args>
    void InvokeEnabled(Args... args) const {
        WalkEnabled([=](const T& record) {
            record.Invoke(args...);
            return true;
        });
    }

    /// Calls those of one scene from a list of its own, so the hooks may do anything.
    template <class... Args>
    void InvokeEnabledInScene(int sceneHash, Args... args) const {
        std::vector<T> records;
        if (const Tables* tables = this->TablesOfScene(sceneHash))
            tables->enabledMethods.ForEach([&](const T& record) { records.push_back(record); });
        for (const T& record : records)
            record.Invoke(args...);
    }

private:
    using Table = Tables::Table;

    void Switch(int instanceId, bool isEnabled, Table enabled, Table disabled) {
        if (Tables* tables = this->TablesOf(instanceId))
            MoveInvocationFromTo(instanceId, tables->*(isEnabled ? disabled : enabled),
                                 tables->*(isEnabled ? enabled : disabled));
    }

    void SetOnHold(int instanceId, bool hold, Table table) {
        if (Tables* tables = this->TablesOf(instanceId))
            hold ? tables->Hold(instanceId, table) : tables->Release(instanceId, table);
    }

    bool _requiresProcessingStagedInstanceIds = false;
};

template <class T>
struct ExecutingDependentTables : EnabledDependentTables<T> {
    /// The ids whose routine is running.
    OrderedSet<int> executingMethods;

    void MoveTo(int instanceId, ExecutingDependentTables& to) {
        EnabledDependentTables<T>::MoveTo(instanceId, to);
        if (executingMethods.erase(instanceId))
            to.executingMethods.insert(instanceId);
    }
};

/// For starts that are routines.
template <class T>
class ExecutingDependentEnabledDependentInvocationDataCollection
    : public EnabledDependentInvocationDataCollection<T, ExecutingDependentTables<T>> {
public:
    void SetInstanceIdExecuting(int instanceId) {
        if (auto* tables = this->TablesOf(instanceId))
            tables->executingMethods.insert(instanceId);
    }

    void SetInstanceIdComplete(int instanceId) {
        if (auto* tables = this->TablesOf(instanceId))
            tables->executingMethods.erase(instanceId);
    }
};

} // namespace BrindleTools
