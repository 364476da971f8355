#pragma once

#include "game/services/AttributionClient.h"
#include "game/world/utility/ComponentSingleton.h"
#include "sdk/api/Profile.h"

namespace Tarn {

/// Starts the attribution service for a player whom the publisher allows it for, and unlocks the video that a deep
/// link names.
class AppsFlyerManager final : public ComponentSingleton<AppsFlyerManager> {
    REFLECTED(AppsFlyerManager, ComponentSingleton<AppsFlyerManager>);

public:
    static std::optional<std::string> ActivePlayerId();
    static std::optional<Vantle::CurrentProfile> CurrentProfile();
    static Ref<AppsFlyerConfiguration> GetAppsFlyerConfiguration();
    std::optional<std::string> GetAppID() const;

    /// Replaces the client of the desktop, as a test's. Before the start only.
    void UseClient(Own<IAttributionClient> client) { _client = std::move(client); }
    void OnDeepLink(const DeepLinkEventsArgs& args);

private:
    void Start();
    void InitializeAppsFlyer();
    static void HandleDeferredDeepLink(const DeepLinkEventsArgs& args);
    static void HandleDirectDeepLink(const DeepLinkEventsArgs& args);
    static void HandleDeepLinkBehavior(const DeepLinkEventsArgs& args);

    Ref<AppsFlyerConfiguration> _appsFlyerConfiguration;
    Own<IAttributionClient> _client;
};

} // namespace Tarn
