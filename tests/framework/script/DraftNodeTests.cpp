/*
 * Runs the draft nodes for dialogue lines and choices against a small cast and a choice screen
 * built from templates. The fixture adds the content, registers the avatar and choice managers,
 * then spawns the chooser and Fern with her speaker. Tests run a script, let time pass or make a
 * choice, and read what the Say nodes said to see which outputs fired and when. Said gives only
 * what was said since it was last called, so successive checks do not repeat earlier words.
 */
#include "ScriptTest.h"
#include "framework/core/PlayerControlManager.h"
#include "framework/dialogue/ChoiceManager.h"
#include "framework/dialogue/ChoiceUI.h"
#include "framework/dialogue/Chooser.h"
#include "framework/dialogue/Speaker.h"

namespace BrindleTools {
namespace DraftTestNodes {

// Adds nothing to its base. It exists so that "type": "DraftScreen" in the screen template has a
// reflected type to create.
class DraftScreen final : public ChoiceUI<OptionUI> {
    REFLECTED(DraftScreen, ChoiceUI<OptionUI>);
};
DESCRIBE(DraftScreen) {}

// Stands in for a player controller and answers only the question of which object is the avatar.
class DraftAvatar final : public PlayerControlManager {
    REFLECTED(DraftAvatar, PlayerControlManager);

    // The object is looked up at each call, so the manager can be registered before the avatar has
    // been spawned.
    SceneObject* GetPlayableAvatarGameObject() const override { return SceneObject::Find("Avatar"); }
};
DESCRIBE(DraftAvatar) {}

} // namespace DraftTestNodes

namespace {

using namespace Testing;

/// With Fern in the character database and a speaker for her, and a chooser.
class DraftNodeTest : public ScriptTest {
protected:
    // The name "Avatar" ties the chooser to DraftAvatar, which searches for exactly that name.
    DraftNodeTest() : ScriptTest(Managers()) {
        SpawnComponent<Chooser>("Avatar");
        Spawn(R"({ "components": [ { "type": "CharacterInstance", "_characterReference": "Fern" },
                                 { "type": "AudioSource" }, { "type": "Speaker" } ] })")
            .setName("Fern");
    }

    static std::function<void(TestGameInstance&)> Managers() {
        AddContent({
            {"SingletonAssets/SingletonCharacterDatabase",
             R"({ "type": "SingletonCharacterDatabase", "characters": { "Fern": {} } })"},
            {"test/Option.template",
             R"({ "text": "-", "components": [ { "type": "OptionUI", "_textObject": "." } ] })"},
            {"test/Screen.template",
             R"({ "components": [ { "type": "DraftScreen", "_options": ["./A", "./B", "./C"] } ],
                "children": [ { "name": "A", "extends": "test/Option.template" },
                              { "name": "B", "extends": "test/Option.template" },
                              { "name": "C", "extends": "test/Option.template" } ] })"},
        });
        return [](TestGameInstance& game) {
            // Must come before the choice manager, whose constructor arguments include this
            // manager.
            game.RegisterManager<DraftTestNodes::DraftAvatar>();
            game.RegisterManager<ChoiceManager>(game.managers()->GetManager<DraftTestNodes::DraftAvatar>(),
                                                services().GetDialogueService(),
                                                Assets::Load<ChoiceUIBase>("test/Screen.template"));
        };
    }

    static ChoiceManager& choices() { return manager<ChoiceManager>(); }
    static Speaker& fern() { return *SceneObject::Find("Fern")->GetComponent<Speaker>(); }
};

TEST_F(DraftNodeTest, LinesPlayInTurnForAsLongAsReadingThemTakes) {
    // Two short lines of 2 seconds each, a line of 60 characters that takes 3, and three that are passed over.
    Run(R"([{"node": "DraftLinesNode", "lines":
        "Fern:Hi.\nnobody here\n\nFern: A: B\nFern: Hello.\nNed:012345678901234567890123456789012345678901234567890123456789"},
        {"node": "Say", "text": "complete"}])");
    // The spoken lines last 2 + 2 + 3 = 7 seconds in all, and the checks fall at 1.9, 4.1, 7.0 and
    // 7.3. The lines passed over are the one without a colon, the empty one and the one with two
    // colons. Ned has no speaker here, but his line still takes its time.
    EXPECT_TRUE(fern().isSpeaking());
    StepSeconds(1.9);
    EXPECT_EQ(Said(), "");
    StepSeconds(2.2);
    EXPECT_EQ(Said(), "");
    StepSeconds(2.9);
    EXPECT_EQ(Said(), "");
    StepSeconds(0.3);
    EXPECT_EQ(Said(), "complete");
}

TEST_F(DraftNodeTest, AnInterruptionBeginsNoFurtherLine) {
    const BTID id = Run(R"([{"node": "DraftLinesNode", "lines": "Fern: One.\nFern: Two.\n"},
        {"node": "Say", "text": "complete"}])");
    // A gentle interruption lets the first line finish. The check at 2.5 seconds would fall in the
    // middle of the second line, from 2 to 4, so a silent Fern proves that it was not begun.
    service().Interrupt(id, false);
    StepSeconds(2.5);
    EXPECT_EQ(service().GetExecutionState(id), ExecutionState::Interrupted);
    EXPECT_FALSE(fern().isSpeaking());
    EXPECT_EQ(Said(), "");
}

TEST_F(DraftNodeTest, AChoiceRunsIdleThenItsSecondOption) {
    Run(R"([{"node": "DraftChoiceNode", "options": ["yes", "no", "maybe"],
        "Idle": [{"node": "Say", "text": "idle"}, {"node": "Pause", "frames": 1000}, {"node": "Say", "text": "idled"}],
        "On Select Option": {"node": "Say", "text": "selected"}, "Option 2": {"node": "Say", "text": "no"},
        "Silent": {"node": "Say", "text": "silent"}}, {"node": "Say", "text": "complete"}])");
    EXPECT_EQ(Said(), "idle");
    ASSERT_TRUE(choices().isChoiceAvailable());
    // The suffix counts from 0 while the outputs count from 1, so "DUMMYCHOICE1" fires "Option 2".
    choices().MakeChoice("DUMMYCHOICE", "DUMMYCHOICE1");
    Step(2);
    // The common output fires before the option's own one, and the script goes on after both. Idle
    // was still inside its 1000-frame pause and is cut off, so "idled" is missing.
    EXPECT_EQ(Said(), "selected no complete");
    EXPECT_FALSE(choices().isChoiceAvailable());
}

TEST_F(DraftNodeTest, AChoiceThatTimesOutIsSilent) {
    Run(R"([{"node": "DraftChoiceNode", "options": ["yes", "no", "maybe"], "timer": 1,
        "Idle": [{"node": "Say", "text": "idle"}, {"node": "Pause", "frames": 1000}],
        "Silent": {"node": "Say", "text": "silent"}}, {"node": "Say", "text": "complete"}])");
    EXPECT_EQ(Said(), "idle");
    // Past the 1-second timer. "Silent" fires in place of an option, and the script then continues
    // as it does after a choice.
    StepSeconds(1.5);
    EXPECT_EQ(Said(), "silent complete");
}

TEST_F(DraftNodeTest, AStoppedChoiceEndsWhenItsTimeRunsOut) {
    const BTID id = Run(R"([{"node": "DraftChoiceNode", "options": ["yes", "no"], "timer": 1,
        "Silent": {"node": "Say", "text": "silent"}}, {"node": "Say", "text": "complete"}])");
    Step();
    // Stopping without force leaves the open choice to its timer: the execution still exists after
    // 0.5 seconds and is gone after 1.5. Neither "silent" nor "complete" is said, so the timeout
    // only ends the node.
    service().Stop(id, false);
    StepSeconds(0.5);
    EXPECT_NE(service().GetExecutionState(id), ExecutionState::Invalid);
    StepSeconds(1);
    EXPECT_EQ(service().GetExecutionState(id), ExecutionState::Invalid);
    EXPECT_EQ(Said(), "");
    EXPECT_FALSE(choices().isChoiceAvailable());
}

} // namespace
} // namespace BrindleTools
