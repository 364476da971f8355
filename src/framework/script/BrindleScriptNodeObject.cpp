/*
 * Saves a script's node and builds it again. Writing turns the behaviour's type into a string and
 * each data input into a name with its JSON. Reading goes the other way: the string gives the
 * type, the type gives the behaviour, the behaviour registers its ports, and the stored values
 * then find their ports by name. That order is fixed, as a value needs its port to exist. A node
 * whose type cannot be found carries an ErrorNode instead.
 */
#include "framework/script/BrindleScriptNodeObject.h"

#include "engine/core/Log.h"
#include "framework/core/SerializableGraph.h"
#include "framework/core/StringExtensions.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/script/nodes/InternalNode.h"
#include "framework/state/GameData.h"

namespace BrindleTools {

DESCRIBE(BrindleScriptDataInputPortSerializationData) {
    using Record = BrindleScriptDataInputPortSerializationData;
    type.Field("_name", &Record::_name).Field("_json", &Record::_json);
}

DESCRIBE(BrindleScriptNodeSerializationData) {
    type.Field("_ports", &BrindleScriptNodeSerializationData::_ports);
}

DESCRIBE(BrindleScriptNodeObject) {
    type.Attribute(TypeIdentifierAttribute{"_bwnode"});
    type.Field("_nData", &BrindleScriptNodeObject::_nData);
}

// The type is noted before the pointer is moved away. Adopt must come before RegisterPorts,
// because it tells the behaviour which node it belongs to.
void BrindleScriptNodeObject::Initialize(Own<InternalNode> internalNode) {
    _internalNodeType = &internalNode->internalNodeType();
    Adopt(std::move(internalNode));
    _internalNode->RegisterPorts();
}

// Looks the type up at first need and keeps it once found. A failure is not kept, so the next call
// tries again with the type string of that time.
const Type* BrindleScriptNodeObject::internalNodeType() {
    if (!_internalNodeType) {
        const Type* named = TypeIdentifiers::GetType(_nodeType);
        // A class without a create operation could not be instantiated by internalNode, so it
        // counts as not found.
        if (named && named->IsA<InternalNode>() && named->operations().create)
            _internalNodeType = named;
    }
    return _internalNodeType;
}

// Creates the behaviour at first need. An ErrorNode is replaced at every call, so that the real
// behaviour takes over once its type can be found; a reference to an ErrorNode must therefore not
// be kept across calls.
InternalNode& BrindleScriptNodeObject::internalNode() {
    if (!_internalNode || _internalNode->internalNodeType() == TypeOf<ErrorNode>()) {
        const Type& type = internalNodeType() ? *_internalNodeType : TypeOf<ErrorNode>();
        Adopt(Own<InternalNode>::Adopt(type.Create().Release().As<InternalNode>()));
    }
    return *_internalNode;
}

// Reads _internalNode directly, so asking for the name creates no behaviour. A name given by
// NodeNameAttribute comes before one made from the class name, and the first answer is kept.
std::string BrindleScriptNodeObject::nodeName() {
    if (!_nodeName.empty())
        return _nodeName;
    if (!_internalNode)
        return _nodeName = "[UNKNOWN NODE]";
    const Type& type = _internalNode->internalNodeType();
    const auto* given = type.FindAttribute<NodeNameAttribute>();
    return _nodeName = given ? std::string(given->nodeName) : StringExtensions::Nicify(type.name());
}

const Type& BrindleScriptNodeObject::portType() const {
    return TypeOf<BrindleScriptPort>();
}

Ref<ExecutionInputPort> BrindleScriptNodeObject::AddExecutionInput(std::string_view portName, ExecutionHandler handler,
                                                                   bool nodeEntry) {
    return Add<ExecutionInputPort>(portName, std::move(handler), nodeEntry);
}

Ref<ExecutionOutputPort> BrindleScriptNodeObject::AddExecutionOutput(std::string_view portName, bool nodeExit) {
    return Add<ExecutionOutputPort>(portName, nodeExit);
}

// The cached lists would otherwise still hold the removed port.
void BrindleScriptNodeObject::RemovePort(std::string_view portName) {
    GraphNodeObject::RemovePort(portName);
    DropPortCaches();
}

// An unset cache means that the ports have not been gathered, while an empty list is a valid
// answer and is not gathered again. The returned reference lasts until DropPortCaches.
template <class Port>
const std::vector<Ref<Port>>& BrindleScriptNodeObject::Cached(PortCache<Port>& cache) {
    if (!cache)
        cache = GetPorts<Port>();
    return *cache;
}

const std::vector<Ref<ExecutionInputPort>>& BrindleScriptNodeObject::GetExecutionInputPorts() {
    return Cached(_cachedExecutionInputPorts);
}

const std::vector<Ref<ExecutionOutputPort>>& BrindleScriptNodeObject::GetExecutionOutputPorts() {
    return Cached(_cachedExecutionOutputPorts);
}

const std::vector<Ref<DataInputPortBase>>& BrindleScriptNodeObject::GetDataInputPorts() {
    return Cached(_cachedDataInputPorts);
}

const std::vector<Ref<DataOutputPortBase>>& BrindleScriptNodeObject::GetDataOutputPorts() {
    return Cached(_cachedDataOutputPorts);
}

// Port names are unique within a node. A port that is refused is destroyed on return, since the
// parameter owns it.
bool BrindleScriptNodeObject::TryAddPort(Own<GraphNodePort> port) {
    if (ContainsPortWithName(port->name())) {
        Log::Error(Format("Port with name {0} already exists in node {1}.", port->name(), id()), logContext());
        return false;
    }
    RegisterPort(std::move(port));
    DropPortCaches();
    return true;
}

void BrindleScriptNodeObject::InitializePortsInternal() {
    DropPortCaches();
    internalNode().RegisterPorts();
}

void BrindleScriptNodeObject::OnBeforeSerializeInternal(GameData& data) {
    // CanWrite must refuse an unknown type, because the type is dereferenced below. After a
    // refusal the stored type string and values stay as they were.
    if (!CanWrite(internalNodeType() != nullptr))
        return;
    _nodeType = TypeIdentifiers::GetStringForType(*_internalNodeType);
    // Starts from an empty record, so that writing twice does not list the inputs twice.
    _nData = BrindleScriptNodeSerializationData();
    for (const Ref<DataInputPortBase>& port : GetDataInputPorts())
        _nData->serializedInputPorts().emplace_back(*port);
    internalNode().OnBeforeSerialize(data);
    GraphNodeObject::OnBeforeSerializeInternal(data);
}

// A node that fails is logged and does not end the reading of the others. It is marked as
// deserialized all the same, since the mark is set after the handler.
void BrindleScriptNodeObject::OnAfterDeserializeInternal(GameData& data) {
    try {
        ReadNode(data);
    } catch (const std::exception& exception) {
        const std::exception* inner = InnerOf(exception);
        Log::Error(Format("Caught exception while deserializing node. Occured on node {0} with id {1} in script {2}. "
                          "Message: {3} Inner Exception: {4} \nStackTrace:{5}",
                          nodeName(), id(), parent() ? parent()->id() : "", exception.what(),
                          inner ? inner->what() : "none", StackTraceOf(exception)),
                   logContext());
    }
    setIsDeserialized(true);
}

// Both ways of getting a behaviour pass through here, so none is held without having been given
// its node.
void BrindleScriptNodeObject::Adopt(Own<InternalNode> internalNode) {
    _internalNode = std::move(internalNode);
    _internalNode->Initialize(*this);
}

void BrindleScriptNodeObject::ReadNode(GameData& data) {
    PrepareToRead(data, internalNodeType() != nullptr);
    // Cleared so that the ports are registered again, now for the behaviour that was read.
    _arePortsInitialized = false;
    InitializePorts();
    // Without stored data the node keeps its fresh ports, but neither the behaviour's
    // OnAfterDeserialize nor FinishReading is called.
    if (!_nData)
        return Log::Error("Could not extract brindle script data.", logContext());

    for (const BrindleScriptDataInputPortSerializationData& record : _nData->serializedInputPorts())
        ReadInput(record);
    internalNode().OnAfterDeserialize(data);
    FinishReading();
}

// A value whose port no longer exists is kept as text. If a node has lost its input "speed" with
// the JSON 3, its comments gain "Recovered data: 3".
void BrindleScriptNodeObject::ReadInput(const BrindleScriptDataInputPortSerializationData& record) {
    if (GraphNodePort* port = GetPortByName(record.portName()))
        return Value(port).Get<DataInputPortBase*>()->FromJson(record.json());
    _comments += "\n\nRecovered data: " + record.json();
    Log::Warning(Format("No port with name {0} found in serialized data.", record.portName()), logContext());
}

void BrindleScriptNodeObject::DropPortCaches() {
    _cachedDataInputPorts.reset();
    _cachedDataOutputPorts.reset();
    _cachedExecutionInputPorts.reset();
    _cachedExecutionOutputPorts.reset();
}

} // namespace BrindleTools
