/*
 * Runs small scripts whose nodes act on scene objects, and checks what they leave in the scene and
 * what they say. A test gives steps and slot bindings to a helper, which loads the script, spawns
 * a stage with a player for it and returns that player. Beginning the player and stepping frames
 * then drives the nodes. The last test needs no scene objects and runs its steps without a player.
 */
#include "ScriptTest.h"
#include "engine/render/Light.h"
#include "engine/scene/Transform.h"
#include "framework/script/BrindleScriptPlayer.h"

namespace BrindleTools {
namespace {

using namespace Testing;

/// Its player binds the slots that the steps use to its children "Box", "Spot" and "Lamp".
class ObjectNodeTest : public ScriptTest {
protected:
    // The script is loaded before the spawn because the player's `_asset` names it. `bindings` is
    // inserted as it stands, so it must be a whole JSON object.
    BrindleScriptPlayer& Stage(std::string_view steps, std::string_view bindings) {
        // Shared by the tests of one process, so that each stage names a script of its own:
        // Stage1, then Stage2.
        static int count = 0;
        const std::string name = Format("Stage{0}", ++count);
        Load(steps, name);
        return *Spawn(Format(R"({{"name": "Stage", "children": [{{"name": "Box"}},
            {{"name": "Spot", "position": [1, 2, 3], "rotation": [0, -90, 0]}},
            {{"name": "Lamp", "components": [{{"type": "Light", "intensity": 0}}]}}],
            "components": [{{"type": "BrindleScriptPlayer", "_asset": "{0}.script", "bindings": {1}}}]}})",
                             name, bindings))
                    .GetComponent<BrindleScriptPlayer>();
    }

    // The child must exist, since the result of the search is dereferenced unchecked.
    static SceneObject& Child(BrindleScriptPlayer& player, std::string_view name) {
        return player.transform().Find(name)->sceneObject();
    }
};

TEST_F(ObjectNodeTest, AFadeWritesTheTargetOnceTheTimeIsUp) {
    BrindleScriptPlayer& player = Stage(R"([{"node": "LightFadeIntensity", "light": {"slot": "lamp"},
        "intensity": 10, "duration": 1}, {"node": "Say", "text": "faded"}])",
                                        R"({"lamp": "./Lamp"})");
    Light& lamp = *Child(player, "Lamp").GetComponent<Light>();
    player.Begin();
    std::vector<float> written;
    // The first step only starts the fade and leaves 0. Each further step adds a quarter of the
    // second, 2.5 of 10, so the fifth reaches 10 and the sixth shows that it stays there.
    for (int i = 0; i < 6; ++i) {
        Step(1, 0.25);
        written.push_back(lamp.intensity);
    }
    EXPECT_EQ(written, (std::vector<float>{0, 2.5F, 5, 7.5F, 10, 10}));
    EXPECT_EQ(Said(), "faded");
}

TEST_F(ObjectNodeTest, AStoppedFadeRunsToItsEndAndCompletesNothing) {
    BrindleScriptPlayer& player = Stage(R"([{"node": "LightFadeIntensity", "light": {"slot": "lamp"},
        "intensity": 10, "duration": 1}, {"node": "Say", "text": "faded"}])",
                                        R"({"lamp": "./Lamp"})");
    player.Begin();
    // Two steps bring the fade to 0.25 s. After the stop, two more bring it to 0.75 s, where the
    // player must still run; the last two pass 1 s and end it.
    Step(2, 0.25);
    player.StopAll(false);
    Step(2, 0.25);
    EXPECT_TRUE(player.isRunning());
    Step(2, 0.25);
    EXPECT_FALSE(player.isRunning());
    EXPECT_EQ(Child(player, "Lamp").GetComponent<Light>()->intensity, 10);
    EXPECT_EQ(Said(), "");
}

// With a duration of 0 the fade does not write even its target: the 4 from the step before stays,
// and control still reaches the Say.
TEST_F(ObjectNodeTest, AFadeWithoutTimeLeavesTheLightAsItIs) {
    BrindleScriptPlayer& player = Stage(R"([{"node": "LightSetIntensity", "light": {"slot": "lamp"}, "intensity": 4},
        {"node": "LightFadeIntensity", "light": {"slot": "lamp"}, "intensity": 10, "duration": 0},
        {"node": "Say", "text": "done"}])",
                                        R"({"lamp": "./Lamp"})");
    player.Begin();
    Step(2);
    EXPECT_EQ(Child(player, "Lamp").GetComponent<Light>()->intensity, 4);
    EXPECT_EQ(Said(), "done");
}

TEST_F(ObjectNodeTest, ObjectsMoveToLocatorsAndBreakIntoTheirPlacement) {
    BrindleScriptPlayer& player = Stage(R"([{"node": "MoveGameObject", "gameObject": {"slot": "box"},
            "locator": {"slot": "spot"}},
        {"node": "BreakGameObject", "label": "box", "input": {"slot": "box"}},
        {"node": "Say", "text": {"node": "Vector3ToString", "vector3": {"from": "box.position"}}},
        {"node": "Say", "text": {"node": "Vector3ToString", "vector3": {"from": "box.rotationEulerAngles"}}},
        {"node": "BreakGameObject", "label": "none"},
        {"node": "Say", "text": {"node": "Vector3ToString", "vector3": {"from": "none.scale"}}},
        {"node": "SetGameObjectActive", "gameObject": {"slot": "box"}, "active": false},
        {"node": "MoveGameObject", "gameObject": {"slot": "box"}},
        {"node": "SetCheckpoint"},
        {"node": "Say", "text": {"node": "BooleanToString", "boolean": {"node": "IsCurrentCheckpointInZone"}}}])",
                                        R"({"box": "./Box", "spot": "./Spot"})");
    player.Begin();
    Step(2);
    // The box has taken on the spot's position and rotation, and -90 degrees reads back as 270.
    // The scale comes from a BreakGameObject without an input.
    EXPECT_EQ(Said(), "(1.00, 2.00, 3.00) (0.00, 270.00, 0.00) (1.00, 1.00, 1.00) False");
    EXPECT_FALSE(Child(player, "Box").activeSelf());
    EXPECT_EQ(Child(player, "Spot").transform().position(), Vector3(1, 2, 3));
}

TEST_F(ObjectNodeTest, AMissingLightIsReportedAndControlGoesOn) {
    Run(R"([{"node": "LightSetColor", "color": [1, 0, 0, 1]}, {"node": "Say", "text": "on"}])");
    EXPECT_EQ(TakeErrors("The reference is empty").size(), 1U);
    EXPECT_EQ(Said(), "on");
}

} // namespace
} // namespace BrindleTools
