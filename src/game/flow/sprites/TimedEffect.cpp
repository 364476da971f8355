/*
 * Counts down from each enable if a time is set, then fires onComplete and disposes of the object.
 */
#include "game/flow/sprites/TimedEffect.h"

#include "engine/scene/SceneObject.h"
#include "framework/core/ObjectPool.h"
#include "framework/runtime/ActionHelper.h"

namespace Tarn {

DESCRIBE(TimedEffect) {
    type.Field("_timeToKill", &TimedEffect::_timeToKill);
}

void TimedEffect::OnEnable() {
    if (_timeToKill > 0)
        StartRoutine(IEKill());
}

Routine TimedEffect::IEKill() {
    co_yield Delay{_timeToKill};
    ActionHelper::FireAction(onComplete);
    // A pooled object can be enabled again, and listeners from its last use must not hear the next
    // one.
    onComplete.Clear();
    if (PooledObject* pooledObject = GetComponent<PooledObject>())
        pooledObject->Return();
    else
        Destroy(sceneObject());
}

} // namespace Tarn
