#pragma once

#include "game/Prelude.h"

namespace Tarn {

/// Where the hand of a toolbar tutorial drags to.
enum class TutorialTargetType { CenterOfScreen, NearestTree, NearestQuimble };

} // namespace Tarn
