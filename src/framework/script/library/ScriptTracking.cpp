/*
 * Keeps a play count and a completion count for each script and exchanges them with the save
 * system as records. The manager listens to the script service: a begin creates or updates the
 * script's record and hooks a handler onto that execution, which later counts its completion.
 * Queries, handlers and saved records meet in one map, keyed by the hash of the script's id. Setup
 * has to run before the begins that should count.
 */
#include "framework/script/library/ScriptTracking.h"

#include "engine/core/Hash.h"
#include "engine/core/Log.h"
#include "framework/script/BrindleScript.h"
#include "framework/script/BrindleScriptService.h"

namespace BrindleTools {

DESCRIBE(BrindleScriptTrackingData) {
    type.PublicField("instanceId", &BrindleScriptTrackingData::instanceId)
        .PublicField("assetName", &BrindleScriptTrackingData::assetName)
        .PublicField("playCount", &BrindleScriptTrackingData::playCount)
        .PublicField("completedCount", &BrindleScriptTrackingData::completedCount);
}

std::string BrindleScriptTrackingData::key() const {
    return ToText(instanceId);
}

// Names the manager as the receiver of these records, matching its saveableDataType and
// InjectData.
const Type& BrindleScriptTrackingData::injectionType() const {
    return TypeOf<BrindleScriptTrackingManager>();
}

std::string BrindleScriptTrackingData::ToString() const {
    return Format("instanceId={0},assetName={1},playCount={2}", instanceId, assetName, playCount);
}

DESCRIBE(BrindleScriptTrackingManager) {}

// Lookups and the begin handler both go through here. A record stored under a key made in another
// way would not be found by the queries.
int BrindleScriptTrackingManager::InstanceIdOf(const BrindleScript& script) {
    return StringHash(script.id());
}

bool BrindleScriptTrackingManager::HasPlayedBrindleScript(const BrindleScript& script) const {
    // The presence of a record is enough, because one is made only at a script's first begin or
    // from saved data.
    return _trackingData.contains(InstanceIdOf(script));
}

bool BrindleScriptTrackingManager::HasCompletedBrindleScript(const BrindleScript& script) const {
    const Shared<BrindleScriptTrackingData>* record = _trackingData.TryGet(InstanceIdOf(script));
    return record && (*record)->completedCount > 0;
}

int BrindleScriptTrackingManager::GetBrindleScriptPlayCount(const BrindleScript& script) const {
    const Shared<BrindleScriptTrackingData>* record = _trackingData.TryGet(InstanceIdOf(script));
    return record ? (*record)->playCount : 0;
}

void BrindleScriptTrackingManager::PrintDebugData() const {
    std::string text = "BrindleScriptTrackingManager output:\n";
    for (const Shared<BrindleScriptTrackingData>& record : _trackingData.Values())
        text += record->ToString() + "\n";
    Log::Info(text);
}

ISaveable::Records BrindleScriptTrackingManager::ToData() {
    Records records;
    for (const Shared<BrindleScriptTrackingData>& record : _trackingData.Values()) {
        // Copies, so that begins and completions after this call do not alter the data handed out.
        // Both counts are set separately because the constructor takes neither, and a new record
        // starts with a play count of 1.
        auto copy = MakeShared<BrindleScriptTrackingData>(record->instanceId, record->assetName);
        copy->playCount = record->playCount;
        copy->completedCount = record->completedCount;
        records.push_back(std::move(copy));
    }
    return records;
}

void BrindleScriptTrackingManager::SetData(const Records& data) {
    for (const Shared<ISaveableData>& record : data)
        InjectData(record);
}

void BrindleScriptTrackingManager::InjectData(const Shared<ISaveableData>& record) {
    const auto* data = record.As<BrindleScriptTrackingData>();
    // Records of another type are skipped without a message.
    if (!data)
        return;
    // The record already held wins, and counts are not added up: with 3 plays in the map and 5 in
    // the incoming record, the count stays 3.
    if (_trackingData.contains(data->instanceId)) {
        Log::Info(
            Format("Found duplicate BrindleScriptTrackingData key while injecting save data: {0}", data->instanceId));
        return;
    }
    _trackingData.emplace(data->instanceId, Shared<BrindleScriptTrackingData>(record.As<BrindleScriptTrackingData>()));
}

void BrindleScriptTrackingManager::SetupInternal() {
    // Without a current service nothing is subscribed, and the counts change only through injected
    // records.
    if (const Ref<BrindleScriptService> service = BrindleScriptService::current())
        service->onBrindleScriptBegin.Add(this, &BrindleScriptTrackingManager::HandleBrindleScriptBegin);
}

void BrindleScriptTrackingManager::TeardownInternal() {
    if (const Ref<BrindleScriptService> service = BrindleScriptService::current())
        service->onBrindleScriptBegin.Remove(this, &BrindleScriptTrackingManager::HandleBrindleScriptBegin);
}

void BrindleScriptTrackingManager::HandleBrindleScriptBegin(BrindleScriptExecutionInfo& info) {
    const Ref<BrindleScript>& script = info.brindleScript();
    if (!script)
        return;
    const int id = InstanceIdOf(*script);
    // A new record is not incremented, since it already starts at 1. Three begins of an unknown
    // script thus give 1, 2 and 3.
    if (Shared<BrindleScriptTrackingData>* record = _trackingData.TryGet(id))
        ++(*record)->playCount;
    else
        _trackingData.emplace(id, MakeShared<BrindleScriptTrackingData>(id, script->name()));
    // Captures the id instead of the record and looks it up again on completion, so the count goes
    // to whatever record the map holds by then, or nowhere if there is none. The handler belongs
    // to this one execution, so each completion counts once for its own begin.
    info.onComplete.Add(Bind(this, [this, id](Object*, const BrindleScriptEventArgs&) {
        if (Shared<BrindleScriptTrackingData>* record = _trackingData.TryGet(id))
            ++(*record)->completedCount;
    }));
}

} // namespace BrindleTools
