#pragma once

#include "engine/core/Ref.h"
#include "game/Prelude.h"

namespace Tarn {

class IWorldInteractable;

/// Runs the timer of a spawner or a spreader for one frame, and answers whether its turn has come. The timer stays at
/// `startValue` while the owner, if there is one, is off its place, and stands still while that is a ghost.
bool AdvanceSpawnTimer(float& timer, float startValue, float interval, const Ref<IWorldInteractable>& owner);

} // namespace Tarn
