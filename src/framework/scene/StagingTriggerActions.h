#pragma once

// Actions that move the story and the camera.

#include "engine/scene/Transform.h"
#include "framework/scene/CharacterReference.h"
#include "framework/scene/TriggerAction.h"
#include "framework/state/ProgressStateReference.h"

namespace BrindleTools {

class CameraRig;
class StageDirection;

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

/// Plays a stage direction on a character's animator, and does not wait for it.
class PlayStageDirectionTriggerAction final : public TriggerAction {
    REFLECTED(PlayStageDirectionTriggerAction, TriggerAction);

    void OnExecute() override;

    CharacterReference _character;
    Ref<StageDirection> _stageDirection;
};

} // namespace BrindleTools
