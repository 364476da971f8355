#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Scene.h"
#include "framework/runtime/BWBehaviourRegistryConfiguration.h"
#include "framework/runtime/InvocationDataCollections.h"

#include <deque>

namespace BrindleTools {

/// Calls the hooks of every `BWBehaviour`: scene by scene, in a fixed order of phases, and within budgets. `Game` owns
/// the one registry and drives it. Main thread only.
///
/// Only `BWAwake` and the enable, disable and destroy hooks are called at once. Every other change (a new record, an
/// enable, a scene's beginning) is noted, and settled at the start of the next `Update`, so that no table changes
/// under the pass that walks it.
class BWBehaviourRegistry final : public Object {
    REFLECTED(BWBehaviourRegistry, Object);

public:
    explicit BWBehaviourRegistry(BWBehaviourRegistryConfiguration& configuration);

    BWBehaviourRegistryConfiguration& configuration() const { return *_configuration; }
    BWBehaviourRegistrySceneConfiguration& sceneConfiguration() const { return *_sceneConfiguration; }

    void Update();
    void LateUpdate();
    void FixedUpdate();
    void OnApplicationQuit();
    /// Selects the budgets. Throws `InvalidArgument` when the configuration has none for that priority.
    void SetBWDelayedStartPriority(BWDelayedStartPriority priority);

    /// A repeated report is ignored, as is one about a behaviour that is not registered.
    void FlagBWBehaviourEnabled(BWBehaviour& behaviour);
    void FlagBWBehaviourDisabled(BWBehaviour& behaviour);
    /// Registers the behaviours that woke in a scene before it was tracked.
    void RegisterDeferredBehaviours(int sceneHash);
    /// Files the behaviours on and below `object` under `scene`, if that is tracked. It does not move the object.
    void MoveGameObjectToScene(SceneObject& object, Scene scene);

    /// A behaviour gets no hook but `BWAwake` unless its scene is tracked.
    void TrackScene(Scene scene);
    void UntrackScene(int sceneHash);
    bool IsSceneTracked(Scene scene) const;

    /// Asks for `BWBeginScene` in the next update; a scene that is not ready gets a warning instead. Of several
    /// requests for one scene in a frame, only the last is carried out.
    void BeginScene(Scene scene);
    /// Passes over those that are not ready.
    void BeginScenes(const std::vector<Scene>& scenes);
    void EndScene(Scene scene, bool unload);
    /// They stay loaded.
    void EndScenes(const std::vector<Scene>& scenes);
    bool IsSceneBegun(Scene scene) const;

    /// Whether it is tracked, and none of its enabled behaviours has a delayed start or a running start to finish.
    bool IsSceneReadyToBegin(Scene scene) const;
    bool AreScenesReadyToBegin(const std::vector<Scene>& scenes) const;
    bool AreAllScenesReadyToBegin() const;
    int GetDelayedStartCount(const std::vector<Scene>& scenes) const;

    /// From the next update on, releases or holds the behaviours that require a game instance.
    void SignalBeginGameInstance();
    void SignalEndGameInstance();
    bool isGameInstanceRunning() const { return _isGameInstanceRunning; }

private:
    friend class BWBehaviour;
    class Pass;

    using StartCollection = EnabledDependentInvocationDataCollection<StartInvocationData>;
    using IEStartCollection = ExecutingDependentEnabledDependentInvocationDataCollection<IEStartInvocationData>;

    /// The records of one update hook.
    template <class... Args>
    struct UpdateCollections {
        EnabledDependentInvocationDataCollection<PlainInvocationData<Args...>> plain;
        EnabledDependentInvocationDataCollection<StaggeredInvocationData<Args...>> staggered;
        /// What the next instance of each class gets.
        std::unordered_map<const Type*, int> staggerOffsets;
    };

    enum class Report { None, Enabled, Disabled };

    struct InstanceData {
        Ref<BWBehaviour> bwBehaviour;
        const HookTable* hooks;
        /// The scene that its records are filed under.
        int sceneHash;
        Report lastReport = Report::None;
        bool hasUpdateMethods = false;
    };

    struct TimeSlicedStartData {
        TimeSlicedDelayedStartStartInvocationData invocationData;
        int timeSlice = 0;
    };

    struct SceneData {
        bool hasBeenStarted = false;
    };

    enum class SceneRequestType { None, Begin, End };

    struct SceneRequest {
        SceneRequestType type;
        int sceneHash;
        bool unload = false;
    };

    /// Kept after its scene is untracked.
    struct SceneReferenceData {
        /// How many of its requests are queued.
        int referenceCount = 0;
        SceneRequestType lastRequestType = SceneRequestType::None;
    };

    struct SceneMove {
        int instanceId;
        int sceneHash;
    };

    void RegisterBWBehaviour(BWBehaviour& behaviour);
    void UnregisterBWBehaviour(BWBehaviour& behaviour);
    void RegisterMethods(BWBehaviour& behaviour, const HookTable& hooks, int sceneHash);
    void UnregisterMethods(int instanceId);
    void TakeReport(BWBehaviour& behaviour, Report report);
    void QueueEnable(const BWBehaviour& behaviour, const HookTable& hooks);
    void QueueDisable(int instanceId);
    /// Whether it has started and waits for its `BWBeginScene`.
    static bool IsWaitingToBegin(const BWBehaviour& behaviour, const HookTable& hooks);
    /// Has the next update begin it, if its scene has begun by then.
    void StageBeginIfWaiting(const InstanceData& instance);
    void MoveBehaviourToScene(SceneMove move);

    void RegisterStartMethods(int instanceId);
    void OnPlainStartComplete(int instanceId);
    void OnStartComplete(int instanceId);
    void RegisterBeginAndEndSceneMethods(int instanceId);
    void OnSceneBegun(int instanceId);
    void OnSceneEnded(int instanceId);
    void SetUpdatesOnHoldForBeginScene(int instanceId, bool hold);
    void RegisterUpdateMethods(InstanceData& instance);
    template <class... Args>
    static void RegisterUpdateMethod(UpdateCollections<Args...>& collections, const InstanceData& instance, BWHook hook,
                                     int modulus);

    void ProcessGameInstanceRunningChange();
    void ProcessStagedInstanceIds();
    void ProcessEnabledChanges(OrderedSet<int>& instanceIds, bool isEnabled);
    void ProcessSceneRequests();
    void ProcessInstanceIdsToBegin();
    static void ProcessStartMethods(const StartCollection& collection, int budget);
    void ProcessIEStartMethods(IEStartCollection& collection, int budget);
    void LaunchStartRoutine(IEStartCollection& collection, IEStartInvocationData record);
    void ProcessTimeSlicedBWDelayedStartMethods();

    void QueueSceneRequest(SceneRequest request);
    void ExecuteSceneRequest(const SceneRequest& request);
    void ResumeBehavioursWithoutBeginHook(int sceneHash);
    /// Releases the updates of one that has ended with its scene, unless it is held for the game instance.
    void ResumeWithoutBeginHook(const InstanceData& instance);
    bool IsSceneReadyToBegin(int sceneHash) const;
    int GetDelayedStartCount(int sceneHash) const;

    /// Each of these calls `visit` with a group of collections.
    template <class Visit>
    void ForEachFixedUpdateCollection(Visit visit) {
        visit(_fixedUpdates.plain);
        visit(_fixedUpdates.staggered);
    }

    template <class Visit>
    void ForEachFrameUpdateCollection(Visit visit) {
        for (UpdateCollections<float>* collections : {&_updates, &_lateUpdates}) {
            visit(collections->plain);
            visit(collections->staggered);
        }
    }

    /// Those that `Update` settles.
    template <class Visit>
    void ForEachFrameCollection(Visit visit) {
        visit(_startInvocationDataCollection);
        visit(_ieStartInvocationDataCollection);
        visit(_delayedStartInvocationDataCollection);
        visit(_delayedIEStartInvocationDataCollection);
        visit(_timeSlicedDelayedStartInvocationDataCollection);
        visit(_beginSceneInvocationDataCollection);
        visit(_endSceneInvocationDataCollection);
        ForEachFrameUpdateCollection(visit);
    }

    template <class Visit>
    void ForEachEnabledDependentCollection(Visit visit) {
        ForEachFrameCollection(visit);
        ForEachFixedUpdateCollection(visit);
    }

    template <class Visit>
    void ForEachEnabledIndependentCollection(Visit visit) {
        visit(_onEnableInvocationDataCollection);
        visit(_onDisableInvocationDataCollection);
        visit(_onDestroyInvocationDataCollection);
    }

    template <class Visit>
    void ForEachCollection(Visit visit) {
        ForEachEnabledDependentCollection(visit);
        ForEachEnabledIndependentCollection(visit);
    }

    Ref<BWBehaviourRegistryConfiguration> _configuration;
    Ref<BWBehaviourRegistrySceneConfiguration> _sceneConfiguration;
    OrderedMap<BWDelayedStartPriority, BWDelayedStartConfiguration> _priorityToConfigurationMapping;
    BWDelayedStartConfiguration _budgets;

    StartCollection _startInvocationDataCollection;
    StartCollection _delayedStartInvocationDataCollection;
    IEStartCollection _ieStartInvocationDataCollection;
    IEStartCollection _delayedIEStartInvocationDataCollection;
    EnabledDependentInvocationDataCollection<TimeSlicedDelayedStartStartInvocationData>
        _timeSlicedDelayedStartInvocationDataCollection;
    EnabledDependentInvocationDataCollection<BeginSceneInvocationData> _beginSceneInvocationDataCollection;
    EnabledDependentInvocationDataCollection<EndSceneInvocationData> _endSceneInvocationDataCollection;
    UpdateCollections<float> _updates;
    UpdateCollections<float> _lateUpdates;
    UpdateCollections<> _fixedUpdates;
    EnabledIndependentInvocationDataCollection<OnEnableInvocationData> _onEnableInvocationDataCollection;
    EnabledIndependentInvocationDataCollection<OnDisableInvocationData> _onDisableInvocationDataCollection;
    EnabledIndependentInvocationDataCollection<OnDestroyInvocationData> _onDestroyInvocationDataCollection;

    IdTable<InstanceData> _instanceIdMapping;
    /// By the hash of the scene that they woke in.
    OrderedMap<int, std::vector<Ref<BWBehaviour>>> _deferredBwBehaviours;
    OrderedSet<int> _instanceIdsToEnable;
    OrderedSet<int> _instanceIdsToDisable;
    OrderedSet<int> _stagedInstanceIdsToBegin;
    OrderedSet<int> _instanceIdsToBegin;
    OrderedMap<int, IEStartInvocationData> _runningStartCoroutines;
    OrderedMap<int, TimeSlicedStartData> _instanceIdToTimeSlicedStartData;

    bool _isGameInstanceRunning = false;
    bool _didGameInstanceRunningChange = false;
    OrderedSet<int> _queuedBWBehavioursWaitingForGameInstance;

    /// The tracked scenes, by their hashes.
    OrderedMap<int, SceneData> _sceneDataMapping;
    OrderedMap<int, SceneReferenceData> _sceneHashToReferenceData;
    std::deque<SceneRequest> _sceneRequests;

    bool _isInPass = false;
    std::vector<SceneMove> _movesAfterPass;
    float _deltaTime = 0;
    int _updateFrame = 0;
    int _fixedUpdateFrame = 0;
};

} // namespace BrindleTools
