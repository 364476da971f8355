#pragma once

#include "framework/runtime/BWBehaviour.h"

namespace BrindleTools {

class Checkpoint;
class GameData;
class ICheckpointService;

/// Stands for a checkpoint in its scene, from its start until it is destroyed, and takes the scene's steps of a resume.
class CheckpointBehaviour : public BWBehaviour {
    REFLECTED(CheckpointBehaviour, BWBehaviour);

public:
    Ref<Checkpoint> checkpoint() const { return _checkpoint; }
    void setCheckpoint(Ref<Checkpoint> checkpoint) { _checkpoint = checkpoint; }

    /// Makes its checkpoint the current one.
    void SetCheckpoint();
    /// What the scene adds to the checkpoint's data.
    Shared<GameData> GatherAdditionalData() { return GatherAdditionalDataInternal(); }
    /// The resume is over when that routine is.
    RoutineHandle Resume();

protected:
    virtual void BWStart();
    virtual void BWOnDestroy();

    virtual void ResumeOnSceneLoad() {}
    virtual Routine IEResumeOnSceneLoad();
    virtual Shared<GameData> GatherAdditionalDataInternal();

private:
    Ref<Checkpoint> _checkpoint;
    /// From its start.
    Ref<ICheckpointService> _checkpointService;
};

} // namespace BrindleTools
