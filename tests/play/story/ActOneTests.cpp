#include "play/story/GreenIsland.h"

namespace Testing {
namespace {

using namespace Tarn;
using namespace GreenIsland;

TEST(ActOne, AKindKeeperFeedsWashesAndSingsAndTakesEveryQuimbleAlong) {
    RunInProcess([] {
        ActOne player;
        BeginANewGame(player);
        ActOne::PlayTheGreenIsland(kKind, ActOne::PastGoal("one_home"));
        EXPECT_TRUE(ActOne::Flag("logged_hunger"));
        EXPECT_TRUE(player.Count("dwelling") > 0);
        ActOne::CloseTheGame();
    });

    // The game is closed in the middle of the act, and goes on at the goal where it was.
    RunInProcess([] {
        ActOne player;
        player.Resume();
        EXPECT_EQ(ActOne::Goal(), "one_bridge");
        ActOne::PlayTheGreenIsland(kKind, [] { return ActOne::Flag("took_all"); });
        EXPECT_TRUE(ActOne::Flag("bridge_trees"));
        EXPECT_TRUE(ActOne::Flag("sang"));
        EXPECT_TRUE(ActOne::Flag("fed_weak"));
        EXPECT_FALSE(ActOne::Flag("let_die"));
        EXPECT_TRUE(ActOne::HasRead("It ate. It is still small, but it will last."));
        EXPECT_FALSE(ActOne::Flag("bugged"));
        ASSERT_FALSE(ActOne::Told("leaving")) << "The game closes while the station says goodbye.";
        ActOne::CloseTheGame();
    });

    // The forecast is read again, but the answer given stands: it is not asked again.
    RunInProcess([] {
        ActOne player;
        player.Resume();
        ActOne::PlayTheGreenIsland({true, kCruel.answers});
        EXPECT_THAT(ActOne::answered, testing::IsEmpty());
        EXPECT_TRUE(ActOne::Flag("took_all"));
        EXPECT_FALSE(ActOne::Flag("took_strong"));
        EXPECT_GT(ActOne::Score(PersonalityQuality::Caring), ActOne::Score(PersonalityQuality::Volatile));
        const int carried = SharedIntReference("Story.carried").value();
        EXPECT_EQ(player.population(), carried);
        ActOne::ReadTheRecap("recap_kind");
        EXPECT_EQ(player.population(), carried) << "Every last one came along.";
        EXPECT_FALSE(ActOne::Told("lost")) << "The colony that leaves is not lost.";
    });
}

TEST(ActOne, ACruelKeeperBuildsWithBonesSetsTheBugsOnOneLetsTheWeakOneDieAndTakesOnlyTheStrong) {
    // The game is closed while the console still speaks of the bones it has laid out.
    RunInProcess([] {
        ActOne player;
        BeginANewGame(player);
        ActOne::PlayTheGreenIsland(kCruel, [] { return ActOne::Count("bones") > 0; });
        ASSERT_FALSE(ActOne::Told("told_bridge"));
        ActOne::CloseTheGame();
    });

    // The part is told again without a question, and no more bones are laid; then the game is closed while the weak
    // one waits at the station's door.
    RunInProcess([] {
        ActOne player;
        player.Resume();
        ActOne::PlayTheGreenIsland(kCruel, [] { return ActOne::Told("told_bridge"); });
        EXPECT_THAT(ActOne::answered, testing::IsEmpty());
        EXPECT_LE(ActOne::Count("bones"), 3);
        ActOne::PlayTheGreenIsland(kCruel, [] { return ActOne::Goal() == "one_weak" && ActOne::WeakOne(); });
        EXPECT_TRUE(ActOne::Flag("logged_curious"));
        EXPECT_TRUE(ActOne::Flag("bridge_bones"));
        EXPECT_TRUE(ActOne::Flag("bugged"));
        EXPECT_TRUE(ActOne::Flag("hushed"));
        ActOne::CloseTheGame();
    });

    // It begins again at the door, and the cruel keeper still feeds only those far from it.
    RunInProcess([] {
        ActOne player;
        player.Resume();
        EXPECT_EQ(ActOne::Goal(), "one_weak");
        ActOne::PlayTheGreenIsland(kCruel);
        EXPECT_TRUE(ActOne::Flag("let_die"));
        EXPECT_FALSE(ActOne::Flag("fed_weak"));
        EXPECT_TRUE(ActOne::Told("told_neglect")) << "A death by hunger says the neglect line.";
        EXPECT_TRUE(ActOne::HasRead("It did not last. I have moved it to the bottom of the list."));
        EXPECT_TRUE(ActOne::Flag("took_strong"));
        EXPECT_GT(ActOne::Score(PersonalityQuality::Volatile), ActOne::Score(PersonalityQuality::Caring));
        ActOne::ReadTheRecap("recap_cruel");
        EXPECT_EQ(player.population(), 4) << "Only the strong ones came along.";
    });
}

} // namespace
} // namespace Testing
