/*
 * Ties the open scenes to an entry of the game instance's configuration: a behaviour is looked up
 * in the scenes, and its checkpoint's name is searched for among the configured checkpoints. The
 * mismatch test then sets that entry against the checkpoint that the checkpoint service holds.
 */
#include "game/flow/CheckpointUtility.h"

#include "framework/instancing/CheckpointService.h"
#include "framework/state/Checkpoint.h"
#include "framework/state/CheckpointBehaviour.h"
#include "game/flow/TarnConfiguration.h"
#include "game/flow/TarnGameController.h"
#include "game/flow/TarnGameInstance.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn::CheckpointUtility {

Ref<CheckpointBehaviour> FindCheckpointBehaviour() {
    const std::vector<Ref<CheckpointBehaviour>> behaviours = FindAllInScenes<CheckpointBehaviour>();
    for (const Ref<CheckpointBehaviour>& behaviour : behaviours) {
        if (behaviour->checkpoint())
            return behaviour;
    }
    return behaviours.empty() ? nullptr : behaviours.front();
}

Ref<Checkpoint> GetCheckpointFromBehavior(const CheckpointBehaviour& behaviour) {
    const Ref<TarnGameInstanceConfiguration> configuration = GameExtentions::GameInstanceConfig(*Game::instance());
    if (!configuration || !behaviour.checkpoint())
        return nullptr;
    // The match is by name, but the result is the configuration's own entry. Empty entries are
    // skipped, and of two with the same name the first wins.
    for (const Ref<Checkpoint>& checkpoint : configuration->checkpoints) {
        if (checkpoint && checkpoint->checkpointName() == behaviour.checkpoint()->checkpointName())
            return checkpoint;
    }
    return nullptr;
}

Ref<Checkpoint> FindCurrentCheckpoint() {
    const Ref<CheckpointBehaviour> behaviour = FindCheckpointBehaviour();
    return behaviour ? GetCheckpointFromBehavior(*behaviour) : nullptr;
}

bool IsCheckpointMismatch() {
    if (const Ref<TarnGameController> controller = TarnGameController::current();
        controller && controller->startupScenario())
        return false;
    const Ref<CheckpointBehaviour> behaviour = FindCheckpointBehaviour();
    if (!behaviour)
        return false;
    const Ref<Checkpoint> current = ServiceLocator::GetService<ICheckpointService>()->GetCurrentCheckpoint();
    // No current checkpoint means no mismatch. A current one does mismatch when the behaviour
    // leads to no configured entry, since it then differs from null.
    return current && current != GetCheckpointFromBehavior(*behaviour);
}

} // namespace Tarn::CheckpointUtility
