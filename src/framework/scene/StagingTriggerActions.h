#pragma once

// Actions that move the story and the camera.

#include "engine/scene/Transform.h"
#include "framework/scene/TriggerAction.h"
#include "framework/state/ProgressStateReference.h"

namespace BrindleTools {

class CameraRig;

class AdvanceProgressMapAction final : public TriggerAction {
    REFLECTED(AdvanceProgressMapAction, TriggerAction);

    void OnExecute() override;

    ProgressStateReference _state;
};

enum class CameraActionType { Transition, Cut };

/// Makes a rig the override rig. Without a rig it clears the override.
class CameraRigTriggerAction final : public TriggerAction {
    REFLECTED(CameraRigTriggerAction, TriggerAction);

    void OnExecute() override;

    Ref<CameraRig> _cameraRig;
    CameraActionType _actionType = CameraActionType::Transition;
    /// Where a cut puts the camera, if not where the rig would.
    Ref<Transform> _cutToPosition;
};

// TODO(#28): `PlayStageDirectionTriggerAction`, with `_character` and `_stageDirection`. When the direction is set and
// the character-instance manager has the character, it starts `IEPlay` with {the instance's animator, variant 0, hold
// time 0} as a Gameplay routine.

} // namespace BrindleTools
