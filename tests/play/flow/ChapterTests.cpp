/*
 * Plays through changes of chapter, pauses, game over and the end of a game, and checks what is
 * saved on the way. The fixture adds a second zone with two checkpoints leading to it, one titled
 * and one plain, and starts a game with a creature in it. Saves are counted from the log, which
 * the fixture's own configuration of the autosave provides for.
 */
#include "engine/assets/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Frame.h"
#include "framework/instancing/CheckpointService.h"
#include "framework/state/Checkpoint.h"
#include "game/creatures/QuimbleManager.h"
#include "game/flow/AutoSaveManager.h"
#include "game/ui/menus/ChapterPanels.h"
#include "game/ui/menus/GameOverPanels.h"
#include "support/TestLog.h"
#include "support/game/TestTarn.h"
#include "uitools/util/ColorCard.h"

namespace Testing {
namespace {

using namespace Tarn;
using BT::Packages::UITools::Util::ColorCard;

class ChapterTest : public TarnTest {
protected:
    ChapterTest() {
        // Has to come before the game begins, which reads this content. The short interval of 8
        // keeps the wait for the timer's save short, and logSuccessfulSaves is set for the sake of
        // TakeSaveCount.
        AddContent({
            {"config/AutoSaveManagerConfig",
             R"({ "type": "AutoSaveManagerConfig", "autoSaveInterval": 8, "logSuccessfulSaves": true })"},
            {"Second.scene",
             R"({ "objects": [ { "name": "Second", "extends": "world/templates/Island.template" } ] })"},
            {"Second.zone", R"({ "$labels": ["bt_core"], "_loadTargets": ["Second.scene"] })"},
            {"Plain.checkpoint", R"({ "$labels": ["bt_core"], "_zone": "Second.zone" })"},
            {"Titled.checkpoint", R"({ "$labels": ["bt_core"], "_zone": "Second.zone", "_componentData": [
                { "type": "TarnChapterTransitionData", "_fadeToBlackTime": 0.5, "_holdOnBlackTime": 3,
                  "_showChapterTitle": true, "_chapterTitleReference": "TEST.TITLES#second" } ] })"},
            {"TEST.TITLES.texts", R"({ "second": "main_theme" })"},
        });
        BeginGameIn({"scenes/TestIsland.scene"});
        Populate();
    }

    /// A game without a creature is never saved by itself.
    static void Populate() {
        if (const Ref<QuimbleManager> quimbles = game().managers()->GetManager<QuimbleManager>())
            quimbles->SpawnNew({});
    }

    static void GoTo(std::string_view checkpoint) {
        controller().HandleGameTransition(Assets::Load<Checkpoint>(checkpoint));
    }
    // Full opacity counts, so a fade that is still under way is not black yet.
    static bool IsBlack() { return ColorCard::instance()->currentColor().a == 1; }
    static std::size_t TakeSaveCount() { return TakeLogged(LogLevel::Log, "Save Complete").size(); }
};

TEST_F(ChapterTest, ATransitionHoldsOnBlackSwapsZonesShowsTheTitleAndSavesOnce) {
    GoTo("Titled.checkpoint");
    // Comes while the first transition is under way and has to be refused with the error below.
    // Both checkpoints lead to the same zone, so it is the title panel that shows that the first
    // one won.
    GoTo("Plain.checkpoint");
    ExpectError("already handling a game transition");
    EXPECT_FALSE(controller().CanStopGameInstance());

    Await("black", IsBlack);
    const float blackSince = Time::unscaledTime();
    Await("the picture", [] { return !IsBlack(); });
    // The 3 is the _holdOnBlackTime of the titled checkpoint, measured in unscaled time with 0.15
    // of leeway for the frames around it.
    EXPECT_NEAR(Time::unscaledTime() - blackSince, 3, 0.15);
    EXPECT_TRUE(IsShown("Second"));
    EXPECT_FALSE(IsShown("Island"));
    EXPECT_TRUE(panel<ChapterTitlePanel>().IsVisible());
    // The creature from the start belonged to the old island, and without one in the new zone the
    // save expected below would not come.
    Populate();
    // A game over during the transition has to be ignored, so its panel must stay hidden.
    controller().HandleGameOver();
    EXPECT_FALSE(panel<GameOverPanel>().IsVisible());

    AwaitGame();
    EXPECT_FALSE(panel<ChapterTitlePanel>().IsVisible());
    EXPECT_EQ(TakeSaveCount(), 1U);
    EndGame();
    // Continuing from the save shows that it was made in the new zone and not in the one left
    // behind.
    ContinueGame();
    EXPECT_TRUE(IsShown("Second"));
}

TEST_F(ChapterTest, NeitherAMissingCheckpointNorAnEndedGameBlocksLaterTransitions) {
    controller().HandleGameTransition(nullptr);
    ExpectError("No transition config provided.");
    GoTo("Plain.checkpoint");
    Await("the loading", [] { return controller().isLoading(); });
    // Ends the game in the middle of loading. Both marks of a running transition have to be
    // cleared, or the next GoTo would be refused like a second one.
    EndGame();
    EXPECT_FALSE(controller().isLoading() || controller().isHandlingGameTransition());

    ContinueGame();
    GoTo("Plain.checkpoint");
    AwaitGame();
    EXPECT_TRUE(IsShown("Second"));
}

TEST_F(ChapterTest, TwoSimulationPausesNeedTwoResumesAndHoldBackTheTimersSave) {
    // Resumes once too often on purpose. The count has to stay at 0 and then go 1, 2, 1, which
    // leaves the simulation paused; if it fell to -1, the same calls would end at 0 and the mode
    // checked below would be wrong.
    game().PauseSimulation(false);
    game().PauseSimulation(true);
    game().PauseSimulation(true);
    game().PauseSimulation(false);
    EXPECT_EQ(Physics::simulationMode(), SimulationMode::Script);
    // Waits past the initial delay and the interval of 8, so the timer's save is due but held
    // back. It follows within a second of the last resume.
    StepSeconds(AutoSaveManager::INITIAL_AUTO_SAVE_DELAY + 9);
    EXPECT_EQ(TakeSaveCount(), 0U);

    game().PauseSimulation(false);
    EXPECT_EQ(Physics::simulationMode(), SimulationMode::FixedUpdate);
    StepSeconds(1);
    EXPECT_EQ(TakeSaveCount(), 1U);
}

TEST_F(ChapterTest, ClosingTheWindowSavesUnlessTheSimulationIsPaused) {
    // The game over pauses the simulation, so no save may come of pausing the frame. Tapping
    // Continue lifts that pause, and the same step then saves once.
    controller().HandleGameOver();
    Frame::SetPaused(true);
    EXPECT_EQ(TakeSaveCount(), 0U);
    Frame::SetPaused(false);

    StepSeconds(0.3);
    Tap("GameOver(Clone)/Window/Continue");
    StepSeconds(0.3);
    Frame::SetPaused(true);
    EXPECT_EQ(TakeSaveCount(), 1U);
}

TEST_F(ChapterTest, EndAndDeleteOutlastsASaveThatIsUnderWay) {
    // No frame passes between the start of the save and the deletion, so the two overlap.
    game().SaveGameCompletion({});
    controller().EndGameAndDelete();
    AwaitMenu();
    EXPECT_TRUE(IsShown("Start Screen/Menu/New Game"));
}

} // namespace
} // namespace Testing
