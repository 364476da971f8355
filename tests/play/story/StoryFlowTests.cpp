#include "audio/mix/MusicManager.h"
#include "engine/assets/Serialization.h"
#include "engine/ui/Text.h"
#include "framework/instancing/IGameSettings.h"
#include "framework/script/BrindleScriptPlayer.h"
#include "framework/state/ProgressStateReference.h"
#include "framework/state/SharedVariableReference.h"
#include "game/creatures/QuimbleManager.h"
#include "game/ui/menus/ChapterPanels.h"
#include "support/TestDrawing.h"
#include "support/game/TestTarn.h"

namespace Testing {
namespace {

using namespace Tarn;
using Murmel::MusicManager;
using testing::HasSubstr;

/// The machinery of the moves between the islands alone: each act is declared over by its `leaving` bool, with the
/// scripts that would hold the move back stopped. The story itself, played to its end through touches, is the whole
/// game's test; these see what it cannot reach at will, such as a game closed in the middle of a recap.
class StoryFlow : public TarnTest {
protected:
    static bool InState(std::string_view state) {
        ProgressStateReference reference;
        Serialization::FromJson(Json::Parse(Format("\"story/Story.progress#{0}\"", state)), Instance::Of(reference));
        return reference.IsInState();
    }
    /// The console's greeting would hold the move back until it has been listened to.
    static void SkipTheGreeting() {
        SceneObject::Find("Story/Greeting")->GetComponent<BrindleScriptPlayer>()->StopAll(true);
    }
    static void Leave(std::string_view island) { SharedBoolReference(Format("{0}.leaving", island)).setValue(true); }
    static int Population() { return manager<QuimbleManager>().GetActiveCount(); }
    static bool Unlocked(std::string_view video) {
        bool unlocked = false;
        controller().settings()->TryGetBool(SettingType::User, Format("video_{0}_unlocked", video), unlocked);
        return unlocked;
    }
    static std::string Song() {
        const MusicManager* music = MusicManager::instance();
        return music && music->songPlaying() ? music->songPlaying()->name() : "";
    }

    /// Reads the recap, and goes on to the island whose title shows next.
    static void ReadTheRecap(std::string_view picture) {
        Await(
            "the recap", [] { return IsShown("Recap/Window/Continue") && !controller().isHandlingGameTransition(); },
            60);
        StepSeconds(0.5);
        Photograph(picture);
        Tap("Recap/Window/Continue");
    }
    static void AwaitTitle(std::string_view title) {
        Await(title, [&] {
            const auto& panel = TarnTest::panel<ChapterTitlePanel>();
            return panel.IsVisible() &&
                   SceneObject::Find("ChapterTitle(Clone)/Title")->GetComponent<Text>()->text() == title;
        });
        Await("the end of the transition", [] { return !controller().isHandlingGameTransition(); });
    }
};

TEST_F(StoryFlow, ANewGameGoesThroughTheRecapsAndTheOtherIslandsToTheEnd) {
    BeginGame();
    EXPECT_TRUE(InState("One"));
    SkipTheGreeting();

    Leave("FirstIsland");
    ReadTheRecap("recap_one");
    EXPECT_TRUE(InState("OneDone"));
    AwaitTitle("progress");
    EXPECT_TRUE(Unlocked("chorus"));
    EXPECT_TRUE(InState("Two"));
    EXPECT_EQ(Population(), SharedIntReference("Story.carried").value()) << "The colony came along.";
    EXPECT_THAT(Song(), HasSubstr("progress"));
    Photograph("works_island");

    // A restart finds them there, and brings no more ashore.
    EndGame();
    ContinueGame();
    StepSeconds(2);
    EXPECT_TRUE(InState("Two"));
    EXPECT_EQ(Population(), SharedIntReference("Story.carried").value());

    Leave("SecondIsland");
    ReadTheRecap("recap_two");
    AwaitTitle("wasteland");
    EXPECT_TRUE(Unlocked("forecast"));
    EXPECT_TRUE(InState("Three"));
    EXPECT_THAT(Song(), HasSubstr("wasteland"));
    EXPECT_GT(Population(), 0);
    Photograph("wasted_island");

    Leave("ThirdIsland");
    SceneObject::Find("Story/Arrival")->GetComponent<BrindleScriptPlayer>()->StopAll(true);
    Await("the epilogue", [] { return IsShown("Epilogue"); }, 60);
    EXPECT_TRUE(InState("End"));
}

TEST_F(StoryFlow, AGameClosedDuringTheRecapComesBackToTheMoveAndMakesIt) {
    BeginGame();
    SkipTheGreeting();
    manager<QuimbleManager>().SpawnNew({});
    Leave("FirstIsland");
    Await("the recap", [] { return IsShown("Recap/Window/Continue"); }, 60);
    EndGame();

    ContinueGame();
    ReadTheRecap("recap_again");
    AwaitTitle("progress");
    EXPECT_TRUE(InState("Two"));
}

} // namespace
} // namespace Testing
