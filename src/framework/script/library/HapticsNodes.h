#pragma once

// Nodes that rumble the current gamepad.

#include "framework/core/Haptics.h"
#include "framework/script/families/ExecutionAction.h"
#include "framework/script/families/IEExecutionAction.h"

namespace BrindleTools {

/// Rumbles for a while at full strength, then stops the motors; also when its execution is stopped or interrupted.
class RumbleNode final
    : public IEExecutionAction<float, float, float, float, RumbleStrengh::TriggerRumbleFallbackMode, float> {
    REFLECTED(RumbleNode, IEExecutionAction);

public:
    RumbleNode()
        : IEExecutionAction("lowFreq", "highFreq", "leftTrigger", "rightTrigger", "fallbackMode", "duration") {}

    Routine IEExecute(Shared<Execution> execution, float lowFreq, float highFreq, float leftTrigger, float rightTrigger,
                      RumbleStrengh::TriggerRumbleFallbackMode fallbackMode, float duration) override;
    void InterruptExecution(Execution& execution, bool immediate) override;
};

/// Starts a rumble at full strength that goes on after the node.
class SetRumbleNode final
    : public ExecutionAction<float, float, float, float, RumbleStrengh::TriggerRumbleFallbackMode> {
    REFLECTED(SetRumbleNode, ExecutionAction);

public:
    SetRumbleNode() : ExecutionAction("lowFreq", "highFreq", "leftTrigger", "rightTrigger", "fallbackMode") {}

    void Execute(Execution* execution, float lowFreq, float highFreq, float leftTrigger, float rightTrigger,
                 RumbleStrengh::TriggerRumbleFallbackMode fallbackMode) override;
};

/// Stops every motor of the current gamepad.
class StopRumbleNode final : public ExecutionAction<> {
    REFLECTED(StopRumbleNode, ExecutionAction);

public:
    void Execute(Execution* execution) override;
};

} // namespace BrindleTools
