/*
 * The actions of two script nodes: one spawns a copy of a particle system at a transform's
 * position and rotation, the other switches an object on or off.
 */
#include "game/flow/effects/VisualNodes.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "framework/runtime/BWBaseBehaviour.h"

namespace Tarn {

DESCRIBE(PlayParticleSystemAtTransform) {
    type.Attribute(NodeNameAttribute{"PlayParticlesAtTransform"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Visuals/PlayParticlesAtTransform"});
}

void PlayParticleSystemAtTransform::Execute(Execution* /*execution*/, Ref<SceneObject> particlesToSpawn,
                                            Ref<Transform> spawnLocation) {
    if (CheckInputForNull(particlesToSpawn) || CheckInputForNull(spawnLocation))
        return;
    const ParticleSystem* original = particlesToSpawn->GetComponent<ParticleSystem>();
    // The input is a plain object, so it may lack the component; then a warning is logged and
    // nothing is spawned.
    if (!original) {
        return Log::Warning("A particle system" + particlesToSpawn->name() +
                            " you are trying to spawn does not have a particle system component attached to it.");
    }
    ParticleSystem& copy = Instantiate(*original, spawnLocation->position(), spawnLocation->rotation());
    // Set on the copy, so the original keeps its own stop action. The copy survives scene loads,
    // so this is what removes it in the end.
    copy.stopAction = ParticleStopAction::Destroy;
    BWBaseBehaviour::DontDestroyObjectOnLoad(copy.sceneObject(), true);
}

DESCRIBE(SetObjectActive) {
    type.Attribute(NodeCategoryAttribute{"Objects/SetObjectActive"});
}

void SetObjectActive::Execute(Execution* /*execution*/, Ref<SceneObject> objectToSetActive, bool isActive) {
    // A null object is passed over without any check call or message.
    if (objectToSetActive)
        objectToSetActive->SetActive(isActive);
}

} // namespace Tarn
