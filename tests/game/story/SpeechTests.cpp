/*
 * Checks the idle chatter of creatures and the scripted speech of a chorus on a small test stage.
 * The chatter manager is what ties the tests together: bubbles and speakers raise its count, the
 * count and its timers decide whether another message may show, and registries in the scene lend
 * it option lists for as long as they exist. Scene objects are spawned from inline JSON and then
 * given a few steps, so that their components have started before a test asks them for anything.
 */
#include "engine/ui/Text.h"
#include "game/creatures/QuimbleCharacteristics.h"
#include "game/creatures/QuimblePassiveDialogueHelper.h"
#include "game/creatures/QuimbleStat.h"
#include "game/story/chatter/PassiveDialogueOptions.h"
#include "game/story/chatter/PassiveDialogueSpeechBubble.h"
#include "game/story/chatter/QuimbleSpeaker.h"
#include "game/world/cinematics/PipIslandHelperScript.h"
#include "support/TestDrawing.h"
#include "support/TestLog.h"
#include "support/TestUI.h"
#include "support/game/TestStage.h"

namespace Tarn {
namespace {

using namespace Testing;

class SpeechTest : public StageTest {
protected:
    void SetUp() override {
        // The first line's weight is meant to drown out whatever the game itself offers, so that a
        // single draw can be checked. The second weighs 10000 times more but its condition is
        // false, so a draw that ignored conditions would give name_chorus instead of echo.
        BeginStage({{"test/Chatter", R"({ "type": "PassiveDialogueOptionsList", "options": [
                        { "textEntryList": [ { "text": "SYS.CONSOLE#echo", "_weight": 100000 } ] },
                        { "condition": false, "textEntryList": [ { "text": "SYS.CONSOLE#name_chorus", "_weight": 1000000000 } ] } ] })"}});
    }

    static PassiveDialogueManager& chatter() { return manager<PassiveDialogueManager>(); }

    // The bubble has to come from the manager, because the tests read the manager's count and caps
    // afterwards.
    static Ref<PassiveDialogueSpeechBubble> ShowBubble(std::string_view text, float seconds) {
        const Ref<PassiveDialogueSpeechBubble> bubble = chatter().CreateSpeechBubble();
        bubble->Show(text, seconds);
        return bubble;
    }

    static SceneObject& SpawnIsland() {
        // The island has one marker, so it has room for one chorus member, and it names itself as
        // the camera tracker, which is why the tests compare the tracker with the island's own
        // transform.
        SceneObject& island = Spawn(R"({ "children": [ { "name": "Marker", "position": [1, 0, 1] } ],
            "components": [ { "type": "PipIslandHelperScript", "_speakingQuimble": "QUIMBLE CHORUS", "_cameraType": "Main",
                "_quimbleTemplate": "story/pip/Chorus.template", "_pipIslandMarkers": ["./Marker"], "_pipIslandCameraTracker": "." } ] })");
        Step(3);
        return island;
    }
};

TEST_F(SpeechTest, BubblesCountAgainstTheCapsUntilTheirTimeIsUp) {
    const Ref<PassiveDialogueSpeechBubble> first = ShowBubble("Hi", 1);
    int forgotten = 0;
    first->onHidden.Add([&] { ++forgotten; });
    // Showing a bubble that is already up restarts it with the new time of 2 seconds and does not
    // count as another speaker: this one and the three below make 4.
    first->Show("Again", 2);
    for (int i = 0; i < 3; ++i)
        ShowBubble("Hi", 5);
    EXPECT_EQ(chatter().numQuimblesSpeaking(), 4);
    EXPECT_FALSE(chatter().CanShowGlobalMessage() || chatter().CanShowLocalMessage());

    // At 1.9 seconds the first time of 1 second has long passed, so the bubble is still up only
    // because of the second call. The next 0.2 seconds take it past 2.
    StepSeconds(1.9);
    EXPECT_TRUE(first->shown());
    StepSeconds(0.2);
    EXPECT_EQ(forgotten, 1);
    // Three bubbles are left, which is few enough for both kinds of message. Resetting the local
    // timer then holds back local messages and leaves global ones alone.
    EXPECT_TRUE(chatter().CanShowLocalMessage());
    chatter().ResetLocalTimer();
    EXPECT_FALSE(chatter().CanShowLocalMessage());
    EXPECT_TRUE(chatter().CanShowGlobalMessage());

    // Hiding a hidden bubble must not signal onHidden again. The 3 seconds bring the total to 5.1,
    // just past the 5 that the other bubbles were given.
    first->Hide();
    StepSeconds(3);
    EXPECT_EQ(forgotten, 1);
    EXPECT_EQ(chatter().numQuimblesSpeaking(), 0);
}

TEST_F(SpeechTest, AnIdleCreatureSaysAGlobalLineUntilChatterIsSwitchedOff) {
    const Quimble& quimble = SpawnQuimble();
    Await("it to be free to speak", [] { return static_cast<bool>(chatter().TryGetQuimbleForSpeaking()); });
    chatter().TryShowMessage();
    Await("its bubble", [&] { return quimble.dialogueHelper().IsSpeaking(); });
    EXPECT_EQ(chatter().numQuimblesSpeaking(), 1);

    // Switching off takes the open bubble down at once, as the count is read without a step in
    // between.
    chatter().ToggleEnabled(false);
    EXPECT_EQ(chatter().numQuimblesSpeaking(), 0);
    EXPECT_FALSE(chatter().TryGetQuimbleForSpeaking()) << "it rests after a line";
}

TEST_F(SpeechTest, ABubbleIsAsNarrowAsItsTextAllows) {
    const auto widthOf = [](std::string_view line) {
        const Ref<PassiveDialogueSpeechBubble> bubble = ShowBubble(line, 5);
        // The width is only settled by the layout, so a step has to pass between showing the text
        // and measuring it.
        Step();
        return bubble->GetComponentInChildren<Text>()->rectTransform().rect().width;
    };
    EXPECT_LT(widthOf("Hm."), 60);
    EXPECT_EQ(widthOf("I had a very long thought just now, but then it left."), 200);
}

TEST_F(SpeechTest, ASceneAddsChatterWhileItIsLoaded) {
    SceneObject& registry =
        Spawn(R"({ "components": [ { "type": "PassiveDialogueRegistry", "_dialogueOptions": ["test/Chatter"] } ] })");
    Step(3);
    EXPECT_EQ(chatter().TryGetDialogOption().localizationId(), "echo");
    // The added lines go with the object that registered them, and the next draw comes from the
    // game's own SYS.CHATTER texts.
    DestroyNow(registry);
    EXPECT_EQ(chatter().TryGetDialogOption().packageCode(), "SYS.CHATTER");
}

TEST_F(SpeechTest, AChorusSpeaksInABoxUntilItIsTappedAway) {
    StartDrawing({1280, 720});
    CinematicsManager& cinematics = manager<CinematicsManager>();
    SceneObject& island = SpawnIsland();
    cinematics.SpawnNewQuimbleChorus(cinematics.quimbleChorusCharacter, 1);
    Step(5);
    // The second request asks for two members where the island has a single marker, which earns a
    // warning and not a failure.
    cinematics.SpawnNewQuimbleChorus(cinematics.quimbleChorusCharacter, 2);
    ExpectWarning("You need to assign more transforms");

    bool isOver = false;
    Say("QUIMBLE CHORUS", "We have been talking it over, all of us, and we would like a second apple.",
        [&] { isOver = true; });
    StepSeconds(0.3);
    // The chorus member hangs below the marker it was placed at, so its speaker is found from
    // there.
    const auto* speaker = island.transform().Find("Marker")->GetComponentInChildren<QuimbleSpeaker>();
    EXPECT_TRUE(speaker->isTyping());
    EXPECT_EQ(chatter().numQuimblesSpeaking(), 1);

    // The first tap only completes the text that is still being typed, and the box stays. It takes
    // the second tap to close the box, call the callback and bring the count back to 0.
    TapAt({20, 400});
    StepSeconds(0.3);
    KeepPicture("speech");
    EXPECT_TRUE(speaker->isSpeaking() && !speaker->isTyping());
    TapAt({20, 400});
    Step(3);
    EXPECT_TRUE(isOver);
    EXPECT_EQ(chatter().numQuimblesSpeaking(), 0);

    // The island was spawned without a position, so it stands at the origin, and the member has to
    // walk there from its marker at (1, 0, 1).
    cinematics.MoveFakeQuimble(cinematics.quimbleChorusCharacter, island.transform(), 3);
    StepSeconds(1);
    EXPECT_EQ(speaker->transform().position(), Vector3::zero);
}

TEST_F(SpeechTest, AStageIslandIsReplacedOnlyOnceItIsGone) {
    CinematicsManager& cinematics = manager<CinematicsManager>();
    SceneObject& first = SpawnIsland();
    // A second island for the same character logs an error and does not take the place of the
    // first.
    SpawnIsland();
    ExpectError("already have entry for QUIMBLE CHORUS");
    EXPECT_EQ(cinematics.GetIslandPipTracker(cinematics.quimbleChorusCharacter).Get(), &first.transform());

    DestroyNow(first);
    // With the first island destroyed its entry is gone as well, so the delete finds nothing and
    // throws. The refused second island does not step in for it, and a newly spawned one can
    // register.
    EXPECT_THROW(cinematics.DeleteQuimbleChorus(cinematics.quimbleChorusCharacter), InvalidArgument);
    SceneObject& next = SpawnIsland();
    EXPECT_EQ(cinematics.GetIslandPipTracker(cinematics.quimbleChorusCharacter).Get(), &next.transform());
}

TEST_F(SpeechTest, ACreatureSaysOnlyTheWeightedLinesOfTheOptionsThatHoldForIt) {
    // The first option holds only below 60 food, so it fits the creature set to 50 and not the one
    // at 100. The second has no condition but also no lines, and must not count as something to
    // say.
    AddContent({{"test/Moods", R"({ "type": "PassiveDialogueQuimbleOptionsList", "options": [
        { "condition": { "stat": "creatures/stats/Food", "_compareType": "LessThan", "_compareValue": 60 },
          "textEntryList": [ { "text": "SYS.CONSOLE#echo", "_weight": 3 }, { "text": "SYS.CONSOLE#name_chorus" ,
              "_weight": 0 } ] },
        { "textEntryList": [] } ] })"}});
    Quimble& hungry = SpawnQuimble({-1.5, 0, 0.5});
    Quimble& fed = SpawnQuimble({2.5, 0, 0.5});
    hungry.characteristics().foodPoints()->SetValue(50);
    fed.characteristics().foodPoints()->SetValue(100);
    EXPECT_FALSE(hungry.dialogueHelper().HasValidLocalDialogOption()) << "nothing is registered yet";

    SceneObject& registry = Spawn(
        R"({ "components": [ { "type": "PassiveDialogueRegistry", "_dialogueQuimbleOptions": ["test/Moods"] } ] })");
    Step(3);
    EXPECT_TRUE(hungry.dialogueHelper().HasValidLocalDialogOption());
    EXPECT_FALSE(fed.dialogueHelper().HasValidLocalDialogOption()) << "a condition that fails, and no lines";
    EXPECT_FALSE(fed.dialogueHelper().TryGetLocalDialogOption());
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(hungry.dialogueHelper().TryGetLocalDialogOption()->localizationId(), "echo") << "never weight 0";

    // Being allowed to speak is not enough here, the creature must also be idle before TrySpeak is
    // expected to succeed.
    Await("the hungry one to be free to speak",
          [&] { return hungry.dialogueHelper().CanSpeak() && hungry.IsInState(Quimble::STATE_IDLE); });
    ASSERT_TRUE(hungry.dialogueHelper().TrySpeak());
    Await("its bubble", [&] { return hungry.dialogueHelper().IsSpeaking(); });
    EXPECT_FALSE(chatter().CanShowLocalMessage()) << "the local timer waits for everyone";

    // The designers' check rolls every line, whatever its condition.
    Assets::Load<PassiveDialogueQuimbleOptionsList>("test/Moods")->Roll();
    // The weights are 3 and 0, so echo holds the whole total of 3 and takes all 1000 rolls.
    ExpectInfo("echo 1000");
    ExpectInfo("name_chorus 0");

    DestroyNow(registry);
    EXPECT_FALSE(hungry.dialogueHelper().HasValidLocalDialogOption());
}

} // namespace
} // namespace Tarn
