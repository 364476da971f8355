/*
 * Sets up the behaviour registry by hand, in place of a controller. The content comes first,
 * before `Game::instance()` is used; then the scenes are tracked, begun together and, if wanted,
 * the game instance is signalled. The one step at the end comes after all of that.
 */
#include "support/framework/TestFramework.h"

#include "framework/instancing/Game.h"

namespace Testing {

using namespace BrindleTools;

TestFramework::TestFramework(GameInstance gameInstance) {
    AddContent({
        {"test/SceneCounts", R"({ "type": "BWBehaviourRegistrySceneConfiguration" })"},
        {"test/Registry",
         R"({ "type": "BWBehaviourRegistryConfiguration", "_sceneConfiguration": "test/SceneCounts" })"},
        {"BrindleToolsVersionInformation", R"({ "type": "VersionInformation" })"},
        {"ProjectPreferences",
         R"({ "type": "ProjectPreferences", "_bwBehaviourRegistryConfiguration": "test/Registry",
                "$without": ["_gameControllerConfiguration", "_gameInstanceConfiguration",
                                     "_gameSettingConfiguration"] })"},
    });
    _scene = TrackNewScene("Test");
    Scenes::SetActive(_scene);
    registry().TrackScene(Scenes::keepAlive());
    registry().BeginScenes({Scenes::keepAlive(), _scene});
    // With `GameInstance::None` the scenes have begun all the same, but no game instance is
    // announced.
    if (gameInstance == GameInstance::Running)
        registry().SignalBeginGameInstance();
    TestEngine::Step();
}

BWBehaviourRegistry& TestFramework::registry() {
    return *Game::instance()->bwBehaviourRegistry();
}

Scene TestFramework::TrackNewScene(std::string name) {
    const Scene scene = Scenes::Create(std::move(name));
    // Only tracks the scene; beginning it is left to the caller, as the constructor does for
    // "Test".
    registry().TrackScene(scene);
    return scene;
}

} // namespace Testing
