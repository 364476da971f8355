/*
 * Plays the support service on the desktop: a request becomes a log line, and requests that expect
 * an answer also send made-up events to the listener on the service thread. Of the user data and
 * metadata only the keys are logged, not the values. Events delivered while no listener is set are
 * dropped.
 */
#include "game/services/SupportClient.h"

#include "engine/core/Describe.h"
#include "engine/core/Tasks.h"

namespace Tarn {

DESCRIBE(ISupportClient) {}
DESCRIBE(DesktopSupportClient) {}

DESCRIBE(SupportConfiguration) {
    type.Field("appIdAndroid", &SupportConfiguration::appIdAndroid)
        .Field("appIdIos", &SupportConfiguration::appIdIos)
        .Field("domain", &SupportConfiguration::domain);
}

namespace {

// Keys "userId" and "userName" give "userId, userName"; empty data gives "nothing", so the log
// sentence still reads well.
std::string KeysOf(const SupportData& data) {
    std::string keys;
    for (const auto& [key, value] : data)
        keys += (keys.empty() ? "" : ", ") + key;
    return keys.empty() ? "nothing" : keys;
}

} // namespace

void DesktopSupportClient::Install(const std::string& appId, const std::string& domain,
                                   const SupportInstallOptions& options) {
    Log::Info(Format("Support: would install {0} {1}, with enableLogging {2}, enableInAppNotification {3}, "
                     "screenOrientation {4}",
                     appId.empty() ? "without an app id" : "with the app id",
                     domain.empty() ? "and no domain" : "at the domain", options.enableLogging,
                     options.enableInAppNotification, options.screenOrientation));
}

void DesktopSupportClient::SetEventsListener(EventsListener listener) {
    // Shared, so that a delivery already queued keeps its listener alive after another replaces
    // it. An empty function is stored as null, which is what Deliver tests.
    _listener = listener ? std::make_shared<const EventsListener>(std::move(listener)) : nullptr;
}

void DesktopSupportClient::Login(const SupportData& userData) {
    Log::Info(Format("Support: would log in with {0}", KeysOf(userData)));
}

void DesktopSupportClient::Logout() {
    Log::Info("Support: would log out");
}

void DesktopSupportClient::ShowFAQs(const SupportData& metadata) {
    Log::Info(Format("Support: would show the FAQ with {0}", KeysOf(metadata)));
}

void DesktopSupportClient::ShowConversation(const SupportData& metadata) {
    Log::Info(Format("Support: would show the conversation with {0}", KeysOf(metadata)));
    Deliver("helpshiftSessionStarted", {});
    Deliver("helpshiftSessionEnded", {});
}

void DesktopSupportClient::RequestUnreadMessageCount(bool fromServer) {
    Log::Info(Format("Support: would ask for the unread message count{0}", fromServer ? " from the server" : ""));
    SupportData data;
    // Event data holds only texts, so the number travels as one and the receiver parses it.
    data["count"] = "0";
    Deliver("receivedUnreadMessageCount", std::move(data));
}

void DesktopSupportClient::Deliver(std::string eventName, SupportData data) const {
    if (!_listener)
        return;
    // The task holds its own copies and not `this`, because it can run after this call has
    // returned and after the client is gone.
    Tasks::RunOnServiceThread([listener = _listener, eventName = std::move(eventName), data = std::move(data)] {
        (*listener)(eventName, data);
    });
}

} // namespace Tarn
