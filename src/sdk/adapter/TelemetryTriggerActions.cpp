/*
 * Turns trigger actions into telemetry events. Each action's OnExecute builds its event, copying
 * in the described fields where it has some, and passes it to Send with a line for the log. Send
 * is the one place that touches the SDK, so the actions need no check of their own.
 */
#include "sdk/adapter/TelemetryTriggerActions.h"

#include "engine/core/Log.h"
#include "sdk/VantleGamesSdk.h"
#include "sdk/api/ITelemetryApi.h"
#include "sdk/api/InGameEvent.h"

namespace Vantle {
namespace {

/// Nothing is sent before the SDK has started.
void Send(std::string_view line, const InGameEvent& event) {
    // Logged before the SDK is looked for, so the log shows that an action ran even when no event
    // went out.
    Log::Info(std::string(line));
    if (const Ref<IVantleGamesSdk> sdk = VantleGamesSdk::instance())
        sdk->telemetryApi().LogEvent(event);
}

} // namespace

DESCRIBE(NewGameStartTriggerAction) {}

void NewGameStartTriggerAction::OnExecute() {
    Send("Telemetry/New Game Start", NewGameStart());
}

DESCRIBE(FirstTimeUserExperienceStartTriggerAction) {}

void FirstTimeUserExperienceStartTriggerAction::OnExecute() {
    Send("Telemetry/FTUE Start", FirstTimeUserExperienceStart());
}

DESCRIBE(FirstTimeUserExperienceCompleteTriggerAction) {}

void FirstTimeUserExperienceCompleteTriggerAction::OnExecute() {
    Send("Telemetry/FTUE Complete", FirstTimeUserExperienceComplete());
}

DESCRIBE(FirstTimeUserExperienceStepCompleteTriggerAction) {
    type.Field("_stepNumber", &FirstTimeUserExperienceStepCompleteTriggerAction::_stepNumber)
        .Field("_stepName", &FirstTimeUserExperienceStepCompleteTriggerAction::_stepName)
        .Field("_stepDesc", &FirstTimeUserExperienceStepCompleteTriggerAction::_stepDesc);
}

void FirstTimeUserExperienceStepCompleteTriggerAction::OnExecute() {
    // Clears the action's own field as well as what is sent, so a text loaded into it is gone
    // after the first run.
    _stepDesc = "";
    FirstTimeUserExperienceStepComplete event;
    event.stepNumber = _stepNumber;
    event.stepName = _stepName;
    event.stepDesc = _stepDesc;
    Send("Telemetry/FTUE Step Complete", event);
}

DESCRIBE(ProgressCheckpointCompleteTriggerAction) {
    type.Field("_checkpointNumber", &ProgressCheckpointCompleteTriggerAction::_checkpointNumber)
        .Field("_checkpointName", &ProgressCheckpointCompleteTriggerAction::_checkpointName)
        .Field("_checkpointType", &ProgressCheckpointCompleteTriggerAction::_checkpointType)
        .Field("_checkpointDesc", &ProgressCheckpointCompleteTriggerAction::_checkpointDesc);
}

void ProgressCheckpointCompleteTriggerAction::OnExecute() {
    // Built anew on each run from what the fields hold at that moment. An action that runs twice
    // logs two events, and numbers and texts go out without a check, so a field left unset is sent
    // as zero or as an empty text.
    ProgressCheckpointComplete event;
    event.checkpointNumber = _checkpointNumber;
    event.checkpointName = _checkpointName;
    event.checkpointType = _checkpointType;
    event.checkpointDesc = _checkpointDesc;
    Send("Telemetry/Progress Checkpoint Complete", event);
}

DESCRIBE(GameCompleteTriggerAction) {}

void GameCompleteTriggerAction::OnExecute() {
    Send("Telemetry/Game Complete", GameComplete());
}

} // namespace Vantle
