/*
 * Decides, as the object wakes, whether a row of options belongs in this game, and deactivates it
 * if not. Four tests cover debug mode, platform, social platform and build defines, and the row
 * must pass all of them. A list counts only while the flag beside it is set. Nothing here
 * activates the row again, so a later change, such as debug mode being switched on, has no effect
 * on it.
 */
#include "uitools/settings/UIOptionConditions.h"

#include "framework/core/BuildManager.h"
#include "framework/core/CollectionExtensions.h"
#include "framework/instancing/DebugService.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/RunningGame.h"
#include "framework/instancing/SocialPlatformController.h"
#include "framework/social/GameSocialPlatform.h"

#include <algorithm>

namespace BT::Packages::UITools {

using ListExtensions::Contains;

DESCRIBE(UIOptionConditions) {
    type.Field("_debugOnly", &UIOptionConditions::_debugOnly)
        .Field("_onlyShowOnPlatforms", &UIOptionConditions::_onlyShowOnPlatforms)
        .Field("_onPlatforms", &UIOptionConditions::_onPlatforms)
        .Field("_onlyShowWithSocialType", &UIOptionConditions::_onlyShowWithSocialType)
        .Field("_onSocialTypes", &UIOptionConditions::_onSocialTypes)
        .Field("_dontShowOnPlatforms", &UIOptionConditions::_dontShowOnPlatforms)
        .Field("_offPlatforms", &UIOptionConditions::_offPlatforms)
        .Field("_dontShowWithSocialType", &UIOptionConditions::_dontShowWithSocialType)
        .Field("_offSocialTypes", &UIOptionConditions::_offSocialTypes)
        .Field("_onlyShowWithBuildDefines", &UIOptionConditions::_onlyShowWithBuildDefines)
        .Field("_onBuildDefines", &UIOptionConditions::_onBuildDefines)
        .Field("_dontShowWithBuildDefines", &UIOptionConditions::_dontShowWithBuildDefines)
        .Field("_offBuildDefines", &UIOptionConditions::_offBuildDefines);
}

void UIOptionConditions::Disable() {
    sceneObject().SetActive(false);
}

void UIOptionConditions::Awake() {
    if (!FitsDebugMode() || !FitsPlatform() || !FitsSocialPlatform() || !FitsBuild())
        Disable();
}

bool UIOptionConditions::FitsDebugMode() const {
    const Ref<IDebugService> debug = RunningGame::FindService<IDebugService>();
    // Without a debug service, debug mode counts as off and a debug-only row is hidden.
    return !_debugOnly || (debug && debug->isDebugEnabled());
}

bool UIOptionConditions::FitsPlatform() const {
    const RuntimePlatform platform = Platform::current();
    // The second list wins: a platform named in both is hidden. An empty first list with its flag
    // set hides the row on every platform.
    return (!_onlyShowOnPlatforms || Contains(_onPlatforms, platform)) &&
           !(_dontShowOnPlatforms && Contains(_offPlatforms, platform));
}

bool UIOptionConditions::FitsSocialPlatform() const {
    // The instance is asked for only once it is known to exist, so the row can also wake without a
    // game.
    const auto controller = Game::doesInstanceExist() ? Game::instance()->socialPlatformController() : nullptr;
    const Ref<GameSocialPlatform> platform = controller ? controller->socialPlatform() : nullptr;
    // Without a social platform there is no type to compare. A row that demands one fails, and a
    // row that only excludes some passes.
    if (!platform)
        return !_onlyShowWithSocialType;
    const std::string& socialType = platform->runtimeType().name();
    return (!_onlyShowWithSocialType || Contains(_onSocialTypes, socialType)) &&
           !(_dontShowWithSocialType && Contains(_offSocialTypes, socialType));
}

bool UIOptionConditions::FitsBuild() const {
    const auto isDefined = [](const std::string& define) {
        const BuildManager* build = BuildManager::instance();
        // Without a build manager no define counts as set.
        return build && Contains(build->customDefines(), define);
    };
    // All the required defines must be set, but a single excluded one hides the row. Requiring A
    // and B fails a build that has only A. An empty list of required defines passes every build,
    // unlike an empty platform list.
    return (!_onlyShowWithBuildDefines || std::ranges::all_of(_onBuildDefines, isDefined)) &&
           !(_dontShowWithBuildDefines && std::ranges::any_of(_offBuildDefines, isDefined));
}

} // namespace BT::Packages::UITools
