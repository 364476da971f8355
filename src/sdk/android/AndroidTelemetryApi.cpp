/*
 * Sends game events to the Java library and asks it whether player attribution should be on,
 * either directly or through a task.
 */
#include "sdk/android/AndroidTelemetryApi.h"

#include "engine/core/Describe.h"
#include "sdk/common/VtLog.h"

namespace Vantle {

DESCRIBE(AndroidTelemetryApi) {}

void AndroidTelemetryApi::LogEvent(const InGameEvent& inGameEvent) {
    VtLog::Log("VantleSdkAndroidImpl LogInGameEvent");
    // The event crosses as its name and its JSON text, so Java needs no counterpart of the C++
    // type.
    _vtgSdk.Call("sendCLEvent", inGameEvent.name(), inGameEvent.ToJson());
}

bool AndroidTelemetryApi::ShouldEnablePlayerAttribution() {
    VtLog::Log("VantleSdkAndroidImpl ShouldEnablePlayerAttribution");
    return _vtgSdk.Call("shouldEnablePlayerAttribution").AsBool();
}

Task<VantleResult<bool>> AndroidTelemetryApi::ShouldEnablePlayerAttributionAsync() {
    VtLog::Log("VantleSdkAndroidImpl ShouldEnablePlayerAttribution");
    return _vtgSdk.Request<bool>("shouldEnablePlayerAttribution", {}, AndroidJavaConverter::IsTrue);
}

} // namespace Vantle
