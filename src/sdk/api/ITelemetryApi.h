#pragma once

#include "engine/core/Tasks.h"
#include "sdk/api/InGameEvent.h"
#include "sdk/api/VantleResult.h"

namespace Vantle {

/// Tells the publisher what happens in the game. The game's own events are in ProjectTarnEvents.h.
class ITelemetryApi {
public:
    virtual ~ITelemetryApi() = default;

    /// Fire and forget.
    virtual void LogEvent(const InGameEvent& inGameEvent) = 0;

    /// Whether this player may be made known to an attribution service.
    virtual bool ShouldEnablePlayerAttribution() = 0;
    virtual Task<VantleResult<bool>> ShouldEnablePlayerAttributionAsync() = 0;
};

} // namespace Vantle
