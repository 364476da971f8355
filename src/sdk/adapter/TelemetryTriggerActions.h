/*
 * Declares one action class per event, each overriding OnExecute. Four carry no data; the other
 * two have fields that are copied into their events. The event types stay out of this header, so
 * code that includes it does not depend on the telemetry interface.
 */
#pragma once

// Trigger actions that send the SDK's standard game events.

#include "framework/scene/TriggerAction.h"
#include "sdk/Prelude.h"

namespace Vantle {

class NewGameStartTriggerAction final : public BrindleTools::TriggerAction {
    REFLECTED(NewGameStartTriggerAction, TriggerAction);

    void OnExecute() override;
};

class FirstTimeUserExperienceStartTriggerAction final : public BrindleTools::TriggerAction {
    REFLECTED(FirstTimeUserExperienceStartTriggerAction, TriggerAction);

    void OnExecute() override;
};

class FirstTimeUserExperienceCompleteTriggerAction final : public BrindleTools::TriggerAction {
    REFLECTED(FirstTimeUserExperienceCompleteTriggerAction, TriggerAction);

    void OnExecute() override;
};

/// Sends the description as an empty text, whatever was typed.
class FirstTimeUserExperienceStepCompleteTriggerAction final : public BrindleTools::TriggerAction {
    REFLECTED(FirstTimeUserExperienceStepCompleteTriggerAction, TriggerAction);

    void OnExecute() override;

    // Sent as it stands; the default of zero is not treated as missing.
    double _stepNumber = 0;
    std::string _stepName;
    std::string _stepDesc;
};

// Unlike the step action, this one sends its description as it was entered, along with the other
// three fields.
class ProgressCheckpointCompleteTriggerAction final : public BrindleTools::TriggerAction {
    REFLECTED(ProgressCheckpointCompleteTriggerAction, TriggerAction);

    void OnExecute() override;

    double _checkpointNumber = 0;
    std::string _checkpointName;
    std::string _checkpointType;
    std::string _checkpointDesc;
};

class GameCompleteTriggerAction final : public BrindleTools::TriggerAction {
    REFLECTED(GameCompleteTriggerAction, TriggerAction);

    void OnExecute() override;
};

} // namespace Vantle
