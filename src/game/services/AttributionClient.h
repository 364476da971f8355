#pragma once

#include "framework/core/IntegrationConfiguration.h"
#include "game/Prelude.h"

namespace Tarn {

enum class DeepLinkStatus { Found = 0, NotFound = 1, Error = 2 };

/// A deep link as the attribution service hands it over.
struct DeepLinkEventsArgs {
    DeepLinkStatus status = DeepLinkStatus::NotFound;
    /// The link's parameters; none when it had no readable ones.
    std::optional<OrderedMap<std::string, std::string>> deepLinkParamsDictionary;
    /// Whether the link installed the game, rather than opening it.
    bool isDeferred = false;
    std::string deepLinkValue;
};

/// The outside attribution service, as the game reaches it. Deep links arrive on the main thread.
class IAttributionClient : public Object {
    REFLECTED(IAttributionClient, Object);

public:
    Event<const DeepLinkEventsArgs&> onDeepLinkReceived;

    virtual void SetIsDebug(bool isDebug) = 0;
    /// A client without a callback receiver reports no link of its own accord.
    virtual void InitSdk(const std::string& devKey, const std::string& appId, bool hasCallbackReceiver) = 0;
    virtual void StartSdk() = 0;
    virtual void SetCustomerUserId(const std::optional<std::string>& id) = 0;
};

/// On the desktop: logs what it would send, the key left out, and hands on the link that the command line opened,
/// once the game listens for links.
class DesktopAttributionClient final : public IAttributionClient {
    REFLECTED(DesktopAttributionClient, IAttributionClient);

public:
    /// The link that the game was opened with; it waits for a started client. Nothing for none.
    static void OpenLink(std::optional<std::string> url);
    /// What a link of the form "scheme://host/path?name=value&..." carries; "deep_link_value" is its value.
    static DeepLinkEventsArgs ReadLink(std::string_view url);

    void SetIsDebug(bool isDebug) override;
    void InitSdk(const std::string& devKey, const std::string& appId, bool hasCallbackReceiver) override;
    void StartSdk() override;
    void SetCustomerUserId(const std::optional<std::string>& id) override;

private:
    bool _hasCallbackReceiver = false;
};

/// The attribution service's settings for this app. No key is shipped.
class AppsFlyerConfiguration final : public IntegrationConfiguration {
    REFLECTED(AppsFlyerConfiguration, IntegrationConfiguration);

public:
    std::string devKey;
    /// Not read here.
    std::string appleAppID;
    std::string googleAppID;
    bool enableDebug = false;
    bool useDeepLinking = false;
    /// Not read here.
    std::string hostName;
    std::string uriScheme;
};

} // namespace Tarn
