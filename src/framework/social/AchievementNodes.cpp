/*
 * Implements two script nodes that hand an achievement to the game's social platform controller,
 * one to unlock it and one to report a percentage. Both do nothing when the achievement input is
 * empty.
 */
#include "framework/social/AchievementNodes.h"

#include "framework/core/NodeAttributes.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/SocialPlatformController.h"
#include "framework/social/Achievement.h"

namespace BrindleTools {

DESCRIBE(UnlockAchievement) {
    type.Attribute(NodeCategoryAttribute{"Social/Achievements/Unlock Achievement"}).Attribute(NodeWidthAttribute{300});
}

void UnlockAchievement::Execute(Execution*, Ref<Achievement> achievement) {
    if (CheckInputForNull(achievement))
        return;
    ReportUnlock(*Game::instance()->socialPlatformController(), *achievement);
}

DESCRIBE(ReportAchievementProgress) {
    type.Attribute(NodeCategoryAttribute{"Social/Achievements/Report Achievement Progress"})
        .Attribute(NodeWidthAttribute{300});
}

void ReportAchievementProgress::Execute(Execution*, Ref<Achievement> achievement, float percent) {
    if (CheckInputForNull(achievement))
        return;
    // The percentage goes on unchanged. The callback captures nothing, so it can run however late
    // the answer comes, whatever has become of the node.
    Game::instance()->socialPlatformController()->ReportProgress(
        *achievement, percent, [](bool success) { Log::Info(Format("Achievement Reporting Success: {0}", success)); });
}

} // namespace BrindleTools
