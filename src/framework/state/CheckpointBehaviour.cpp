/*
 * Ties a scene object to the checkpoint service: it registers at its start, unregisters when
 * destroyed, and in between can make its checkpoint current or run the scene's part of a resume.
 */
#include "framework/state/CheckpointBehaviour.h"

#include "framework/instancing/CheckpointService.h"
#include "framework/instancing/Game.h"
#include "framework/runtime/ServiceLocator.h"
#include "framework/state/Checkpoint.h"
#include "framework/state/GameData.h"

namespace BrindleTools {

DESCRIBE(CheckpointBehaviour) {
    type.Field("_checkpoint", &CheckpointBehaviour::_checkpoint);
    type.Method("SetCheckpoint", &CheckpointBehaviour::SetCheckpoint);
}

void CheckpointBehaviour::SetCheckpoint() {
    // The service is looked up in BWStart, so this must not be called with a checkpoint before
    // then.
    if (_checkpoint)
        _checkpointService->SetCheckpoint(_checkpoint);
}

RoutineHandle CheckpointBehaviour::Resume() {
    // The immediate step is finished before the routine starts, so the routine can build on it.
    ResumeOnSceneLoad();
    return StartRoutine(IEResumeOnSceneLoad());
}

void CheckpointBehaviour::BWStart() {
    _checkpointService = Game::instance()->services()->GetCheckpointService();
    _checkpointService->RegisterCheckpointBehaviour(*this);
}

void CheckpointBehaviour::BWOnDestroy() {
    // The service is still null if the object is destroyed before its start.
    if (_checkpoint && _checkpointService)
        _checkpointService->UnregisterCheckpointBehaviour(*this);
}

Routine CheckpointBehaviour::IEResumeOnSceneLoad() {
    // Makes the default a coroutine that ends without waiting for anything.
    co_return;
}

Shared<GameData> CheckpointBehaviour::GatherAdditionalDataInternal() {
    return GameData::Claim();
}

} // namespace BrindleTools
