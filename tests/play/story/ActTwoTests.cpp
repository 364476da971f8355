#include "game/story/choices/LocalizedEmaugBoolConfig.h"
#include "game/story/choices/PlayerChoiceManager.h"
#include "game/world/core/WorldItemData.h"
#include "game/world/structures/WorldStructureMarket.h"
#include "play/story/WorksIsland.h"
#include "support/TestProcess.h"

namespace Testing {
namespace {

using namespace Tarn;
using namespace WorksIsland;

/// Whether smoke lies where a tap on the desk would meet it first.
bool SmokeOnTheDesk(Vector3 desk) {
    return std::ranges::any_of(
        Works::world().GetAllWorldInteractables<WorldInteractable>(), [&](const Ref<WorldInteractable>& item) {
            return item && item->nameId() == "pollution" && (item->transform().position() - desk).magnitude() < 1.5F;
        });
}

/// Once the keeper is registered, the desk offers Halvedra's guide to the step under way and the keeper's record,
/// instead of an empty panel; its first hint opens a notice. Smoke that has settled on the desk is mopped away first.
void ReadTheDesk() {
    const Vector3 desk = Works::PlaceOf("info_desk");
    Works::FollowStory(
        "the desk's panel",
        [&] {
            if (!Works::panel<ConsoleTextBox>().IsVisible() && !Works::panel<InfoDeskCanvas>().IsVisible() &&
                !Works::panel<SystemMessagePanel>().IsVisible()) {
                if (SmokeOnTheDesk(desk))
                    Works::RubAt("mop", [&] { return desk; }, 0.8, {24, 12});
                else
                    Works::TapWorld(desk + Vector3(0, 0.6F, 0));
            }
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

/// The route's flags are all set, and none of the other route's, nor the one night shift that neither takes.
void ExpectTheFlagsOf(const Route& route, const Route& other) {
    for (const std::string& flag : route.flags)
        EXPECT_TRUE(Works::Bool("SecondIsland." + flag)) << flag;
    for (const std::string& flag : other.flags)
        EXPECT_FALSE(Works::Bool("SecondIsland." + flag)) << flag;
    EXPECT_FALSE(Works::Bool("SecondIsland.two_night_shift"));
}

/// The recap that follows the act lists what the keeper did, one line for each of the route's flags in the act's order,
/// and the scores that those flags earn; the act before it was skipped, and earned nothing.
void ReadTheRecapOf(const Route& route, const std::map<PersonalityQuality, int>& earned) {
    Works::Await(
        "the recap",
        [] { return Works::IsShown("Recap/Window/Continue") && !Works::controller().isHandlingGameTransition(); }, 60);
    Works::StepSeconds(0.5);
    Photograph(Format("recap_two_{0}", route.name));
    std::vector<std::string> lines;
    for (const Ref<Text>& line : SceneObject::Find("Recap/Window/Choices")->GetComponentsInChildren<Text>())
        lines.push_back(line->text());
    std::vector<std::string> expected;
    for (const std::string& flag : route.flags)
        expected.push_back(Assets::Load<LocalizedEmaugBoolConfig>(Format("story/flags/two/{0}.emaug", flag))
                               ->GetChapterTransitionText());
    EXPECT_EQ(lines, expected);
    const QualityScores scores = Works::manager<PlayerChoiceManager>().GatherPersonalityQualityScores();
    for (const auto& [quality, name] :
         std::vector<std::pair<PersonalityQuality, std::string>>{{PersonalityQuality::Caring, "Caring"},
                                                                 {PersonalityQuality::Creative, "Creative"},
                                                                 {PersonalityQuality::Efficient, "Efficient"},
                                                                 {PersonalityQuality::Inquiring, "Inquiring"},
                                                                 {PersonalityQuality::Protective, "Protective"},
                                                                 {PersonalityQuality::Volatile, "Volatile"}}) {
        const auto points = earned.find(quality);
        EXPECT_EQ(scores.at(quality), points == earned.end() ? 0 : points->second) << name;
        EXPECT_EQ(SceneObject::Find(Format("Recap/Window/Scores/{0}/Score", name))->GetComponent<Text>()->text(),
                  std::to_string(scores.at(quality)))
            << name;
    }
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
        ExpectTheFlagsOf(kKind, kCruel);
        EXPECT_EQ(SharedIntReference("Quimbles.Deaths.exploded").value(), 0);
        EXPECT_EQ(SharedIntReference("Story.carried").value(), player.population()) << "All of them go.";
        using enum PersonalityQuality;
        ReadTheRecapOf(kKind, {{Caring, 4}, {Creative, 4}, {Efficient, 2}, {Protective, 4}});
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
        ExpectTheFlagsOf(kCruel, kKind);
        EXPECT_GT(SharedIntReference("Quimbles.Deaths.exploded").value(), 0) << "The TNT took one of them.";
        EXPECT_EQ(Works::surePressed, 1) << "Asked once, after the first juicing.";
        EXPECT_EQ(SharedIntReference("Story.carried").value(), std::max(1, player.population() / 2))
            << "Half of them are kept at work.";
        using enum PersonalityQuality;
        ReadTheRecapOf(kCruel, {{Creative, 2}, {Efficient, 11}, {Inquiring, 2}, {Volatile, 17}});
    });
}

} // namespace
} // namespace Testing
