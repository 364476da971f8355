/*
 * Offers the Java library's telemetry through a bridge of its own.
 */
#pragma once

#include "sdk/android/AndroidBridge.h"
#include "sdk/api/ITelemetryApi.h"

namespace Vantle {

/// The Java library's telemetry.
class AndroidTelemetryApi final : public Object, public ITelemetryApi {
    REFLECTED(AndroidTelemetryApi, Object);

public:
    explicit AndroidTelemetryApi(AndroidBridge vtgSdk) : _vtgSdk(std::move(vtgSdk)) {}

    void LogEvent(const InGameEvent& inGameEvent) override;
    // The caller waits for Java's answer here. The next method asks the same question through a
    // task.
    bool ShouldEnablePlayerAttribution() override;
    Task<VantleResult<bool>> ShouldEnablePlayerAttributionAsync() override;

private:
    AndroidBridge _vtgSdk;
};

} // namespace Vantle
