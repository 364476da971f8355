/*
 * Stores a port's identity as text and decides which ports may be joined. The connection tests
 * build on one another: the base compares data types, the input and output classes demand the
 * opposite direction, and the progression ports add their own rule. Reading a text replaces the id
 * and name of a port that already exists.
 */
#include "framework/state/ProgressMapPorts.h"

#include "framework/core/IGraphNode.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/state/GameData.h"

namespace BrindleTools {

DESCRIBE(Progression) {
    type.Attribute(TypeIdentifierAttribute{"_progression"});
}

DESCRIBE(ProgressMapPort::SerializationData) {
    type.Attribute(TypeIdentifierAttribute{"_prg_data"});
    type.Field("_id", &SerializationData::_id)
        .Field("_nid", &SerializationData::_nid)
        .Field("_name", &SerializationData::_name)
        .Field("_dataType", &SerializationData::_dataType);
}

DESCRIBE(ProgressMapPort) {
    type.Attribute(TypeIdentifierAttribute{"_progport"});
}

std::string ProgressMapPort::ToJson() const {
    const Shared<GameData> data = GameData::Claim();
    // The older id is left unset, so a port read from it is written back with the newer id alone.
    data->AddData(SerializationData{std::nullopt, _nid, _name, dataType().fullName()}, {_kCategory, _kPath});
    return data->ToString();
}

void ProgressMapPort::FromJson(std::string_view json) {
    try {
        // Both outcomes of a failed read, no record or an exception, leave id and name untouched.
        Value stored;
        GameData::Claim(json)->TryGetData(stored, {_kCategory, _kPath});
        if (const auto* record = stored.As<SerializationData>())
            ExtractSerializedData(*record);
        else
            Log::Error("Could not extract serialized data from json.");
    } catch (const std::exception& exception) {
        Log::Info(Format("Caught exception during deserialization {0}.", exception.what()));
    }
}

void ProgressMapPort::ExtractSerializedData(const SerializationData& data) {
    // A non-empty older id wins: with _id "abc" the id comes from that text whatever _nid holds.
    // With _id absent or empty, _nid is taken.
    _nid = data._id && !data._id->empty() ? BTID::FromHashString(*data._id) : data._nid;
    _name = data._name;
}

bool ProgressMapPort::IsConnectionValidTo(GraphNodePort& port) {
    // The other port's type must be this port's type or derived from it, so the test depends on
    // which side asks.
    return port.dataType().IsA(dataType());
}

DESCRIBE(ProgressMapInputPort) {
    type.Attribute(TypeIdentifierAttribute{"prog_in"});
}

bool ProgressMapInputPort::IsConnectionValidTo(GraphNodePort& port) {
    return ProgressMapPort::IsConnectionValidTo(port) && dynamic_cast<ProgressMapOutputPort*>(&port);
}

DESCRIBE(ProgressMapOutputPort) {
    type.Attribute(TypeIdentifierAttribute{"prog_out"});
}

bool ProgressMapOutputPort::IsConnectionValidTo(GraphNodePort& port) {
    return ProgressMapPort::IsConnectionValidTo(port) && dynamic_cast<ProgressMapInputPort*>(&port);
}

DESCRIBE(ProgressionInputPort) {}

ProgressionInputPort::ProgressionInputPort(IGraphNode* parent, std::string name, ProgressionHandler handler)
    : ProgressMapInputPort(parent, std::move(name)) {
    // The handler given here is the first binding; more can be added to the same event.
    AddBinding(std::move(handler));
}

const Type& ProgressionInputPort::dataType() const {
    return TypeOf<Progression>();
}

bool ProgressionInputPort::IsConnectionValidTo(GraphNodePort& port) {
    // Stricter than the base test, which would let a type derived from Progression through.
    return ProgressMapInputPort::IsConnectionValidTo(port) && port.dataType() == dataType();
}

DESCRIBE(ProgressionOutputPort) {}

ProgressionOutputPort::ProgressionOutputPort(IGraphNode* parent, std::string name)
    : ProgressMapOutputPort(parent, std::move(name)) {
    _height = defaultSize.y;
}

const Type& ProgressionOutputPort::dataType() const {
    return TypeOf<Progression>();
}

bool ProgressionOutputPort::IsConnectionValidTo(GraphNodePort& port) {
    // Tested first, so that a refused port loses no connection.
    if (!ProgressMapOutputPort::IsConnectionValidTo(port))
        return false;
    // A positive answer has an effect: the port is taken off every progression output of this
    // node, this one included. Do not call this merely to ask.
    for (const Ref<ProgressionOutputPort>& output : parent()->GetPorts<ProgressionOutputPort>())
        output->RemoveConnection(&port);
    return true;
}

} // namespace BrindleTools
