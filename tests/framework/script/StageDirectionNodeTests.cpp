/*
 * A script plays a stage direction on a character and waits for it, and the tests watch both the
 * script's words and the "Lit" flag of the animator. The fixture adds the content, registers the
 * character manager, spawns Ava and steps twice before a test starts.
 */
#include "ScriptTest.h"
#include "engine/animation/Animator.h"
#include "framework/scene/CharacterInstanceManager.h"

namespace BrindleTools {
namespace {

using namespace Testing;

/// Ava stands in the scene with an animator; Bo has no instance. "Light" sets "Lit" and then waits half a second.
class StageDirectionNodeTest : public ScriptTest {
protected:
    // Managers() runs before the base is constructed, so the content is there in time. It has to
    // be static, because no part of the object exists yet.
    StageDirectionNodeTest() : ScriptTest(Managers()) {
        _ava = Spawn(R"({"components": [{"type": "CharacterInstance", "_characterReference": "Ava"},
            {"type": "Animator", "controller": "Lit.animator"}]})")
                   .GetComponent<Animator>();
        Step(2);
    }

    static std::function<void(TestGameInstance&)> Managers() {
        AddContent({{"SingletonAssets/SingletonCharacterDatabase",
                     R"({"type": "SingletonCharacterDatabase", "characters": {"Ava": {}, "Bo": {}}})"},
                    {"Lit.animator", R"({"parameters": {"Lit": "Bool"}, "states": {"Idle": {}}})"},
                    {"Light.stagedirection", R"({"_directions": [
                        {"type": "SetBoolAnimationDirection", "_param": "Lit", "_waitDuration": 0.5}]})"}});
        return [](TestGameInstance& game) { game.RegisterManager<CharacterInstanceManager>(); };
    }

    Animator& ava() const { return *_ava; }

    Ref<Animator> _ava;
};

TEST_F(StageDirectionNodeTest, WaitsForTheStageDirection) {
    Run(R"([{"node": "PlayStageDirection", "character": "Ava", "stageDirection": "Light.stagedirection"},
        {"node": "Say", "text": "done"}])");
    EXPECT_TRUE(ava().GetBool("Lit"));
    // 0.4 seconds is short of the direction's 0.5, and 0.2 more makes 0.6, past its end.
    StepSeconds(0.4);
    EXPECT_EQ(Said(), "");
    StepSeconds(0.2);
    EXPECT_EQ(Said(), "done");
}

TEST_F(StageDirectionNodeTest, EndsAtOnceWithoutACharacterOrADirection) {
    for (const char* input :
         {R"("character": "Bo", "stageDirection": "Light.stagedirection")", R"("character": "Ava")"}) {
        Run(Format(R"([{{"node": "PlayStageDirection", {0}}}, {{"node": "Say", "text": "done"}}])", input));
        Step();
        EXPECT_EQ(Said(), "done") << input;
    }
    // Neither run may touch the flag: Bo has no instance to play on, and Ava was given no
    // direction.
    EXPECT_FALSE(ava().GetBool("Lit"));
}

TEST_F(StageDirectionNodeTest, AnInterruptionEndsTheWaitAndTheDirectionPlaysOn) {
    const BTID id = Run(R"([{"node": "PlayStageDirection", "character": "Ava",
        "stageDirection": "Light.stagedirection"}, {"node": "Say", "text": "done"}])");
    Step();
    service().Interrupt(id, true);
    Step(2);
    // The rest of the script is cut off, so "done" is not said, but the flag set at the start of
    // the direction is not taken back.
    EXPECT_EQ(service().GetExecutionState(id), ExecutionState::Interrupted);
    EXPECT_EQ(Said(), "");
    EXPECT_TRUE(ava().GetBool("Lit"));
}

} // namespace
} // namespace BrindleTools
