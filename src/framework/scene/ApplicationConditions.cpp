/*
 * Answers conditions on the platform, the social platform and the quality level; the last two
 * compare names without regard to case. The quality condition listens for level changes between
 * its setup and its teardown, while the other two ask for an evaluation in their setup and listen
 * to nothing.
 */
#include "framework/scene/ApplicationConditions.h"

#include "engine/assets/Serialization.h"
#include "engine/core/Strings.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/QualityService.h"
#include "framework/instancing/RunningGame.h"
#include "framework/instancing/SocialPlatformController.h"

namespace BrindleTools {

DESCRIBE(PlatformsCondition) {
    type.Attribute(ConditionMenuAttribute{"Application/Platforms"}).Attribute(Keyword{"platform", "_platform"});
    type.Field("_platform", &PlatformsCondition::_platform);
}

DESCRIBE(SocialCondition) {
    type.Attribute(ConditionMenuAttribute{"Application/Social Platform"});
    type.Field("_socialPlatform", &SocialCondition::_socialPlatform);
}

DESCRIBE(QualityCondition) {
    type.Attribute(ConditionMenuAttribute{"Application/Quality"}).Attribute(Keyword{"quality", "_qualityLevel"});
    type.Field("_qualityLevel", &QualityCondition::_qualityLevel);
}

bool SocialCondition::EvaluateInternal() {
    // The instance is asked for only when it exists. A missing game, controller or platform all
    // end as the same null below.
    const Ref<ISocialPlatformController> controller =
        Game::doesInstanceExist() ? Game::instance()->socialPlatformController() : nullptr;
    const Object* platform = controller ? controller->socialPlatform().handle().object() : nullptr;
    return Strings::EqualsIgnoreCase(platform ? platform->runtimeType().name() : "", _socialPlatform);
}

void QualityCondition::SetupInternal() {
    // The service must exist by now, since the result is used without a test.
    RunningGame::FindService<IQualityService>()->onQualityLevelChanged.Add(this,
                                                                           &QualityCondition::OnQualityLevelChanged);
}

void QualityCondition::TeardownInternal() {
    // By teardown the service may already be gone, and then there is nothing to unsubscribe from.
    if (const Ref<IQualityService> quality = RunningGame::FindService<IQualityService>())
        quality->onQualityLevelChanged.Remove(this, &QualityCondition::OnQualityLevelChanged);
}

bool QualityCondition::EvaluateInternal() {
    // Reads the current name from the service each time, so the level number passed to the handler
    // is not needed.
    return Strings::EqualsIgnoreCase(RunningGame::FindService<IQualityService>()->currentQualityName(), _qualityLevel);
}

} // namespace BrindleTools
