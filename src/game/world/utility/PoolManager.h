#pragma once

#include "engine/render/ParticleSystem.h"
#include "framework/core/ObjectPool.h"
#include "game/world/utility/TarnManager.h"

namespace Tarn {

/// Reuses short-lived scene objects such as effects. Its pools last until the next checkpoint.
class PoolManager final : public TarnManager {
    REFLECTED(PoolManager, TarnManager);

public:
    struct ObjectPoolBlob {
        Own<ObjectPool> pool;
        /// Holds the copies.
        Ref<Transform> poolParent;
    };

    /// An active copy at that pose. Empty, with an error, without a template.
    Ref<SceneObject> ClaimInstance(const Ref<SceneObject>& original, Vector3 position,
                                   Quaternion rotation = Quaternion::identity);
    /// The same for a particle effect, which goes back by itself when it has stopped.
    Ref<SceneObject> ClaimInstanceForOneShotParticle(const Ref<SceneObject>& original, Vector3 position,
                                                     Quaternion rotation = Quaternion::identity);
    /// Does nothing for an object that is not from a pool, or whose pool has gone.
    void ReturnInstance(const Ref<SceneObject>& instance);

    ObjectPoolBlob& GetOrAddPool(SceneObject& original);
    void DestroyPools();

    void TeardownForCheckpoint() override { DestroyPools(); }

private:
    void TeardownInternal() override { DestroyPools(); }

    OrderedMap<Ref<SceneObject>, ObjectPoolBlob> _objectPools;
};

/// Hands its object back to its pool when its particle system has stopped.
class ParticleSystemPooledCallback final : public Component, public IParticleStopListener {
    REFLECTED(ParticleSystemPooledCallback, Component, IParticleStopListener);

    void Start();
    void OnParticleSystemStopped() override;

    Ref<PooledObject> _pooledObject;
};

} // namespace Tarn
