/*
 * Runs single story nodes inside small scripts and checks both their effect and when they let the
 * script go on. A node that starts an animation or a notice holds its script until that has
 * finished, and one with nothing to wait for ends within a few steps. The tests look at the state
 * in between as well as at the end. Nodes that give a value are tested through a script that
 * stores it in a shared bool, from which the test reads the answer.
 */
#include "game/story/chatter/QuimbleSpeaker.h"
#include "game/story/choices/EmergentAugmentationNotif.h"
#include "game/story/console/ConsoleSpeaker.h"
#include "game/story/console/ConsoleTextBox.h"
#include "game/ui/pip/PipPanels.h"
#include "support/TestLog.h"
#include "support/TestUI.h"
#include "support/game/TestScripts.h"
#include "support/game/TestStage.h"

namespace Tarn {
namespace {

using namespace Testing;

// The name serves both as the file's name and as the quality's value. Doubled braces come out of
// Format as single ones.
ContentFile Quality(const std::string& name, int threshold) {
    return {"test/" + name,
            Format(R"({{ "type": "PersonalityQualityData", "quality": "{0}", "minimumCandidacyThreshold": {1} }})",
                   name, threshold)};
}

class StoryNodeTest : public StageTest {
protected:
    // The flags' points and the thresholds belong together. Caring reaches its 10 with 15 points
    // and Volatile its 20 with exactly 20, while the other qualities have a threshold of 0.
    // Changing any of these numbers changes the answers about qualities below.
    void SetUp() override {
        BeginStage(
            {{"SingletonAssets/SingletonCharacterDatabase", R"({ "type": "SingletonCharacterDatabase",
                        "characters": { "CONSOLE": {}, "QUIMBLE CHORUS": {}, "QUIMBLE CONSOLE": {}, "Fern": {} } })"},
             {"test/Test.variables", R"({ "variables": { "quiet": false, "loud": false, "caring": false,
                        "volatile": false, "answer": false, "score": 0 } })"},
             {"test/TEST.DEEDS.texts", R"({ "loud": "You shouted." })"},
             {"test/quiet.emaug", R"({ "_sharedBoolReference": "Test.quiet" })"},
             {"test/loud.emaug", R"({ "_sharedBoolReference": "Test.loud", "_showEmaugNotificationOnAchieved": true,
                        "_onAchieveText": "TEST.DEEDS#loud", "pointsEarned": { "Protective": 1 } })"},
             {"test/caring.emaug",
              R"({ "_sharedBoolReference": "Test.caring", "pointsEarned": { "Caring": 15, "Creative": 1 } })"},
             {"test/volatile.emaug",
              R"({ "_sharedBoolReference": "Test.volatile", "pointsEarned": { "Volatile": 20 } })"},
             Quality("Caring", 10),
             Quality("Volatile", 20),
             Quality("Efficient", 0),
             Quality("Inquiring", 0),
             Quality("Protective", 0),
             Quality("Creative", 0),
             {"test/Choices", R"({ "type": "PlayerChoicesManagerConfig",
                        "emaugGroups": [ { "_emaugs": ["test/caring.emaug", "test/volatile.emaug", "test/loud.emaug"] } ],
                        "qualities": ["test/Caring", "test/Volatile", "test/Efficient", "test/Inquiring", "test/Protective",
                                      "test/Creative"],
                        "personalities": ["story/personality/VolatileProfile", "story/personality/EfficientProfile"],
                        "defaultFallbackPersonality": "story/personality/BalancedProfile" })"}},
            "test/Choices");
    }

    static bool Flag(const std::string& name) { return SharedBoolReference("Test." + name).value(); }
    static void SetFlag(const std::string& name, bool value) { SharedBoolReference("Test." + name).setValue(value); }

    /// Runs a script that stores the value into "Test.answer", and answers that.
    static bool Ask(const std::string& question) {
        // The question is pasted in as raw JSON, so it can be a node whose result becomes the
        // value.
        const BrindleScriptPlayer& player =
            PlayScript("Ask", R"([ { "node": "SetSharedBoolVariable", "boolVariable": "Test.answer", "value": )" +
                                  question + " } ]");
        // Waiting for the end matters, because until the script has run "Test.answer" still holds
        // the answer to the previous question.
        Await("the answer", [&] { return Ended(player); });
        return Flag("answer");
    }

    // Builds an island with the given number of markers. For 2 it makes the children M0 at x = 0
    // and M1 at x = 1, and lists them as "./M0" and "./M1", so each path has its child.
    static SceneObject& SpawnIsland(int markers) {
        std::string children;
        std::string names;
        for (int i = 0; i < markers; ++i) {
            children += Format(R"({0}{{ "name": "M{1}", "position": [{1}, 0, 1] }})", i ? ", " : "", i);
            names += Format(R"({0}"./M{1}")", i ? ", " : "", i);
        }
        SceneObject& island = Spawn(Format(R"({{ "children": [{0}], "components": [ {{ "type": "PipIslandHelperScript",
            "_speakingQuimble": "QUIMBLE CHORUS", "_quimbleTemplate": "story/pip/Chorus.template",
            "_pipIslandMarkers": [{1}], "_pipIslandCameraTracker": "." }} ] }})",
                                           children, names));
        // Lets the new island start up before a script addresses it.
        Step(3);
        return island;
    }
};

TEST_F(StoryNodeTest, TheStageIslandShowsAChorusOfOneToFiveWhileItsFrameIsOpen) {
    const SceneObject& island = SpawnIsland(5);
    // Counts the speakers under the island anew with each call, so it shows the chorus as it is at
    // that moment.
    const auto chorus = [&] { return island.GetComponentsInChildren<QuimbleSpeaker>().size(); };
    const auto& frame = panel<PipCameraUIPanel>();
    // Counts below one are raised to one, and 9 comes down to 5, as many as the island has
    // markers. The order matters: only the first round opens the frame, and the others find it
    // open.
    for (const auto& [count, expected] : {std::pair{0, 1U}, {-3, 1U}, {9, 5U}}) {
        // Adding 3 gives each script a name of its own without a minus sign: Start3, Start0 and
        // Start12.
        const BrindleScriptPlayer& player = PlayScript(
            Format("Start{0}", count + 3), Format(R"([ {{ "node": "StartPipIsland", "quimbleCount": {0} }} ])", count));
        Step(2);
        EXPECT_EQ(chorus(), expected) << count;
        // Once the frame is open, the node has nothing to wait for.
        EXPECT_EQ(frame.isPlayingOpenAnimation(), count == 0);
        EXPECT_EQ(Ended(player), count != 0);
        ASSERT_TRUE(StepUntil([&] { return Ended(player); }, 2));
        EXPECT_TRUE(frame.IsVisible() && !frame.isPlayingOpenAnimation());
    }

    const BrindleScriptPlayer& end = PlayScript("End", R"([ "EndPipIsland" ])");
    Step(2);
    EXPECT_TRUE(frame.isPlayingCloseAnimation());
    // The chorus stays complete while the frame is closing, so it does not vanish from the
    // picture. It is gone when the node has ended.
    EXPECT_EQ(chorus(), 5U);
    ASSERT_TRUE(StepUntil([&] { return Ended(end); }, 2));
    EXPECT_EQ(chorus(), 0U);
    EXPECT_FALSE(frame.IsVisible());
}

TEST_F(StoryNodeTest, TheConsoleShowsAtOnceAndIsHiddenOnlyAfterItsAnimation) {
    auto& console = panel<ConsoleTextBox>();
    const BrindleScriptPlayer& show = PlayScript("Show", R"([ "ShowConsoleUI" ])");
    Step(2);
    // The node does not wait for the opening animation, so the script is over while the console is
    // just beginning to show.
    EXPECT_TRUE(Ended(show));
    EXPECT_TRUE(console.IsVisible());

    // Gives the console time to open fully, so that hiding it starts from a settled state.
    StepSeconds(1);
    const BrindleScriptPlayer& hide = PlayScript("Hide", R"([ "HideConsoleUI" ])");
    Step(3);
    EXPECT_TRUE(console.isPlayingCloseAnimation());
    // Unlike showing, hiding holds the script until the closing animation is over, and only then
    // is the console invisible.
    EXPECT_FALSE(Ended(hide));
    ASSERT_TRUE(StepUntil([&] { return Ended(hide); }, 2));
    EXPECT_FALSE(console.IsVisible());
}

TEST_F(StoryNodeTest, AWaitForASpeakerWaitsForItsLineToBeginAndToBeTyped) {
    const BrindleScriptPlayer& player = PlayScript("Wait", R"([
        { "node": "AutoAdvanceSpeaker", "character": "CONSOLE", "autoAdvance": true },
        { "node": "WaitForSpeakerTextComplete", "character": "CONSOLE" } ])");
    // Nobody has spoken yet. The waiting node must not take a silent speaker for one that has
    // finished its line.
    StepSeconds(0.5);
    EXPECT_FALSE(Ended(player));
    const auto& console = *panel<ConsoleTextBox>().GetComponent<ConsoleSpeaker>();
    EXPECT_TRUE(console.autoAdvance());

    // The text is long enough to be still in progress half a second later, so the test can see the
    // script waiting during the typing.
    Say("CONSOLE", "A line that takes its time to be typed out, letter by letter, on the console.");
    StepSeconds(0.5);
    EXPECT_TRUE(console.isTyping());
    EXPECT_FALSE(Ended(player));
    ASSERT_TRUE(StepUntil([&] { return Ended(player); }, 10));
    EXPECT_FALSE(console.isTyping());
}

TEST_F(StoryNodeTest, OnlyTheConsoleCanBeToldToAdvanceByItself) {
    // Fern has a plain Speaker, not the console's kind. The node logs an error for it, but the
    // script still runs on through the next node to its end.
    Spawn(
        R"({ "components": [ { "type": "CharacterInstance", "_characterReference": "Fern" }, { "type": "Speaker" } ] })");
    Step(2);
    const BrindleScriptPlayer& player =
        PlayScript("Advance", R"([ { "node": "AutoAdvanceSpeaker", "character": "Fern", "autoAdvance": true },
            { "node": "ForceCompleteSpeaker", "character": "Fern" } ])");
    Step(3);
    EXPECT_TRUE(Ended(player));
    ExpectError("currently don't support toggling auto advance for other speaker types other than Console Speaker");
}

TEST_F(StoryNodeTest, AFlagIsSetOnceItsNoticeHasGoneOrAtOnceWithoutOne) {
    // This flag's asset does not ask for a notice, so there is nothing to wait for and it is set
    // within two steps.
    const BrindleScriptPlayer& quiet =
        PlayScript("Quiet", R"([ { "node": "ShowAndSetLocalizedEmergentAugmentationWithConfig",
        "localizedEmaugBoolConfig": "test/quiet.emaug" } ])");
    Step(2);
    EXPECT_TRUE(Ended(quiet) && Flag("quiet"));
    EXPECT_FALSE(panel<EmergentAugmentationNotif>().IsVisible());

    const BrindleScriptPlayer& loud =
        PlayScript("Loud", R"([ { "node": "ShowAndSetLocalizedEmergentAugmentationWithConfig",
        "localizedEmaugBoolConfig": "test/loud.emaug" } ])");
    Step(3);
    EXPECT_TRUE(panel<EmergentAugmentationNotif>().IsVisible());
    // While the notice is visible, the flag must still be unset and the script still running.
    // Anything that depends on the flag therefore changes only after the player has seen the
    // notice.
    EXPECT_FALSE(Flag("loud") || Ended(loud));
    ASSERT_TRUE(StepUntil([&] { return Ended(loud); }, 15));
    EXPECT_TRUE(Flag("loud"));
    EXPECT_FALSE(panel<EmergentAugmentationNotif>().IsVisible());
}

TEST_F(StoryNodeTest, QualitiesAreComparedByHowOftenTheyReachTheirThresholds) {
    SetFlag("caring", true);
    SetFlag("volatile", true);
    // Caring 15 against 10 and Volatile 20 against 20: one each.
    EXPECT_FALSE(Ask(
        R"({ "node": "DetermineDominentQualityNode", "expectedQuality1": "Caring", "expectedQuality2": "Volatile" })"));
    // Creative has 1 point from the same flag and a threshold of 0, and still comes out behind
    // Caring. Against Volatile there was a tie, and a tie is not dominance.
    EXPECT_TRUE(Ask(
        R"({ "node": "DetermineDominentQualityNode", "expectedQuality1": "Caring", "expectedQuality2": "Creative" })"));
    // Here the tie does no harm, as both qualities are among the top two.
    EXPECT_TRUE(
        Ask(R"({ "node": "CheckTopTwoQualitiesNode", "expectedQuality1": "Caring", "expectedQuality2": "Volatile" })"));
    // Naming one quality twice does not count as the top two, even though Volatile is one of them.
    EXPECT_FALSE(Ask(
        R"({ "node": "CheckTopTwoQualitiesNode", "expectedQuality1": "Volatile", "expectedQuality2": "Volatile" })"));
    EXPECT_TRUE(Ask(R"({ "node": "IsQualityNode", "expectedQuality": "Creative", "inputQuality": "Creative" })"));
    // The input is itself a node, evaluated when the script runs. Of the two that reach their
    // thresholds equally often, it gives Volatile as the top one.
    EXPECT_TRUE(Ask(R"({ "node": "IsQualityNode", "expectedQuality": "Volatile",
        "inputQuality": { "node": "GetTopQualityValue" } })"));
    // With no personality given at all, the answer is false and the script still ends.
    EXPECT_FALSE(Ask(R"({ "node": "IsPersonalityNode" })"));
}

} // namespace
} // namespace Tarn
