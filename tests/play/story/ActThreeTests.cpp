#include "engine/navigation/GridNode.h"
#include "framework/script/BrindleScriptService.h"
#include "game/world/utility/PathingUtility.h"
#include "play/story/WastedIsland.h"
#include "support/TestProcess.h"

namespace Testing {
namespace {

using namespace Tarn;
using namespace WastedIsland;
using testing::HasSubstr;

/// Every Quimble dies at once, of hunger.
void LoseTheColony(Wasteland& player) {
    std::vector<Ref<Quimble>> colony;
    for (const Ref<Quimble>& quimble : player.quimbles().GetAllActiveQuimbles())
        colony.push_back(quimble);
    for (const Ref<Quimble>& quimble : colony)
        quimble->Die(QuimbleCauseOfDeath::Starvation);
}

/// The egg on the island, if one lies there or falls.
const WorldInteractable* TheEgg() {
    return Wasteland::First<WorldInteractable>("egg");
}

/// The nearest sea off the shore where the colony landed.
Vector3 OffTheShore() {
    const Vector3 landing = SceneObject::Find("Landing")->transform().position();
    for (float away = 1; away < 30; away += 0.5F) {
        for (const Vector3 way : {Vector3(0, 0, -1), Vector3(-1, 0, 0), Vector3(1, 0, 0), Vector3(0, 0, 1)}) {
            const GridNode node = PathingUtility::WorldPosToGraphNode(landing + way * away);
            if (node && node.tag() == PathingUtility::TAG_WATER)
                return landing + way * (away + 2);
        }
    }
    throw InvalidOperation("There is no sea beside the landing.");
}

/// The colony is lost once the maw has been pointed at and the story is done speaking, and the keeper goes on from
/// the game over at once.
void LoseTheColonyAtTheMaw(Wasteland& player) {
    PlayTheWastedIsland(player, kKind, [] { return Wasteland::Goal() == Goals::kMaw; });
    const BrindleScriptChannelReference story("MAIN");
    Wasteland::FollowStory(
        "the story to be done speaking",
        [&] { return BrindleScriptService::current()->GetExecutionCountOnChannel(story) == 0; }, 30);
    LoseTheColony(player);
    const auto over = [] { return Wasteland::panel<GameOverPanel>().IsVisible(); };
    ASSERT_TRUE(Wasteland::StepUntil(over, 10));
    Wasteland::StepSeconds(1);
    TapOn(*Wasteland::panel<GameOverPanel>().transform().Find("Window/Continue"));
    Wasteland::sawTheRealGameOver = true;
}

TEST(ActThree, TheKindKeeperFightsTheMawBuildsAHomeAndStaysWithTheStation) {
    RunInProcess([] {
        Wasteland player;
        player.ArriveOnTheWastedIsland();
        EXPECT_THAT(Wasteland::Song(), HasSubstr("wasteland"));
        EXPECT_GT(player.population(), 0) << "The colony came along.";
        EXPECT_EQ(player.Count("maw"), 1);
        PlayTheWastedIsland(player, kKind, AfterGoal(Goals::kGifts));
        EXPECT_TRUE(Wasteland::Bool("ThirdIsland.three_fought_maw"));
        EXPECT_FALSE(Wasteland::Bool("ThirdIsland.three_fed_maw"));
        EXPECT_TRUE(Wasteland::Bool("ThirdIsland.three_ineffable"));
        EXPECT_EQ(Wasteland::Goal(), Goals::kBuild);
        EXPECT_GE(player.gems().value(), 135) << "The townhouse and the bath are paid for.";
        player.CloseTheGame();
    });

    // The game is closed as the homes are asked for, and goes on from there.
    RunInProcess([] {
        Wasteland player;
        player.Resume();
        EXPECT_TRUE(Wasteland::InState("Three"));
        PlayTheWastedIsland(player, kKind);
        EXPECT_GT(Wasteland::questionsAnswered, 0);
        EXPECT_TRUE(Wasteland::sawTheVoid);
        EXPECT_TRUE(Wasteland::sawTheFakeGameOver);
        EXPECT_FALSE(Wasteland::sawTheRealGameOver);
        EXPECT_THAT(Wasteland::flags,
                    testing::UnorderedElementsAre("three_fought_maw", "three_ineffable", "three_stayed"));
        EXPECT_LT(Wasteland::atTheEnd, Wasteland::atThePortal) << "They went through the portal one by one.";
        EXPECT_THAT(Wasteland::farewell, testing::Contains(HasSubstr("You stayed.")));
        EXPECT_FALSE(Wasteland::cardTitle.empty());
        EXPECT_TRUE(Wasteland::sawTheStatistics);
    });
}

TEST(ActThree, TheCruelKeeperFeedsTheMawNukesTheColonyAndSwitchesTheStationOff) {
    RunInProcess([] {
        Wasteland player;
        player.ArriveOnTheWastedIsland();
        PlayTheWastedIsland(player, kCruel, AfterGoal(Goals::kQuestions));
        EXPECT_TRUE(Wasteland::Bool("ThirdIsland.three_fed_maw"));
        EXPECT_TRUE(Wasteland::Bool("ThirdIsland.three_cut_down"));
        EXPECT_TRUE(Wasteland::sawTheFakeGameOver);
        player.CloseTheGame();
    });

    // Closed as the instruments are offered; the nuke wipes the colony out, and the last egg brings it back.
    RunInProcess([] {
        Wasteland player;
        player.Resume();
        PlayTheWastedIsland(player, kCruel);
        EXPECT_TRUE(Wasteland::sawTheRealGameOver);
        EXPECT_TRUE(Wasteland::toldToWaitForTheEgg);
        EXPECT_FALSE(Wasteland::toldToTapTheEgg);
        EXPECT_THAT(Wasteland::flags, testing::UnorderedElementsAre("three_fed_maw", "three_cut_down", "three_nuked",
                                                                    "three_switched_off"));
        EXPECT_THAT(Wasteland::farewell, testing::Contains(HasSubstr("last reading. clear.")));
        EXPECT_TRUE(Wasteland::sawTheStatistics);
    });
}

// A keeper who has spent every gem and lost every Quimble, not by the nuke, taps the last egg open, and closes the game
// as it hatches.
TEST(ActThree, AColonyLostWithAnEmptyPurseHatchesAgainAndStillGetsItsHomes) {
    RunInProcess([] {
        Wasteland player;
        player.ArriveOnTheWastedIsland();
        PlayTheWastedIsland(player, kKind, AfterGoal(Goals::kGifts));
        ASSERT_EQ(Wasteland::Goal(), Goals::kBuild);
        player.gems().AddDelta(-player.gems().value());
        LoseTheColony(player);
        // The egg lies where it fell until it is tapped.
        player.PlayUntil(
            "the egg to land", kKind,
            [] { return TheEgg() && !TheEgg()->isMoving() && !Wasteland::panel<ConsoleTextBox>().IsVisible(); }, 60);
        Wasteland::StepSeconds(5);
        EXPECT_EQ(player.population(), 0) << "It hatched without a tap.";
        EXPECT_EQ(Wasteland::Goal(), Goals::kTapEgg);
        Photograph("wasted_last_egg");
        player.PlayUntil("the egg to hatch", kKind, [] { return Wasteland::ConsoleSays("A new one."); }, 120);
        EXPECT_TRUE(Wasteland::sawTheRealGameOver);
        EXPECT_FALSE(Wasteland::toldToWaitForTheEgg);
        EXPECT_EQ(player.population(), 1);
        player.CloseTheGame();
    });

    // The goal that was due comes back after the restart, and the homes are paid for though the purse was empty.
    RunInProcess([] {
        Wasteland player;
        player.Resume();
        PlayTheWastedIsland(player, kKind, [] { return Wasteland::Goal() == Goals::kBuild; });
        PlayTheWastedIsland(player, kKind, AfterGoal(Goals::kBuild));
        EXPECT_EQ(player.Count("dwelling2"), 1);
        EXPECT_EQ(player.Count("bath"), 1);
        EXPECT_TRUE(Wasteland::Bool("ThirdIsland.told_built"));
    });
}

// The egg falls and the station speaks only once the game over is closed; closed over the game over instead, the
// game goes on from the last goal with the colony it had.
TEST(ActThree, TheLastEggWaitsForTheGameOverToClose) {
    RunInProcess([] {
        Wasteland player;
        player.ArriveOnTheWastedIsland();
        PlayTheWastedIsland(player, kKind, AfterGoal(Goals::kGifts));
        Wasteland::FollowStory(
            "the console to close", [] { return !Wasteland::panel<ConsoleTextBox>().IsVisible(); }, 30);
        LoseTheColony(player);
        const auto over = [] { return Wasteland::panel<GameOverPanel>().IsVisible(); };
        ASSERT_TRUE(Wasteland::StepUntil(over, 10));
        Wasteland::StepSeconds(3);
        EXPECT_TRUE(over());
        EXPECT_FALSE(Wasteland::ConsoleSays("They are gone."));
        player.CloseTheGame();
    });

    RunInProcess([] {
        Wasteland player;
        player.Resume();
        EXPECT_FALSE(Wasteland::panel<GameOverPanel>().IsVisible());
        EXPECT_GT(player.population(), 0) << "The last save is from before the loss.";
        EXPECT_EQ(Wasteland::Goal(), Goals::kBuild);
    });
}

// A large colony is still coming ashore in the dark when the game is closed; the rest lands after the restart, and
// the act begins.
TEST(ActThree, AColonyClosedHalfwayAshoreLandsWhole) {
    RunInProcess([] {
        Wasteland player;
        player.ArriveOnTheWastedIsland(40);
        ASSERT_GT(player.population(), 0);
        ASSERT_LT(player.population(), 40) << "The whole colony was ashore before the game could be closed.";
        ASSERT_FALSE(Wasteland::Bool("ThirdIsland.ashore"));
        player.CloseTheGame();
    });

    RunInProcess([] {
        Wasteland player;
        player.Resume();
        PlayTheWastedIsland(player, kKind, [] { return Wasteland::Goal() == Goals::kMaw; });
        EXPECT_EQ(player.population(), 40);
    });
}

// Closed while the last egg is still falling, nothing of the loss was saved: the game comes back to the colony as it
// was last saved, and the goal of the act, with no egg.
TEST(ActThree, TheLastEggClosedInItsFallLeavesTheColonyAsItWasSaved) {
    RunInProcess([] {
        Wasteland player;
        player.ArriveOnTheWastedIsland();
        LoseTheColonyAtTheMaw(player);
        ASSERT_TRUE(Wasteland::StepUntil([] { return TheEgg() != nullptr; }, 10));
        Wasteland::Step(25);
        Photograph("wasted_last_egg_falling");
        ASSERT_TRUE(TheEgg()->isMoving());
        EXPECT_GT(TheEgg()->transform().position().y, 2) << "It falls from the sky.";
        player.CloseTheGame();
    });

    RunInProcess([] {
        Wasteland player;
        player.Resume();
        EXPECT_GT(player.population(), 0);
        EXPECT_EQ(player.Count("egg"), 0);
        EXPECT_FALSE(Wasteland::Bool("ThirdIsland.lost"));
        PlayTheWastedIsland(player, kKind, [] { return Wasteland::Goal() == Goals::kMaw; });
    });
}

// An egg thrown into the sea before it hatches is followed by another; the colony lost again after the egg has
// hatched meets the game over again, and another egg.
TEST(ActThree, TheLastEggComesAgainWhenItIsThrownAwayOrTheColonyIsLostAgain) {
    RunInProcess([] {
        Wasteland player;
        player.ArriveOnTheWastedIsland();
        LoseTheColonyAtTheMaw(player);
        const auto landed = [] {
            return TheEgg() && !TheEgg()->isMoving() && !Wasteland::panel<ConsoleTextBox>().IsVisible();
        };
        player.PlayUntil("the egg to land", kKind, landed, 60);

        // The keeper picks the egg up and throws it into the sea.
        const Vector3 sea = OffTheShore();
        Wasteland::LookAt((TheEgg()->transform().position() + sea) * 0.5F);
        const Vector2 from = Wasteland::OnScreen(TheEgg()->transform().position() + Vector3(0, 0.3F, 0));
        const Vector2 to = Wasteland::OnScreen(sea);
        FingerDown(from);
        Wasteland::Step(15);
        for (int i = 1; i <= 10; ++i)
            FingerMove(Vector2::Lerp(from, to, static_cast<float>(i) / 10));
        FingerUp(to);
        player.PlayUntil("another egg", kKind, [] { return Wasteland::ConsoleSays("I found another."); }, 30);
        player.PlayUntil("the other egg to land", kKind, landed, 60);
        EXPECT_TRUE(Wasteland::toldToTapTheEgg);
        EXPECT_EQ(Wasteland::Goal(), Goals::kTapEgg);

        const auto regained = [&] { return player.population() > 0 && !Wasteland::Bool("ThirdIsland.lost"); };
        player.PlayUntil("the egg to hatch", kKind, regained, 60);
        EXPECT_EQ(Wasteland::Goal(), Goals::kMaw);
        EXPECT_EQ(player.population(), 1);
        Wasteland::sawTheRealGameOver = false;
        LoseTheColony(player);
        player.PlayUntil("the game over", kKind, [] { return Wasteland::sawTheRealGameOver; }, 30);
        player.PlayUntil("the egg to hatch again", kKind, regained, 60);
        EXPECT_EQ(Wasteland::Goal(), Goals::kMaw);
        EXPECT_EQ(player.population(), 1);
    });
}

// The loading bar waits over the homes three steps along; a restart puts it back there, so that it still ends on its
// last line once they stand.
TEST(ActThree, TheLoadingBarStillWaitsForTheHomesAfterARestart) {
    const auto bar = [] { return TestTarn::manager<UIManager>().howFarLoadingBar(); };
    RunInProcess([&] {
        Wasteland player;
        player.ArriveOnTheWastedIsland();
        PlayTheWastedIsland(player, kKind, AfterGoal(Goals::kGifts));
        ASSERT_EQ(Wasteland::Goal(), Goals::kBuild);
        EXPECT_TRUE(bar()->IsVisible());
        EXPECT_EQ(bar()->step, 3);
        player.CloseTheGame();
    });

    RunInProcess([&] {
        Wasteland player;
        player.Resume();
        EXPECT_EQ(Wasteland::Goal(), Goals::kBuild);
        EXPECT_TRUE(bar()->IsVisible());
        EXPECT_EQ(bar()->step, 3);
        int furthest = 0;
        PlayTheWastedIsland(player, kKind, [&] {
            if (bar()->IsVisible())
                furthest = std::max(furthest, bar()->step);
            return Wasteland::Bool("ThirdIsland.told_built");
        });
        EXPECT_EQ(furthest, 5) << "The bar reached its last line.";
    });
}

/// A place in the middle of a part of the act where the game is closed, the goal that the part leads to, and the
/// most gems that the keeper may hold once past it, since each gift of gems comes only once.
struct CutOff {
    std::string name;
    std::function<bool()> inTheMiddle;
    std::string_view leadsPast;
    std::int64_t mostGems = 100000;
};

class ActThreeRestart : public testing::TestWithParam<CutOff> {};

// Whatever part the game is closed in, it begins again when the game is continued, and the act plays on past it.
TEST_P(ActThreeRestart, BeginsThePartAgainAndPlaysOn) {
    const CutOff& cut = GetParam();
    RunInProcess([&] {
        Wasteland player;
        player.ArriveOnTheWastedIsland();
        PlayTheWastedIsland(player, kKind, cut.inTheMiddle);
        ASSERT_TRUE(cut.inTheMiddle()) << "The act went past " << cut.name << ".";
        player.CloseTheGame();
    });
    RunInProcess([&] {
        Wasteland player;
        player.Resume();
        if (cut.leadsPast.empty()) {
            PlayTheWastedIsland(player, kKind);
            EXPECT_TRUE(Wasteland::flags.contains("three_stayed"));
        } else {
            PlayTheWastedIsland(player, kKind, AfterGoal(cut.leadsPast));
            EXPECT_NE(Wasteland::Goal(), cut.leadsPast);
            EXPECT_LE(player.gems().value(), cut.mostGems) << "A gift of gems came twice.";
        }
    });
}

// Whatever part is under way, a colony lost there with an empty purse meets the game over, hatches again from the
// last egg, and plays on past the part's goal; once they are going through the portal, the act ends without them.
TEST_P(ActThreeRestart, LostThereHatchesAgainAndPlaysOn) {
    const CutOff& cut = GetParam();
    RunInProcess([&] {
        Wasteland player;
        player.ArriveOnTheWastedIsland();
        PlayTheWastedIsland(player, kKind, cut.inTheMiddle);
        ASSERT_TRUE(cut.inTheMiddle()) << "The act went past " << cut.name << ".";
        const bool going = Wasteland::Bool("ThirdIsland.going");
        player.gems().AddDelta(-player.gems().value());
        LoseTheColony(player);
        if (!going) {
            PlayTheWastedIsland(player, kKind, [] { return Wasteland::Goal() == Goals::kTapEgg; });
            EXPECT_TRUE(Wasteland::sawTheRealGameOver);
            PlayTheWastedIsland(player, kKind, [] { return Wasteland::population() > 0; });
        }
        if (cut.leadsPast.empty()) {
            PlayTheWastedIsland(player, kKind);
            EXPECT_TRUE(Wasteland::sawTheStatistics);
        } else {
            PlayTheWastedIsland(player, kKind, AfterGoal(cut.leadsPast));
            EXPECT_NE(Wasteland::Goal(), cut.leadsPast);
        }
    });
}

template <class T>
bool Shows() {
    const Ref<T> panel = TestTarn::manager<UIManager>().GetPanel<T>();
    return panel && panel->IsVisible();
}

// Closed after "Yes" to switching the station off, before the colony has gone: that answer stands, and the station
// is not asked again, nor told anything else.
TEST(ActThree, TheStationSwitchedOffBeforeARestartStaysSwitchedOff) {
    RunInProcess([] {
        Wasteland player;
        player.ArriveOnTheWastedIsland();
        PlayTheWastedIsland(player, Route{true, {"Switch the station off."}}, [] {
            return Shows<AreYouSurePanel>() && Wasteland::IsShown("AreYouSure(Clone)/Window/Yes");
        });
        Wasteland::Tap("AreYouSure(Clone)/Window/Yes");
        player.Await(
            "the station to be switched off", [] { return Wasteland::Bool("ThirdIsland.three_switched_off"); }, 10);
        ASSERT_FALSE(Wasteland::Bool("ThirdIsland.leaving"));
        player.CloseTheGame();
    });
    RunInProcess([] {
        Wasteland player;
        player.Resume();
        PlayTheWastedIsland(player, kKind, [] { return Wasteland::Bool("ThirdIsland.leaving"); });
        EXPECT_TRUE(Wasteland::Bool("ThirdIsland.three_switched_off"));
        EXPECT_FALSE(Wasteland::Bool("ThirdIsland.three_stayed"));
        EXPECT_FALSE(Wasteland::Bool("ThirdIsland.three_let_go"));
        PlayTheWastedIsland(player, kKind);
        EXPECT_THAT(Wasteland::farewell, testing::Contains(HasSubstr("last reading. clear.")));
    });
}

INSTANTIATE_TEST_SUITE_P(
    EachPart, ActThreeRestart,
    testing::Values(CutOff{"Arrival", [] { return Wasteland::ConsoleSays("It is looking at us."); }, Goals::kMaw},
                    CutOff{"Gifts", [] { return Shows<GlitchyItemUnlockPanel>(); }, Goals::kGifts},
                    CutOff{"HowFar", [] { return Shows<LoadingBarAct3>(); }, Goals::kBuild, 400},
                    CutOff{"Questions", [] { return Wasteland::questionsAnswered >= 2; }, Goals::kQuestions},
                    CutOff{"Void", [] { return Shows<VoidTextReadoutPanel>(); }, Goals::kQuestions},
                    CutOff{
                        "Instruments",
                        [] { return Wasteland::Bool("ThirdIsland.fake_over_done") && Shows<GlitchyItemUnlockPanel>(); },
                        Goals::kMonolith, 9999},
                    CutOff{"LastQuestion", [] { return Wasteland::ConsoleSays("Will you stay with me?"); }, {}}),
    [](const testing::TestParamInfo<CutOff>& info) { return info.param.name; });

} // namespace
} // namespace Testing
