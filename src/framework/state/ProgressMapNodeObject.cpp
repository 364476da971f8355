/*
 * Keeps one node of a progress map together with the behaviour that defines its ports, and moves
 * both to and from stored data. A behaviour is either handed over through Initialize or created on
 * demand from the stored type text. Writing records that type, a text for each port and the
 * behaviour's own data. Reading goes the other way: behaviour first, then ports, then the stored
 * port texts, then the behaviour's data.
 */
#include "framework/state/ProgressMapNodeObject.h"

#include "framework/core/SerializableGraph.h"
#include "framework/core/StringExtensions.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/state/GameData.h"
#include "framework/state/ProgressMapBehaviours.h"

namespace BrindleTools {

DESCRIBE(ProgressMapNodeObject::ProgressMapNodeSerializationData::ProgressMapPortPortSerializationData) {
    type.Field("_portName", &ProgressMapPortPortSerializationData::_portName);
    // A graph renames "_portName" wherever it stands in its text.
    type.Formerly("_name");
    type.Field("_json", &ProgressMapPortPortSerializationData::_json);
}

DESCRIBE(ProgressMapNodeObject::ProgressMapNodeSerializationData) {
    type.Attribute(TypeIdentifierAttribute{"_prgnode_data"});
    type.Field("_serializedPorts", &ProgressMapNodeSerializationData::_serializedPorts);
}

DESCRIBE(ProgressMapNodeObject) {
    type.Attribute(TypeIdentifierAttribute{"_prognode"});
    type.Field("_displayName", &ProgressMapNodeObject::_displayName);
}

// A live behaviour decides over the stored text, which may be out of date until the next write.
// Abstract types are turned away because internalNode() creates an instance of whatever this
// returns.
const Type* ProgressMapNodeObject::internalNodeType() const {
    const Type* type = _internalNode ? &_internalNode->runtimeType() : TypeIdentifiers::GetType(_nodeType);
    return type && type->IsA<ProgressMaps::InternalNode>() && !type->isAbstract() ? type : nullptr;
}

const Type& ProgressMapNodeObject::portType() const {
    return TypeOf<ProgressMapPort>();
}

std::string ProgressMapNodeObject::nodeName() {
    const Type* type = internalNodeType();
    if (!type)
        return "[UNKNOWN NODE]";
    // A name given by attribute wins; otherwise the class name is made readable.
    const auto* mark = type->FindAttribute<ProgressMaps::NodeNameAttribute>();
    return mark ? std::string(mark->nodeName) : StringExtensions::Nicify(type->name());
}

// The behaviour must not be null. It is given its node before it registers ports, since
// registering adds them to that node.
void ProgressMapNodeObject::Initialize(Own<ProgressMaps::InternalNode> behaviour) {
    _internalNode = std::move(behaviour);
    _internalNode->Initialize(*this);
    _internalNode->RegisterPorts();
}

ProgressMaps::InternalNode* ProgressMapNodeObject::internalNode() {
    // The type stays null both when a behaviour exists and when none can be made, so the return
    // below gives the existing one or null. Unlike Initialize, this path registers no ports;
    // InitializePortsInternal does that.
    if (const Type* type = _internalNode ? nullptr : internalNodeType()) {
        using Behaviour = ProgressMaps::InternalNode;
        // Ownership passes from the created instance to the Own without a second owner in between.
        _internalNode = Own<Behaviour>::Adopt(type->Create().Release().As<Behaviour>());
        _internalNode->Initialize(*this);
    }
    return _internalNode.Get();
}

template <class Port>
Port* ProgressMapNodeObject::AddPort(Own<Port> port) {
    // The port is moved from only when its name is free, so the error below can still read the
    // name. A refused port is destroyed on return.
    if (!ContainsPortWithName(port->name()))
        return &static_cast<Port&>(RegisterPort(std::move(port)));
    Log::Error(Format("Port with name {0} already exists in node {1}.", port->name(), id()), logContext());
    return nullptr;
}

ProgressionInputPort* ProgressMapNodeObject::AddProgressionInputPort(std::string portName, ProgressionHandler handler) {
    return AddPort(Make<ProgressionInputPort>(this, std::move(portName), std::move(handler)));
}

ProgressionOutputPort* ProgressMapNodeObject::AddProgressionOutputPort(std::string portName) {
    return AddPort(Make<ProgressionOutputPort>(this, std::move(portName)));
}

std::vector<Ref<ProgressionInputPort>> ProgressMapNodeObject::GetProgressionInputPorts() const {
    return GetPorts<ProgressionInputPort>();
}

std::vector<Ref<ProgressionOutputPort>> ProgressMapNodeObject::GetProgressionOutputPorts() const {
    return GetPorts<ProgressionOutputPort>();
}

void ProgressMapNodeObject::InitializePortsInternal() {
    internalNode()->RegisterPorts();
}

void ProgressMapNodeObject::OnBeforeSerializeInternal(GameData& data) {
    // Asking for the behaviour also creates a missing one, which the direct uses of _internalNode
    // further down depend on.
    if (!CanWrite(internalNode() != nullptr))
        return;
    // Brought up to date before the base class writes its part at the end.
    _nodeType = TypeIdentifiers::GetStringForType(*internalNodeType());
    ProgressMapNodeSerializationData record;
    for (const Ref<ProgressMapPort>& port : GetPorts<ProgressMapPort>())
        record._serializedPorts.push_back({port->name(), port->ToJson()});
    // Stored under the same category and path that Read looks up; the two must change together.
    data.AddData(std::move(record), {_kCategory, _kPath});
    _internalNode->OnBeforeSerialize(data);
    GraphNodeObject::OnBeforeSerializeInternal(data);
}

void ProgressMapNodeObject::OnAfterDeserializeInternal(GameData& data) {
    try {
        Read(data);
    } catch (const std::exception& exception) {
        const std::exception* inner = InnerOf(exception);
        Log::Error(Format("Caught exception while deserializing node. Occured on node {0} in script {1}.", nodeName(),
                          parent() ? parent()->id() : ""),
                   logContext());
        Log::Error(Format("Message: {0} Inner Exception: {1}\n Stack Trace: {2}\n", exception.what(),
                          inner ? inner->what() : "none", StackTraceOf(exception)),
                   logContext());
    }
    // Reached after a caught exception and after a missing record too, so the flag says that
    // reading was attempted, not that it succeeded.
    setIsDeserialized(true);
}

void ProgressMapNodeObject::RemoveExistingPort(std::string_view portName) {
    if (ContainsPortWithName(portName))
        RemovePort(portName);
    else
        Log::Error(Format("Port with name {0} does not exist in node {1}.", portName, id()), logContext());
}

void ProgressMapNodeObject::Read(GameData& data) {
    PrepareToRead(data, internalNode() != nullptr);
    // The ports must exist before ReadPorts, which fills in ports and creates none.
    InitializePorts();

    Value stored;
    data.TryGetData(stored, {_kCategory, _kPath});
    const auto* record = stored.As<ProgressMapNodeSerializationData>();
    // Without the record, neither the behaviour's data nor FinishReading is reached.
    if (!record)
        return Log::Error("Could not extract progress map data.\n\r " + data.ToString(), logContext());
    ReadPorts(*record);
    _internalNode->OnAfterDeserialize(data);
    FinishReading();
}

void ProgressMapNodeObject::ReadPorts(const ProgressMapNodeSerializationData& record) {
    for (const auto& stored : record._serializedPorts) {
        // Matched by name. If "in" and "out" were stored and the behaviour now registers just
        // "in", the text of "out" is skipped; a port without a stored text stays as registered.
        if (auto* port = dynamic_cast<ProgressMapPort*>(GetPortByName(stored._portName)))
            port->FromJson(stored._json);
    }
}

} // namespace BrindleTools
