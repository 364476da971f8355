/*
 * Boots and begins a game on a small set of variables and events, and records the name of each
 * listed event as it fires.
 */
#include "support/framework/TestStoryState.h"

#include "framework/scene/GameEventReference.h"

namespace Testing {

using namespace BrindleTools;

StoryStateTest::StoryStateTest(GameSetup setup) {
    AddContent({
        {"Story.variables", R"({ "variables": { "a": false, "b": false, "c": false, "day": 0 } })"},
        {"SingletonAssets/GlobalEventRegistry",
         R"({ "type": "GlobalEventRegistry", "_eventRegistries": [ { "name": "Story", "events": ["ping", "pong"] } ] })"},
    });
    Boot(std::move(setup));
    BeginGame();
    // The listeners hold a reference to this fixture's _fired, so the fixture has to outlive any
    // event that they still hear.
    for (const char* id : {"Story.ping", "Story.pong"})
        GameEventReference(id).StartListening(
            [&fired = _fired](Object*, const GameEventArgs& args) { fired.push_back(args.name()); });
}

SceneObject& StoryStateTest::SpawnAndBegin(std::string_view json) {
    SceneObject& object = Spawn(json);
    Step(5);
    return object;
}

} // namespace Testing
