/*
 * Script runs are counted by the tracking manager, and these tests read the counts back. Each test
 * adds its content, boots a game with the manager registered, begins or loads a game, and only
 * then asks the manager anything, because tracking() and Begin() fetch the manager and the script
 * service from the running game. Begin() starts a script on the "Default" channel that the boot
 * content declares, and the steps after it give the script frames in which to finish.
 */
#include "framework/script/BrindleScript.h"
#include "framework/script/BrindleScriptService.h"
#include "framework/script/library/ScriptTracking.h"
#include "support/TestLog.h"
#include "support/TestProcess.h"
#include "support/framework/TestGame.h"

namespace BrindleTools {
namespace {

using namespace Testing;

/// A game whose instances count their scripts. "Wait" stays until it is stopped.
void BootTracking() {
    AddContent({{"SingletonAssets/BrindleScriptChannelRegistry", R"({"type": "BrindleScriptChannelRegistry",
        "_channels": [{"_name": "Default"}]})"},
                {"Quick.script", R"({"steps": []})"},
                {"Wait.script", R"({"steps": [{"node": "Pause", "frames": 100000}]})"}});
    TestGame::Boot(
        {.registerManagers = [](TestGameInstance& game) { game.RegisterManager<BrindleScriptTrackingManager>(); }});
}

BrindleScript& Script(std::string_view name) {
    return *Assets::Load<BrindleScript>(std::string(name) + ".script");
}

BrindleScriptTrackingManager& tracking() {
    return TestGame::manager<BrindleScriptTrackingManager>();
}

BTID Begin(std::string_view name) {
    return BrindleScriptService::current()->Begin(&Script(name), BrindleScriptChannelReference("Default"));
}

TEST(ScriptTracking, CountsBeginsAndCompletionsButNotStops) {
    const TestEngine engine;
    BootTracking();
    TestGame::BeginGame();
    EXPECT_EQ(tracking().GetBrindleScriptPlayCount(Script("Quick")), 0);
    Begin("Quick");
    TestEngine::Step(3);
    Begin("Quick");
    // "Wait" pauses for 100000 frames, so three steps leave it running and the stop below ends it
    // early: it counts as played but not as completed.
    const BTID waiting = Begin("Wait");
    TestEngine::Step(3);
    BrindleScriptService::current()->Stop(waiting, true);
    TestEngine::Step(3);

    EXPECT_EQ(tracking().GetBrindleScriptPlayCount(Script("Quick")), 2);
    EXPECT_TRUE(tracking().HasCompletedBrindleScript(Script("Quick")));
    EXPECT_TRUE(tracking().HasPlayedBrindleScript(Script("Wait")));
    EXPECT_FALSE(tracking().HasCompletedBrindleScript(Script("Wait")));
    tracking().PrintDebugData();
    EXPECT_EQ(TakeLogged(LogLevel::Log, "BrindleScriptTrackingManager output:\n").size(), 1U);
}

TEST(ScriptTracking, CountsSurviveARestart) {
    // The engine of this first session is destroyed at the end of the lambda, so the count of 1
    // read below has to come from the save.
    RunInProcess([] {
        const TestEngine engine;
        BootTracking();
        TestGame::BeginGame();
        Begin("Quick");
        TestEngine::Step(3);
        EXPECT_TRUE(TestGame::SaveGame());
    });

    const TestEngine engine;
    BootTracking();
    TestGame::LoadGame();
    EXPECT_EQ(tracking().GetBrindleScriptPlayCount(Script("Quick")), 1);
    EXPECT_TRUE(tracking().HasCompletedBrindleScript(Script("Quick")));
    EXPECT_FALSE(tracking().HasPlayedBrindleScript(Script("Wait")));
}

TEST(ScriptTracking, ASecondRecordForAScriptIsDropped) {
    const TestEngine engine;
    BootTracking();
    TestGame::BeginGame();
    const int id = BrindleScriptTrackingManager::InstanceIdOf(Script("Quick"));
    auto first = MakeShared<BrindleScriptTrackingData>(id, "Quick");
    auto second = MakeShared<BrindleScriptTrackingData>(id, "Quick");
    second->playCount = 9;
    // Both records carry the same id. The one listed first wins with its starting count of 1, so
    // the result is neither 9 nor the sum of 10.
    tracking().SetData({first, second});
    EXPECT_EQ(TakeLogged(LogLevel::Log, Format("injecting save data: {0}", id)).size(), 1U);
    EXPECT_EQ(tracking().GetBrindleScriptPlayCount(Script("Quick")), 1);
    EXPECT_EQ(first->ToString(), Format("instanceId={0},assetName=Quick,playCount=1", id));
}

} // namespace
} // namespace BrindleTools
