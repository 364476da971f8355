/*
 * Offers the Java library's social calls on top of `SocialApi`, which supplies the event intake
 * and the `Tick` that `AndroidSdk` hooks up.
 */
#pragma once

#include "sdk/android/AndroidBridge.h"
#include "sdk/common/PushedEvents.h"

namespace Vantle {

/// The Java library's friends, blocks and presence.
class AndroidSocialApi final : public SocialApi {
    REFLECTED(AndroidSocialApi, SocialApi);

public:
    explicit AndroidSocialApi(AndroidBridge vtgSdk) : _vtgSdk(std::move(vtgSdk)) {}

    Task<VantleResult<std::vector<Profile>>> GetFriends() override;
    Task<VantleResult<std::vector<Profile>>> GetBlocks() override;
    // The task can succeed while single players in it have errors, so check each entry as well.
    Task<VantleResult<PresenceInfoResults>> GetPresenceInfo(const std::vector<std::string>& playerIds) override;
    // The modals return `void`, so a caller that needs the new state has to ask for the lists
    // again.
    void ShowSocialModal(const std::string& playerId) override;
    void ShowBlockPlayerModal(const std::string& playerId) override;
    void ShowReportPlayerModal(const std::string& playerId) override;
    Task<VantleResult<std::string>> RemoveFriend(const std::string& playerId) override;

private:
    AndroidBridge _vtgSdk;
};

} // namespace Vantle
