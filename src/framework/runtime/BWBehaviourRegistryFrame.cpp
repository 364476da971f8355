// The registry's passes: what a frame settles, and then which hooks it calls.

#include "engine/scene/Time.h"
#include "framework/core/SceneExtensions.h"
#include "framework/runtime/BWBehaviourMethodData.h"
#include "framework/runtime/BWBehaviourRegistry.h"

namespace BrindleTools {

/// While one exists, moves between scenes wait, so that a walk neither skips a record nor meets it twice.
class BWBehaviourRegistry::Pass {
public:
    // The mark is a flag and not a count, so passes must not nest: the end of an inner one would
    // clear it for the outer.
    explicit Pass(BWBehaviourRegistry& registry) : _registry(registry) { _registry._isInPass = true; }
    Pass(const Pass&) = delete;

    ~Pass() {
        _registry._isInPass = false;
        // The flag is already down here, so these moves are made as outside a pass, in the order
        // of the list.
        for (const SceneMove move : _registry._movesAfterPass)
            _registry.MoveBehaviourToScene(move);
        _registry._movesAfterPass.clear();
    }

private:
    BWBehaviourRegistry& _registry;
};

// Everything above `pass` may change the tables, and everything below it walks them. The update
// hooks come before the starts, so what a start registers is not reached by this frame's update
// hooks.
void BWBehaviourRegistry::Update() {
    ForEachFrameCollection([](auto& collection) { collection.ProcessMethodsToDestroy(); });
    ProcessGameInstanceRunningChange();
    ProcessStagedInstanceIds();
    ProcessEnabledChanges(_instanceIdsToEnable, true);
    // Applied after the enables, so an id found in both sets ends up disabled.
    ProcessEnabledChanges(_instanceIdsToDisable, false);
    ProcessSceneRequests();
    // Comes after the scene requests, so that a scene begun by one of them counts as begun here.
    ProcessInstanceIdsToBegin();

    _deltaTime = Time::deltaTime();
    // Wrapping at a common multiple keeps each stagger even. With a multiple of 12, frame 11 is
    // followed by 0, which a modulus of 4 sees as 3 followed by 0, like any other step.
    _updateFrame = (_updateFrame + 1) % BWBehaviourMethodData::updateStaggerLeastCommonMultiple();

    const Pass pass(*this);
    _updates.plain.InvokeEnabled(_deltaTime);
    _updates.staggered.InvokeEnabled(_deltaTime, _updateFrame);
    ProcessStartMethods(_startInvocationDataCollection, Math::MaxInt);
    ProcessIEStartMethods(_ieStartInvocationDataCollection, Math::MaxInt);
    ProcessStartMethods(_delayedStartInvocationDataCollection, _budgets.delayedStartMethodsPerFrame());
    ProcessIEStartMethods(_delayedIEStartInvocationDataCollection, _budgets.delayedIEStartMethodsPerFrame());
    ProcessTimeSlicedBWDelayedStartMethods();
}

void BWBehaviourRegistry::LateUpdate() {
    const Pass pass(*this);
    // The time and the frame number are those that `Update` stored, so it has to run first in each
    // frame.
    _lateUpdates.plain.InvokeEnabled(_deltaTime);
    _lateUpdates.staggered.InvokeEnabled(_deltaTime, _updateFrame);
}

void BWBehaviourRegistry::FixedUpdate() {
    // These collections are settled here and not in `Update`, because a frame may hold no physics
    // step or several.
    ForEachFixedUpdateCollection([](auto& collection) {
        collection.ProcessMethodsToDestroy();
        collection.ProcessStagedMethods();
    });
    _fixedUpdateFrame = (_fixedUpdateFrame + 1) % BWBehaviourMethodData::fixedUpdateStaggerLeastCommonMultiple();

    const Pass pass(*this);
    _fixedUpdates.plain.InvokeEnabled();
    _fixedUpdates.staggered.InvokeEnabled(_fixedUpdateFrame);
}

void BWBehaviourRegistry::ProcessGameInstanceRunningChange() {
    // Clearing the flag at once makes several signals between two updates count as one change, to
    // the latest state.
    if (!std::exchange(_didGameInstanceRunningChange, false))
        return;
    _instanceIdMapping.ForEach([this](const InstanceData& instance) {
        if (!instance.bwBehaviour->requiresGameInstance())
            return;
        ForEachEnabledDependentCollection([&](auto& collection) {
            collection.SetInstanceIdOnHoldForGameInstance(instance.bwBehaviour->instanceId(), !_isGameInstanceRunning);
        });
        // Its scene may have begun while it was held.
        if (_isGameInstanceRunning)
            StageBeginIfWaiting(instance);
    });
    if (!_isGameInstanceRunning)
        return;
    // Reached only while the instance runs; until then the queued ids stay where they are.
    for (const int instanceId : std::exchange(_queuedBWBehavioursWaitingForGameInstance, {}))
        RegisterStartMethods(instanceId);
}

void BWBehaviourRegistry::ProcessStagedInstanceIds() {
    ForEachFrameCollection([](auto& collection) { collection.ProcessStagedMethods(); });
    // Ids staged from here on wait for the next update.
    for (const int instanceId : std::exchange(_stagedInstanceIdsToBegin, {}))
        _instanceIdsToBegin.insert(instanceId);
}

void BWBehaviourRegistry::ProcessEnabledChanges(OrderedSet<int>& instanceIds, bool isEnabled) {
    for (const int id : std::exchange(instanceIds, {})) {
        // Covers the fixed update collections too, but only their settled records, hence the
        // second call below.
        ForEachEnabledDependentCollection([=](auto& records) { records.SetInstanceIdEnabled(id, isEnabled); });
        // These stay staged until the next physics step.
        ForEachFixedUpdateCollection([=](auto& records) { records.SetStagedInstanceIdEnabled(id, isEnabled); });
    }
}

void BWBehaviourRegistry::ProcessInstanceIdsToBegin() {
    for (const int instanceId : std::exchange(_instanceIdsToBegin, {})) {
        // An id that is no longer registered falls back on an empty `Scene`. `IsSceneBegun` has to
        // be false for that, as `instance` is dereferenced further down. An id that fails the
        // check is dropped, not kept for later.
        const InstanceData* instance = _instanceIdMapping.Find(instanceId);
        const Scene scene = instance ? instance->bwBehaviour->sceneObject().scene() : Scene();
        if (!IsSceneBegun(scene))
            continue;
        if (!(*instance->hooks)[BWHook::BeginScene]) {
            ResumeWithoutBeginHook(*instance);
            continue;
        }
        const auto* tables =
            _beginSceneInvocationDataCollection.TablesOfScene(SceneExtensions::GetSceneHashCode(scene));
        // Invokes a copy, since the hook may change the table that `record` points into. A record
        // that is not enabled is not found, and its id is dropped as well.
        if (const BeginSceneInvocationData* record = tables->enabledMethods.Find(instanceId))
            BeginSceneInvocationData(*record).Invoke();
    }
}

void BWBehaviourRegistry::ProcessStartMethods(const StartCollection& collection, int budget) {
    int count = 0;
    collection.WalkEnabled([&](const StartInvocationData& record) {
        // Asks the behaviour itself, because a change made earlier in this frame reaches the
        // tables only with the next update. Those passed over cost no budget: with a budget of 2
        // and the first of four inactive, the second and third start.
        if (!IsActiveAndEnabled(record.bwBehaviour()))
            return true;
        record.Invoke();
        return ++count < budget;
    });
}

void BWBehaviourRegistry::ProcessIEStartMethods(IEStartCollection& collection, int budget) {
    int count = 0;
    collection.WalkEnabled([&](const IEStartInvocationData& record) {
        // A routine may run for many frames while its record stays in the table. Skipping it
        // prevents a second launch and leaves the budget to new ones.
        if (!IsActiveAndEnabled(record.bwBehaviour()) || _runningStartCoroutines.contains(record.instanceId()))
            return true;
        LaunchStartRoutine(collection, record);
        return ++count < budget;
    });
}

void BWBehaviourRegistry::LaunchStartRoutine(IEStartCollection& collection, IEStartInvocationData record) {
    const int instanceId = record.instanceId();
    // Both marks are set before the call, since a routine may finish inside `Invoke`, and its
    // callback must find an entry to erase.
    collection.SetInstanceIdExecuting(instanceId);
    _runningStartCoroutines.emplace(instanceId, record);
    record.Invoke(Bind(this, [this, records = &collection, instanceId] {
        _runningStartCoroutines.erase(instanceId);
        records->SetInstanceIdComplete(instanceId);
        records->MarkInstanceIdToDestroy(instanceId);
    }));
    // Only the copy that was invoked has the routine's handle.
    if (IEStartInvocationData* running = _runningStartCoroutines.TryGet(instanceId))
        *running = record;
}

// Works in two steps: fills the free places, then gives each active start one slice. With a budget
// of 5 and 3 active, up to 2 join, and all 5 advance in this frame.
void BWBehaviourRegistry::ProcessTimeSlicedBWDelayedStartMethods() {
    auto& active = _instanceIdToTimeSlicedStartData;
    _timeSlicedDelayedStartInvocationDataCollection.WalkEnabled([&](const auto& record) {
        if (std::ssize(active) >= _budgets.delayedTimeSlicedStartMethodsPerFrame())
            return false;
        // A start that is already active keeps its entry and its slice number, as `emplace` does
        // not replace.
        if (IsActiveAndEnabled(record.bwBehaviour()))
            active.emplace(record.instanceId(), {record});
        return true;
    });

    // A slice may destroy any behaviour, and with it that one's entry.
    for (const int instanceId : active.Keys()) {
        TimeSlicedStartData* start = active.TryGet(instanceId);
        if (!start)
            continue;
        // Copied, and the slice number raised before the call, so that nothing reads the entry
        // once the slice may have removed it. Slices count from 0.
        const TimeSlicedDelayedStartStartInvocationData record = start->invocationData;
        if (record.Invoke(start->timeSlice++)) {
            // The record itself goes at the start of the next update, but its place among the
            // active ones is free at once.
            _timeSlicedDelayedStartInvocationDataCollection.MarkInstanceIdToDestroy(instanceId);
            active.erase(instanceId);
        }
    }
}

} // namespace BrindleTools
