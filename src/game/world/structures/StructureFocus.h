#pragma once

#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/Prelude.h"

namespace Tarn {

/// How the camera attends to a building while that has a panel open. Each routine ends when the camera has arrived.
namespace StructureFocus {

/// In seconds.
inline constexpr float kMoveDuration = 0.45F;

/// Takes the camera from the player and closes in on the building there.
Routine IEFocus(Vector3 position);
/// Draws back, and returns the camera to the player.
Routine IEUnfocus();

} // namespace StructureFocus

} // namespace Tarn
