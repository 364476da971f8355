/*
 * Turns the SDK's current profile into the game's local user and passes achievement requests on to
 * the SDK. Sign-in reads the profile, wraps it in a user object and hands that to the base
 * platform. The language lookup later fetches the same user back from the platform controller, so
 * its answer depends on sign-in having succeeded before.
 */
#include "sdk/adapter/VantleSocialPlatform.h"

#include "engine/core/Describe.h"
#include "engine/core/Hash.h"
#include "engine/render/Texture.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/SocialPlatformController.h"
#include "framework/social/Placeholders.h"
#include "sdk/VantleGamesSdk.h"
#include "sdk/api/IAchievementsApi.h"
#include "sdk/api/IProfilesApi.h"

namespace BrindleTools::SocialPlatforms::VantlePlatform {

using Vantle::VantleGamesSdk;

DESCRIBE(VantleUser) {}
DESCRIBE(VantleSocialPlatform) {}
DESCRIBE(VantleAchievement) {}
DESCRIBE(VantleAchievementDescription) {}
DESCRIBE(VantleUserProfile) {}
DESCRIBE(VantleEnvironmentMonitor) {}

int VantleUser::localID() const {
    // The number is a hash of the text id, so two players can in principle share it, and all users
    // without a profile do, since their id is empty. Compare id() where identity matters.
    return StringHash(id());
}

Ref<Texture> VantleUser::image() {
    // The placeholder is made at the first request and kept, so later calls return the same
    // texture.
    if (!_image)
        _image = Placeholders::MakeImage(20);
    return _image;
}

void VantleSocialPlatform::HandleVantleUserSetupForCurrentProfile(Action<bool> authCallback) {
    const auto profile = VantleGamesSdk::instance()->profilesApi().GetCurrentProfile();
    if (!profile.data()) {
        Log::Error("Could not get the current profile: " + Vantle::ErrorCodeStrings::GetErrorString(profile));
        ActionHelper::FireAction(authCallback, false);
        return;
    }
    const Shared<GameLocalUser> user = MakeShared<VantleUser>(profile.data());
    // Both steps come before the callback, so a listener that receives true can already read the
    // local user.
    AddUser(user);
    SetLocalUser(user);
    ActionHelper::FireAction(authCallback, true);
}

Shared<GameAchievement> VantleSocialPlatform::CreateAchievementInternal() {
    return MakeShared<VantleAchievement>();
}

void VantleSocialPlatform::ShowAchievementsUIInternal() {
    VantleGamesSdk::instance()->achievementsApi().ShowAchievementsPanel();
}

void VantleAchievement::ReportProgress(Action<bool> callback) {
    if (completed())
        VantleGamesSdk::instance()->achievementsApi().UnlockAchievement(id);
    ActionHelper::FireAction(callback, true);
}

std::string VantleEnvironmentMonitor::GetUserLanguageCode() const {
    const VantleUser* user = Game::instance()->socialPlatformController()->localUser().As<VantleUser>();
    // A user without a profile answers "en-US", not an empty text. The fallback below therefore
    // serves two cases: no local user of this type, or a profile whose preferred language is
    // empty.
    const std::string code = user ? user->GetVantleProfileLanguageCode() : "";
    return code.empty() ? GameEnvironmentMonitor::GetUserLanguageCode() : code;
}

} // namespace BrindleTools::SocialPlatforms::VantlePlatform
