/*
 * Supplies the base crash reporter with values from the Java library. Setup passes on the
 * symbolication id and registers a listener; the config is fetched when first asked for and then
 * cached. Later changes arrive through the listener on a Java thread and replace the cache, so the
 * cached config is read and written under the mutex.
 */
#include "sdk/android/AndroidCrashReporter.h"

#include "engine/core/Describe.h"
#include "sdk/common/VtLog.h"

namespace Vantle {
namespace {

CrashReporter::Config ToCrashReporterConfig(const ForeignValue& java) {
    CrashReporter::Config config{.id = java.Field("projectId").AsString(),
                                 .playerID = java.Field("playerId").AsString(),
                                 .applicationID = java.Field("applicationId").AsString(),
                                 .applicationVersion = java.Field("applicationVersion").AsString(),
                                 .applicationBuildVersion = java.Field("applicationBuildVersion").AsString(),
                                 .deviceModel = java.Field("deviceModel").AsString(),
                                 .deviceOSVersion = java.Field("deviceOSVersion").AsString(),
                                 .applicationIsInForeground = java.Field("applicationIsInForeground").AsBool(),
                                 .isAttachmentEnabled = java.Field("isAttachmentEnabled").AsBool()};
    VtLog::LogF("AndroidCrashReporter playerID={0}, applicationIsInForeground={1}", config.playerID,
                config.applicationIsInForeground);
    return config;
}

} // namespace

DESCRIBE(AndroidCrashReporter) {}
DESCRIBE(AndroidCrashReportingApi) {}

void AndroidCrashReporter::Setup() {
    VtLog::Log("AndroidCrashReporter Setup");
    CrashReporter::Setup();
    // The listener also marks that setup has been done. A second call repeats the base setup but
    // registers no second listener.
    if (!_configChangeListener.isNull())
        return;

    const std::string symbolicationId = _vtgSdk.Call("getVtgSymbolicationId").AsString();
    VtLog::LogF("UseProguard with symbolicationId {0}", symbolicationId);
    {
        // The lock covers only the assignment. The registration below runs without it, so a
        // listener that is called from within that call can take the mutex itself.
        const std::scoped_lock lock(_mutex);
        _client->symbolicationId = symbolicationId;
    }

    const Action<const ForeignValue&> onConfigChanged(this, &AndroidCrashReporter::OnConfigChanged);
    _configChangeListener = Foreign::MakeProxy("com.vantle.games.performance.crashreporting.ConfigChangeListener",
                                               {{"onConfigChanged", onConfigChanged}});
    _vtgSdk.Call("registerCrashReporterConfigChangeListener", _configChangeListener);
}

CrashReporter::Config AndroidCrashReporter::GetCrashReporterConfig() {
    VtLog::Log("AndroidCrashReporter GetCrashReporterConfig");
    // Held across the Java call as well, so a change that arrives during the first fetch waits and
    // then replaces the fetched config, instead of being overwritten by it.
    const std::scoped_lock lock(_mutex);
    if (!_config)
        _config = ToCrashReporterConfig(_vtgSdk.Call("getCrashReporterConfig"));
    return *_config;
}

std::string AndroidCrashReporter::GetNativeSdkVersion() {
    return _vtgSdk.Call("getVtgSdkVersion").AsString();
}

void AndroidCrashReporter::OnConfigChanged(const ForeignValue& javaConfig) {
    // Converted before the lock is taken: if a field does not convert, the exception leaves the
    // old config in place, and the Java reads keep no other thread waiting.
    Config config = ToCrashReporterConfig(javaConfig);
    const std::scoped_lock lock(_mutex);
    // Stored before the update, which gets no config passed to it.
    _config = std::move(config);
    UpdateCrashReporterConfig();
}

} // namespace Vantle
