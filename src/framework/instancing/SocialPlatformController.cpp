/*
 * Forwards achievements, rich presence and the local user to the one social platform that the
 * controller owns. The platform has to be set before these calls, as they use it directly; only
 * initialization and `Teardown` do without it. Results come back through the callbacks, which are
 * moved on to the platform.
 */
#include "framework/instancing/SocialPlatformController.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/social/GameSocialPlatform.h"
#include "framework/social/RichPresenceProvider.h"

namespace BrindleTools {

DESCRIBE(SocialPlatformController) {}

void SocialPlatformController::SetSocialPlatform(Own<GameSocialPlatform> socialPlatform) {
    // Ownership passes to the controller. A platform set earlier is released by this assignment,
    // and tearing it down beforehand is left to the caller.
    _socialPlatform = std::move(socialPlatform);
}

void SocialPlatformController::ReportProgress(const Achievement& achievement, double progress,
                                              Action<bool> onComplete) {
    _socialPlatform->ReportProgress(achievement, progress, std::move(onComplete));
}

void SocialPlatformController::ReportComplete(const Achievement& achievement, Action<bool> onComplete) {
    // Progress is in percent, so 100 stands for a completed achievement.
    ReportProgress(achievement, 100, std::move(onComplete));
}

void ReportUnlock(ISocialPlatformController& social, const Achievement& achievement) {
    // The line is logged when the callback fires, for a failure too, with `success` false. The
    // lambda captures nothing, so it does not depend on the references given here.
    social.ReportComplete(achievement,
                          [](bool success) { Log::Info(Format("Achievement Unlock Success: {0}", success)); });
}

void SocialPlatformController::SetRichPresence(Ref<RichPresence> richPresence, Action<bool> onComplete) {
    _socialPlatform->richPresenceProvider()->SetRichPresence(richPresence, std::move(onComplete));
}

void SocialPlatformController::DeleteRichPresence(Action<bool> onComplete) {
    _socialPlatform->richPresenceProvider()->DeleteRichPresence(std::move(onComplete));
}

void SocialPlatformController::Teardown() {
    // A controller that never received a platform can still be torn down.
    if (_socialPlatform)
        _socialPlatform->Teardown();
}

Shared<GameLocalUser> SocialPlatformController::localUser() const {
    return _socialPlatform->localUser();
}

void SocialPlatformController::InitializeInternal(Action<bool> onComplete) {
    // Reports success whether or not a platform is set; an override has to see to it that
    // `onComplete` is fired.
    ActionHelper::FireAction(onComplete, true);
}

} // namespace BrindleTools
