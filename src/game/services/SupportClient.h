#pragma once

#include "framework/core/IntegrationConfiguration.h"
#include "game/Prelude.h"

#include <functional>

namespace Tarn {

/// What the support service's client and its events carry: names to texts.
using SupportData = OrderedMap<std::string, std::string>;

/// How the support client shows itself, given when it is installed.
struct SupportInstallOptions {
    bool enableLogging = false;
    bool enableInAppNotification = false;
    int screenOrientation = 0;
};

/// The outside customer-support service, as the game reaches it. Requests are made on the main thread; the client
/// may deliver its events on any thread.
class ISupportClient : public Object {
    REFLECTED(ISupportClient, Object);

public:
    using EventsListener = std::function<void(const std::string& eventName, const SupportData& data)>;

    virtual void Install(const std::string& appId, const std::string& domain, const SupportInstallOptions& options) = 0;
    /// The listener also hears of a failed authentication, as the event "authenticationFailed".
    virtual void SetEventsListener(EventsListener listener) = 0;
    virtual void Login(const SupportData& userData) = 0;
    virtual void Logout() = 0;
    virtual void ShowFAQs(const SupportData& metadata) = 0;
    virtual void ShowConversation(const SupportData& metadata) = 0;
    /// Answers later with the event "receivedUnreadMessageCount".
    virtual void RequestUnreadMessageCount(bool fromServer) = 0;
};

/// On the desktop: logs what it would send, and answers from the service thread as a real client would from its own.
/// A conversation starts and ends at once, and there is never an unread message.
class DesktopSupportClient final : public ISupportClient {
    REFLECTED(DesktopSupportClient, ISupportClient);

public:
    void Install(const std::string& appId, const std::string& domain, const SupportInstallOptions& options) override;
    void SetEventsListener(EventsListener listener) override;
    void Login(const SupportData& userData) override;
    void Logout() override;
    void ShowFAQs(const SupportData& metadata) override;
    void ShowConversation(const SupportData& metadata) override;
    void RequestUnreadMessageCount(bool fromServer) override;

private:
    void Deliver(std::string eventName, SupportData data) const;

    std::shared_ptr<const EventsListener> _listener;
};

/// The support service's identifiers for this app. None is shipped: without them the client installs with empty ones.
class SupportConfiguration final : public IntegrationConfiguration {
    REFLECTED(SupportConfiguration, IntegrationConfiguration);

public:
    /// The platform identifier that this build installs with.
    std::string appIdAndroid;
    std::string appIdIos;
    /// The support service's host for the publisher's games.
    std::string domain;
};

} // namespace Tarn
