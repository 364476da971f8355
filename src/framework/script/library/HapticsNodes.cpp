/*
 * Drives the motors of the current gamepad in two ways. RumbleNode owns its rumble: its routine
 * sets the motors, waits frame by frame, and sets them back to zero. SetRumbleNode only sets them,
 * so that rumble lasts until something else changes it, such as StopRumbleNode. The motors are
 * shared by all of these nodes, so the last one to write wins.
 */
#include "framework/script/library/HapticsNodes.h"

#include "engine/input/Devices.h"
#include "engine/input/Input.h"
#include "framework/core/Timer.h"
#include "framework/script/Execution.h"
#include "framework/script/nodes/InternalNode.h"

namespace BrindleTools {

namespace {

RumbleStrengh FullStrength(float lowFreq, float highFreq, float leftTrigger, float rightTrigger,
                           RumbleStrengh::TriggerRumbleFallbackMode fallbackMode) {
    RumbleStrengh rumble(1, lowFreq, highFreq, leftTrigger, rightTrigger);
    rumble.triggerFallbackMode = fallbackMode;
    return rumble;
}

} // namespace

DESCRIBE(RumbleNode) {
    type.Attribute(NodeNameAttribute{"Rumble"});
    type.Attribute(NodeCategoryAttribute{"Haptics/Rumble"});
}

Routine RumbleNode::IEExecute(Shared<Execution> execution, float lowFreq, float highFreq, float leftTrigger,
                              float rightTrigger, RumbleStrengh::TriggerRumbleFallbackMode fallbackMode,
                              float duration) {
    HapticsHelper::SetRumble(Input::gamepad(),
                             FullStrength(lowFreq, highFreq, leftTrigger, rightTrigger, fallbackMode));
    Timer timer(duration);
    // Without an execution only the timer ends the wait. With one, its state and the interruption
    // are checked once a frame.
    while (!timer.IsComplete() && (!execution || (execution->executionState() == ExecutionState::Running &&
                                                  !execution->IsNodeInterrupted(_node)))) {
        timer.Tick(1);
        co_yield NextFrame{};
    }
    HapticsHelper::SetRumble(Input::gamepad(), RumbleStrengh::zero);
}

void RumbleNode::InterruptExecution(Execution& execution, bool immediate) {
    IEExecutionAction::InterruptExecution(execution, immediate);
    // Silences the motors here and now, without relying on the routine to be resumed and reach its
    // own last line.
    HapticsHelper::SetRumble(Input::gamepad(), RumbleStrengh::zero);
}

DESCRIBE(SetRumbleNode) {
    type.Attribute(NodeNameAttribute{"Start Rumble"});
    type.Attribute(NodeCategoryAttribute{"Haptics/Set Rumble"});
}

void SetRumbleNode::Execute(Execution*, float lowFreq, float highFreq, float leftTrigger, float rightTrigger,
                            RumbleStrengh::TriggerRumbleFallbackMode fallbackMode) {
    HapticsHelper::SetRumble(Input::gamepad(),
                             FullStrength(lowFreq, highFreq, leftTrigger, rightTrigger, fallbackMode));
}

DESCRIBE(StopRumbleNode) {
    type.Attribute(NodeNameAttribute{"Stop Rumble"});
    type.Attribute(NodeCategoryAttribute{"Haptics/Stop Rumble"});
}

void StopRumbleNode::Execute(Execution*) {
    // The device's own reset: every motor stops.
    if (Gamepad* gamepad = Input::gamepad())
        gamepad->setMotorSpeeds({});
}

} // namespace BrindleTools
