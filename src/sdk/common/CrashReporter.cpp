/*
 * Feeds one crash-report client from two sides: direct calls from the game, and exceptions seen in
 * the log. `Setup` creates the client and then starts listening to the log; before that, direct
 * calls leave no report. A logged exception takes a detour: `OnLogged` posts it to the main
 * thread, where `ReportUnhandled` takes the lock, skips repeats and sends it. The recursive mutex
 * guards the client, the attachments and the list of recent texts.
 */
#include "sdk/common/CrashReporter.h"

#include "engine/core/Describe.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "sdk/common/EngineMainThread.h"
#include "sdk/common/VtLog.h"

#include <algorithm>

namespace Vantle {
namespace {

constexpr std::size_t kMaxRecentUnhandled = 64;

// Shared by `Setup` and `UpdateCrashReporterConfig`, so an update overwrites the same keys that
// the setup filled. The project id is not among them: it goes only into the endpoint, which stays
// fixed once the client exists.
CrashReportClient::Attributes AttributesOf(const CrashReporter::Config& config) {
    return {{AttributeKeys::ApplicationForeground, ToText(config.applicationIsInForeground)},
            {AttributeKeys::ApplicationVersion, config.applicationVersion},
            {AttributeKeys::ApplicationBuildVersion, config.applicationBuildVersion},
            {AttributeKeys::ApplicationId, config.applicationID},
            {AttributeKeys::DeviceModel, config.deviceModel},
            {AttributeKeys::DeviceOSVersion, config.deviceOSVersion},
            {AttributeKeys::PlayerID, config.playerID},
            {AttributeKeys::IsAttachmentEnabled, ToText(config.isAttachmentEnabled)}};
}

// A single attribute "a" with the value "1" is logged as: CrashReporter attributes: { [ "a" : "1"
// ], }
void LogAttributes(const CrashReportClient::Attributes& attributes) {
    std::string line = "CrashReporter attributes: { ";
    for (const auto& [key, value] : attributes)
        line += Format(R"([ "{0}" : "{1}" ],)", key, value);
    VtLog::Log(line + " }");
}

CrashReportClient::Configuration ClientConfigurationFor(const CrashReporter::Config& config) {
    return {.endpoint = Format("https://crashes.vantle.invalid/{0}/json", config.id),
            .databaseFolder = Platform::dataFolder() + "/crash-reports"};
}

} // namespace

DESCRIBE(CrashReporter) {}

void CrashReporter::Setup() {
    Log::Info("CrashReporter setup");
    const std::scoped_lock lock(_mutex);
    // A second call changes nothing. Above all it does not add the log listener twice.
    if (_client)
        return;

    // This virtual call is made with the lock held. The mutex is recursive, so an override may
    // lock it again on the same thread.
    const Config config = GetCrashReporterConfig();
    CrashReportClient::Attributes attributes = AttributesOf(config);
    // Set only here, so later config updates leave it as it is.
    attributes[AttributeKeys::NativeSdkVersion] = GetNativeSdkVersion();
    LogAttributes(attributes);

    _attachments.clear();
    _client.emplace(ClientConfigurationFor(config), std::move(attributes));
    // The client calls `AttachFiles` from within `Send`, so the attachments are those present when
    // a report is sent, not those at setup.
    _client->beforeSend = {this, &CrashReporter::AttachFiles};
    // Comes after the client is made, because `ReportUnhandled` uses the client without testing
    // for it.
    Log::AddListener({this, &CrashReporter::OnLogged});
}

// Only the log is cut off. The client stays, so direct calls still reach it.
void CrashReporter::TearDown() {
    Log::RemoveListener({this, &CrashReporter::OnLogged});
}

// `isAttachmentEnabled` keeps its default of false here, so `AddAttachment` and
// `RemoveAllAttachments` do nothing unless a subclass turns it on.
CrashReporter::Config CrashReporter::GetCrashReporterConfig() {
    return {.id = "projectId", .playerID = "playerId"};
}

std::string CrashReporter::GetNativeSdkVersion() {
    return "unknown";
}

void CrashReporter::UpdateCrashReporterConfig() {
    const std::scoped_lock lock(_mutex);
    const Config config = GetCrashReporterConfig();
    if (!_client)
        return;
    // Attributes set through `AddAttribute` under other keys survive; those under the same keys
    // are overwritten.
    for (const auto& [key, value] : AttributesOf(config))
        _client->SetAttribute(key, value);
}

void CrashReporter::LeaveBreadcrumb(const std::string& breadcrumb) {
    const std::scoped_lock lock(_mutex);
    if (_client)
        _client->AddBreadcrumb(breadcrumb);
    VtLog::LogF("Crash Reporter LeaveBreadcrumb:{0}", breadcrumb);
}

// The report keeps the default `isHandled` of true. Repeats are not filtered as in
// `ReportUnhandled`: the same exception logged twice gives two reports.
void CrashReporter::LogHandledException(const std::exception& exception) {
    const std::scoped_lock lock(_mutex);
    if (_client)
        _client->Send({.message = exception.what(), .stackTrace = StackTraceOf(exception)});
    VtLog::LogF("Crash Reporter LogHandledException: {0}", exception.what());
}

void CrashReporter::AddAttribute(const std::string& key, const std::string& value) {
    const std::scoped_lock lock(_mutex);
    if (_client)
        _client->SetAttribute(key, value);
    VtLog::LogF(R"(Crash Reporter AddAttribute: {{ "{0}" : "{1}" }})", key, value);
}

// Whether the file exists is checked only now, and only its path is kept. The set holds each path
// once, so adding a file twice attaches it once.
void CrashReporter::AddAttachment(const std::string& filePath) {
    const std::scoped_lock lock(_mutex);
    if (!GetCrashReporterConfig().isAttachmentEnabled)
        return;
    if (Strings::IsBlank(filePath))
        VtLog::ErrorF("Crash Reporter AddAttachment: Path cannot be null or empty");
    else if (!Files::Exists(filePath))
        VtLog::ErrorF("Crash Reporter AddAttachment: File does not exist at path: {0}", filePath);
    else
        _attachments.insert(filePath);
}

void CrashReporter::RemoveAllAttachments() {
    const std::scoped_lock lock(_mutex);
    if (GetCrashReporterConfig().isAttachmentEnabled)
        _attachments.clear();
}

// Takes no lock itself: it runs inside `Send`, whose callers here already hold it.
void CrashReporter::AttachFiles(CrashReportClient::Report& report) const {
    for (const std::string& path : _attachments)
        report.attachments.push_back(path);
}

// The message is captured by copy because the action runs after this call has returned.
void CrashReporter::OnLogged(const LogMessage& message) {
    // The log's lock is held here, and others log while they hold ours: taking it now could deadlock.
    if (message.level == LogLevel::Exception)
        EngineMainThread::Post(Action<>(Bind(this, [this, message] { ReportUnhandled(message); })));
}

void CrashReporter::ReportUnhandled(const LogMessage& message) {
    const std::scoped_lock lock(_mutex);
    // An update that throws does so in every frame, and several may take turns.
    if (std::ranges::find(_recentUnhandled, message.text) != _recentUnhandled.end())
        return;
    // Remembered before sending, so a report that could not be stored is not tried again. Only the
    // text is compared: A, B, A, B sends A and B once each, even if the stack traces differ. A
    // text can be sent again after 64 other new ones have pushed it out.
    _recentUnhandled.push_back(message.text);
    if (_recentUnhandled.size() > kMaxRecentUnhandled)
        _recentUnhandled.pop_front();
    _client->Send({.message = message.text, .stackTrace = message.stackTrace, .isHandled = false});
}

} // namespace Vantle
