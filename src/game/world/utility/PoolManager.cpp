#include "game/world/utility/PoolManager.h"

#include "framework/core/GameObjectExtensions.h"

namespace Tarn {

namespace {

constexpr int kInitialCapacity = 10;

} // namespace

DESCRIBE(PoolManager) {}

Ref<SceneObject> PoolManager::ClaimInstance(const Ref<SceneObject>& original, Vector3 position, Quaternion rotation) {
    if (!original) {
        Log::Error("Cannot claim a pooled instance: the template is null.");
        return nullptr;
    }
    const Ref<SceneObject> instance = GetOrAddPool(*original).pool->Claim(true);
    // In place first, so that what starts as it wakes starts there.
    instance->transform().SetPose(position, rotation);
    instance->SetActive(true);
    return instance;
}

Ref<SceneObject> PoolManager::ClaimInstanceForOneShotParticle(const Ref<SceneObject>& original, Vector3 position,
                                                              Quaternion rotation) {
    const Ref<SceneObject> instance = ClaimInstance(original, position, rotation);
    if (instance)
        GameObjectExtensions::GetOrAddComponent<ParticleSystemPooledCallback>(*instance);
    return instance;
}

void PoolManager::ReturnInstance(const Ref<SceneObject>& instance) {
    PooledObject* pooled = instance ? instance->GetComponent<PooledObject>() : nullptr;
    // A copy whose pool has gone at a checkpoint is being destroyed with the pool's holder.
    if (pooled && pooled->owner())
        pooled->Return();
}

PoolManager::ObjectPoolBlob& PoolManager::GetOrAddPool(SceneObject& original) {
    ObjectPoolBlob& blob = _objectPools[original];
    // The holder is in the active scene, and takes the copies along when that is unloaded.
    if (!blob.poolParent) {
        blob.poolParent = SceneObject::Create(original.name() + " pooled objects").transform();
        blob.pool = Make<ObjectPool>(&original, blob.poolParent, kInitialCapacity);
    }
    return blob;
}

void PoolManager::DestroyPools() {
    for (const auto& [original, blob] : std::exchange(_objectPools, {})) {
        blob.pool->Destroy();
        if (blob.poolParent)
            Destroy(blob.poolParent->sceneObject());
    }
}

DESCRIBE(ParticleSystemPooledCallback) {}

void ParticleSystemPooledCallback::Start() {
    _pooledObject = GetComponent<PooledObject>();
    if (ParticleSystem* particles = GetComponent<ParticleSystem>())
        particles->stopAction = ParticleStopAction::Callback;
    else
        Log::Error("ParticleSystemPooledCallback was added to an object without a particle system.", &sceneObject());
}

void ParticleSystemPooledCallback::OnParticleSystemStopped() {
    if (_pooledObject)
        _pooledObject->Return();
}

} // namespace Tarn
