/*
 * Implements the typeless half of the data ports: choosing where an input's value comes from, and
 * storing that value with its node. During an execution, the typed GetValue asks FindSource for an
 * output to pull from and falls back to the stored value when there is none or the pull throws.
 * For assets, ToJson writes the id and value, while FromJson accepts that form and an older
 * record. The code here reaches the typed value through stored(), so the port's own type decides
 * how data is converted.
 */
#include "framework/script/nodes/DataPorts.h"

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "framework/core/DictionaryCodec.h"
#include "framework/core/SerializableGraph.h"
#include "framework/script/Execution.h"
#include "framework/state/GameData.h"
#include "framework/state/ObjectSerializer.h"
#include "framework/state/SceneContext.h"

namespace BrindleTools {
namespace {

// The older form keeps a whole record at this path; the present form keeps the id and value one
// level below it.
constexpr std::string_view kRecordPath = "serialized_port.port_data";
constexpr std::string_view kIdPath = "serialized_port.port_data.id";
constexpr std::string_view kValuePath = "serialized_port.port_data.val";

} // namespace

struct DataInputPortBase::SerializationData {
    REFLECTED(SerializationData);

    // When not empty, this text takes precedence over the id below.
    std::string legacyId;
    BTID id = BTID::invalid;
    std::string name;
    std::string dataType;
    /// As plain JSON data: only the port knows its type.
    Value storedValue;
};

// These names are the keys in stored assets, so they must stay as they are even if the members are
// renamed.
DESCRIBE(DataInputPortBase::SerializationData) {
    type.Field("_id", &SerializationData::legacyId)
        .Field("_nid", &SerializationData::id)
        .Field("_name", &SerializationData::name)
        .Field("_dataType", &SerializationData::dataType)
        .Field("_storedValue", &SerializationData::storedValue);
}

DESCRIBE(DataOutputPortBase) {}

// The exchange sets the flag and tests its old value in one step. If A pulls B and B pulls A, the
// second guard on A throws. Its destructor then does not run, so the flag stays set until the
// outer pull of A ends and clears it.
DataOutputPortBase::Pulling::Pulling(DataOutputPortBase& port) : _port(port) {
    if (std::exchange(port._isBeingPulled, true))
        throw InvalidOperation(Format("The output \"{0}\" depends on itself.", port.name()));
}

DESCRIBE(DataInputPortBase) {}

// The value is set up in the derived constructor, because stored() and AssignDefault() are pure
// virtual and have no override yet at this point.
DataInputPortBase::DataInputPortBase(IGraphNode* parent, std::string name, bool showPortIcon)
    : BrindleScriptInputPort(parent, std::move(name)), _showPortIcon(showPortIcon) {}

void DataInputPortBase::setStoredValue(const Value& value) {
    try {
        value.AssignTo(stored());
    } catch (const InvalidCast&) {
        // For a link type the message names the class it points to, not the link itself.
        const Type& wanted = dataType().isLink() ? *dataType().element() : dataType();
        Log::Error(
            Format(R"(Could not cast "{0}" to type "{1}". Cast caught at port "{2}" from node "{3}" in script "{4}".)",
                   value, wanted.name(), name(), parent()->nodeName(), parent()->parent()));
        ClearStoredValue();
    }
}

std::string DataInputPortBase::ToJson() {
    const Shared<GameData> data = GameData::Claim();
    data->AddData(_nid, kIdPath);
    // Engine objects and opaque types are left out, so such a port writes its id alone.
    const bool isStorable = !takesEngineObject() && dataType().kind() != TypeKind::Opaque;
    if (const Value value = isStorable ? storedValue() : Value(); !value.IsNull())
        data->AddData(value, kValuePath);
    return data->ToString();
}

// Exceptions derived from std::exception end here as a log entry. What was read before the failure
// stays, such as a new id beside a default value.
void DataInputPortBase::FromJson(std::string_view json) {
    try {
        ReadPort(*GameData::Claim(json));
    } catch (const std::exception& exception) {
        Log::Info(Format("Caught exception during deserialization {0}.", exception.what()));
    }
}

// Asking has a side effect: a yes disconnects the port at once, which makes room for the new
// connection. A no leaves the present one alone.
bool DataInputPortBase::IsConnectionValidTo(GraphNodePort& port) {
    const bool isValid = BrindleScriptInputPort::IsConnectionValidTo(port);
    if (isValid)
        ClearAllConnections();
    return isValid;
}

void DataInputPortBase::InitializeStoredValue() {
    ClearStoredValue();
    if (dataType().kind() != TypeKind::Shared)
        return;
    // Create may give nothing, and the Shared then stays null.
    if (Own<Object> object = dataType().element()->Create())
        stored().Adopt(std::move(object));
}

DataOutputPortBase* DataInputPortBase::FindSource(Execution& execution) {
    // A connection takes precedence over the scene binding. The bound object is written to the
    // stored value, since that is what GetValue returns when no source is found.
    if (!hasConnection() && takesEngineObject()) {
        const SceneContextObject* binding = execution.sceneContext()->GetContextFor(_nid);
        if (binding && binding->obj)
            setStoredValue(Value(binding->obj));
    }
    for (const Ref<GraphNodePort>& connection : connections()) {
        auto* output = connection.As<DataOutputPortBase>();
        // The types must be identical, because GetValue casts the result statically to
        // DataOutputPort<T>. A connection of another type is passed over.
        if (output && output->dataType() == dataType())
            return output;
    }
    return nullptr;
}

void DataInputPortBase::ReportFailedPull(const Execution& execution, const std::exception& exception) {
    Log::Info(
        Format("Error in {0}: {1}\n{2}", execution.brindleScriptName(), exception.what(), StackTraceOf(exception)));
}

void DataInputPortBase::ClearStoredValue() {
    AssignDefault();
    // Sets all four components to zero, whatever a default Quaternion holds.
    if (auto* rotation = stored().As<Quaternion>())
        *rotation = {0, 0, 0, 0};
}

void DataInputPortBase::ReadPort(const GameData& data) {
    if (Value entry; data.TryGetData(entry, kRecordPath)) {
        SerializationData record;
        // A record held as text is read again with the record type as the target; otherwise the
        // entry is converted directly.
        if (entry.Is<std::string>())
            data.TryGetData(record, kRecordPath);
        else
            record = entry.Get<SerializationData>();
        return ExtractSerializedData(record);
    }
    if (!data.TryGetData(_nid, kIdPath))
        _nid = BTID::FromHashString("");
    // ToJson writes no value for these, and FindSource gets the object by the id just read.
    if (takesEngineObject())
        return;
    ClearStoredValue();
    data.ReadData(stored(), kValuePath);
}

void DataInputPortBase::ExtractSerializedData(const SerializationData& record) {
    // Hashing gives the same id for the same text on each load, so references by id keep matching.
    _nid = record.legacyId.empty() ? record.id : BTID::FromHashString(record.legacyId);
    if (!_nid.isValid())
        Initialize();
    _name = record.name;

    ClearStoredValue();
    // The untyped value takes a round trip through JSON text, so that the serializer can read it
    // back as the type of stored().
    const std::string text = DictionaryCodec::Write(record.storedValue);
    JsonReader reader(text);
    reader.Next();
    ObjectSerializer::Read(reader, stored());
}

} // namespace BrindleTools
