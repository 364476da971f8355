// How a behaviour goes from waking through its start and its scene's beginning to its updates, and how it leaves.

#include "framework/runtime/BWBehaviourRegistry.h"

#include "framework/core/SceneExtensions.h"
#include "framework/debug/DebugAttributes.h"
#include "framework/runtime/BWBehaviourMethodData.h"

namespace BrindleTools {

DESCRIBE(BWBehaviourRegistry) {
    using Self = const BWBehaviourRegistry;
    using StartTables = EnabledDependentTables<StartInvocationData>;
    using IEStartTables = ExecutingDependentTables<IEStartInvocationData>;
    using TimeSlicedTables = EnabledDependentTables<TimeSlicedDelayedStartStartInvocationData>;
    using BeginTables = EnabledDependentTables<BeginSceneInvocationData>;
    // The count is a plain function pointer, so the lambdas below cannot capture and receive the
    // registry as self.
    const auto line = [&](std::string_view name, const char* label, int (*count)(Self&)) {
        type.Property(name, count).With(WidgetLabelAttribute(label));
    };

    type.Attribute(WidgetAttribute("System", "BW Behaviour Registry",
                                   "Displays information about the BWBehaviours currently running."));
    // The first four lines show the budgets now in force, so they follow
    // SetBWDelayedStartPriority; the rest count records in the collections.
    line("awakeMethodsPerFrame", "Awake Methods Per Frame",
         [](Self& self) { return self._budgets.initializationsPerFrame(); });
    line("delayedStartMethodsPerFrame", "Start Methods Per Frame",
         [](Self& self) { return self._budgets.delayedStartMethodsPerFrame(); });
    line("delayedIEStartMethodsPerFrame", "IEStart Methods Per Frame",
         [](Self& self) { return self._budgets.delayedIEStartMethodsPerFrame(); });
    line("delayedTimeSlicedStartMethodsPerFrame", "Time Sliced Methods Per Frame",
         [](Self& self) { return self._budgets.delayedTimeSlicedStartMethodsPerFrame(); });
    line("delayedStarts", "Delayed Starts Waiting",
         [](Self& self) { return self._delayedStartInvocationDataCollection.Count(&StartTables::enabledMethods); });
    line("ieStarts", "IEStarts Running",
         [](Self& self) { return self._ieStartInvocationDataCollection.Count(&IEStartTables::executingMethods); });
    line("delayedIEStartsWaiting", "Delayed IEStarts Waiting",
         [](Self& self) { return self._delayedIEStartInvocationDataCollection.Count(&IEStartTables::enabledMethods); });
    line("delayedIeStarts", "Delayed IEStarts Running", [](Self& self) {
        return self._delayedIEStartInvocationDataCollection.Count(&IEStartTables::executingMethods);
    });
    line("timeSlicedStartsWaiting", "Time Sliced Starts Waiting", [](Self& self) {
        return self._timeSlicedDelayedStartInvocationDataCollection.Count(&TimeSlicedTables::enabledMethods);
    });
    line("beginsWaiting", "Begins Waiting",
         [](Self& self) { return self._beginSceneInvocationDataCollection.Count(&BeginTables::enabledMethodStage); });
}

BWBehaviourRegistry::BWBehaviourRegistry(BWBehaviourRegistryConfiguration& configuration)
    : _configuration(configuration), _sceneConfiguration(configuration.sceneConfiguration()) {
    // Scanning here reports wrong signatures when the registry is built, rather than when the
    // first behaviour wakes.
    BWBehaviourMethodData::Initialize();
    for (const BWDelayedStartConfiguration& budgets : configuration.bwDelayedStartConfigurations())
        _priorityToConfigurationMapping.insert_or_assign(budgets.priority(), budgets);
    // Needs the mapping filled by the loop above, with an entry for the normal priority among the
    // configurations.
    SetBWDelayedStartPriority(BWDelayedStartPriority::Normal);
    _sceneConfiguration->Initialize();
    // Reserves room for twice the configured maximum; the saturating product keeps a huge setting
    // from overflowing.
    _instanceIdMapping.reserve(Math::SaturatingMultiply(_sceneConfiguration->GetMaxBWBehaviourCount(), 2));
}

void BWBehaviourRegistry::SetBWDelayedStartPriority(BWDelayedStartPriority priority) {
    // The priority must have a configuration, as there is no fallback for a missing one.
    _budgets = _priorityToConfigurationMapping.at(priority);
}

void BWBehaviourRegistry::OnApplicationQuit() {
    // Only sets a flag on each recorded behaviour; no hook is called from here.
    _instanceIdMapping.ForEach([](const InstanceData& instance) { instance.bwBehaviour->setHasQuitGame(true); });
}

// Runs BWAwake if it is still due, then either records the behaviour or defers it until its scene
// is known. It is called once from waking and, for a deferred behaviour, again from
// RegisterDeferredBehaviours.
void BWBehaviourRegistry::RegisterBWBehaviour(BWBehaviour& behaviour) {
    const HookTable& hooks = BWBehaviourMethodData::GetHooks(behaviour.runtimeType());
    // On the first call awoken is still false. When a deferred behaviour comes back it is true,
    // which keeps BWAwake from running twice.
    if (!behaviour.awoken() && hooks[BWHook::Awake])
        AwakeInvocationData(behaviour, hooks[BWHook::Awake]).Invoke();

    if (behaviour.handle().IsDestroyed()) {
        // It went before it had a record, and a record would not call it now.
        if (const HookMethod& onDestroy = hooks[BWHook::OnDestroy])
            Guarded(&behaviour, [&] { onDestroy.As<void>()(behaviour); });
        return;
    }

    // Read after BWAwake, since that hook may have taken the object to another scene.
    const int sceneHash = SceneExtensions::GetSceneHashCode(behaviour.sceneObject().scene());
    if (_sceneDataMapping.contains(sceneHash))
        RegisterMethods(behaviour, hooks, sceneHash);
    else
        _deferredBwBehaviours[sceneHash].emplace_back(behaviour);
}

// Registers only the hooks that are called at once. The start hook follows with the first report
// of TakeReport, the scene hooks when the start has completed, and the updates when the scene has
// begun.
void BWBehaviourRegistry::RegisterMethods(BWBehaviour& behaviour, const HookTable& hooks, int sceneHash) {
    // Keeping a pointer to the hook table is sound because the scan that owns it is static and
    // constant.
    _instanceIdMapping.Set(behaviour.instanceId(), {behaviour, &hooks, sceneHash});
    if (const HookMethod& method = hooks[BWHook::OnEnable])
        _onEnableInvocationDataCollection.RegisterInvocationData({behaviour, method}, sceneHash);
    if (const HookMethod& method = hooks[BWHook::OnDisable])
        _onDisableInvocationDataCollection.RegisterInvocationData({behaviour, method}, sceneHash);
    if (const HookMethod& method = hooks[BWHook::OnDestroy])
        _onDestroyInvocationDataCollection.RegisterInvocationData({behaviour, method}, sceneHash);
}

void BWBehaviourRegistry::RegisterDeferredBehaviours(int sceneHash) {
    // The list is copied and its entry erased before the loop, because hooks called from the loop
    // may defer or unregister other behaviours and so change the map.
    const std::vector<Ref<BWBehaviour>> deferred = _deferredBwBehaviours.GetOr(sceneHash);
    _deferredBwBehaviours.erase(sceneHash);
    for (const Ref<BWBehaviour>& behaviour : deferred) {
        // Destroyed while it was waiting.
        if (!behaviour)
            continue;
        RegisterBWBehaviour(*behaviour);
        // The engine's own enable arrived while there was no record, and TakeReport dropped it, so
        // it is repeated here for a behaviour that is active now.
        if (IsActiveAndEnabled(behaviour.Get()))
            FlagBWBehaviourEnabled(*behaviour);
    }
}

void BWBehaviourRegistry::UnregisterBWBehaviour(BWBehaviour& behaviour) {
    // A behaviour with a record is in no deferred list, so the search below is needed only for one
    // without.
    if (_instanceIdMapping.contains(behaviour.instanceId())) {
        UnregisterMethods(behaviour.instanceId());
        return;
    }
    // Its object may have changed scenes since it was deferred.
    for (auto& [sceneHash, deferred] : _deferredBwBehaviours)
        std::erase(deferred, &behaviour);
}

// The order matters: stop a running start, call BWOnDestroy while the records still exist, and
// only then drop records and queued ids.
void BWBehaviourRegistry::UnregisterMethods(int instanceId) {
    // The routine is stopped first so that it does not go on for a destroyed behaviour. Both
    // collections are told, as the id alone does not say whether it came from BWStart or
    // BWDelayedStart.
    if (IEStartInvocationData* running = _runningStartCoroutines.TryGet(instanceId)) {
        running->Stop();
        _runningStartCoroutines.erase(instanceId);
        _ieStartInvocationDataCollection.SetInstanceIdComplete(instanceId);
        _delayedIEStartInvocationDataCollection.SetInstanceIdComplete(instanceId);
    }
    _instanceIdToTimeSlicedStartData.erase(instanceId);
    _onDestroyInvocationDataCollection.Invoke(instanceId);

    ForEachEnabledDependentCollection([=](auto& collection) { collection.MarkInstanceIdToDestroy(instanceId); });
    ForEachEnabledIndependentCollection([=](auto& collection) { collection.Destroy(instanceId); });
    // Taken out after BWOnDestroy, so that calls made by that hook still find the record. From
    // here on, late completion callbacks for this id find nothing and return.
    _instanceIdMapping.Take(instanceId);
    _instanceIdsToEnable.erase(instanceId);
    _instanceIdsToDisable.erase(instanceId);
    // RegisterStartMethods dereferences the record without a check, so no id may stay queued once
    // its record has gone.
    _queuedBWBehavioursWaitingForGameInstance.erase(instanceId);
}

void BWBehaviourRegistry::FlagBWBehaviourEnabled(BWBehaviour& behaviour) {
    TakeReport(behaviour, Report::Enabled);
}

void BWBehaviourRegistry::FlagBWBehaviourDisabled(BWBehaviour& behaviour) {
    TakeReport(behaviour, Report::Disabled);
}

// Handles one switch on or off: it updates the queues, calls the hook at once, and on the first
// report sets the start in motion. The record pointer is not used after the hook, which may add or
// remove records.
void BWBehaviourRegistry::TakeReport(BWBehaviour& behaviour, Report report) {
    const int instanceId = behaviour.instanceId();
    InstanceData* instance = _instanceIdMapping.Find(instanceId);
    // Ignores a behaviour without a record, a repeat of the last report, and one whose scene is
    // not tracked.
    if (!instance || instance->lastReport == report || !IsSceneTracked(behaviour.sceneObject().scene()))
        return;

    // The books are settled before the hook runs, as it may switch its behaviour again.
    const bool isFirst = std::exchange(instance->lastReport, report) == Report::None;
    if (report == Report::Enabled) {
        // On the first report there are no start, scene or update records yet, so there is nothing
        // to queue.
        if (!isFirst)
            QueueEnable(behaviour, *instance->hooks);
        _onEnableInvocationDataCollection.Invoke(instanceId);
    } else {
        if (!isFirst)
            QueueDisable(instanceId);
        _onDisableInvocationDataCollection.Invoke(instanceId);
    }

    // The hook may have destroyed its own behaviour, so the record is looked up again before the
    // start is registered.
    if (!isFirst || !_instanceIdMapping.contains(instanceId))
        return;
    if (_isGameInstanceRunning || !behaviour.requiresGameInstance())
        RegisterStartMethods(instanceId);
    else
        _queuedBWBehavioursWaitingForGameInstance.insert(instanceId);
}

// Together with QueueDisable, keeps an id in only one of the two queues. If behaviour 7 goes off
// and on again before the queues are worked through, 7 is put into the disable queue, then taken
// out and put into the enable queue.
void BWBehaviourRegistry::QueueEnable(const BWBehaviour& behaviour, const HookTable& hooks) {
    const int instanceId = behaviour.instanceId();
    // A disable that is still queued is taken back at once in the collections' staged state.
    if (_instanceIdsToDisable.erase(instanceId))
        ForEachEnabledDependentCollection([=](auto& records) { records.SetStagedInstanceIdEnabled(instanceId, true); });
    _instanceIdsToEnable.insert(instanceId);
    if (IsWaitingToBegin(behaviour, hooks))
        _stagedInstanceIdsToBegin.insert(instanceId);
}

// A behaviour with neither scene hook never waits: its flag is set as soon as its start completes,
// and no end of a scene clears it.
bool BWBehaviourRegistry::IsWaitingToBegin(const BWBehaviour& behaviour, const HookTable& hooks) {
    // Without a `BWBeginScene`, one waits only when it has ended with its scene.
    return (hooks[BWHook::BeginScene] || hooks[BWHook::EndScene]) && behaviour.hasStartBeenCalled() &&
           !behaviour.hasBeginSceneBeenCalled();
}

// An inactive behaviour is left out here, and QueueEnable stages it when it is switched on.
void BWBehaviourRegistry::StageBeginIfWaiting(const InstanceData& instance) {
    const BWBehaviour& behaviour = *instance.bwBehaviour;
    if (IsWaitingToBegin(behaviour, *instance.hooks) && IsActiveAndEnabled(&behaviour))
        _stagedInstanceIdsToBegin.insert(behaviour.instanceId());
}

void BWBehaviourRegistry::QueueDisable(int instanceId) {
    if (_instanceIdsToEnable.erase(instanceId))
        ForEachEnabledDependentCollection(
            [=](auto& records) { records.SetStagedInstanceIdEnabled(instanceId, false); });
    _instanceIdsToDisable.insert(instanceId);
    // A behaviour that is off must not begin its scene; QueueEnable stages it again if it is still
    // waiting.
    _stagedInstanceIdsToBegin.erase(instanceId);
}

// Moves only the registry's records and leaves the object's own scene alone. Inactive children are
// included, since they have records too.
void BWBehaviourRegistry::MoveGameObjectToScene(SceneObject& object, Scene scene) {
    const int sceneHash = SceneExtensions::GetSceneHashCode(scene);
    for (const Ref<BWBehaviour>& behaviour : object.GetComponentsInChildren<BWBehaviour>(Inactive::Include)) {
        // A move holds ids rather than references, so if the behaviour is destroyed before the
        // move is carried out, its record is simply not found.
        const SceneMove move{behaviour->instanceId(), sceneHash};
        // During a pass the move is put off, so that records do not change tables while the pass
        // goes through them.
        if (_isInPass)
            _movesAfterPass.push_back(move);
        else
            MoveBehaviourToScene(move);
    }
}

void BWBehaviourRegistry::MoveBehaviourToScene(SceneMove move) {
    InstanceData* instance = _instanceIdMapping.Find(move.instanceId);
    // Does nothing without a record, for the scene it is already in, or for a scene that is not
    // tracked; in that last case the record keeps its old scene.
    if (!instance || instance->sceneHash == move.sceneHash || !_sceneDataMapping.contains(move.sceneHash))
        return;
    instance->sceneHash = move.sceneHash;
    ForEachCollection([=](auto& collection) { collection.MoveBehaviourToScene(move.instanceId, move.sceneHash); });
    // It waits for the beginning of its new scene, which may be over.
    StageBeginIfWaiting(*instance);
}

// Picks the collection by the form of the start hook. The id must have a record.
void BWBehaviourRegistry::RegisterStartMethods(int instanceId) {
    const InstanceData& instance = *_instanceIdMapping.Find(instanceId);
    const HookTable& hooks = *instance.hooks;
    // If a class has both hooks, BWStart is used and BWDelayedStart is never registered.
    const bool isDelayed = !hooks[BWHook::Start];
    const HookMethod& method = hooks[isDelayed ? BWHook::DelayedStart : BWHook::Start];
    const Action<int> onComplete(this, &BWBehaviourRegistry::OnStartComplete);

    // Without a start hook the start counts as completed at once, and the behaviour goes straight
    // on to its scene hooks.
    if (!method) {
        OnStartComplete(instanceId);
    } else if (method.Is<void>()) {
        (isDelayed ? _delayedStartInvocationDataCollection : _startInvocationDataCollection)
            .RegisterInvocationData({*instance.bwBehaviour, method, {this, &BWBehaviourRegistry::OnPlainStartComplete}},
                                    instance.sceneHash);
    } else if (method.Is<Routine>()) {
        (isDelayed ? _delayedIEStartInvocationDataCollection : _ieStartInvocationDataCollection)
            .RegisterInvocationData({*instance.bwBehaviour, method, onComplete}, instance.sceneHash);
    } else {
        // Only the form that takes a slice and answers a bool is left here, as the signature check
        // lets no other through.
        _timeSlicedDelayedStartInvocationDataCollection.RegisterInvocationData(
            {*instance.bwBehaviour, method, onComplete}, instance.sceneHash);
    }
}

// A plain start is over after one call, so its record is marked for removal. Both collections are
// told because the callback receives only the id; the other one has no such start.
void BWBehaviourRegistry::OnPlainStartComplete(int instanceId) {
    _startInvocationDataCollection.MarkInstanceIdToDestroy(instanceId);
    _delayedStartInvocationDataCollection.MarkInstanceIdToDestroy(instanceId);
    OnStartComplete(instanceId);
}

void BWBehaviourRegistry::OnStartComplete(int instanceId) {
    // The start hook may have destroyed its own behaviour, in which case nothing follows.
    if (const InstanceData* instance = _instanceIdMapping.Find(instanceId)) {
        instance->bwBehaviour->_hasStartBeenCalled = true;
        RegisterBeginAndEndSceneMethods(instanceId);
    }
}

// Needs an existing record, which OnStartComplete has just checked.
void BWBehaviourRegistry::RegisterBeginAndEndSceneMethods(int instanceId) {
    InstanceData& instance = *_instanceIdMapping.Find(instanceId);
    BWBehaviour& behaviour = *instance.bwBehaviour;
    // Registered before the early return below, so that a class with BWEndScene but no
    // BWBeginScene still gets its call.
    if (const HookMethod& method = (*instance.hooks)[BWHook::EndScene]) {
        _endSceneInvocationDataCollection.RegisterInvocationData(
            {behaviour, method, {this, &BWBehaviourRegistry::OnSceneEnded}}, instance.sceneHash);
    }

    const HookMethod& method = (*instance.hooks)[BWHook::BeginScene];
    if (!method) {
        // Without BWBeginScene there is nothing to wait for: the scene counts as begun and the
        // updates are registered now.
        behaviour._hasBeginSceneBeenCalled = true;
        RegisterUpdateMethods(instance);
        return;
    }
    _beginSceneInvocationDataCollection.RegisterInvocationData(
        {behaviour, method, {this, &BWBehaviourRegistry::OnSceneBegun}}, instance.sceneHash);
    // An inactive behaviour is staged later by QueueEnable, because its start has completed and
    // its begin has not.
    if (IsActiveAndEnabled(&behaviour))
        _stagedInstanceIdsToBegin.insert(instanceId);
}

void BWBehaviourRegistry::OnSceneBegun(int instanceId) {
    InstanceData* instance = _instanceIdMapping.Find(instanceId);
    if (!instance)
        return;
    // Has an effect only the first time. When a later scene begins, the records already exist, and
    // releasing the hold below is what lets the updates go on.
    RegisterUpdateMethods(*instance);
    instance->bwBehaviour->_hasBeginSceneBeenCalled = true;
    SetUpdatesOnHoldForBeginScene(instanceId, false);
}

void BWBehaviourRegistry::OnSceneEnded(int instanceId) {
    const InstanceData* instance = _instanceIdMapping.Find(instanceId);
    if (!instance)
        return;
    // Clearing the flag makes IsWaitingToBegin true again, so the behaviour can be staged for
    // another scene.
    instance->bwBehaviour->_hasBeginSceneBeenCalled = false;
    SetUpdatesOnHoldForBeginScene(instanceId, true);
}

// Holding the update records instead of removing them keeps the stagger offsets they were given at
// registration.
void BWBehaviourRegistry::SetUpdatesOnHoldForBeginScene(int instanceId, bool hold) {
    const auto setOnHold = [=](auto& collection) { collection.SetInstanceIdOnHoldForBeginScene(instanceId, hold); };
    ForEachFrameUpdateCollection(setOnHold);
    ForEachFixedUpdateCollection(setOnHold);
}

// Registers one update hook, if the class has it, as a plain record or, when its interval is not
// 0, as a staggered one with an offset.
template <class... Args>
void BWBehaviourRegistry::RegisterUpdateMethod(UpdateCollections<Args...>& collections, const InstanceData& instance,
                                               BWHook hook, int modulus) {
    const HookMethod& method = (*instance.hooks)[hook];
    if (!method)
        return;
    BWBehaviour& behaviour = *instance.bwBehaviour;
    if (method.staggerInterval == 0) {
        collections.plain.RegisterInvocationData({behaviour, method}, instance.sceneHash);
        return;
    }
    // Each class counts its own offsets, so its instances are spread evenly. With a modulus of 12
    // and an interval of 4, they get 0 to 11 and then 0 again; 11 leaves a remainder of 3 and the
    // next 0 leaves 0, so the rotation continues without a break at the wrap.
    int& offset = collections.staggerOffsets[&behaviour.runtimeType()];
    collections.staggered.RegisterInvocationData({behaviour, method, offset}, instance.sceneHash);
    offset = (offset + 1) % modulus;
}

void BWBehaviourRegistry::RegisterUpdateMethods(InstanceData& instance) {
    // Lets only the first call through; otherwise each new scene would add a second set of records
    // and the hooks would run twice a frame.
    if (std::exchange(instance.hasUpdateMethods, true))
        return;
    // BWUpdate and BWLateUpdate share a modulus that covers the intervals of both, while
    // BWFixedUpdate has its own.
    const int modulus = BWBehaviourMethodData::updateStaggerLeastCommonMultiple();
    RegisterUpdateMethod(_updates, instance, BWHook::Update, modulus);
    RegisterUpdateMethod(_lateUpdates, instance, BWHook::LateUpdate, modulus);
    RegisterUpdateMethod(_fixedUpdates, instance, BWHook::FixedUpdate,
                         BWBehaviourMethodData::fixedUpdateStaggerLeastCommonMultiple());
}

} // namespace BrindleTools
