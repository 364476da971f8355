#pragma once

#include "engine/core/ConcurrentEvent.h"
#include "sdk/api/LatencyMeasurement.h"

namespace Vantle {

struct DisplayLatency {
    std::optional<LatencyMeasurement> input;
    std::optional<LatencyMeasurement> video;
};

/// A screen that the game is shown on.
class IDisplay {
public:
    virtual ~IDisplay() = default;

    ConcurrentEvent<IDisplay&> onChanged;

    virtual bool isActive() const = 0;
    virtual bool isPrimary() const = 0;
    virtual std::string name() const = 0;
    virtual DisplayLatency GetLatency() const = 0;
};

/// The screens that the game is shown on.
class IDisplayApi {
public:
    virtual ~IDisplayApi() = default;

    virtual Shared<IDisplay> primaryDisplay() = 0;

    ConcurrentEvent<IDisplay&> onDisplayAdded;
    ConcurrentEvent<IDisplay&> onDisplayRemoved;
};

} // namespace Vantle
