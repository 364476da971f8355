#pragma once

#include "engine/core/Ref.h"
#include "game/Prelude.h"

namespace BrindleTools {
class Checkpoint;
class CheckpointBehaviour;
} // namespace BrindleTools

/// Finds the checkpoint that the open scenes belong to. Each answer is empty when there is none.
namespace Tarn::CheckpointUtility {

/// The first that has a checkpoint, or else the first.
Ref<CheckpointBehaviour> FindCheckpointBehaviour();
/// The entry of the game instance's configuration that has the name of the behaviour's checkpoint.
Ref<Checkpoint> GetCheckpointFromBehavior(const CheckpointBehaviour& behaviour);
Ref<Checkpoint> FindCurrentCheckpoint();

/// Whether the save belongs to another checkpoint than the open scenes. Never after a scenario start.
bool IsCheckpointMismatch();

} // namespace Tarn::CheckpointUtility
