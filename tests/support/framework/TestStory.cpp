/*
 * Boots a game on a bare checkpoint and scenario made up here, which has to come before EnterScene
 * takes a scene from its load request through readiness to its begin.
 */
#include "support/framework/TestStory.h"

#include "framework/runtime/BWBehaviourRegistry.h"
#include "framework/state/ProgressManager.h"

namespace Testing {

using namespace BrindleTools;

std::string TestStory::Labelled(std::string_view members) {
    // The comma goes in only when there are members: "a": 1 gives { "$labels": ["bt_core"], "a": 1
    // }, and an empty text gives the label alone.
    return Format(R"({{ "$labels": ["bt_core"]{0}{1} }})", members.empty() ? "" : ", ", members);
}

ProgressStateReference TestStory::State(std::string mapKey, std::string_view stateName) {
    return {std::move(mapKey), BTID::FromHashString(stateName)};
}

void TestStory::BootStory(GameSetup setup) {
    AddContent({{"First.checkpoint", Labelled()}, {"First.scenario", R"({ "_checkpoint": "First.checkpoint" })"}});
    // Takes the place of any instance text that the caller gave.
    setup.instance = R"({ "_newGameFirstScenario": "First.scenario" })";
    // The capture copies the caller's function before the assignment replaces it, so the wrapper
    // calls that one and not itself.
    setup.registerManagers = [others = setup.registerManagers](TestGameInstance& game) {
        game.RegisterManager<ProgressManager>();
        if (others)
            others(game);
    };
    Boot(std::move(setup));
}

void TestStory::AwaitScenes() {
    Await("the scenes", [] { return !scenes().areSceneRequestsPending() && !scenes().areScenesProcessing(); });
}

void TestStory::EnterScene(const std::string& scenePath) {
    scenes().LoadScene(scenePath, LoadSceneMode::Additive, false);
    AwaitScenes();
    BWBehaviourRegistry& registry = *Game::instance()->bwBehaviourRegistry();
    const Scene scene = scenes().GetScene(scenePath);
    TestEngine::Step();
    Await("the scene to be ready", [&] { return registry.IsSceneReadyToBegin(scene); });
    registry.BeginScene(scene);
    Await("the scene to begin", [&] { return registry.IsSceneBegun(scene); });
}

} // namespace Testing
