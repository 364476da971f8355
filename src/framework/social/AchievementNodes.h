#pragma once

// Script nodes that report achievements to the social platform. Neither waits for the answer.

#include "framework/script/families/ExecutionAction.h"

namespace BrindleTools {

class Achievement;

class UnlockAchievement final : public ExecutionAction<Ref<Achievement>> {
    REFLECTED(UnlockAchievement, ExecutionAction);

public:
    UnlockAchievement() : ExecutionAction("achievement") {}
    void Execute(Execution* execution, Ref<Achievement> achievement) override;
};

class ReportAchievementProgress final : public ExecutionAction<Ref<Achievement>, float> {
    REFLECTED(ReportAchievementProgress, ExecutionAction);

public:
    ReportAchievementProgress() : ExecutionAction("achievement", "percent") {}
    void Execute(Execution* execution, Ref<Achievement> achievement, float percent) override;
};

} // namespace BrindleTools
