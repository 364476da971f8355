/*
 * Declares script nodes whose inputs are typed by the template arguments, named by the constructor
 * and received by Execute. All three must list the inputs in the same order.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/script/families/ExecutionAction.h"
#include "game/Prelude.h"

namespace Tarn {

/// Spawns a particle effect that outlives scenes and removes itself.
class PlayParticleSystemAtTransform final : public ExecutionAction<Ref<SceneObject>, Ref<Transform>> {
    REFLECTED(PlayParticleSystemAtTransform, ExecutionAction);

public:
    // The names go by position: the first belongs to the object, the second to the transform.
    PlayParticleSystemAtTransform() : ExecutionAction("particlesToSpawn", "spawnLocation") {}

    void Execute(Execution* execution, Ref<SceneObject> particlesToSpawn, Ref<Transform> spawnLocation) override;
};

class SetObjectActive final : public ExecutionAction<Ref<SceneObject>, bool> {
    REFLECTED(SetObjectActive, ExecutionAction);

public:
    SetObjectActive() : ExecutionAction("objectToSetActive", "isActive") {}

    void Execute(Execution* execution, Ref<SceneObject> objectToSetActive, bool isActive) override;
};

} // namespace Tarn
