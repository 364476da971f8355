/*
 * Tells whether an override is meant for the running social platform, by comparing its stored type
 * name with that of the live object.
 */
#include "framework/social/PlatformOverride.h"

#include "engine/core/Describe.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/SocialPlatformController.h"
#include "framework/social/GameSocialPlatform.h"

namespace BrindleTools {

DESCRIBE(PlatformOverride) {
    type.Field("_socialPlatformTypeName", &PlatformOverride::_socialPlatformTypeName)
        .Field("_socialPlatformTypeFullName", &PlatformOverride::_socialPlatformTypeFullName);
}

bool PlatformOverride::IsForCurrentPlatform() const {
    // The game, its controller and the platform must exist by the time this runs.
    const Ref<GameSocialPlatform> platform = Game::instance()->socialPlatformController()->socialPlatform();
    // The match is exact: naming a base class does not cover platforms derived from it.
    return _socialPlatformTypeFullName == platform->runtimeType().fullName();
}

} // namespace BrindleTools
