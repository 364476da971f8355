/*
 * Offers the Java library's profile calls on top of `ProfilesApi`, whose `AddProfileEvent` and
 * `Tick` are what `AndroidSdk` uses to pass on pushed events and to drive this object on each
 * update.
 */
#pragma once

#include "sdk/android/AndroidBridge.h"
#include "sdk/common/PushedEvents.h"

namespace Vantle {

/// The Java library's profiles.
class AndroidProfilesApi final : public ProfilesApi {
    REFLECTED(AndroidProfilesApi, ProfilesApi);

public:
    explicit AndroidProfilesApi(AndroidBridge vtgSdk) : _vtgSdk(std::move(vtgSdk)) {}

    // Finished when it returns, unlike the other calls, which return a task.
    VantleResult<CurrentProfile> GetCurrentProfile() override;
    Task<VantleResult<ProfileResults>> GetProfiles(const std::vector<std::string>& playerIDs) override;
    Task<VantleResult<std::string>> SetPreferredLanguage(const std::string& preferredLanguage) override;
    Task<VantleResult<std::string>> ResetPreferredLanguage() override;

private:
    AndroidBridge _vtgSdk;
};

} // namespace Vantle
