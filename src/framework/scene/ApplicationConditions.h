#pragma once

#include "engine/platform/Platform.h"
#include "framework/scene/Condition.h"

namespace BrindleTools {

class PlatformsCondition final : public Condition {
    REFLECTED(PlatformsCondition, Condition);

    void SetupInternal() override { Reevaluate(false); }
    void TeardownInternal() override {}
    bool EvaluateInternal() override { return _platform == Platform::current(); }

    RuntimePlatform _platform = RuntimePlatform::WindowsPlayer;
};

/// Whether the social platform is of the class with that name, in any case. An empty name asks whether there is none.
/// It does not follow a change of platform.
class SocialCondition final : public Condition {
    REFLECTED(SocialCondition, Condition);

    void SetupInternal() override { Reevaluate(false); }
    void TeardownInternal() override {}
    bool EvaluateInternal() override;

    std::string _socialPlatform;
};

/// Whether the quality level has that name, in any case.
class QualityCondition final : public Condition {
    REFLECTED(QualityCondition, Condition);

    void SetupInternal() override;
    void TeardownInternal() override;
    bool EvaluateInternal() override;
    void OnQualityLevelChanged(int) { Reevaluate(false); }

    std::string _qualityLevel;
};

} // namespace BrindleTools
