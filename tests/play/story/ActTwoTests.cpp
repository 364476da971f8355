#include "game/world/core/WorldItemData.h"
#include "game/world/structures/WorldStructureMarket.h"
#include "play/story/WorksIsland.h"
#include "support/TestProcess.h"

namespace Testing {
namespace {

using namespace Tarn;
using namespace WorksIsland;

/// Once the keeper is registered, the desk offers Halvedra's guide to the step under way and the keeper's record,
/// instead of an empty panel; its first hint opens a notice.
void ReadTheDesk() {
    const Vector3 desk = Works::PlaceOf("info_desk");
    Works::FollowStory(
        "the desk's panel",
        [&] {
            if (!Works::panel<ConsoleTextBox>().IsVisible() && !Works::panel<InfoDeskCanvas>().IsVisible() &&
                !Works::panel<SystemMessagePanel>().IsVisible())
                Works::TapWorld(desk + Vector3(0, 0.6F, 0));
            return Works::panel<InfoDeskCanvas>().IsVisible();
        },
        60);
    Works::StepSeconds(0.5);
    ASSERT_TRUE(Works::IsOnHud("Info Desk/Window/1")) << "The desk has a hint to offer.";
    std::vector<std::string> offered;
    for (int button = 1; button <= 4; ++button) {
        if (const std::string path = Format("Info Desk/Window/{0}", button); Works::IsOnHud(path))
            offered.push_back(Works::TextOf(*Works::Hud(path)));
    }
    EXPECT_THAT(offered, testing::Contains("Keeper record"));
    EXPECT_THAT(offered, testing::Not(testing::Contains("Register as a keeper")))
        << "A registered keeper is not asked again.";
    Photograph("info_desk_registered");
    TapOn(*Works::Hud("Info Desk/Window/1"));
    Works::Await("Halvedra's notice", [] { return Works::panel<SystemMessagePanel>().IsVisible(); }, 5);
    std::string notice;
    for (const Ref<Text>& text : Works::panel<SystemMessagePanel>().GetComponentsInChildren<Text>())
        notice += text->text() + "\n";
    EXPECT_THAT(notice, HasSubstr("HALVEDRA KEEPER"));
    EXPECT_TRUE(Works::DismissPanels());
}

TEST(ActTwoKind, AKindKeeperLetsThemSleepCleansTheSmokeBuildsATheatreAndTakesEveryoneAlong) {
    RunInProcess([] {
        Works player;
        player.ArriveOnTheWorksIsland();
        EXPECT_GT(player.population(), 0);
        EXPECT_THAT(MusicManager::instance()->songPlaying()->name(), HasSubstr("progress"));
        PlayTheWorksIsland(player, kKind, "smoke");
        EXPECT_THAT(MusicManager::instance()->songPlaying()->name(), HasSubstr("kyl_sorbane")) << "The smoke's song.";
        ReadTheDesk();
        EXPECT_EQ(SharedStringReference("Player.name").value(), "Wren");
        EXPECT_TRUE(Works::Bool("SecondIsland.two_let_sleep"));
        player.CloseTheGame();
    });

    // The game is closed in the middle of the act, and goes on at the goal where it was.
    RunInProcess([] {
        Works player;
        player.Resume();
        Works::StepSeconds(2);
        EXPECT_EQ(player.Count("mine"), 1) << "The mine stands after the restart.";
        EXPECT_TRUE(Works::Bool("ItemUnlocks.dwelling2")) << "The townhouse stays bought.";
        Photograph("after_restart");
        // The island's buildings are built anew from the save: the desk still has its hints, and the market its offers.
        ReadTheDesk();
        const auto* market = Works::First<WorldStructureMarket>("market");
        ASSERT_TRUE(market && market->GetNextUnlock());
        EXPECT_EQ(market->GetNextUnlock()->unlock->GetNameId(), "factory2") << "The refinery is the next offer.";
        PlayTheWorksIsland(player, kKind);
        for (const std::string flag : {"two_let_sleep", "two_cleaned", "two_theatre"})
            EXPECT_TRUE(Works::Bool("SecondIsland." + flag)) << flag;
        for (const std::string flag : {"two_captcha_contrary", "two_every_night", "two_refinery", "two_juiced"})
            EXPECT_FALSE(Works::Bool("SecondIsland." + flag)) << flag;
        EXPECT_EQ(SharedIntReference("Story.carried").value(), player.population()) << "All of them go.";
    });
}

TEST(ActTwoKind, AQuotaAnsweredBeforeARestartIsNotAskedAgain) {
    RunInProcess([] {
        Works player;
        player.ArriveOnTheWorksIsland();
        PlayTheWorksIsland(player, kKind, "market");
        Works::answers = {kKind.quota};
        Works::FollowStory("the answer", [] { return Works::Bool("SecondIsland.two_let_sleep"); }, 120);
        ASSERT_FALSE(Works::Bool("SecondIsland.told_quota")) << "The game closes before the part is over.";
        player.CloseTheGame();
    });

    RunInProcess([] {
        Works player;
        player.Resume();
        Works::answers = {"Yes. Just this once."};
        Works::FollowStory("the rest of the quota", [] { return Works::Bool("SecondIsland.told_quota"); }, 120);
        EXPECT_TRUE(Works::Bool("SecondIsland.two_let_sleep"));
        EXPECT_FALSE(Works::Bool("SecondIsland.two_night_shift")) << "The answer given stands.";
        EXPECT_THAT(Works::answered, testing::IsEmpty());
    });
}

TEST(ActTwoCruel, ACruelKeeperAnswersBackwardsBlastsAmongThemWorksThemEveryNightAndJuicesOne) {
    RunInProcess([] {
        Works player;
        player.ArriveOnTheWorksIsland();
        PlayTheWorksIsland(player, kCruel, "factory");
        EXPECT_EQ(SharedStringReference("Player.name").value(), "Vex");
        EXPECT_TRUE(Works::Bool("SecondIsland.two_captcha_contrary"));
        player.CloseTheGame();
    });

    // Closed once the factory has earned its gems; the market, the night shifts and the rest go on from there.
    RunInProcess([] {
        Works player;
        player.Resume();
        Works::StepSeconds(2);
        EXPECT_EQ(player.Count("factory"), 1) << "The factory stands after the restart.";
        PlayTheWorksIsland(player, kCruel);
        for (const std::string& flag : kCruel.flags)
            EXPECT_TRUE(Works::Bool("SecondIsland." + flag)) << flag;
        for (const std::string flag : {"two_let_sleep", "two_night_shift", "two_cleaned", "two_theatre"})
            EXPECT_FALSE(Works::Bool("SecondIsland." + flag)) << flag;
        EXPECT_GT(SharedIntReference("Quimbles.Deaths.exploded").value(), 0) << "The TNT took one of them.";
        EXPECT_EQ(Works::surePressed, 1) << "Asked once, after the first juicing.";
        EXPECT_EQ(SharedIntReference("Story.carried").value(), std::max(1, player.population() / 2))
            << "Half of them are kept at work.";
    });
}

} // namespace
} // namespace Testing
