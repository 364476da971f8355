/*
 * Keeps a script graph's exit node and its object slots in step with its nodes, and ends a
 * script's executions when it is disabled. The exit is stored as an id and resolved to a node on
 * demand, with older content's string id converted on the way. Slots are rebuilt from the
 * unconnected inputs and then handed to the scene context, in that order, so the context gets the
 * current list. Start and complete behaviours are reached by casting through the graph node to
 * what it wraps.
 */
#include "framework/script/BrindleScript.h"

#include "framework/script/BrindleScriptNodeObject.h"
#include "framework/script/BrindleScriptService.h"
#include "framework/script/ScriptImporter.h"
#include "framework/script/nodes/SourcesAndSinks.h"

#include <algorithm>

namespace BrindleTools {
namespace {

constexpr Vector2 kStartPosition{10000, 10000};
// On the same row as the start node, 10200 - 10000 = 200 to its right.
constexpr Vector2 kCompletePosition{10200, 10000};

Shared<BrindleScriptNodeObject> MakeNode(Own<InternalNode> behaviour, Vector2 position) {
    Shared<BrindleScriptNodeObject> node = MakeShared<BrindleScriptNodeObject>();
    node->Initialize(std::move(behaviour));
    node->setPosition(position);
    return node;
}

// Two casts are needed: first to a script node, then from its inner node to the wanted class.
// Either may fail, and a null node passes through the first as null, so callers need no test of
// their own.
template <class Behaviour>
Behaviour* BehaviourOf(IGraphNode* node) {
    auto* scriptNode = dynamic_cast<IBrindleScriptNode*>(node);
    return scriptNode ? dynamic_cast<Behaviour*>(&scriptNode->internalNode()) : nullptr;
}

} // namespace

DESCRIBE(BrindleScriptGraph) {
    type.Field("_objectSlots", &BrindleScriptGraph::_objectSlots)
        .Field("_exitId", &BrindleScriptGraph::_exitId)
        .Field("_exitNid", &BrindleScriptGraph::_exitNid);
}

// The id decides and the node is just a cache. It is looked up again if it is empty, has another
// id or has left the graph. If no id can be settled, the cached node is returned as it is, which
// is then null.
IGraphNode* BrindleScriptGraph::exitNode() {
    if (!_exitNid.isValid())
        SettleExitId();
    if (_exitNid.isValid() && (!_exitNode || _exitNode->id() != _exitNid || !ContainsNode(*_exitNode)))
        _exitNode = FindNode(_exitNid);
    return _exitNode.Get();
}

void BrindleScriptGraph::setExitNode(IGraphNode* node) {
    _exitNode = node;
    _exitNid = node ? node->id() : BTID::invalid;
    // Without this, a cleared exit would come back from the old string id. After a null node, the
    // next exitNode call falls through to the default choice in SettleExitId.
    _exitId.clear();
}

const SceneObjectSlot* BrindleScriptGraph::GetObjectSlot(int i) const {
    // The lower bound matters because the index is signed.
    return i >= 0 && i < objectSlotCount() ? &_objectSlots[i] : nullptr;
}

const SceneObjectSlot* BrindleScriptGraph::GetObjectSlot(BTID id) const {
    const auto found = std::ranges::find(_objectSlots, id, &SceneObjectSlot::id);
    return found == _objectSlots.end() ? nullptr : &*found;
}

void BrindleScriptGraph::UpdateSceneContext() {
    // Must come first, or the context would be given the slots of the graph's previous state.
    UpdateObjectSlots();
    context()->SyncCallingPattern("BrindleScript - " + name(), this, _objectSlots);
}

void BrindleScriptGraph::UpdateObjectSlots() {
    // By id, as inputs may share a slot.
    OrderedMap<BTID, SceneObjectSlot> slots;
    for (const Ref<GraphNodeObject>& node : *this) {
        for (const Ref<DataInputPortBase>& port : node->GetPorts<DataInputPortBase>()) {
            // An input that has been connected gets no slot, so its old one disappears with the
            // rebuild.
            if (!port->hasConnection() && port->takesEngineObject())
                slots.emplace(port->id(), SlotFor(*port));
        }
    }
    // Replaced only after the loop, because SlotFor searches the old list for the slots to carry
    // over.
    _objectSlots = slots.Values();
}

const Type& BrindleScriptGraph::nodeType() const {
    return TypeOf<IBrindleScriptNode>();
}

void BrindleScriptGraph::Initialize() {
    ContextualGraph::Initialize();
    const Shared<IGraphNode> start = MakeNode(Make<StartNode>(), kStartPosition);
    AddNode(start);
    setEntryNode(start.Get());
    const Shared<IGraphNode> complete = MakeNode(Make<CompleteNode>(), kCompletePosition);
    AddNode(complete);
    setExitNode(complete.Get());
}

void BrindleScriptGraph::AddNode(Shared<IGraphNode>) {
    Log::Error("Cannot add nodes to a graph outside of the editor!", this);
}

void BrindleScriptGraph::RemoveNode(IGraphNode&) {
    Log::Error("Cannot remove nodes to a graph outside of the editor!", this);
}

// Tries the sources in order: a node already held, the old string id, then the second node. The
// last needs more than two nodes: with three, index 1 is taken; with two, the id stays invalid and
// exitNode tries again on its next call.
void BrindleScriptGraph::SettleExitId() {
    if (_exitNode)
        _exitNid = _exitNode->id();
    else if (!_exitId.empty())
        BTID::ConvertLegacyId(_exitId, _exitNid);
    else if (nodeCount() > 2)
        _exitNid = begin()[1]->id();
}

SceneObjectSlot BrindleScriptGraph::SlotFor(const DataInputPortBase& port) const {
    const Type& objectType = *port.dataType().element();
    const SceneObjectSlot* existing = GetObjectSlot(port.id());
    if (!existing)
        return {port.id(), port.name(), objectType};

    // Starts from a copy, so whatever else the slot holds survives while name and type follow the
    // port. The tag changes only if the context has a binding for this id.
    SceneObjectSlot slot = *existing;
    slot.setName(port.name());
    slot.setObjectType(objectType);
    if (const SceneContextObject* binding = context()->GetContextFor(port.id()))
        slot.setTag(binding->tag());
    return slot;
}

DESCRIBE(BrindleScript) {
    type.Attribute(FileEnding{".script"}).Attribute(ShortForm(&ScriptImporter::ReadScript));
    type.Field("_allowSimultaneousCalls", &BrindleScript::_allowSimultaneousCalls)
        .Field("_cachedTranscript", &BrindleScript::_cachedTranscript);
}

StartNode* BrindleScript::GetStartNode() {
    return BehaviourOf<StartNode>(entryNode());
}

CompleteNode* BrindleScript::GetCompleteNode() {
    return BehaviourOf<CompleteNode>(exitNode());
}

void BrindleScript::OnDisable() {
    const Ref<BrindleScriptService> service = BrindleScriptService::current();
    // Without a service the list is empty, and the method ends before the service is used.
    const std::vector<BTID> executionIds = service ? service->GetAllCurrentExecutions(*this) : std::vector<BTID>();
    if (executionIds.empty())
        return;
    Log::Warning(Format("BrindleScript '{0}' was unloaded while script was running. Ending executions.", name()));
    for (const BTID executionId : executionIds) {
        // Each id is looked up just before its stop, so an execution that has ended since the list
        // was made, or that belongs to another script, is left alone.
        const Shared<Execution> execution = service->GetExecution(executionId);
        if (execution && execution->brindleScript() == this)
            service->Stop(executionId, true);
    }
}

} // namespace BrindleTools
