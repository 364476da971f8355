#include "play/story/GreenIsland.h"
#include "play/story/WorksIsland.h"
#include "support/TestProcess.h"

// No way to get stuck for good on the first two islands: whatever part of the story is under way, a game closed there
// begins the part again when it is continued, and a colony lost there with an empty purse hatches again from the egg
// and plays on past the goal that was due.
namespace Testing {
namespace {

using namespace Tarn;
using GreenIsland::ActOne;
using WorksIsland::Works;

/// Whether the console offers a choice that has not been answered.
bool IsChoosing() {
    const Ref<ConsoleChoiceUI> choices = Player::panel<ConsoleTextBox>().GetComponentInChildren<ConsoleChoiceUI>();
    const Canvas* canvas = choices ? choices->GetComponent<Canvas>() : nullptr;
    if (!canvas || !canvas->enabled())
        return false;
    return std::ranges::any_of(choices->GetComponentsInChildren<OptionUI>(), [](const Ref<OptionUI>& option) {
        return option && option->sceneObject().activeInHierarchy() && option->currentOption();
    });
}

bool ConsoleSays(std::string_view words) {
    return std::ranges::any_of(
        Player::panel<ConsoleTextBox>().GetComponentsInChildren<Text>(),
        [&](const Ref<Text>& text) { return text && text->text().find(words) != std::string::npos; });
}

template <class T>
bool Shows() {
    const Ref<T> panel = TestTarn::manager<UIManager>().GetPanel<T>();
    return panel && panel->IsVisible();
}

/// A keeper who spends every gem and lets every Quimble die, all at that moment. Answers how many there were.
int LoseEverything() {
    Player::gems().AddDelta(-Player::gems().value());
    std::vector<Ref<Quimble>> colony;
    for (const Ref<Quimble>& quimble : Player::quimbles().GetAllActiveQuimbles())
        colony.push_back(quimble);
    for (const Ref<Quimble>& quimble : colony)
        quimble->Die(QuimbleCauseOfDeath::Starvation);
    Photograph("lost_everything");
    return static_cast<int>(colony.size());
}

/// The wasted island, reached through the second recap: the colony that was carried comes ashore there.
void CrossToTheWastedIsland() {
    Player::Await(
        "the second recap",
        [] { return Player::IsShown("Recap/Window/Continue") && !Player::controller().isHandlingGameTransition(); },
        120);
    Player::Tap("Recap/Window/Continue");
    Player::Await("the wasted island", [] { return Player::InState("Three"); }, 120);
    Player::Await("the colony ashore", [] { return Player::population() > 0; }, 60);
}

/// A moment in the middle of a part of the green island, and the goal that the part leads past; none for the move to
/// the works island.
struct GreenMoment {
    std::string name;
    std::function<bool()> inTheMiddle;
    std::string_view leadsPast;
    /// Whether the colony can be lost there; nothing dies while the world stands still for a lesson.
    bool canBeLost = true;
    /// How the keeper plays: kindly, unless the moment comes only to a cruel one.
    const GreenIsland::Route* route = &GreenIsland::kKind;
};

class GreenIslandStuck : public testing::TestWithParam<GreenMoment> {};

// Closed there, the part begins again; with every Quimble lost there and every gem spent, the goal asks for an egg,
// and once it has hatched the act plays on past the goal that was due, or on to the works island with a colony.
TEST_P(GreenIslandStuck, ClosedThereOrLostThereTheActPlaysOn) {
    const GreenMoment& moment = GetParam();
    RunInProcess([&] {
        ActOne player;
        GreenIsland::BeginANewGame(player);
        ActOne::PlayTheGreenIsland(*moment.route, moment.inTheMiddle);
        ASSERT_TRUE(moment.inTheMiddle()) << "The act went past " << moment.name << ".";
        ActOne::CloseTheGame();
    });
    RunInProcess([&] {
        ActOne player;
        player.Resume();
        ActOne::PlayTheGreenIsland(*moment.route, moment.inTheMiddle);
        ASSERT_TRUE(moment.inTheMiddle()) << "The part did not begin again after the restart.";
        if (moment.canBeLost && LoseEverything() > 0) {
            ActOne::PlayUntil("the egg's goal", *moment.route, [] { return ActOne::Goal() == "one_lost"; }, 60);
            EXPECT_EQ(ActOne::GoalOnHud(), "Place an egg from the toolbar, and tap it");
        }
        if (!moment.leadsPast.empty()) {
            ActOne::PlayTheGreenIsland(*moment.route, ActOne::PastGoal(moment.leadsPast));
            EXPECT_FALSE(ActOne::GoalOnHud().empty());
            return;
        }
        ActOne::PlayTheGreenIsland(*moment.route);
        ActOne::ReadTheRecap("recap_after_a_loss");
        Player::Await("the colony ashore", [] { return Player::population() > 0; }, 60);
    });
}

INSTANTIATE_TEST_SUITE_P(
    EachPart, GreenIslandStuck,
    testing::Values(
        GreenMoment{"Waking", Shows<CameraPinchTutorial>, "one_egg"},
        GreenMoment{"FirstMeal", Shows<ToolbarInteractableTutorial>, "one_feed", false},
        GreenMoment{"FirstChoice", [] { return ActOne::Goal() == "one_grow3" && IsChoosing(); }, "one_grow3"},
        GreenMoment{"Washing", Shows<ToolbarToolTutorial>, "one_grow3"},
        GreenMoment{"Bridge", [] { return !ActOne::Told("told_bridge") && IsChoosing(); }, "one_hammer"},
        GreenMoment{"Homes", [] { return ActOne::Goal() == "one_home" && !ActOne::Told("told_homes"); }, "one_home"},
        GreenMoment{"Bones", [] { return ActOne::Told("told_bridge") && ActOne::Count("bones") > 0; }, "one_bridge",
                    true, &GreenIsland::kCruel},
        GreenMoment{"BridgeDone", [] { return ActOne::Told("bridge_done") && !ActOne::Told("told_bridge_done"); },
                    "one_cross"},
        GreenMoment{"Crossing", [] { return Shows<PipCameraUIPanel>() && !ActOne::Told("told_crossed"); }, "one_grow8"},
        GreenMoment{"Village", [] { return ActOne::Told("due_village") && !ActOne::Told("told_village"); },
                    "one_bonfire"},
        GreenMoment{"Bonfire", [] { return !ActOne::Told("told_bonfire") && IsChoosing(); }, "one_weak"},
        GreenMoment{"Weak", [] { return ActOne::Goal() == "one_weak" && ActOne::WeakOne(); }, "one_weak"},
        GreenMoment{"Forecast", [] { return ActOne::Told("due_forecast") && IsChoosing(); }, {}},
        GreenMoment{"Farewell", [] { return ConsoleSays("I am coming too.") && !ActOne::Told("leaving"); }, {}}),
    [](const testing::TestParamInfo<GreenMoment>& info) { return info.param.name; });

/// A moment in the middle of a part of the works island: the part before it (none for the first), what the keeper
/// does from there until the moment comes, the part that it belongs to, and what the keeper does to finish what stands
/// open at the moment.
struct WorksMoment {
    std::string name;
    std::string_view after;
    std::function<void(Works&)> reach;
    std::function<bool()> inTheMiddle;
    std::string_view step;
    std::function<void(Works&)> finish = [](Works&) {};
};

/// Goes along with the story until the moment, doing nothing more.
std::function<void(Works&)> FollowUntil(const std::function<bool()>& moment) {
    return [moment](Works& player) { player.Follow("the moment", moment, 240); };
}

bool Welcoming() {
    return !Works::Bool("SecondIsland.told_welcome") && ConsoleSays("This is Halvedra's works island.");
}

bool InTheSmoke() {
    return Works::Bool("SecondIsland.told_smoke") && !Works::Bool("SecondIsland.smoke_done") &&
           Works::Count("pollution") >= 3;
}

void TapTheDesk(Works& player) {
    const Vector3 desk = Works::PlaceOf("info_desk");
    player.Follow(
        "the name's panel", [] { return Shows<NameInputPanel>(); }, 120,
        [&] {
            if (Works::panel<InfoDeskCanvas>().IsVisible())
                TapOn(*Works::Hud("Info Desk/Window/1"));
            else
                Works::TapWorld(desk + Vector3(0, 0.6F, 0));
        });
}

void OpenTheCaptcha(Works& player) {
    player.Follow("the desk's goal", [] { return Works::Goal() == WorksIsland::GoalOf("register"); });
    player.Register(WorksIsland::kKind.name);
    player.Follow("the captcha",
                  [] { return !Works::panel<ConsoleTextBox>().IsVisible() && Shows<CaptchaMinigame>(); });
}

void BuildTheMine(Works& player) {
    player.Follow(
        "the mine's first ore", [] { return ConsoleSays("Ore. Reddish"); }, 240,
        [&] {
            if (Works::Count("mine") == 0)
                player.Build("mine", Works::PlaceOf("mountain_node_copper"));
        });
}

void BuildTheFactory(Works& player) {
    player.Follow(
        "the factory's smoke", [] { return Works::Bool("SecondIsland.told_smoking"); }, 240,
        [&] {
            if (Works::Count("factory") == 0 && Works::Goal() == WorksIsland::GoalOf("factory"))
                player.Build("factory", Vector3(-2, 0, 3));
        });
}

void TapTheStation(Works& player) {
    player.Follow(
        "the last choice", [] { return Works::Bool("SecondIsland.due_readout") && IsChoosing(); }, 240,
        [] {
            if (!Works::Bool("SecondIsland.due_readout"))
                Works::TapTheDeadStation();
        });
}

/// Plays the works island to the moment, from wherever it stands.
void PlayTo(Works& player, const WorksMoment& moment) {
    if (!moment.after.empty())
        WorksIsland::PlayTheWorksIsland(player, WorksIsland::kKind, moment.after);
    if (!moment.inTheMiddle())
        moment.reach(player);
}

class WorksIslandStuck : public testing::TestWithParam<WorksMoment> {};

// The same on the works island: the game over, Halvedra's spare egg, and the part that was due once it has hatched.
TEST_P(WorksIslandStuck, ClosedThereOrLostThereTheActPlaysOn) {
    const WorksMoment& moment = GetParam();
    RunInProcess([&] {
        Works player;
        player.ArriveOnTheWorksIsland();
        PlayTo(player, moment);
        ASSERT_TRUE(moment.inTheMiddle()) << "The act went past " << moment.name << ".";
        player.CloseTheGame();
    });
    RunInProcess([&] {
        Works player;
        player.Resume();
        PlayTo(player, moment);
        ASSERT_TRUE(moment.inTheMiddle()) << "The part did not begin again after the restart.";
        ASSERT_GT(LoseEverything(), 0);
        bool gameOver = false;
        player.Follow("the game over", [&] {
            gameOver = gameOver || Shows<GameOverPanel>();
            return gameOver && !Shows<GameOverPanel>();
        });
        moment.finish(player);
        if (moment.step == "station") {
            // Answered with none left, the move goes on, and the last island still gets a Quimble.
            WorksIsland::PlayTheWorksIsland(player, WorksIsland::kKind);
            EXPECT_EQ(SharedIntReference("Story.carried").value(), 1);
            CrossToTheWastedIsland();
            return;
        }
        player.Follow("the spare egg's goal", [] { return Works::Goal() == "Tap the egg"; });
        WorksIsland::PlayTheWorksIsland(player, WorksIsland::kKind, moment.step);
        EXPECT_FALSE(Works::Goal().empty());
    });
}

INSTANTIATE_TEST_SUITE_P(
    EachPart, WorksIslandStuck,
    testing::Values(
        WorksMoment{"Welcome", {}, FollowUntil(Welcoming), Welcoming, "welcome"},
        WorksMoment{"Desk", "welcome", TapTheDesk, Shows<NameInputPanel>, "register",
                    [](Works& player) { WorksIsland::Register(player, WorksIsland::kKind); }},
        WorksMoment{"Captcha", "welcome", OpenTheCaptcha, Shows<CaptchaMinigame>, "register",
                    [](Works& player) {
                        player.AnswerCaptcha(true);
                        player.Follow("the registry", [] { return WorksIsland::IsOver("register"); });
                    }},
        WorksMoment{"Mine", "register", FollowUntil([] { return Works::Goal() == WorksIsland::GoalOf("mine"); }),
                    [] { return Works::Goal() == WorksIsland::GoalOf("mine") && Works::Count("mine") == 0; }, "mine"},
        WorksMoment{"Mined", "register", BuildTheMine,
                    [] { return ConsoleSays("Ore. Reddish") && !Works::Bool("SecondIsland.told_mined"); }, "mine"},
        WorksMoment{"Factory", "mine", BuildTheFactory,
                    [] { return Works::Bool("SecondIsland.told_smoking") && !Works::Bool("SecondIsland.told_market"); },
                    "factory"},
        WorksMoment{"Market", "factory", FollowUntil([] { return true; }),
                    [] { return Works::Bool("SecondIsland.told_market") && !Works::Bool("ItemUnlocks.dwelling2"); },
                    "market"},
        WorksMoment{"NightShifts", "market", FollowUntil(IsChoosing),
                    [] { return !Works::Bool("SecondIsland.told_quota") && IsChoosing(); }, "quota"},
        WorksMoment{"Smoke", "quota", FollowUntil(InTheSmoke), InTheSmoke, "smoke"},
        WorksMoment{"Play", "smoke", FollowUntil([] { return Works::Goal() == WorksIsland::GoalOf("play"); }),
                    [] { return Works::Goal() == WorksIsland::GoalOf("play") && Works::Count("theatre") == 0; },
                    "play"},
        WorksMoment{"Juicer", "play", FollowUntil([] { return Works::Goal() == WorksIsland::GoalOf("juicer"); }),
                    [] { return Works::Goal() == WorksIsland::GoalOf("juicer") && Works::Count("juicer") == 0; },
                    "juicer"},
        WorksMoment{"Station", "juicer", TapTheStation,
                    [] { return Works::Bool("SecondIsland.due_readout") && IsChoosing(); }, "station"}),
    [](const testing::TestParamInfo<WorksMoment>& info) { return info.param.name; });

} // namespace
} // namespace Testing
