#include "engine/scene/Frame.h"
#include "support/TestLog.h"
#include "support/TestProcess.h"
#include "support/game/TestTarn.h"

namespace Testing {
namespace {

using namespace Tarn;
using testing::Contains;

/// Starts the game, which must stop before there is anything to play.
void StartUntilStopped() {
    TestTarn::Launch();
    TestTarn::Await("the game to stop", Frame::isQuitRequested, 5);
    TestTarn::StepSeconds(1);
    EXPECT_FALSE(TarnGameInstance::current() || TestTarn::IsShown("Start Screen/Menu/New Game"));
}

TEST_F(TarnTest, AManagersBrokenConfigurationStopsTheGameWithItsError) {
    AddContent({{"config/AutoSaveManagerConfig", R"({ "type": "AutoSaveManagerConfig", "autoSaveIntervall": 30 })"}});
    StartUntilStopped();
    const std::string fault =
        R"(config/AutoSaveManagerConfig.json: $.autoSaveIntervall: AutoSaveManagerConfig has no field "autoSaveIntervall")";
    EXPECT_EQ(Frame::fault(), fault);
    EXPECT_THAT(TakeErrors(), Contains(fault));
}

TEST_F(TarnTest, AManagerConfigurationLeftOutStopsTheGame) {
    AddContent({{"config/Instance", R"({ "type": "TarnGameInstanceConfiguration",
                                          "_managerConfigurations": ["config/AutoSaveManagerConfig"] })"}});
    StartUntilStopped();
    const std::string fault = "config/Instance.json: $._managerConfigurations: there is no CameraConfig, which the "
                              "game cannot run without";
    EXPECT_EQ(Frame::fault(), fault);
    EXPECT_THAT(TakeErrors(), Contains(fault));
}

TEST(BrokenContent, ABrokenControllerConfigurationStopsTheGameAtOnce) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("_videoData": 3)", "$._videoData: expected an array, found an integer"},
        {R"("_mainMenuScene": "scenes/MainMenuu.scene")",
         R"($._mainMenuScene: "scenes/MainMenuu.scene" leads nowhere: there is no such scene)"},
    };
    for (const auto& [field, error] : cases) {
        RunInProcess([&] {
            TestTarn tarn;
            AddContent({{"config/Controller", Format(R"({{ "type": "TarnControllerConfiguration", {0} }})", field)}});
            tarn.Launch();
            EXPECT_TRUE(tarn.StepUntil(Frame::isQuitRequested, 5));
            const std::string fault = std::string("config/Controller.json: ") + error;
            EXPECT_EQ(Frame::fault(), fault);
            EXPECT_THAT(TakeErrors(), Contains(fault));
            EXPECT_FALSE(TarnGameController::current());
        });
    }
}

TEST(BrokenContent, ABrokenSceneCountStopsTheGameWithItsError) {
    RunInProcess([] {
        TestTarn tarn;
        AddContent({{"config/SceneCounts", R"({ "type": "BWBehaviourRegistrySceneConfiguration", "_counts": [] })"}});
        tarn.Launch();
        EXPECT_TRUE(tarn.StepUntil(Frame::isQuitRequested, 5));
        const std::string fault =
            R"(config/SceneCounts.json: $._counts: BWBehaviourRegistrySceneConfiguration has no field "_counts")";
        EXPECT_EQ(Frame::fault(), fault);
        EXPECT_THAT(TakeErrors(), Contains(fault));
        EXPECT_FALSE(TarnGameController::current());
    });
}

} // namespace
} // namespace Testing
