#pragma once

#include "framework/instancing/IntegrationsSupportService.h"
#include "framework/social/SocialTypes.h"
#include "game/services/SupportClient.h"

namespace BrindleTools::SocialPlatforms::VantlePlatform {
class VantleUser;
}

namespace Tarn::Service {

/// Connects the game to the outside customer-support service: logs the publisher's player in, opens the FAQ and the
/// conversation, and turns the client's events, on the main thread, into three events of its own.
class TarnIntegrationsSupportService final : public IntegrationsSupportService {
    REFLECTED(TarnIntegrationsSupportService, IntegrationsSupportService);

public:
    /// The client of the desktop.
    TarnIntegrationsSupportService();
    /// Another client, such as a test's.
    explicit TarnIntegrationsSupportService(Own<ISupportClient> client);

    Event<int> onHelpshiftUnreadMessageCountUpdated;
    Event<> onHelpshiftSessionStarted;
    Event<> onHelpshiftSessionEnded;

    void ShowSupportFAQ();
    void ShowSupport();
    /// The answer comes later, as `onHelpshiftUnreadMessageCountUpdated`.
    void CheckForUnreadMessages();

    bool isInstalled() const { return _helpshiftInstance.IsSet(); }

private:
    void InitializeInternal(Action<bool> onComplete) override;
    void TeardownInternal() override;

    void InitializeHelpshift();
    void OnLocalUserChanged(const Shared<GameLocalUser>& localUser);
    void LoginHelpshiftUser(const SocialPlatforms::VantlePlatform::VantleUser* vantleUser);
    static SupportData GetMetadataForHelpshift() { return {}; }
    /// The client's events, once they have reached the main thread.
    void HandleEvent(const std::string& eventName, const SupportData& data);

    /// Set when the client is installed.
    Ref<ISupportClient> _helpshiftInstance;
    Own<ISupportClient> _client;
};

} // namespace Tarn::Service
