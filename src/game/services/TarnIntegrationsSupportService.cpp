/*
 * Installs the support client during initialization, logs the local user in, and follows later
 * changes of user with a logout and a new login. Events of the client are copied and posted to the
 * main thread, where HandleEvent raises the matching event of this class. Requests for the FAQ, a
 * conversation or the unread count do nothing until installation has set _helpshiftInstance.
 */
#include "game/services/TarnIntegrationsSupportService.h"

#include "engine/core/Describe.h"
#include "engine/core/Strings.h"
#include "engine/core/Tasks.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/ProjectPreferences.h"
#include "framework/instancing/SocialPlatformController.h"
#include "framework/runtime/ActionHelper.h"
#include "sdk/adapter/VantleSocialPlatform.h"

namespace Tarn::Service {

using SocialPlatforms::VantlePlatform::VantleUser;

DESCRIBE(TarnIntegrationsSupportService) {}

namespace {

GameSocialPlatform* socialPlatform() {
    const Ref<Game> game = Game::instance();
    const auto controller = game ? game->socialPlatformController() : nullptr;
    return controller ? controller->socialPlatform().Get() : nullptr;
}

// The first support configuration in the list wins. Empty slots need no test, since a dynamic_cast
// of null gives null.
const SupportConfiguration* configuration() {
    const Ref<Game> game = Game::instance();
    if (!game || !game->projectPreferences())
        return nullptr;
    for (const Ref<IntegrationConfiguration>& integration : game->projectPreferences()->integrationConfigurations())
        if (const auto* support = dynamic_cast<const SupportConfiguration*>(integration.Get()))
            return support;
    return nullptr;
}

} // namespace

TarnIntegrationsSupportService::TarnIntegrationsSupportService()
    : TarnIntegrationsSupportService(Make<DesktopSupportClient>()) {}

TarnIntegrationsSupportService::TarnIntegrationsSupportService(Own<ISupportClient> client)
    : _client(std::move(client)) {}

void TarnIntegrationsSupportService::InitializeInternal(Action<bool> onComplete) {
    IntegrationsSupportService::InitializeInternal(std::move(onComplete));
    // Subscribing only covers later changes; the user who is already present is logged in by
    // InitializeHelpshift.
    if (GameSocialPlatform* platform = socialPlatform())
        platform->onLocalUserChanged.Add(this, &TarnIntegrationsSupportService::OnLocalUserChanged);
    InitializeHelpshift();
}

void TarnIntegrationsSupportService::TeardownInternal() {
    IntegrationsSupportService::TeardownInternal();
    // Must name the same object and method as the Add in InitializeInternal, or the subscription
    // would stay.
    if (GameSocialPlatform* platform = socialPlatform())
        platform->onLocalUserChanged.Remove(this, &TarnIntegrationsSupportService::OnLocalUserChanged);
}

void TarnIntegrationsSupportService::InitializeHelpshift() {
    if (!_client)
        return;
    // From here on isInstalled is true and the public requests reach the client.
    _helpshiftInstance = _client;
    const SupportConfiguration* ids = configuration();
    _helpshiftInstance->Install(ids ? ids->appIdAndroid : "", ids ? ids->domain : "",
                                {.enableLogging = true, .enableInAppNotification = true, .screenOrientation = 1});
    // The client may answer on any thread; the events go on from the main one.
    _helpshiftInstance->SetEventsListener(
        [self = Ref<TarnIntegrationsSupportService>(this)](const std::string& eventName, const SupportData& data) {
            // The name and data are captured by copy, since the references are only good for the
            // duration of the client's call.
            Tasks::Post([self, eventName, data] {
                // Tested when the task runs, not when it is posted, because time passes between
                // the two.
                if (self)
                    self->HandleEvent(eventName, data);
            });
        });
    const GameSocialPlatform* platform = socialPlatform();
    // The login comes after the listener is set, so that an event caused by it, such as a failed
    // authentication, finds someone to hear it. A user of another type becomes null here and is
    // not logged in.
    LoginHelpshiftUser(platform ? dynamic_cast<const VantleUser*>(platform->localUser().Get()) : nullptr);
}

// The old user is logged out first, whoever follows. If the new one is null or not a VantleUser,
// nobody is logged in afterwards.
void TarnIntegrationsSupportService::OnLocalUserChanged(const Shared<GameLocalUser>& localUser) {
    if (_helpshiftInstance)
        _helpshiftInstance->Logout();
    LoginHelpshiftUser(dynamic_cast<const VantleUser*>(localUser.Get()));
}

void TarnIntegrationsSupportService::LoginHelpshiftUser(const VantleUser* vantleUser) {
    if (!vantleUser || !_helpshiftInstance)
        return;
    // Empty values are left out, not sent as empty texts. A user with neither an id nor a name is
    // still logged in, with empty data.
    SupportData userData;
    if (const std::string id = vantleUser->id(); !id.empty())
        userData["userId"] = id;
    if (const std::string userName = vantleUser->userName(); !userName.empty())
        userData["userName"] = userName;
    _helpshiftInstance->Login(userData);
}

void TarnIntegrationsSupportService::ShowSupportFAQ() {
    if (_helpshiftInstance)
        _helpshiftInstance->ShowFAQs(GetMetadataForHelpshift());
}

void TarnIntegrationsSupportService::ShowSupport() {
    if (_helpshiftInstance)
        _helpshiftInstance->ShowConversation(GetMetadataForHelpshift());
}

void TarnIntegrationsSupportService::CheckForUnreadMessages() {
    if (_helpshiftInstance)
        _helpshiftInstance->RequestUnreadMessageCount(true);
}

// Event names not listed here, "authenticationFailed" among them, are ignored.
void TarnIntegrationsSupportService::HandleEvent(const std::string& eventName, const SupportData& data) {
    if (eventName == "receivedUnreadMessageCount") {
        const auto found = data.find("count");
        // A missing count is taken as 0 and still raises the event, while a text that does not
        // parse raises nothing: "3" reports 3, no entry reports 0.
        if (const std::optional<int> count = found == data.end() ? 0 : Strings::ParseInt(found->second))
            ActionHelper::FireAction(onHelpshiftUnreadMessageCountUpdated, *count);
    } else if (eventName == "helpshiftSessionStarted") {
        ActionHelper::FireAction(onHelpshiftSessionStarted);
    } else if (eventName == "helpshiftSessionEnded") {
        ActionHelper::FireAction(onHelpshiftSessionEnded);
    }
}

} // namespace Tarn::Service
