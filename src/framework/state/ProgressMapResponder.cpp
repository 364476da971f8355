/*
 * Ties records of a scene behaviour to the states of a progress map and acts on the record of the
 * state that is current or just entered. Waking gives every state a record; the delayed start then
 * finds the manager and the loaded map, and begins listening. The three triggers all end in
 * InitializeForState, which looks the record up by id and checks its use and the extra conditions.
 * Records can also be read from a short form keyed by state name.
 */
#include "framework/state/ProgressMapResponder.h"

#include "framework/instancing/AssetService.h"
#include "framework/state/ProgressManager.h"

#include <algorithm>

namespace BrindleTools {

DESCRIBE_ENUM(ProgressMapResponderTriggerType, OnBeginScene, OnProgressMapStateChange, OnEvent);

DESCRIBE(ProgressMapResponderData) {
    using Record = ProgressMapResponderData;
    type.Field("_progressStateName", &Record::_progressStateName)
        .Field("_progressStateId", &Record::_progressStateId)
        .Field("_progressStateNid", &Record::_progressStateNid)
        .Field("_isUsed", &Record::_isUsed)
        .Field("_isValid", &Record::_isValid);
}

void ProgressMapResponderData::setProgressStateId(BTID stateId) {
    // The older text is dropped so that the new id is the one left for progressStateId() to give.
    _progressStateId.clear();
    _progressStateNid = stateId;
}

DESCRIBE(ProgressMapPlayer) {}

DESCRIBE(ProgressMapResponderBase) {
    using Responder = ProgressMapResponderBase;
    type.Attribute(ShortForm(&Responder::Read));
    type.Field("_triggerType", &Responder::_triggerType)
        .Field("_additionalProgressConditions", &Responder::_additionalProgressConditions)
        .Field("_events", &Responder::_events);
}

void ProgressMapResponderBase::InitializeForState(BTID stateId) {
    // A missing record is an error, whereas an unused one or unmet conditions pass in silence.
    ProgressMapResponderData* record = responderDataLookup().GetOr(stateId);
    if (!record)
        Log::Error(Format("{0} No responder data found for progress state {1}.", debugHeader, stateId), this);
    else if (record->isUsed() && ConditionExtensions::Evaluate(_additionalProgressConditions, true))
        ActOn(*record);
}

void ProgressMapResponderBase::OnBeginScene() {
    // The manager is unset until the delayed start, so a scene that begins earlier does nothing
    // here.
    if (!IsTriggerTypeEnabled(TriggerType::OnBeginScene) || !_progressManager)
        return;
    if (const ProgressStateReference state = _progressManager->GetCurrentState(_progressMap); state.isLinked())
        InitializeForState(state.progressStateId());
}

void ProgressMapResponderBase::ValidateInternal() {
    if (!_asset)
        return;
    // Pointers taken once, before records are added. They stay good because the records live in a
    // deque, which does not move its elements when it grows at the end.
    const Records given = records();
    for (const Ref<IProgressMapNode>& state : _asset->states()) {
        const auto found = std::ranges::find(given, state->id(), &ProgressMapResponderData::progressStateId);
        // With states A and B and records for A and C, A keeps its record, B gets a new one, and C
        // stays but is marked invalid below.
        ProgressMapResponderData& record = found != given.end() ? **found : *AddRecord().As<ProgressMapResponderData>();
        // For a record that was found the id is the same, but setting it replaces the older text
        // form.
        record.setProgressStateId(state->id());
        record.setProgressStateName(state->progressStateName());
    }
    // Fetched again to take in the records just added.
    for (ProgressMapResponderData* record : records()) {
        record->setIsValid(_asset->ContainsNode(record->progressStateId()));
        if (record->isValid())
            ValidateRecord(*record);
    }
}

void ProgressMapResponderBase::BWDelayedStart() {
    _progressManager = ProgressManager::current();
    if (!_asset)
        return;
    // The map that is followed is the loaded one with the asset's id; _asset itself serves for
    // checking records and reading state names.
    _progressMap = IAssetService::current()->TryGetProgressMap(_asset->id());
    if (!_progressMap)
        Log::Warning(Format("{0} Failed to obtain reference to loaded ProgressMap with id {1}", name(), _asset->id()),
                     this);
    // Its first enabling came before it had its map.
    if (isActiveAndEnabled())
        ProgressMapResponderBase::BWOnEnable();
}

void ProgressMapResponderBase::BWOnEnable() {
    // The flag comes last in the test, so it is set only once map and manager exist. An enabling
    // that comes too early leaves it false, and the delayed start can still subscribe; a repeated
    // one does not subscribe twice.
    if (!_progressMap || !_progressManager || std::exchange(_isListening, true))
        return;
    // Both subscriptions are made whatever the trigger type is; the handlers test the flags when
    // called.
    _progressManager->RegisterEnter(_progressMap, {this, &ProgressMapResponderBase::OnEnterState});
    _events.StartListeningToAllEvents({this, &ProgressMapResponderBase::OnTriggerEvent});
}

void ProgressMapResponderBase::BWOnDisable() {
    // Nothing to undo if listening never began.
    if (!std::exchange(_isListening, false))
        return;
    if (_progressManager)
        _progressManager->UnregisterEnter(_progressMap, {this, &ProgressMapResponderBase::OnEnterState});
    _events.StopListeningToAllEvents({this, &ProgressMapResponderBase::OnTriggerEvent});
}

void ProgressMapResponderBase::Read(ProgressMapResponderBase& responder, const Json& json, FieldReader& reader) {
    Json fields = json;
    // Taken out of the copy alone; the loop below reads the states from the original.
    const bool hasStates = fields.Remove("states");
    reader.ReadFields(fields, Instance(responder));
    if (!hasStates)
        return;
    // Given states replace the records as a whole. Without "states" the function has returned
    // already, and the records stay.
    responder.ClearRecords();
    reader.Within("states", [&] {
        for (const Json::Member& state : json["states"].AsObject())
            reader.Within(state.name, [&] { responder.ReadRecord(state, reader); });
    });
}

void ProgressMapResponderBase::ReadRecord(const Json::Member& state, FieldReader& reader) {
    const Instance record = AddRecord();
    // What is not an object is the value of the field that this kind of record adds.
    const std::string ownField(record.type().fields().back()->name);
    // For a state "Intro" with the value 5, this reads an object whose one field, the last that
    // the record type describes, is 5. A record type must therefore describe its short-form field
    // last.
    reader.Read(state.value.isObject() ? state.value : Json::Object({{ownField, state.value}}), record);
    // The id waits because turning a name into an id needs the map asset. The name is copied since
    // the loop's member may be gone by then; the reader is held by reference and must outlive the
    // call.
    reader.Later([this, record, stateName = state.name, &reader] {
        if (!_asset)
            reader.Fail("states need a progress map as the \"_asset\"");
        record.As<ProgressMapResponderData>()->setProgressStateId(_asset->ReadStateId(stateName, reader));
    });
}

const OrderedMap<BTID, ProgressMapResponderData*>& ProgressMapResponderBase::responderDataLookup() {
    // Built on first use and then kept, so a record added or given another id afterwards is not
    // found under it.
    if (_responderDataLookup)
        return *_responderDataLookup;
    auto& lookup = _responderDataLookup.emplace();
    for (ProgressMapResponderData* record : records()) {
        if (lookup.emplace(record->progressStateId(), record).second)
            continue;
        Log::Error(Format("Multiple states with name {0} found in Progress Map {1}. Please fix to continue.",
                          record->progressStateId(), _asset),
                   this);
        // One duplicate empties the whole lookup: with ids 7, 8 and 7 the third insertion fails,
        // and state 8 is not found either.
        lookup.clear();
        break;
    }
    return lookup;
}

void ProgressMapResponderBase::OnEnterState(Object*, const ProgressEventArgs& args) {
    // Takes the id from the event's arguments, while the handler below has to ask the manager for
    // the current state.
    if (IsTriggerTypeEnabled(TriggerType::OnProgressMapStateChange))
        InitializeForState(args.progressStateId());
}

void ProgressMapResponderBase::OnTriggerEvent(Object*, const GameEventArgs&) {
    if (IsTriggerTypeEnabled(TriggerType::OnEvent) && _progressManager)
        InitializeForState(_progressManager->GetCurrentState(_progressMap).progressStateId());
}

} // namespace BrindleTools
