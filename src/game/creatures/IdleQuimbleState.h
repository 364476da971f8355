#pragma once

#include "game/creatures/BaseQuimbleState.h"

namespace Tarn {

class PerformanceStatsManager;

/// Where a creature starts, and decides what to do next.
class IdleQuimbleState final : public BaseQuimbleState {
    REFLECTED(IdleQuimbleState, BaseQuimbleState);

public:
    IdleQuimbleState(PerformanceStatsManager& performanceStatsManager, Quimble& quimble);
    // TODO(#21): the hooks, and the bodies.
};

} // namespace Tarn
