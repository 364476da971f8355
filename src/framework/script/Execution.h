#pragma once

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/OrderedSet.h"
#include "engine/core/Routine.h"
#include "engine/scene/Scene.h"
#include "framework/core/BTID.h"

#include <vector>

namespace BrindleTools {

class BrindleScript;
class GraphNodeObject;
class IBrindleScriptNode;
class IGraphNode;
class SceneContext;

enum class ExecutionState {
    Running,
    /// Halted, and may be resumed.
    Interrupted,
    Stopped,
    /// Of an id that has no execution.
    Invalid,
};

/// One line of control through a script, with the nodes that are running in it. It is held in a `Shared`, and may
/// outlive both the service's record of it and its script.
class Execution final : public Object {
    REFLECTED(Execution, Object);

public:
    using Nodes = std::vector<Ref<IBrindleScriptNode>>;

    static constexpr std::string_view debugHeader = "[Execution]:";

    Event<IGraphNode&> onNodeAdded;

    Execution(BrindleScript& brindleScript, Shared<SceneContext> sceneContext);

    BTID id() const { return _id; }
    ExecutionState executionState() const { return _executionState; }
    void setExecutionState(ExecutionState executionState) { _executionState = executionState; }
    /// Whether it is interrupted or stopped, so that no control passes.
    bool isHalted() const;
    /// From the start of an interruption until its nodes have left.
    bool isInterruptionPending() const { return _isInterruptionPending; }

    const Ref<BrindleScript>& brindleScript() const { return _brindleScript; }
    std::string brindleScriptName() const;
    /// Every node of its script, which it keeps alive so that they can still leave it when the script is gone.
    const std::vector<Shared<GraphNodeObject>>& scriptNodes() const { return _scriptNodes; }
    const Shared<SceneContext>& sceneContext() const { return _sceneContext; }
    void setSceneContext(Shared<SceneContext> sceneContext) { _sceneContext = std::move(sceneContext); }
    /// Invalid unless a component owns its scene context.
    Scene GetSceneForContextOwner() const;

    /// Those that were entered and have not left, in that order; one that was entered twice is listed twice.
    const Nodes& currentNodes() const { return _currentNodes; }
    /// Lists the node once more, and forgets its children.
    void AddNode(const Ref<IBrindleScriptNode>& graphNode);
    /// Takes out one listing. An interruption no longer waits for the node.
    void RemoveNode(Ref<IBrindleScriptNode> graphNode);
    void RemoveAllListings(Ref<IBrindleScriptNode> graphNode);
    /// Of a parent that has been entered.
    void AddChildNodes(const Ref<IBrindleScriptNode>& parent, const Nodes& children);

    /// Whether an interruption is waiting for the node. A node that waits asks this, to end early.
    bool IsNodeInterrupted(const Ref<IBrindleScriptNode>& node) const { return _nodesToInterrupt.contains(node); }

    /// Tells the running nodes at and behind `startNodes` to leave, and calls back when they have: at once if another
    /// interruption is pending. It leaves the state as it is.
    void InterruptExecutionFromPoint(Nodes startNodes, bool immediate, bool includeStart, Action<> callback);
    /// Warns of nodes that take long, but never gives up.
    Routine IEWaitUntilNodesAreInterrupted();

private:
    void CollectNodesToInterrupt(const Nodes& startNodes, bool includeStart);
    void AddDescendants(const Ref<IBrindleScriptNode>& node);
    bool CanBeInterrupted(const Ref<IBrindleScriptNode>& node) const;
    void WarnOfSlowNodes() const;

    Nodes _currentNodes;
    OrderedSet<Ref<IBrindleScriptNode>> _nodesToInterrupt;
    OrderedMap<Ref<IBrindleScriptNode>, Nodes> _childMapping;
    ExecutionState _executionState = ExecutionState::Running;
    BTID _id = BTID::New();
    bool _isInterruptionPending = false;
    Ref<BrindleScript> _brindleScript;
    std::vector<Shared<GraphNodeObject>> _scriptNodes;
    Shared<SceneContext> _sceneContext;
};

/// For a node that waits: whether an interruption waits for it. A node run without an execution is never interrupted.
inline bool IsInterrupted(const Shared<Execution>& execution, const Ref<IBrindleScriptNode>& node) {
    return execution && execution->IsNodeInterrupted(node);
}

} // namespace BrindleTools
