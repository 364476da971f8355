/*
 * Carries out what a trigger sets off on the stage: it moves the progress state, changes the
 * camera's override rig, or plays a stage direction on a character. Each action looks up the
 * manager or service it needs as it runs and keeps only its settings, so it can run repeatedly.
 */
#include "framework/scene/StagingTriggerActions.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Serialization.h"
#include "framework/instancing/CameraRigService.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/scene/CameraRig.h"
#include "framework/scene/CharacterInstanceManager.h"
#include "framework/scene/StageDirection.h"
#include "framework/state/ProgressManager.h"

namespace BrindleTools {

DESCRIBE_ENUM(CameraActionType, Transition, Cut);

DESCRIBE(AdvanceProgressMapAction) {
    type.Attribute(Keyword{"advance", "_state"}).Field("_state", &AdvanceProgressMapAction::_state);
}

DESCRIBE(CameraRigTriggerAction) {
    type.Attribute(Keyword{"camera", "_cameraRig"});
    type.Field("_cameraRig", &CameraRigTriggerAction::_cameraRig)
        .Field("_actionType", &CameraRigTriggerAction::_actionType)
        .Field("_cutToPosition", &CameraRigTriggerAction::_cutToPosition);
}

DESCRIBE(PlayStageDirectionTriggerAction) {
    type.Field("_character", &PlayStageDirectionTriggerAction::_character)
        .Field("_stageDirection", &PlayStageDirectionTriggerAction::_stageDirection);
}

void AdvanceProgressMapAction::OnExecute() {
    if (_state.isLinked())
        ProgressManager::current()->SetState(_state);
}

void CameraRigTriggerAction::OnExecute() {
    ICameraRigService& rigs = *RunningGame::FindService<ICameraRigService>();
    // The missing rig is tested first, so the action type and cut position do not matter then. A
    // transition ignores the cut position too.
    if (!_cameraRig)
        rigs.ClearOverrideCameraRig();
    else if (_actionType == CameraActionType::Transition)
        rigs.TransitionToOverrideCameraRig(_cameraRig);
    else if (_actionType == CameraActionType::Cut && _cutToPosition)
        rigs.CutToAtOverrideCameraRig(_cameraRig, _cutToPosition->position(), _cutToPosition->rotation(), false);
    else if (_actionType == CameraActionType::Cut)
        rigs.CutToOverrideCameraRig(_cameraRig);
}

void PlayStageDirectionTriggerAction::OnExecute() {
    if (!_stageDirection)
        return;
    const Ref<CharacterInstanceManager> characters = RunningGame::FindManager<CharacterInstanceManager>();
    // No manager gives no instance, so the one check below covers both cases.
    const Ref<CharacterInstance> instance = characters ? characters->GetCharacterInstance(_character) : nullptr;
    if (!instance)
        return;
    // The variant is 0, so a stage direction in Variants order plays its first entry. The returned
    // routine is dropped, which lets the trigger's next action run without waiting.
    AsyncHelper::StartBWCoroutine(_stageDirection->IEPlay({instance->GetComponentInChildren<Animator>(), 0, 0}),
                                  CoroutineType::Gameplay);
}

} // namespace BrindleTools
