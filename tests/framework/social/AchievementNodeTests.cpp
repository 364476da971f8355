/*
 * Runs short scripts against a booted game and reads the log to see which achievement steps
 * succeeded, then builds rich presence managers straight from configs. The fixture supplies the
 * content and starts the game. Run turns a list of steps into a script asset, begins it on the
 * Default channel and steps the engine, so a test can check the log as soon as Run returns.
 */
#include "framework/instancing/SocialPlatformController.h"
#include "framework/script/BrindleScript.h"
#include "framework/script/BrindleScriptService.h"
#include "framework/social/Achievement.h"
#include "framework/social/GameSocialPlatform.h"
#include "framework/social/RichPresence.h"
#include "framework/social/RichPresenceManager.h"
#include "framework/social/RichPresenceProvider.h"
#include "support/TestLog.h"
#include "support/framework/TestGame.h"

namespace BrindleTools::SocialPlatforms::Tests {

using namespace Testing;

class AchievementNodes : public GameTest {
protected:
    AchievementNodes() {
        AddContent({{"SingletonAssets/BrindleScriptChannelRegistry",
                     R"({"type": "BrindleScriptChannelRegistry", "_channels": [{"_name": "Default"}]})"},
                    {"Builder", R"({"type": "BrindleTools.Achievement", "_achievementName": "Builder"})"}});
        Boot();
        BeginGame();
    }

    static void Run(std::string_view steps) {
        // Gives each call its own key, Social1.script, then Social2.script, so a second call does
        // not add content under a key already in use.
        static int count = 0;
        const std::string key = Format("Social{0}.script", ++count);
        AddContent({{key, Format(R"({{"steps": {0}}})", steps)}});
        BrindleScriptService::current()->Begin(Assets::Load<BrindleScript>(key),
                                               BrindleScriptChannelReference("Default"));
        Step(2);
    }
};

TEST_F(AchievementNodes, ReportWithoutWaitingAndSkipAMissingAchievement) {
    // Two of the four steps name no achievement. They must pass without a success line, which is
    // why each count below is 1 and not 2.
    Run(R"([{"node": "UnlockAchievement", "achievement": "Builder"},
            {"node": "ReportAchievementProgress", "achievement": "Builder", "percent": 50},
            {"node": "UnlockAchievement"}, {"node": "ReportAchievementProgress", "percent": 10}])");
    EXPECT_EQ(TakeLogged(LogLevel::Log, "Achievement Unlock Success: ").size(), 1U);
    EXPECT_EQ(TakeLogged(LogLevel::Log, "Achievement Reporting Success: ").size(), 1U);
}

TEST_F(AchievementNodes, RichPresenceConfigMayNotNameAZoneTwice) {
    AddContent(
        {{"Twice", R"({"type": "RichPresenceConfig", "_zones": [{"zone": "Story.zone"}, {"zone": "Story.zone"}]})"},
         {"Story.zone", R"({})"}});
    EXPECT_THROW((void)Make<RichPresenceManager>(*Assets::Load<RichPresenceConfig>("Twice")), InvalidArgument);

    // A config without zones is valid, unlike the one above. With nothing to choose from,
    // SetRichPresence leaves the provider without a presence.
    const Own<RichPresenceManager> manager = Make<RichPresenceManager>(Assets::Create<RichPresenceConfig>());
    manager->SetRichPresence();
    EXPECT_FALSE(session().socialPlatformController()->socialPlatform()->richPresenceProvider()->currentRichPresence());
}

} // namespace BrindleTools::SocialPlatforms::Tests
