#pragma once

#include "framework/core/GraphPlayer.h"
#include "framework/core/Hierarchy.h"
#include "framework/core/NodeView.h"
#include "framework/scene/Condition.h"
#include "framework/scene/GameEventReference.h"
#include "framework/script/BrindleScript.h"
#include "framework/script/BrindleScriptService.h"

namespace BrindleTools {

class BrindleScriptRunConditions;
class IDebugService;

/// When a player admits a begin.
enum class BrindleScriptPlayerTriggerType { Always, WhenIdle, OncePerSceneLoad };

/// How a player has its script loaded, if that is still to do: over frames, or on a worker.
enum class BrindleScriptDeserializationStrategy { SingleThreaded, MultiThreaded };

/// Places a script in a scene: it binds the script's slots, begins it when asked or on a game event, and announces
/// what happens to the executions that it began. Disabling it stops them.
class BrindleScriptPlayer final : public GraphPlayer<BrindleScript, BrindleScriptGraph>,
                                  public Hierarchy::IHierarchyIcon,
                                  public IConditionReceiver,
                                  public IHasConditions {
    REFLECTED(BrindleScriptPlayer, GraphPlayer, Hierarchy::IHierarchyIcon, IConditionReceiver, IHasConditions);

public:
    /// What `GetHierarchyIcon` chooses from. An editor supplies them.
    struct HierarchyIcons {
        Ref<Texture> editMode;
        Ref<Texture> stopped;
        Ref<Texture> stoppedConditions;
        Ref<Texture> executing;
    };
    static HierarchyIcons hierarchyIcons;

    /// Each with the execution's id. Nothing pauses, so those two never fire; a stop through the player fires `onStop`
    /// twice.
    Event<BTID> onBegin;
    Event<BTID> onPause;
    Event<BTID> onResumeFromPause;
    Event<BTID> onInterrupt;
    Event<BTID> onResumeFromInterrupt;
    Event<BTID> onStop;
    Event<BTID> onComplete;

    BrindleScriptPlayer();

    /// At the bookmark, or without one at the start. It does not ask the conditions. Answers the execution's id, or an
    /// invalid one when the begin is not admitted.
    BTID Begin(std::string_view bookmarkName = {});
    BTID Begin(const Shared<SceneContext>& sceneContext, std::string_view bookmarkName, InternalNode* entryNode,
               const BrindleScriptCallbackInfo& callbackInfo);
    BTID BeginDebug() { return Begin(); }
    /// Begins if its conditions hold.
    void Run(Object* sender, const GameEventArgs& args);

    /// The single forms take any execution, not only its own.
    void Interrupt(BTID executionId, bool immediate);
    void InterruptAll(bool immediate);
    /// An execution without a bookmark is stopped instead.
    void ResumeFromInterrupt(BTID executionId);
    void ResumeAllFromInterrupt();
    void Stop(BTID executionId, bool immediate);
    void StopAll(bool immediate);
    void GetThreadExecutionStates(std::vector<ExecutionState>& executionStates) const;

    Ref<BrindleScript> brindleScript() const { return _asset; }
    BrindleScriptChannelReference channel() const { return _channel; }
    const Shared<Condition>& runCondition() const { return _condition; }
    /// Its own and those handed down to it, worked out afresh.
    bool areConditionsSatisfied() const;
    /// Those that have neither stopped nor completed.
    const std::vector<BTID>& runningExecutions() const { return _runningExecutions; }
    bool isRunning() const { return !_runningExecutions.empty(); }
    bool isTrackedScript() const { return _isTrackedScript; }
    bool hasRunSinceStartup() const { return _hasRunSinceSceneStartup; }
    /// The game time of its last begin.
    float triggerTimestamp() const { return _triggerTimestamp; }

    bool requiresGameInstance() const override { return false; }
    void ReceiveProgressCondition(Shared<ProgressStateCondition> progressStateCondition) override;
    void ReceiveCondition(Shared<Condition> condition) override;
    std::vector<Ref<Condition>> GetConditions() const override;
    Ref<Texture> GetHierarchyIcon() const override;

private:
    void DeserializeOnAwake() override;
    void BWOnEnable();
    Routine BWDelayedStart();
    void BWOnDisable();
    void BWOnDestroy() override;
    void ValidateInternal() override;

    Ref<BrindleScriptService> service() const;
    void UpgradeRunCondition();
    bool AdmitsBegin() const;
    void OnBegin(Object* sender, const BrindleScriptEventArgs& args);
    void OnStop(Object* sender, const BrindleScriptEventArgs& args);
    void OnComplete(Object* sender, const BrindleScriptEventArgs& args);

    BrindleScriptChannelReference _channel;
    GameEventReferenceCollection _eventsToFireOnBegin;
    GameEventReferenceCollection _eventsToFireOnStop;
    GameEventReferenceCollection _eventsToFireOnComplete;
    /// Of older scenes. It becomes the trigger events and the condition.
    Own<BrindleScriptRunConditions> _runCondition;
    GameEventReferenceCollection _triggerEvents;
    Shared<Condition> _condition;
    BrindleScriptPlayerTriggerType _triggerType = BrindleScriptPlayerTriggerType::WhenIdle;
    /// Lets a `WhenIdle` player begin while it runs.
    bool _isTrackedScript = false;
    BrindleScriptDeserializationStrategy _deserializationStrategy = BrindleScriptDeserializationStrategy::MultiThreaded;

    std::vector<BTID> _runningExecutions;
    bool _hasRunSinceSceneStartup = false;
    Ref<BrindleScriptService> _brindleScriptService;
    Ref<IDebugService> _debugService;
    float _triggerTimestamp = 0;
    Shared<AndCondition> _inheritedCondition;
};

using BrindleScriptNodeView = NodeView<BrindleScript, BrindleScriptGraph, BrindleScriptPlayer>;

/// True once a player has run since its scene was loaded, and without a player.
class BrindleScriptPlayerRanCondition final : public Condition {
    REFLECTED(BrindleScriptPlayerRanCondition, Condition);

private:
    void SetupInternal() override;
    void TeardownInternal() override;
    bool EvaluateInternal() override { return !_bwp || _bwp->hasRunSinceStartup(); }
    void BwpOnBegin(BTID) { Reevaluate(false); }

    Ref<BrindleScriptPlayer> _bwp;
};

} // namespace BrindleTools
