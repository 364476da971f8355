/*
 * Tracks which nodes of a script are running in one execution and which nodes followed from which,
 * so that a branch can be interrupted. AddNode lists a node, AddChildNodes links it to its
 * children, and the removal methods take it off. InterruptExecutionFromPoint follows the links,
 * asks the descendants that are still listed to leave, and waits until the set of pending nodes is
 * empty. The removal methods also take nodes out of that set, so the wait depends on their being
 * called for a node that leaves.
 */
#include "framework/script/Execution.h"

#include "framework/core/Timer.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/script/BrindleScript.h"
#include "framework/script/nodes/SourcesAndSinks.h"

#include <algorithm>

namespace BrindleTools {
namespace {

/// Seconds of game time after which an interruption counts as slow.
constexpr float kWaitTime = 20;
// Room reserved up front, not a limit: the list can grow past it.
constexpr std::size_t kUsualNodeCount = 8;

bool Contains(const Execution::Nodes& nodes, const Ref<IBrindleScriptNode>& node) {
    return std::ranges::find(nodes, node) != nodes.end();
}

} // namespace

DESCRIBE_ENUM(ExecutionState, Running, Interrupted, Stopped, Invalid);
DESCRIBE(Execution) {}

Execution::Execution(BrindleScript& brindleScript, Shared<SceneContext> sceneContext)
    : _brindleScript(brindleScript), _scriptNodes(brindleScript.nodes()), _sceneContext(std::move(sceneContext)) {
    _currentNodes.reserve(kUsualNodeCount);
}

// Running and Invalid both count as not halted.
bool Execution::isHalted() const {
    return _executionState == ExecutionState::Interrupted || _executionState == ExecutionState::Stopped;
}

std::string Execution::brindleScriptName() const {
    return _brindleScript ? _brindleScript->name() : "[brindle script unloaded]";
}

// Gives an empty scene when there is no context or its owner is not a component.
Scene Execution::GetSceneForContextOwner() const {
    const Component* owner = _sceneContext ? _sceneContext->owner().As<Component>() : nullptr;
    return owner ? owner->sceneObject().scene() : Scene();
}

// A node may be listed more than once. Adding it again clears its recorded children, so an
// interruption follows the links of its latest run. Listeners hear of it when both are done.
void Execution::AddNode(const Ref<IBrindleScriptNode>& graphNode) {
    _currentNodes.push_back(graphNode);
    _childMapping[graphNode].clear();
    ActionHelper::FireAction(onNodeAdded, *graphNode);
}

// Takes off one listing: A, B, A becomes B, A. The node is passed by value, so it stays valid even
// if the caller hands in an element of the list that is being erased.
void Execution::RemoveNode(Ref<IBrindleScriptNode> graphNode) {
    if (const auto listing = std::ranges::find(_currentNodes, graphNode); listing != _currentNodes.end())
        _currentNodes.erase(listing);
    _nodesToInterrupt.erase(graphNode);
}

void Execution::RemoveAllListings(Ref<IBrindleScriptNode> graphNode) {
    std::erase(_currentNodes, graphNode);
    _nodesToInterrupt.erase(graphNode);
}

// The parent must have gone through AddNode, which makes its entry in the map. Children already
// known are skipped.
void Execution::AddChildNodes(const Ref<IBrindleScriptNode>& parent, const Nodes& children) {
    Nodes& known = _childMapping.at(parent);
    for (const Ref<IBrindleScriptNode>& child : children) {
        if (!Contains(known, child))
            known.push_back(child);
    }
}

void Execution::InterruptExecutionFromPoint(Nodes startNodes, bool immediate, bool includeStart, Action<> callback) {
    // A call during a pending interruption collects no nodes of its own and fires its callback at
    // once, without waiting for the pending one.
    if (_isInterruptionPending)
        return ActionHelper::FireAction(callback);
    _isInterruptionPending = true;
    // Holds the execution so that it outlives the wait. The flag is cleared before the callback,
    // which can therefore start another interruption.
    const auto finish = [execution = Shared(this), callback](bool) {
        execution->_isInterruptionPending = false;
        ActionHelper::FireAction(callback);
    };

    CollectNodesToInterrupt(startNodes, includeStart);
    // Goes over a copy, because a node that leaves during its call is erased from the set by
    // RemoveNode.
    for (const Ref<IBrindleScriptNode>& node : _nodesToInterrupt.ToList())
        node->internalNode().InterruptExecution(*this, immediate);
    // If the nodes have all left already, the callback fires within this call and no coroutine is
    // started.
    if (_nodesToInterrupt.empty())
        finish(false);
    else
        AsyncHelper::StartBWCoroutine(IEWaitUntilNodesAreInterrupted(), CoroutineType::Gameplay, finish);
}

Routine Execution::IEWaitUntilNodesAreInterrupted() {
    Timer timer(kWaitTime);
    bool hasWarned = false;
    float extraTime = 0;
    // The wait has no time limit. After 20 seconds it warns once and goes on until the set is
    // empty.
    while (!_nodesToInterrupt.empty()) {
        timer.Tick();
        co_yield NextFrame{};
        if (!timer.IsComplete())
            continue;
        if (!std::exchange(hasWarned, true))
            WarnOfSlowNodes();
        // Counts only the time past the limit: a wait of 23 seconds reports about 3.
        extraTime += Time::deltaTime();
    }
    if (hasWarned) {
        Log::Warning(
            Format("\t{0} Was waiting for more than {1} seconds to interrupt nodes for brindle script {2}, but "
                   "continued successfully after {3} seconds.",
                   debugHeader, kWaitTime, _brindleScript, extraTime),
            _brindleScript.Get());
    }
}

void Execution::CollectNodesToInterrupt(const Nodes& startNodes, bool includeStart) {
    _nodesToInterrupt.clear();
    if (includeStart)
        _nodesToInterrupt = {startNodes.begin(), startNodes.end()};
    // Start nodes are expanded here even if they are in the set already. With A leading to B and B
    // to C, a start at A collects B and C, plus A if includeStart is set.
    for (const Ref<IBrindleScriptNode>& node : startNodes)
        AddDescendants(node);
    // Filtering comes after the walk, since a node that has left can still have running
    // descendants, which would be missed if the walk stopped at it.
    for (const Ref<IBrindleScriptNode>& node : _nodesToInterrupt.ToList()) {
        if (!CanBeInterrupted(node))
            _nodesToInterrupt.erase(node);
    }
}

void Execution::AddDescendants(const Ref<IBrindleScriptNode>& node) {
    const Nodes* children = _childMapping.TryGet(node);
    if (!children)
        return;
    for (const Ref<IBrindleScriptNode>& child : *children) {
        // Only a newly inserted child is followed, which ends the recursion when nodes form a
        // loop.
        if (_nodesToInterrupt.insert(child).second)
            AddDescendants(child);
    }
}

// Null nodes and those no longer listed are refused, as are complete and start nodes, so an
// interruption neither calls them nor waits for them.
bool Execution::CanBeInterrupted(const Ref<IBrindleScriptNode>& node) const {
    if (!node || !Contains(_currentNodes, node))
        return false;
    const Type& type = node->internalNode().internalNodeType();
    return !type.IsA<CompleteNode>() && !type.IsA<StartNode>();
}

void Execution::WarnOfSlowNodes() const {
    Log::Warning(Format("{0} Brindle Script {1} has been waiting for an interruption to complete for more than {2} "
                        "seconds. Still waiting on nodes:",
                        debugHeader, _brindleScript, kWaitTime),
                 _brindleScript.Get());
    for (const Ref<IBrindleScriptNode>& node : _nodesToInterrupt) {
        Log::Warning(Format("\t{0} {1}, {2}", debugHeader, node->internalNode().internalNodeType().name(), node->id()),
                     _brindleScript.Get());
    }
}

} // namespace BrindleTools
