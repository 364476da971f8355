/*
 * Builds pages of buttons and pickers that act on the running game. Five of them turn a list of
 * assets into buttons; the other two put a picker over a list of names and apply or keep the
 * confirmed index. The assets come from the controller's configuration, the project's bootstrap
 * provider or the UI manager's configuration, and a page whose source is null ends empty. Where a
 * button needs the controller, the settings or the UI, it fetches them at the tap, as they may
 * have changed since the page was built.
 */
#include "game/debug/TarnDebugProgressPages.h"

#include "engine/core/Describe.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/localization/Culture.h"
#include "framework/instancing/BTBootstrapAssetProvider.h"
#include "framework/instancing/GameControllerConfiguration.h"
#include "framework/instancing/IGameSettings.h"
#include "framework/instancing/SocialPlatformController.h"
#include "framework/social/Achievement.h"
#include "framework/state/Checkpoint.h"
#include "framework/state/Scenario.h"
#include "game/flow/ResolutionManager.h"
#include "game/flow/TarnConfiguration.h"
#include "game/flow/TarnGameController.h"
#include "game/flow/video/VideoData.h"
#include "game/ui/UIManager.h"
#include "game/ui/story/CaptchaMinigame.h"
#include "game/world/utility/ManagerConfigRegistry.h"
#include "game/world/utility/ServiceLocator.h"

#include <algorithm>
#include <memory>

namespace Tarn {

DESCRIBE(TarnDebugAchievementsPage) {}
DESCRIBE(TarnDebugVideoLibraryPage) {}
DESCRIBE(TarnDebugCheckpointPage) {}
DESCRIBE(TarnDebugScenarioPage) {}
DESCRIBE(TarnDebugCaptchaPage) {}
DESCRIBE(TarnDebugResolutionPage) {}
DESCRIBE(TarnDebugForceCrashPage) {}

namespace {

using namespace BT::Packages::UITools::Debugging;

/// The running controller's own configuration; null without a game controller.
Ref<TarnControllerConfiguration> ControllerConfiguration() {
    const Ref<TarnGameController> controller = TarnGameController::current();
    if (!controller)
        return {};
    // The cast gives null for a configuration of another type, so callers cover that case and the
    // missing controller with one test.
    return controller->gameControllerConfiguration().As<TarnControllerConfiguration>();
}

/// The one of the project's preferences.
Ref<GameControllerConfiguration> ProjectConfiguration() {
    return Game::doesInstanceExist() ? Game::instance()->gameControllerConfiguration()
                                     : Ref<GameControllerConfiguration>();
}

// A null achievement, a missing game and a missing social controller all end quietly, so callers
// may pass list entries unchecked.
void ReportComplete(const Ref<Achievement>& achievement) {
    if (!achievement || !Game::doesInstanceExist())
        return;
    const Ref<ISocialPlatformController> social = Game::instance()->socialPlatformController();
    if (!social)
        return;
    ReportUnlock(*social, *achievement);
}

void UnlockVideo(const std::string& videoId) {
    if (const Ref<TarnGameController> controller = TarnGameController::current())
        controller->UnlockVideoInLibrary(videoId);
}

} // namespace

Routine TarnDebugAchievementsPage::Initialize() {
    const Ref<TarnControllerConfiguration> configuration = ControllerConfiguration();
    if (!configuration)
        co_return;
    // This button reads the achievement list again at the tap, while the single buttons below keep
    // the entries found now. The configuration is tested again because the tap comes later than
    // the test above.
    AddButton("Unlock All Achievements", {}, [configuration] {
        if (!configuration)
            return;
        for (const Ref<Achievement>& achievement : configuration->achievementData())
            ReportComplete(achievement);
    });
    for (const Ref<Achievement>& achievement : configuration->achievementData()) {
        if (achievement)
            AddButton(achievement->achievementName(), {}, [achievement] { ReportComplete(achievement); });
    }
}

Routine TarnDebugVideoLibraryPage::Initialize() {
    const Ref<TarnControllerConfiguration> configuration = ControllerConfiguration();
    if (!configuration)
        co_return;
    // Each bulk button captures its own copy of this list, so neither depends on the coroutine's
    // locals.
    const std::vector<Ref<VideoData>> videos = configuration->videoData();
    AddButton("Unlock All Videos", {}, [videos] {
        for (const Ref<VideoData>& video : videos) {
            if (video)
                UnlockVideo(video->videoId);
        }
    });
    for (const Ref<VideoData>& video : videos) {
        if (video)
            AddButton(video->videoId, {}, [id = video->videoId] { UnlockVideo(id); });
    }
    AddButton("Lock All Videos", {}, [videos] {
        const Ref<TarnGameController> controller = TarnGameController::current();
        const Ref<IGameSettings> settings = controller ? controller->settings() : nullptr;
        if (!settings)
            return;
        for (const Ref<VideoData>& video : videos) {
            if (!video)
                continue;
            // Unlocking goes through the controller, but locking writes the settings directly.
            // Both flags go to false, so a video locked here is no longer marked as watched
            // either. One save after the loop covers them all.
            settings->TrySetBool(SettingType::User, video->settingUnlockedName, false);
            settings->TrySetBool(SettingType::User, video->settingWatchedName, false);
        }
        settings->SaveSettings({});
    });
}

Routine TarnDebugCheckpointPage::Initialize() {
    const Ref<GameControllerConfiguration> configuration = ProjectConfiguration();
    const Ref<BTBootstrapAssetProvider> provider = configuration ? configuration->bootstrapAssetProvider() : nullptr;
    if (!provider)
        co_return;
    // Shared, as the provider may answer after the page has gone.
    const auto gathered = std::make_shared<bool>(false);
    provider->GatherCheckpoints(Bind(this, [this, gathered](std::vector<Ref<Checkpoint>> checkpoints) {
        // The vector is the callback's own copy, so sorting it leaves the provider's list alone. A
        // null entry compares as an empty name, which keeps the ordering consistent until the loop
        // below drops it. Checkpoints with equal names keep the order they arrived in.
        std::ranges::stable_sort(checkpoints, [](const Ref<Checkpoint>& a, const Ref<Checkpoint>& b) {
            return Culture::Compare(a ? a->checkpointName() : std::string(), b ? b->checkpointName() : std::string()) <
                   0;
        });
        for (const Ref<Checkpoint>& checkpoint : checkpoints) {
            if (!checkpoint)
                continue;
            AddButton(checkpoint->checkpointName(), "Transition to Checkpoint", [checkpoint] {
                if (const Ref<TarnGameController> controller = TarnGameController::current())
                    controller->HandleGameTransition(checkpoint);
            });
        }
        *gathered = true;
    }));
    // If the callback ran inside the gather call, the flag is already true and the loop is
    // skipped. Otherwise the page waits a frame at a time, so its build does not finish before its
    // buttons exist.
    while (!*gathered)
        co_yield NextFrame{};
}

Routine TarnDebugScenarioPage::Initialize() {
    const Ref<GameControllerConfiguration> configuration = ProjectConfiguration();
    const Ref<BTBootstrapAssetProvider> provider = configuration ? configuration->bootstrapAssetProvider() : nullptr;
    if (!provider)
        co_return;
    const auto gathered = std::make_shared<bool>(false);
    // Same handshake as on the checkpoint page, but the buttons keep the provider's order.
    provider->GatherScenarios(Bind(this, [this, gathered](const std::vector<Ref<Scenario>>& scenarios) {
        for (const Ref<Scenario>& scenario : scenarios) {
            if (!scenario)
                continue;
            AddButton(scenario->scenarioName(), "Load Game with Scenario", [scenario] {
                if (scenario)
                    scenario->Begin(false);
            });
        }
        *gathered = true;
    }));
    while (!*gathered)
        co_yield NextFrame{};
}

Routine TarnDebugCaptchaPage::Initialize() {
    // The configurations are the running game's.
    if (!Game::doesInstanceExist() || !Game::instance()->gameInstance())
        co_return;
    const Ref<ManagerConfigRegistry> registry = ManagerConfigRegistry::instance();
    const Ref<UIManagerConfig> configuration =
        registry ? registry->GetManagerConfiguration<UIManagerConfig>() : Ref<UIManagerConfig>();
    if (!configuration)
        co_return;
    for (const Ref<CaptchaConfig>& captcha : configuration->captchaConfigs) {
        if (!captcha)
            continue;
        AddButton(captcha->name(), {}, [captcha] {
            // The panel is looked up at the tap, so the buttons can be listed while there is no UI
            // manager; the tap then does nothing.
            const Ref<UIManager> ui = ServiceLocator::TryGet<UIManager>();
            const Ref<CaptchaMinigame> panel = ui ? ui->GetPanel<CaptchaMinigame>() : nullptr;
            if (!panel)
                return;
            panel->SetVisible(true);
            panel->SetCaptchaData(captcha);
        });
    }
}

Routine TarnDebugResolutionPage::Initialize() {
    // Kept as a member because the confirm handler reads its options and Cleanup has to reach its
    // event.
    _resolutionPicker = MakeShared<PickerCellModel>();
    _resolutionPicker->text = "Current Screen Resolution:";
    _resolutionPicker->SetOptions(ResolutionManager::GetResolutionOptions());
    if (const Ref<ResolutionManager> resolution = ResolutionManager::instance())
        _resolutionPicker->setActiveOptionIndex(resolution->CurrentResolutionIndex());
    _resolutionPicker->onConfirmed.Add(this, &TarnDebugResolutionPage::OnResolutionConfirmed);
    AddPicker(_resolutionPicker);
    co_return;
}

void TarnDebugResolutionPage::OnResolutionConfirmed(int index) {
    const std::vector<std::string>& options = _resolutionPicker->options();
    // With three options, indexes 0 to 2 pass while -1 and 3 are dropped. Once negatives are out,
    // the cast to an unsigned index below cannot wrap.
    if (index < 0 || index >= static_cast<int>(options.size()))
        return;
    if (const Ref<ResolutionManager> resolution = ResolutionManager::instance())
        resolution->SetScreenResolution(options[static_cast<std::size_t>(index)]);
}

Routine TarnDebugResolutionPage::Cleanup() {
    // The picker is null if Initialize has not run. The handler comes off before the base cleanup.
    if (_resolutionPicker)
        _resolutionPicker->onConfirmed.Remove(this, &TarnDebugResolutionPage::OnResolutionConfirmed);
    co_yield DebugPage::Cleanup();
}

Routine TarnDebugForceCrashPage::Initialize() {
    const Shared<PickerCellModel> picker = MakeShared<PickerCellModel>();
    picker->text = "Crash Type";
    std::vector<std::string> names;
    // The picker deals in positions and _crashType in enum values, with a plain cast both ways.
    // This relies on the entries being listed in value order from zero without gaps, so keep that
    // when adding a category.
    for (const EnumEntry& entry : TypeOf<ForcedCrashCategory>().enumEntries())
        names.emplace_back(entry.name);
    picker->SetOptions(std::move(names));
    picker->setActiveOptionIndex(static_cast<int>(_crashType));
    picker->onConfirmed.Add(Bind(this, [this](int index) { _crashType = static_cast<ForcedCrashCategory>(index); }));
    AddPicker(picker);
    // Reads the field at the tap, so it uses the last confirmed type, or the field's initial
    // AccessViolation if none was confirmed.
    AddButton("Crash Now", {}, Bind(this, [this] { ForceCrash(_crashType); }));
    co_return;
}

} // namespace Tarn
