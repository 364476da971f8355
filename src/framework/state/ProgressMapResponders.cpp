/*
 * Reacts to progress states of a map by switching objects, firing events, beginning scripts,
 * running trigger actions or saving the game. A responder class is paired with a data struct,
 * whose fields are bound to content names in a `DESCRIBE` block and then handed to
 * `InitializeWithProgressData`, where the effect happens at once. The last class works the other
 * way round: a script player that starts pushes the progress map on to a state. It needs
 * `BWDelayedStart` to have found the manager first, or the start leaves the map alone.
 */
#include "framework/state/ProgressMapResponders.h"

#include "framework/instancing/Game.h"
#include "framework/instancing/IGameSessionController.h"
#include "framework/runtime/ManagerLocator.h"
#include "framework/script/BrindleScriptPlayer.h"
#include "framework/state/CheckpointBehaviour.h"
#include "framework/state/ProgressManager.h"
#include "framework/state/ProgressStateCondition.h"

namespace BrindleTools {

DESCRIBE(ActivationData) {
    type.Field("_targetObject", &ActivationData::_targetObject).Field("_isActive", &ActivationData::_isActive);
    // A plain string is the short form and sets both fields: "!Door" gives `_isActive` false and
    // reads the target from "Door", while "Door" gives true and is read whole. JSON of another
    // kind goes through the named fields.
    type.Attribute(ShortForm(+[](ActivationData& data, const Json& json, FieldReader& reader) {
        if (!json.isString())
            return reader.ReadFields(json, Instance::Of(data));
        data._isActive = !json.AsString().starts_with('!');
        // The flag set just above decides how much to cut, so the two statements can't be swapped.
        reader.Read(json.AsString().substr(data._isActive ? 0 : 1), data._targetObject);
    }));
}

DESCRIBE(ActivationResponderData) {
    type.Field("_activationData", &ActivationResponderData::activationData);
}

DESCRIBE(ActivationProgressMapResponder) {}

std::string_view ActivationProgressMapResponder::description() const {
    return "Activates or deactivates game objects based on a progress map";
}

// Entries are applied in list order, so of two entries for one object the later is applied last.
// An entry without a target is skipped and doesn't stop the rest.
void ActivationProgressMapResponder::InitializeWithProgressData(ActivationResponderData& responderData) {
    for (const ActivationData& entry : responderData.activationData) {
        if (entry.targetObject())
            entry.targetObject()->SetActive(entry.isActive());
    }
}

DESCRIBE(EventResponderData) {
    type.Field("_events", &EventResponderData::events);
}

DESCRIBE(EventProgressMapResponder) {}

std::string_view EventProgressMapResponder::description() const {
    return "Fires all of the referenced Events.";
}

void EventProgressMapResponder::InitializeWithProgressData(EventResponderData& responderData) {
    responderData.events.FireAllEvents();
}

DESCRIBE(BrindleScriptResponderData) {
    type.Field("_brindleScripts", &BrindleScriptResponderData::brindleScripts);
}

DESCRIBE(BrindleScriptProgressMapResponder) {}

std::string_view BrindleScriptProgressMapResponder::description() const {
    return "Triggers all of the referenced BrindleScriptPlayers by calling the \"Begin\" method on each "
           "BrindleScriptPlayer.";
}

// Players are begun in list order within this one call, with no wait for one to finish before the
// next. Empty references are passed over.
void BrindleScriptProgressMapResponder::InitializeWithProgressData(BrindleScriptResponderData& responderData) {
    for (const Ref<BrindleScriptPlayer>& player : responderData.brindleScripts) {
        if (player)
            player->Begin();
    }
}

DESCRIBE(ProgressMapActionData) {
    type.Field("_actions", &ProgressMapActionData::actions);
}

DESCRIBE(ProgressMapActionResponder) {}

std::string_view ProgressMapActionResponder::description() const {
    return "Runs TriggerActions when a progress state is reached.";
}

void ProgressMapActionResponder::InitializeWithProgressData(ProgressMapActionData& responderData) {
    TriggerActionExtensions::Trigger(responderData.actions);
}

DESCRIBE(SaveResponderData) {
    type.Field("_checkpointBehaviour", &SaveResponderData::checkpointBehaviour);
}

DESCRIBE(SaveProgressMapResponder) {}

std::string_view SaveProgressMapResponder::description() const {
    return "Saves the game using the provided checkpoint behaviour. If no checkpoint behaviour is provided, then no "
           "save operation occurs.";
}

// Without a checkpoint behaviour nothing is saved, not even the rest of the game. The checkpoint
// is set before the save is requested, so that the save already finds it in place.
void SaveProgressMapResponder::InitializeWithProgressData(SaveResponderData& responderData) {
    if (!responderData.checkpointBehaviour)
        return;
    responderData.checkpointBehaviour->SetCheckpoint();
    Game::instance()->gameSessionController()->SaveGameInstance();
}

// Works on the responder's own trigger mask, so the data argument stays unnamed.
void SaveProgressMapResponder::OnValidateResponderData(SaveResponderData&) {
    if (!IsTriggerTypeEnabled(TriggerType::OnBeginScene))
        return;
    Log::Warning(Format("{0} Save Reposnders cannot have the OnBeginScene trigger type.", debugHeader), this);
    // Clears just the `OnBeginScene` bit; a responder that also has another trigger keeps that
    // one.
    _triggerType = TriggerType(static_cast<int>(_triggerType) & ~static_cast<int>(TriggerType::OnBeginScene));
}

DESCRIBE(AdvanceProgressBrindleScriptResponder) {
    type.Field("_progressStateOnStart", &AdvanceProgressBrindleScriptResponder::_progressStateOnStart)
        .Field("_addAsCondition", &AdvanceProgressBrindleScriptResponder::_addAsCondition);
}

void AdvanceProgressBrindleScriptResponder::BWDelayedStart() {
    BrindleScriptResponder::BWDelayedStart();
    const Ref<ManagerLocator> managers = Game::instance()->managers();
    _progressManager = managers ? managers->GetManager<ProgressManager>() : nullptr;
    // The condition asks `HasNotBeenToState` for the same state that a start moves to, so the
    // first start makes it false. If the reference is not linked the condition is true and holds
    // nothing back.
    if (_addAsCondition && player()) {
        player()->ReceiveProgressCondition(
            MakeShared<ProgressStateCondition>(ProgressStateConditionType::HasNotBeenToState, _progressStateOnStart));
    }
}

// Does nothing when no state is linked or when `BWDelayedStart` found no manager.
void AdvanceProgressBrindleScriptResponder::OnPlayerStartedInternal() {
    if (_progressStateOnStart.isLinked() && _progressManager)
        _progressManager->SetState(_progressStateOnStart);
}

} // namespace BrindleTools
