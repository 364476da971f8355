/*
 * Starts the attribution client when the publisher's SDK allows it, and turns incoming deep links
 * into unlocked videos. Start asks for that permission, then InitializeAppsFlyer looks up the
 * configuration, sets up the client and subscribes to its links. Each link then passes from
 * OnDeepLink through the deferred or direct handler to a shared last step, which gives the link's
 * value to the current game controller. Problems along the way are logged rather than thrown.
 */
#include "game/services/AppsFlyerManager.h"

#include "framework/instancing/Game.h"
#include "framework/instancing/ProjectPreferences.h"
#include "game/flow/TarnGameController.h"
#include "sdk/VantleGamesSdk.h"
#include "sdk/api/IProfilesApi.h"
#include "sdk/api/ITelemetryApi.h"

namespace Tarn {

DESCRIBE(AppsFlyerManager) {}

std::optional<Vantle::CurrentProfile> AppsFlyerManager::CurrentProfile() {
    const Vantle::VantleResult<Vantle::CurrentProfile> result =
        Vantle::VantleGamesSdk::instance()->profilesApi().GetCurrentProfile();
    // A missing profile is only a warning, since the attribution client can be started without a
    // player's id.
    if (const std::optional<Vantle::VantleError>& error = result.error()) {
        Log::Warning(Format("AppsFlyerManager - Could not get current profile from Vantle SDK: {0} {1}", error->code,
                            error->message.value_or("")));
        return std::nullopt;
    }
    return result.data();
}

std::optional<std::string> AppsFlyerManager::ActivePlayerId() {
    const std::optional<Vantle::CurrentProfile> profile = CurrentProfile();
    // No profile gives an empty optional, not an empty string, so the client can tell "nobody"
    // from a player.
    return profile ? std::optional(profile->playerID) : std::nullopt;
}

Ref<AppsFlyerConfiguration> AppsFlyerManager::GetAppsFlyerConfiguration() {
    const Ref<Game> game = Game::instance();
    // Both the game and its preferences may be absent; either case looks to the caller like a
    // missing configuration.
    if (!game || !game->projectPreferences())
        return nullptr;
    // The list mixes configurations of several integrations. The cast yields null for the other
    // kinds, and the first match wins.
    for (const Ref<IntegrationConfiguration>& integration : game->projectPreferences()->integrationConfigurations())
        if (auto* configuration = dynamic_cast<AppsFlyerConfiguration*>(integration.Get()))
            return configuration;
    return nullptr;
}

std::optional<std::string> AppsFlyerManager::GetAppID() const {
    if (!_appsFlyerConfiguration) {
        Log::Error("AppsFlyerManager - Could not find AppID because AppsFlyerConfiguration not found in "
                   "ProjectPreferences.");
        return std::nullopt;
    }
    return _appsFlyerConfiguration->googleAppID;
}

void AppsFlyerManager::Start() {
    // Without this permission no client is created, no player id is passed on and no deep link is
    // listened for.
    if (Vantle::VantleGamesSdk::instance()->telemetryApi().ShouldEnablePlayerAttribution())
        InitializeAppsFlyer();
    Log::Info("AppsFlyerManager initialized.");
}

void AppsFlyerManager::InitializeAppsFlyer() {
    // GetAppID reads this field, so it must be filled before the call below.
    _appsFlyerConfiguration = GetAppsFlyerConfiguration();
    if (!_appsFlyerConfiguration)
        return Log::Error("AppsFlyerManager - AppsFlyerConfiguration not found in ProjectPreferences.  Could not "
                          "initialize AppsFlyer SDK.");
    const std::string appId = GetAppID().value_or("");
    Log::Info("AppsFlyerManager - Initializing AppsFlyer SDK with AppID: " + appId);
    // A client set through UseClient beforehand is kept; the desktop one is made only when there
    // is none.
    if (!_client)
        _client = Make<DesktopAttributionClient>();
    const AppsFlyerConfiguration& configuration = *_appsFlyerConfiguration;
    _client->SetIsDebug(configuration.enableDebug);
    Log::Info(Format("AppsFlyerManager - AppsFlyer SDK debug logging is {0}",
                     configuration.enableDebug ? "enabled" : "disabled"));
    Log::Info(Format("AppsFlyerManager - AppsFlyer SDK deep linking is {0}",
                     configuration.useDeepLinking ? "enabled" : "disabled"));
    // This has to precede StartSdk: the desktop client decides there, by the flag given here,
    // whether to pass on the link that opened the game.
    _client->InitSdk(configuration.devKey, appId, configuration.useDeepLinking);
    _client->StartSdk();
    _client->SetCustomerUserId(ActivePlayerId());
    // Subscribing after StartSdk still catches the opening link, because the desktop client posts
    // it as a task instead of firing it inside the call.
    _client->onDeepLinkReceived.Add(this, &AppsFlyerManager::OnDeepLink);
    Log::Info("AppsFlyerManager - AppsFlyer SDK initialized.");
}

void AppsFlyerManager::OnDeepLink(const DeepLinkEventsArgs& args) {
    if (args.status == DeepLinkStatus::NotFound)
        return Log::Error("AppsFlyerManager - OnDeepLink - Deep link not found!");
    // NotFound has been dealt with above, so what gets past this test is Found.
    if (args.status != DeepLinkStatus::Found)
        return Log::Error("AppsFlyerManager - OnDeepLink - Deep link error!");
    Log::Info(Format("AppsFlyerManager - HandleDeepLinkFound - DeepLink Status = {0}", args.status));
    // The two branches differ only in what they log. Both drop a link whose dictionary is null,
    // while an empty dictionary goes through.
    if (args.isDeferred)
        HandleDeferredDeepLink(args);
    else
        HandleDirectDeepLink(args);
}

void AppsFlyerManager::HandleDeferredDeepLink(const DeepLinkEventsArgs& args) {
    if (!args.deepLinkParamsDictionary)
        return Log::Info("AppsFlyerManager - HandleDeferredDeepLink - deepLinkParamsDictionary is null!");
    Log::Info("AppsFlyerManager - HandleDeferredDeepLink - Processing deferred deep link.");
    HandleDeepLinkBehavior(args);
}

void AppsFlyerManager::HandleDirectDeepLink(const DeepLinkEventsArgs& args) {
    if (!args.deepLinkParamsDictionary)
        return Log::Info("AppsFlyerManager - HandleDirectDeepLink - deepLinkParamsDictionary is null!");
    Log::Info("AppsFlyerManager - HandleDirectDeepLink - Processing direct deep link.");
    HandleDeepLinkBehavior(args);
}

void AppsFlyerManager::HandleDeepLinkBehavior(const DeepLinkEventsArgs& args) {
    Log::Info("AppsFlyerManager - HandleDeepLinkBehavior - deep_linkValue = " + args.deepLinkValue);
    // A link without a value is valid; it has opened the game but names no video to unlock.
    if (args.deepLinkValue.empty())
        return;
    // The value is passed on as it came from the link, and without a current controller nothing is
    // unlocked.
    if (const Ref<TarnGameController> controller = TarnGameController::current())
        controller->UnlockVideoInLibrary(args.deepLinkValue);
}

} // namespace Tarn
