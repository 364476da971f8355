/*
 * Keeps a graph node's ports, identity and position, and carries its links through saving and
 * loading. A save turns each link into a record of port names and the other node's id. A load
 * first rebuilds the ports, and `Deserialize` later turns the records back into links, which needs
 * the other nodes to be in the parent graph with their ports ready. Ids stored as text are hashed
 * into the newer form on first use, and the data of a node whose class cannot be found is kept
 * until the class is back.
 */
#include "framework/core/GraphNodeObject.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/math/Math.h"
#include "framework/core/SerializableGraph.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/runtime/ThreadHelper.h"
#include "framework/state/GameData.h"

namespace BrindleTools {
namespace {

constexpr float kGridSize = 10;
constexpr Vector2 kCloneOffset{40, 40};

float SnapToGrid(float coordinate) {
    // 23 becomes 20 and 27 becomes 30.
    return Math::Round(coordinate / kGridSize) * kGridSize;
}

} // namespace

DESCRIBE(GraphNodeConnectionSerializationData) {
    using Record = GraphNodeConnectionSerializationData;
    type.Field("_name", &Record::_name).Field("_cnId", &Record::_cnId);
    type.Field("_cnNid", &Record::_cnNid).Field("_cpNm", &Record::_cpNm);
}

GraphNodeConnectionSerializationData::GraphNodeConnectionSerializationData(const GraphNodePort& port,
                                                                           const GraphNodePort& connection)
    : _name(port.name()), _cnNid(connection.parent()->id()), _cpNm(connection.name()) {}

BTID GraphNodeConnectionSerializationData::connectionNodeId() {
    // Hashes a text id the same way as `ConvertLegacyId`, so the record still matches its
    // converted node. The exchange empties the text, and later calls return the stored result.
    if (_cnId && !_cnId->empty())
        _cnNid = BTID::FromHashString(*std::exchange(_cnId, std::nullopt));
    return _cnNid;
}

DESCRIBE(GraphNodeObject::GraphNodeSerializationData) {
    type.Field("_connections", &GraphNodeSerializationData::_connections);
}

DESCRIBE(GraphNodeObject) {
    type.Attribute(TypeIdentifierAttribute{"__gno"});
    type.Field("_name", &GraphNodeObject::_name)
        .Field("_id", &GraphNodeObject::_id)
        .Field("_nid", &GraphNodeObject::_nid)
        .Field("_position", &GraphNodeObject::_position)
        .Field("_portsJSON", &GraphNodeObject::_portsJSON)
        .Field("_nodeType", &GraphNodeObject::_nodeType)
        .Field("_active", &GraphNodeObject::_active)
        .Field("_compileError", &GraphNodeObject::_compileError);
    type.Field("_rcvry", &GraphNodeObject::_rcvry).Formerly("_recoveredSerializationJSON");
    type.Field("_comments", &GraphNodeObject::_comments);
    type.Field("_serializedData", &GraphNodeObject::_serializedData).Formerly("_serializationStrategy");
}

bool GraphNodeObject::Equals(const Object* obj) const {
    // Nodes of different classes are unequal even when their ids match.
    return obj && obj->runtimeType() == runtimeType() && static_cast<const GraphNodeObject*>(obj)->id() == id();
}

void GraphNodeObject::InitializePorts() {
    // Ports are built once. Running this again would drop the existing ports together with their
    // links.
    if (_arePortsInitialized)
        return;
    _ports.clear();
    InitializePortsInternal();
    _arePortsInitialized = true;
}

void GraphNodeObject::Initialize(SerializableGraph* parent) {
    if (!parent)
        return Log::Error("Parent of node must be non-null.");
    _parent = parent;
    // Text ids come first, so links stored against them still resolve. A valid id is kept, and
    // just a node with neither gets a new one.
    if (hasLegacyId())
        ConvertLegacyId();
    else if (!_nid.isValid())
        _nid = BTID::New();
    _name.clear();
}

GraphNodePort& GraphNodeObject::RegisterPort(Own<GraphNodePort> port) {
    // The node takes the port over. Names are not compared here, and `GetPortByName` returns the
    // first match in order of registration.
    return *_ports.emplace_back(std::move(port));
}

void GraphNodeObject::RemovePort(std::string_view portName) {
    GraphNodePort* port = GetPortByName(portName);
    if (!port) {
        Log::Warning(Format("No port with the name {0} found in node {1}. No action taken.", portName, id()),
                     logContext());
        return;
    }
    // The links go first, while the port still exists, so that no other port stays connected to
    // one that has been removed.
    port->ClearAllConnections();
    std::erase(_ports, port);
}

void GraphNodeObject::ClearAllPortConnections() {
    for (const Ref<GraphNodePort>& port : _ports)
        port->ClearAllConnections();
}

GraphNodePort* GraphNodeObject::GetPortByName(std::string_view portName) const {
    for (const Ref<GraphNodePort>& port : _ports) {
        // Case is ignored, so names that differ just in case count as the same port. A miss is
        // silent, unlike in `GetPortByID`.
        if (Strings::EqualsIgnoreCase(port->name(), portName))
            return port.Get();
    }
    return nullptr;
}

GraphNodePort* GraphNodeObject::GetPortAtIndex(int index) const {
    if (index >= 0 && index < portCount())
        return _ports[index].Get();
    Log::Error(Format("Index {0} out of bounds. Node {1} has {2} ports.", index, id(), portCount()), logContext());
    return nullptr;
}

GraphNodePort* GraphNodeObject::GetPortByID(BTID btid) const {
    for (const Ref<GraphNodePort>& port : _ports) {
        if (port->id() == btid)
            return port.Get();
    }
    Log::Warning(Format("Could not find port with ID \"{0}\" in node \"{1}\".", btid, id()), logContext());
    return nullptr;
}

bool GraphNodeObject::TryGetPortByName(std::string_view portName, GraphNodePort*& port) const {
    port = GetPortByName(portName);
    return port != nullptr;
}

bool GraphNodeObject::TryGetPortByID(BTID btid, GraphNodePort*& port) const {
    port = GetPortByID(btid);
    return port != nullptr;
}

bool GraphNodeObject::HasConnectionTo(const IGraphNode& node) const {
    for (const Ref<GraphNodePort>& port : _ports) {
        for (const Ref<GraphNodePort>& other : port->connections()) {
            // Compares ids, so another object standing for the same node counts too.
            // `TryGetFirstConnection` asks for the very same object.
            if (other->parent()->id() == node.id())
                return true;
        }
    }
    return false;
}

bool GraphNodeObject::TryGetFirstConnection(const IGraphNode& node, GraphNodePort*& thisPort,
                                            GraphNodePort*& otherPort) const {
    // Both results are null when nothing is found. Otherwise they are the first link in port
    // order, then in connection order.
    thisPort = otherPort = nullptr;
    for (const Ref<GraphNodePort>& port : _ports) {
        for (const Ref<GraphNodePort>& other : port->connections()) {
            if (other->parent().Get() != &node)
                continue;
            thisPort = port.Get();
            otherPort = other.Get();
            return true;
        }
    }
    return false;
}

Shared<IGraphNode> GraphNodeObject::Clone() const {
    // Through a save tree, as the engine's own copying would run the steps of a save and of a load on the two.
    const Shared<GameData> tree = GameData::Claim();
    tree->AddData(this, _kPath);
    Shared<GraphNodeObject> copy;
    GameData::Claim(*tree)->TryGetData(copy, _kPath);
    // Keeps the copy from covering its original: a node at (100, 60) gets its copy at (140, 100).
    // The node needs a parent by now, as the copy joins the same graph.
    copy->_position += kCloneOffset;
    _parent->AddNode(copy);
    return copy;
}

BTID GraphNodeObject::id() const {
    // Reading the id may convert it, even on a const node. Hashing gives the same result in each
    // run, so the id is stable before the graph is saved again.
    if (!_nid.isValid() && hasLegacyId())
        ConvertLegacyId();
    return _nid;
}

void GraphNodeObject::OnBeforeSerialize() {
    _isDeserialized = false;
    const Shared<GameData> data = GameData::Claim();
    // Fills the connection records and lets a derived class put its own data into the tree. It has
    // to run before the tree is turned into text.
    OnBeforeSerializeInternal(*data);
    _portsJSON = data->ToString();
}

void GraphNodeObject::OnAfterDeserialize() {
    OnAfterDeserializeInternal(*GameData::Claim(_portsJSON));
    // The text has served its purpose once the ports are read. Swapping with an empty string also
    // releases its memory, which `clear` need not do.
    ThreadHelper::RunOnMainThread(Bind(this, [this] { std::string().swap(_portsJSON); }));
}

bool GraphNodeObject::CanWrite(bool hasClass) {
    if (!hasClass) {
        Log::Error(Format("Error while serializing. Could not get type from \"{0}\". Occured on node \"{1}\" in script "
                          "\"{2}\".",
                          _nodeType, nodeName(), parent()),
                   logContext());
    }
    return hasClass;
}

void GraphNodeObject::PrepareToRead(GameData& data, bool hasClass) {
    if (!hasClass) {
        // A node that failed before was stored with an empty tree: its data is what was kept then.
        if (!std::exchange(_compileError, true))
            _rcvry = data.ToString();
        throw InvalidOperation(Format("Could not convert string {0} to a valid type.", _nodeType));
    }
    if (_compileError) {
        Log::Info("Attempting to recover from a compile error.", logContext());
        GameData::Reinitialize(data, _rcvry);
    }
}

void GraphNodeObject::FinishReading() {
    _compileError = false;
    _rcvry = "{}";
}

void GraphNodeObject::Deserialize() {
    if (!_serializedData)
        return Log::Error("Could not find serialized node information.", logContext());
    // Not const, as asking a record for its node id may convert it. A record whose port or node is
    // missing is logged and skipped, and the rest are still connected.
    for (GraphNodeConnectionSerializationData& record : _serializedData->connections()) {
        GraphNodePort* port = GetPortByName(record.portName());
        const IGraphNode* otherNode = _parent->GetNode(record.connectionNodeId());
        GraphNodePort* otherPort = otherNode ? otherNode->GetPortByName(record.connectionPortName()) : nullptr;
        if (port && otherPort) {
            port->AddConnection(*otherPort);
        } else {
            Log::Warning(Format("Connection from port {0} to port {1} cannot be made because ports do not exist.",
                                record.portName(), record.connectionPortName()),
                         logContext());
        }
    }
}

void GraphNodeObject::Snap() {
    _position = {SnapToGrid(_position.x), SnapToGrid(_position.y)};
}

void GraphNodeObject::OnBeforeSerializeInternal(GameData&) {
    // Starts from an empty list, so links removed since the last save do not come back. A port
    // with two connections and one with a single connection give three records.
    _serializedData = GraphNodeSerializationData();
    for (const Ref<GraphNodePort>& port : _ports) {
        for (const Ref<GraphNodePort>& other : port->connections())
            _serializedData->connections().emplace_back(*port, *other);
    }
}

void GraphNodeObject::OnAfterDeserializeInternal(GameData&) {
    // The connection records name their ports, so the ports have to exist before `Deserialize`
    // looks them up.
    InitializePorts();
    _isDeserialized = true;
}

void GraphNodeObject::ConvertLegacyId() const {
    // `_id` must hold a value, which the callers check through `hasLegacyId`. Emptying it makes
    // the conversion happen once.
    _nid = BTID::FromHashString(*std::exchange(_id, std::nullopt));
}

} // namespace BrindleTools
