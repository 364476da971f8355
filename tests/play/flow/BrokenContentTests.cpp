/*
 * Starts the game with one content file replaced by a broken text, and checks that it asks to quit
 * with the expected message instead of reaching the menu. A case carries the file, its text and
 * the message, and one test body runs them all. The content is swapped before the launch, as the
 * faults are found while the game starts.
 */
#include "engine/scene/Frame.h"
#include "support/TestLog.h"
#include "support/game/TestTarn.h"

namespace Testing {
namespace {

using namespace Tarn;
using testing::Contains;

/// Content that the game cannot run without, broken: the file, its text and the one line that tells of it.
struct BrokenCase {
    // Becomes the last part of the test's name, so it has to be unique and, by the rules of
    // GoogleTest, made of letters, digits and underscores.
    std::string_view name;
    // The key has no ending, while the message names the same file with .json.
    std::string_view file;
    std::string_view text;
    std::string_view fault;
    /// It stops the game before the controller is made.
    bool isBeforeTheController = false;
};

// Joins the game fixture with the parameter, so that GetParam gives the case inside a test that
// can also launch the game.
class BrokenContent : public TarnTest, public testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenContent, StopsTheGameWithItsErrorBeforeThereIsAnythingToPlay) {
    const BrokenCase& broken = GetParam();
    AddContent({{std::string(broken.file), std::string(broken.text)}});
    Launch();
    Await("the game to stop", Frame::isQuitRequested, 5);
    EXPECT_EQ(Frame::fault(), broken.fault);
    // The message has to reach the log as well as Frame::fault. Other errors may stand beside it
    // there, whereas the fault has to match to the letter.
    EXPECT_THAT(TakeErrors(), Contains(std::string(broken.fault)));
    // Cases without the mark make no claim about the controller, whether it is there or not.
    if (broken.isBeforeTheController)
        EXPECT_FALSE(TarnGameController::current());
    // The game runs on for a second after the request to quit, to show that neither a game
    // instance nor the menu turns up late.
    StepSeconds(1);
    EXPECT_FALSE(TarnGameInstance::current() || IsShown("Start Screen/Menu/New Game"));
}

// The messages share one form: the file, the path of the field from the root $, then what is wrong
// with it. The cases cover unknown fields, a wrong type, a reference that leads nowhere, a manager
// left out and missing fields. Where a text has several gaps, the message tells of one: the bare
// ProjectPreferences lack _gameInstanceConfiguration too, yet the registry's field is expected.
// The next case therefore fills in the registry and the controller to get to the instance.
INSTANTIATE_TEST_SUITE_P(
    ConfigurationsAndSceneCounts, BrokenContent,
    testing::Values(
        BrokenCase{
            "AManagersConfiguration", "config/AutoSaveManagerConfig",
            R"({ "type": "AutoSaveManagerConfig", "autoSaveIntervall": 30 })",
            R"(config/AutoSaveManagerConfig.json: $.autoSaveIntervall: AutoSaveManagerConfig has no field "autoSaveIntervall")"},
        BrokenCase{
            "AManagersConfigurationLeftOut", "config/Instance",
            R"({ "type": "TarnGameInstanceConfiguration",
                        "_managerConfigurations": ["config/AutoSaveManagerConfig"] })",
            "config/Instance.json: $._managerConfigurations: there is no CameraConfig, which the game cannot run "
            "without"},
        BrokenCase{"TheControllersVideos", "config/Controller",
                   R"({ "type": "TarnControllerConfiguration", "_videoData": 3 })",
                   "config/Controller.json: $._videoData: expected an array, found an integer", true},
        BrokenCase{
            "TheControllersMainMenu", "config/Controller",
            R"({ "type": "TarnControllerConfiguration", "_mainMenuScene": "scenes/MainMenuu.scene" })",
            R"(config/Controller.json: $._mainMenuScene: "scenes/MainMenuu.scene" leads nowhere: there is no such scene)",
            true},
        BrokenCase{
            "TheSceneCounts", "config/SceneCounts",
            R"({ "type": "BWBehaviourRegistrySceneConfiguration", "_counts": [] })",
            R"(config/SceneCounts.json: $._counts: BWBehaviourRegistrySceneConfiguration has no field "_counts")",
            true},
        BrokenCase{"ThePreferencesWithoutTheRegistry", "ProjectPreferences", R"({ "type": "ProjectPreferences" })",
                   "ProjectPreferences.json: $._bwBehaviourRegistryConfiguration: the field is missing, and a "
                   "BWBehaviourRegistryConfiguration is needed here",
                   true},
        BrokenCase{"ThePreferencesWithoutTheInstance", "ProjectPreferences",
                   R"({ "type": "ProjectPreferences", "_bwBehaviourRegistryConfiguration": "config/Registry",
                        "_gameControllerConfiguration": "config/Controller" })",
                   "ProjectPreferences.json: $._gameInstanceConfiguration: the field is missing, and an asset is "
                   "needed here",
                   true},
        BrokenCase{"TheRegistryWithoutItsSceneCounts", "config/Registry",
                   R"({ "type": "BWBehaviourRegistryConfiguration" })",
                   "config/Registry.json: $._sceneConfiguration: the field is missing, and a "
                   "BWBehaviourRegistrySceneConfiguration is needed here",
                   true},
        BrokenCase{"TheControllerWithoutItsPersistentScene", "config/Controller",
                   R"({ "type": "TarnControllerConfiguration", "_mainMenuScene": "scenes/MainMenu.scene" })",
                   "config/Controller.json: $._persistentObjectsScene: the field is missing, and a scene is needed "
                   "here",
                   true}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Testing
