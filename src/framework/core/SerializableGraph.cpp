/*
 * Turns the stored text of a graph into node objects and back. A load rebuilds the node list from
 * the text and takes it through the load steps, at once, over frames or on a worker;
 * _isDeserialized becomes true only after the last step. Immediate and worker loads share a lock,
 * while the routine that runs over frames checks after each pause whether it must stop. The entry
 * node is kept as an id and looked up on demand, since a load replaces the node objects.
 */
#include "framework/core/SerializableGraph.h"

#include "engine/core/Log.h"
#include "engine/core/Pending.h"
#include "engine/core/Strings.h"
#include "framework/core/EngineRuntimeMonitor.h"
#include "framework/core/SerializableId.h"
#include "framework/instancing/AssetService.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/ThreadHelper.h"
#include "framework/state/GameData.h"

#include <algorithm>

namespace BrindleTools {
namespace {

constexpr std::string_view kNodesKey = "serialized_nodes";

/// Applied to the whole text, values included.
constexpr std::pair<std::string_view, std::string_view> kLegacyRenames[] = {
    {"_serializedBrindleScriptNodeData", "_nData"},
    {"_serializedInputPorts", "_ports"},
    {"_internalNodeTypeString", "_nodeType"},
    {"_portName", "_name"},
    {"_connectionNodeId", "_cnId"},
    {"_connectionNodeNid", "_cnNid"},
    {"_connectionPortName", "_cpNm"},
};

/// A load takes every node through one of these before it takes any through the next.
constexpr void (*kLoadSteps[])(GraphNodeObject&, SerializableGraph&) = {
    [](GraphNodeObject& node, SerializableGraph& graph) { node.Initialize(&graph); },
    [](GraphNodeObject& node, SerializableGraph&) { node.OnAfterDeserialize(); },
    [](GraphNodeObject& node, SerializableGraph&) { node.Deserialize(); },
};

} // namespace

DESCRIBE(SerializableGraph) {
    type.Field("_nodeObjectsJson", &SerializableGraph::_nodeObjectsJson)
        .Field("_entryId", &SerializableGraph::_entryId)
        .Field("_entryNid", &SerializableGraph::_entryNid)
        .Field("_id", &SerializableGraph::_id)
        .Field("_globalLock", &SerializableGraph::_globalLock)
        .Property("allChildrenDeserialized", &SerializableGraph::allChildrenDeserialized);
}

SerializableGraph::SerializableGraph() : _id(UniqueIdHelper::GenerateUniqueStringId()) {}

const std::string& SerializableGraph::id() const {
    // The id may have been stored or set as empty. The member is mutable so that this getter can
    // fill it in and return the same id from then on.
    if (_id.empty())
        _id = UniqueIdHelper::GenerateUniqueStringId();
    return _id;
}

IGraphNode* SerializableGraph::entryNode() {
    if (!_entryNid.isValid())
        SettleEntryId();
    // Without a valid id, even after settling, there is nothing to look up. A cached node counts
    // only while its id still equals _entryNid.
    if (!_entryNid.isValid() || (_entryNode && _entryNode->id() == _entryNid))
        return _entryNode.Get();

    // The handler drops the cached node when the runtime initializes and then unsubscribes, so the
    // next call looks the node up again.
    EngineRuntimeMonitor::onRuntimeInitializeOnLoad.Add(this, &SerializableGraph::OnRuntimeInitialized);
    _entryNode = FindNode(_entryNid);
    if (!_entryNode) {
        Log::Error(Format("Graph {0} does not seem to have an entry node. NID: {1} NodeObjects count: {2} Nodes count: "
                          "{3} Deserialized: {4} deser Interrupted: {5}\nRAW: {6}",
                          name(), _entryNid, _nodeObjects.size(), nodeCount(), isDeserialized(),
                          _isDeserializationInterrupted, _nodeObjectsJson),
                   this);
    }
    return _entryNode.Get();
}

void SerializableGraph::setEntryNode(IGraphNode* node) {
    _entryNode = node;
    // SettleEntryId prefers the text id, so if it were kept, setting a null node would bring the
    // old entry back on the next call of entryNode.
    _entryId.clear();
    _entryNid = node ? node->id() : BTID::invalid;
}

IGraphNode* SerializableGraph::GetNode(BTID btid) const {
    IGraphNode* node = FindNode(btid);
    if (!node)
        Log::Warning(Format("Could not find node with id {0} in graph.", btid.id()), this);
    return node;
}

bool SerializableGraph::ContainsNode(const IGraphNode& node) const {
    return std::ranges::any_of(_nodeObjects, [&](const Ref<GraphNodeObject>& own) { return own.Get() == &node; });
}

void SerializableGraph::MapNodes(const Action<IGraphNode&>& mapFunction) const {
    // The index is checked against the current size on each turn, so a callback may add nodes
    // without invalidating an iterator.
    for (std::size_t i = 0; i < _nodeObjects.size(); ++i)
        ActionHelper::FireAction(mapFunction, *_nodeObjects[i]);
}

void SerializableGraph::DeserializeImmediately(bool force) {
    try {
        // Taken before the flag is read, so that a load already running on a worker ends first.
        const std::lock_guard lock(_deserializationLock);
        if (_isDeserialized && !force)
            return;
        LoadNodes();
        _isDeserialized = true;
    } catch (const std::exception& exception) {
        Log::Exception(exception, this);
        throw;
    }
}

void SerializableGraph::BeginSynchronousDeserialize() {
    IAssetService::current()->RegisterSerializableGraphForDeserialization(*this);
}

void SerializableGraph::InterruptDeserializeAndDeserializeImmediately() {
    if (_isDeserialized)
        return;
    // Makes a running IEDeserializeCoroutine stop when it next resumes, before it touches another
    // node.
    _isDeserializationInterrupted = true;
    // Without an asset service there is nothing to call off, and the load below still goes ahead.
    if (const Ref<IAssetService> assets = IAssetService::current())
        assets->InterruptDeserializing(*this);
    DeserializeImmediately(false);
}

Routine SerializableGraph::IEDeserializeCoroutine() {
    // It takes no lock, so it must not touch the nodes once another load has begun.
    const auto isOvertaken = [this] { return _isDeserialized || _deserializationThreadId != kNoThread; };
    if (isOvertaken())
        co_return;
    ReadNodeList();
    for (const auto step : kLoadSteps) {
        // The loop walks a copy, so it stays valid if another load replaces the list during a
        // pause; the check after the pause then ends it. Ten nodes and three steps make 30 pauses.
        for (const Shared<GraphNodeObject>& node : nodes()) {
            co_yield NextFrame{};
            if (_isDeserializationInterrupted || isOvertaken())
                co_return;
            step(*node, *this);
        }
    }
    _isDeserialized = true;
}

Routine SerializableGraph::IEDeserializeAsync() {
    if (_deserializationThreadId != kNoThread || _isDeserialized)
        co_return;
    Pending<bool> loaded;
    // While this holds a thread's id, a second asynchronous load ends at once and the routine that
    // runs over frames gives way.
    _deserializationThreadId = ThreadHelper::Run([this, pin = Pin(*this)] { LoadOnWorker(); }, loaded.Callback(),
                                                 "Deserializing Brindle Script");
    co_yield loaded;
    // The worker does not set the flag itself. It is set here once the routine resumes, and stays
    // as it was if the job reports false, so that a later load can try again.
    if (*loaded)
        _isDeserialized = true;
    _deserializationThreadId = kNoThread;
}

Routine SerializableGraph::IEDeserialize() {
    co_yield IEDeserializeAsync();
}

void SerializableGraph::SerializeNodes() {
    // A graph that has not been loaded has an empty node list, and writing that would erase the
    // nodes held in the text.
    DeserializeImmediately(false);
    WriteNodes(_nodeObjects);
}

IGraphNode* SerializableGraph::FindNode(BTID id) const {
    const auto found = std::ranges::find(_nodeObjects, id, [](const Ref<GraphNodeObject>& node) { return node->id(); });
    return found == _nodeObjects.end() ? nullptr : found->Get();
}

bool SerializableGraph::allChildrenDeserialized() const {
    return std::ranges::all_of(_nodeObjects, [](const Ref<GraphNodeObject>& node) { return node->isDeserialized(); });
}

Shared<GameData> SerializableGraph::ClaimGameData() const {
    // The renames work on a copy, so the stored text keeps its old names until WriteNodes replaces
    // it.
    std::string text = _nodeObjectsJson;
    for (const auto& [legacyKey, key] : kLegacyRenames)
        text = Strings::Replace(text, legacyKey, key);
    return GameData::Claim(text);
}

void SerializableGraph::ReadNodeList() {
    const Shared<GameData> data = ClaimGameData();
    ResetEntry();
    // Reading into a local list means that an exception on the way leaves the previous nodes in
    // place.
    Nodes read;
    data->TryGetArray(read, kNodesKey);
    // Null entries must go, because FindNode and the load steps dereference each node without a
    // check.
    std::erase_if(read, [](const Ref<GraphNodeObject>& node) { return !node; });
    _nodeObjects = std::move(read);
}

void SerializableGraph::LoadNodes() {
    ReadNodeList();
    for (const auto step : kLoadSteps) {
        for (const Shared<GraphNodeObject>& node : nodes())
            step(*node, *this);
    }
}

void SerializableGraph::LoadOnWorker() {
    const std::lock_guard lock(_deserializationLock);
    // The main thread may have loaded it since the job was queued, and be using the nodes.
    if (!_isDeserialized)
        LoadNodes();
}

void SerializableGraph::WriteNodes(const Nodes& nodes) {
    // The hooks run for all nodes before any of them is written, so the text holds what they
    // prepared.
    for (const Ref<GraphNodeObject>& node : nodes)
        node->OnBeforeSerialize();
    const Shared<GameData> data = GameData::Claim();
    data->AddArray(nodes, kNodesKey);
    _nodeObjectsJson = data->ToString();
}

void SerializableGraph::OnRuntimeInitialized() {
    ResetEntry();
    EngineRuntimeMonitor::onRuntimeInitializeOnLoad.Remove(this, &SerializableGraph::OnRuntimeInitialized);
}

// Settles the entry id from the first source that exists: the text id, which is hashed and cleared
// so that it is used once, then the cached node, then the first node. An empty graph without the
// other two leaves it invalid.
void SerializableGraph::SettleEntryId() {
    if (!_entryId.empty())
        _entryNid = BTID::FromHashString(std::exchange(_entryId, {}));
    else if (_entryNode)
        _entryNid = _entryNode->id();
    else if (!_nodeObjects.empty())
        _entryNid = _nodeObjects.front()->id();
}

} // namespace BrindleTools
