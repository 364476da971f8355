#pragma once

#include "engine/core/Log.h"
#include "engine/core/OrderedSet.h"
#include "sdk/common/CrashReportClient.h"

#include <deque>
#include <mutex>
#include <optional>

namespace Vantle {

/// The keys of the attributes that every report carries.
namespace AttributeKeys {

inline constexpr const char* ApplicationForeground = "vantle.application.foreground";
inline constexpr const char* ApplicationVersion = "vantle.application.version";
inline constexpr const char* ApplicationBuildVersion = "vantle.application.build_version";
inline constexpr const char* ApplicationId = "vantle.application.id";
inline constexpr const char* DeviceModel = "vantle.device.model";
inline constexpr const char* DeviceOSVersion = "vantle.device.os_version";
inline constexpr const char* PlayerID = "vantle.player.id";
inline constexpr const char* IsAttachmentEnabled = "vantle.is_attachment_enabled";
inline constexpr const char* NativeSdkVersion = "vantle.native_sdk_version";

} // namespace AttributeKeys

/// Keeps the crash-report client told who and what is running, and hands it the exceptions that the game reports and
/// those that reach the log. Any thread may call it.
class CrashReporter : public Object {
    REFLECTED(CrashReporter, Object);

public:
    struct Config {
        /// Of the crash-report project.
        std::string id;
        std::string playerID;
        std::string applicationID;
        std::string applicationVersion;
        std::string applicationBuildVersion;
        std::string deviceModel;
        std::string deviceOSVersion;
        bool applicationIsInForeground = false;
        bool isAttachmentEnabled = false;
    };

    /// Starts the client, once. Until then nothing is reported.
    virtual void Setup();
    virtual Config GetCrashReporterConfig();
    virtual std::string GetNativeSdkVersion();

    /// Gives the client the attributes of the current config.
    void UpdateCrashReporterConfig();

    void LeaveBreadcrumb(const std::string& breadcrumb);
    void LogHandledException(const std::exception& exception);
    void AddAttribute(const std::string& key, const std::string& value);
    void AddAttachment(const std::string& filePath);
    void RemoveAllAttachments();

protected:
    void TearDown() override;

    /// Guards the client, the attachments and a subclass's config together.
    std::recursive_mutex _mutex;
    std::optional<CrashReportClient> _client;

private:
    void AttachFiles(CrashReportClient::Report& report) const;
    void OnLogged(const LogMessage& message);
    void ReportUnhandled(const LogMessage& message);

    OrderedSet<std::string> _attachments;
    /// The texts of the latest exceptions that were reported from the log, the oldest first.
    std::deque<std::string> _recentUnhandled;
};

} // namespace Vantle
