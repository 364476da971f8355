#pragma once

#include "engine/platform/ForcedCrash.h"
#include "game/Prelude.h"
#include "uitools/debugsheet/DebugSheet.h"

// Pages that jump the game's progress and content: achievements, videos, chapters, scenarios, captchas, the
// resolution, and a crash on purpose.

namespace Tarn {

class TarnDebugAchievementsPage : public BT::Packages::UITools::Debugging::DebugPage {
    REFLECTED(TarnDebugAchievementsPage, DebugPage);

public:
    std::string Title() const override { return "Achievements"; }
    Routine Initialize() override;
};

class TarnDebugVideoLibraryPage : public BT::Packages::UITools::Debugging::DebugPage {
    REFLECTED(TarnDebugVideoLibraryPage, DebugPage);

public:
    std::string Title() const override { return "Video Library Unlocks"; }
    Routine Initialize() override;
};

/// One button for each checkpoint, in name order, that moves the game there.
class TarnDebugCheckpointPage : public BT::Packages::UITools::Debugging::DebugPage {
    REFLECTED(TarnDebugCheckpointPage, DebugPage);

public:
    std::string Title() const override { return "Chapter Transitions"; }
    Routine Initialize() override;
};

/// One button for each scenario, which begins a new game with it.
class TarnDebugScenarioPage : public BT::Packages::UITools::Debugging::DebugPage {
    REFLECTED(TarnDebugScenarioPage, DebugPage);

public:
    std::string Title() const override { return "Scenarios"; }
    Routine Initialize() override;
};

/// Opens the captcha minigame with any of its configurations.
class TarnDebugCaptchaPage : public BT::Packages::UITools::Debugging::DebugPage {
    REFLECTED(TarnDebugCaptchaPage, DebugPage);

public:
    std::string Title() const override { return "Captcha Test"; }
    Routine Initialize() override;
};

class TarnDebugResolutionPage : public BT::Packages::UITools::Debugging::DebugPage {
    REFLECTED(TarnDebugResolutionPage, DebugPage);

public:
    std::string Title() const override { return "Screen Resolution"; }
    Routine Initialize() override;
    Routine Cleanup() override;

    void OnResolutionConfirmed(int index);

private:
    Shared<BT::Packages::UITools::Debugging::PickerCellModel> _resolutionPicker;
};

class TarnDebugForceCrashPage : public BT::Packages::UITools::Debugging::DebugPage {
    REFLECTED(TarnDebugForceCrashPage, DebugPage);

public:
    std::string Title() const override { return "Force Crash"; }
    Routine Initialize() override;

    ForcedCrashCategory crashType() const { return _crashType; }

private:
    ForcedCrashCategory _crashType = ForcedCrashCategory::AccessViolation;
};

} // namespace Tarn
