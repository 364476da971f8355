/*
 * Adds the frame's time to a timer that the caller keeps, and reports a turn when that reaches the
 * interval.
 */
#include "game/world/items/SpawnTimer.h"

#include "game/world/core/IWorldInteractable.h"
#include "game/world/items/WorldInteractable.h"

namespace Tarn {

bool AdvanceSpawnTimer(float& timer, float startValue, float interval, const Ref<IWorldInteractable>& owner) {
    if (owner && (owner->isDragging() || owner->isMoving())) {
        timer = startValue;
        return false;
    }
    if (const auto* item = owner.As<WorldInteractable>(); item && (!item->hasInit() || item->isRemoved()))
        return false;

    timer += Time::deltaTime();
    if (timer < interval)
        return false;
    // Any excess is dropped: with an interval of 2, a timer of 2.3 restarts from 0, not 0.3.
    timer = 0;
    return true;
}

} // namespace Tarn
