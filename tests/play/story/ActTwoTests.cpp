#include "StoryPlayer.h"
#include "engine/assets/Serialization.h"
#include "engine/ui/Button.h"
#include "framework/state/ProgressStateReference.h"
#include "game/flow/TarnGameController.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/NextGoalUI.h"
#include "game/ui/menus/ChapterPanels.h"
#include "game/ui/readouts/InfoDeskCanvas.h"
#include "game/ui/story/CaptchaMinigame.h"
#include "game/ui/story/StoryPrompts.h"
#include "game/world/structures/MarketUIPanel.h"
#include "support/TestDrawing.h"

namespace Testing {
namespace {

using namespace Tarn;
using Murmel::MusicManager;
using testing::HasSubstr;

/// Plays the works island through touches, from the recap that leads to it to the recap that follows it.
class Works : public Player {
public:
    static bool Bool(const std::string& variable) { return SharedBoolReference(variable).value(); }
    static bool InState(std::string_view state) {
        ProgressStateReference reference;
        Serialization::FromJson(Json::Parse(Format("\"story/Story.progress#{0}\"", state)), Instance::Of(reference));
        return reference.IsInState();
    }
    static std::string Goal() {
        const auto* goal = toolbar().transform().parent()->GetComponentInChildren<NextGoalUI>();
        return goal ? goal->GetCurrentGoalLocalizationText() : "";
    }

    /// A new game whose first island is over at once: the act begins as the recap after the first island hands over.
    static void ArriveOnTheWorksIsland() {
        BeginGame();
        SceneObject::Find("Story/Greeting")->GetComponent<BrindleScriptPlayer>()->StopAll(true);
        SharedBoolReference("FirstIsland.leaving").setValue(true);
        Await(
            "the recap", [] { return IsShown("Recap/Window/Continue") && !controller().isHandlingGameTransition(); },
            60);
        StepSeconds(0.5);
        Tap("Recap/Window/Continue");
        Await("the works island", [] { return InState("Two") && !controller().isHandlingGameTransition(); }, 60);
    }

    /// Drags the island until that place is near the middle of the screen.
    static void LookAt(Vector3 position) {
        const Vector2 middle(640, 400);
        for (int drag = 0; drag < 6 && (OnScreen(position) - middle).magnitude() > 120; ++drag) {
            Vector2 away = OnScreen(position) - middle;
            if (away.magnitude() > 360)
                away = away.normalized() * 360;
            DragFinger(middle + away, middle, 20);
            StepSeconds(0.5);
        }
    }

    static void TapWorld(Vector3 position) {
        if (!IsInSight(position))
            LookAt(position);
        TapAt(OnScreen(position));
        StepSeconds(0.5);
    }

    /// Taps the desk, and the registry's button on its panel.
    static void Register(std::string_view name) {
        const Vector3 desk = SceneObject::Find("Square/Info Desk")->transform().position();
        FollowStory(
            "the desk's panel",
            [&] {
                if (!panel<NameInputPanel>().IsVisible() && !panel<InfoDeskCanvas>().IsVisible())
                    TapWorld(desk + Vector3(0, 0.6F, 0));
                if (panel<InfoDeskCanvas>().IsVisible()) {
                    StepSeconds(0.5);
                    Photograph("info_desk");
                    TapOn(*Hud("Info Desk/Window/1"));
                    StepSeconds(0.5);
                }
                return panel<NameInputPanel>().IsVisible();
            },
            60);
        StepSeconds(1);
        Tap("NameInput(Clone)/Window/Prompt/Input");
        TypeText(std::string(name));
        Photograph("name_input");
        Tap("NameInput(Clone)/Window/Prompt/Submit");
        StepSeconds(0.5);
        Tap("NameInput(Clone)/Window/Confirm/Yes");
        StepSeconds(0.5);
        EXPECT_EQ(SharedStringReference("Player.name").value(), name);
    }

    /// Selects the cells whose answer is `which` (true: the squares asked for), and verifies.
    static void AnswerCaptcha(bool asked) {
        CaptchaMinigame& captcha = panel<CaptchaMinigame>();
        int index = 0;
        for (const Ref<CaptchaButton>& cell : captcha.captchaButtons()) {
            const bool bottomRow = index++ >= 6;
            if (cell && cell->sceneObject().activeInHierarchy() && bottomRow == asked)
                TapOn(*cell);
            StepSeconds(0.2);
        }
        Photograph(asked ? "captcha" : "captcha_contrary");
        Tap("Captcha(Clone)/Window/Verify");
        StepSeconds(1);
    }

    /// Goes along with the story until `done`, closing the glitchy message and the captcha's second question too.
    static void Follow(std::string_view what, const std::function<bool()>& done, double maxSeconds = 120) {
        FollowStory(
            what,
            [&] {
                if (done())
                    return true;
                if (panel<GlitchySystemMessagePanel>().IsVisible()) {
                    StepSeconds(1);
                    TapAt(kEmptyGround);
                }
                return FeedTheHungry() && done();
            },
            maxSeconds);
    }

    /// The Quimble with the most others within three steps of it.
    static Quimble& Crowded() {
        Quimble* crowded = &SomeQuimble();
        int most = -1;
        for (const Ref<Quimble>& quimble : quimbles().GetAllActiveQuimbles()) {
            int near = 0;
            for (const Ref<Quimble>& other : quimbles().GetAllActiveQuimbles())
                near += (other->cachedPosition() - quimble->cachedPosition()).magnitude() < 3 ? 1 : 0;
            if (near > most) {
                most = near;
                crowded = quimble.Get();
            }
        }
        return *crowded;
    }

    /// A rock with no Quimble and no building within five steps of it, if there is one.
    static WorldInteractable* LonelyRock() {
        const Vector3 mine = First<WorldInteractable>("mine")->transform().position();
        for (const Ref<WorldInteractable>& rock : world().GetAllWorldInteractables<WorldInteractable>()) {
            if (rock->nameId() != "rock" || (rock->transform().position() - mine).magnitude() < 6)
                continue;
            const bool alone =
                std::ranges::none_of(quimbles().GetAllActiveQuimbles(), [&](const Ref<Quimble>& quimble) {
                    return (quimble->cachedPosition() - rock->transform().position()).magnitude() < 5;
                });
            if (alone)
                return rock.Get();
        }
        return nullptr;
    }

    /// Drops the entry on the first of these places that takes it.
    static void Build(std::string_view entry, Vector3 around) {
        LookAt(around);
        for (const Vector3 offset : {Vector3(0, 0, -0.5F), Vector3(1.5F, 0, 0), Vector3(-1.5F, 0, -1), Vector3(0, 0, 2),
                                     Vector3(2.5F, 0, -2.5F), Vector3(-3, 0, 1.5F)}) {
            if (Count(entry) == 0)
                DragOut(entry, [&] { return around + offset; }, 0.5);
        }
        EXPECT_EQ(Count(entry), 1) << entry;
    }

    /// Taps the market, and its first card that is on offer.
    static void BuyAtTheMarket(const std::string& unlock) {
        const Vector3 market = SceneObject::Find("Square/Market")->transform().position();
        Follow(
            "the market",
            [&] {
                if (!panel<MarketUIPanel>().IsVisible())
                    TapWorld(market + Vector3(0, 0.8F, 0));
                if (panel<MarketUIPanel>().IsVisible()) {
                    StepSeconds(1);
                    Photograph("market");
                    TapOn(*panel<MarketUIPanel>().transform().Find("Window/Card1"));
                    StepSeconds(1);
                }
                return Bool(unlock);
            },
            60);
        if (panel<MarketUIPanel>().IsVisible())
            TapOn(*panel<MarketUIPanel>().transform().Find("Window/Close"));
        StepSeconds(1);
    }
};

/// What a keeper does on the works island where the story lets them choose.
struct Route {
    std::string name;
    bool contrary;
    bool blastsThem;
    std::string quota;
    bool cleans;
    std::string builds;
    bool juicesOne;
    std::string leaves;
    std::vector<std::string> flags;
};

void PlayTheWorksIsland(Works& player, const Route& route) {
    player.answers = {route.quota, route.leaves};
    player.ArriveOnTheWorksIsland();
    EXPECT_GT(player.population(), 0);
    EXPECT_THAT(MusicManager::instance()->songPlaying()->name(), HasSubstr("progress"));

    player.Follow("the welcome", [] { return Works::Bool("SecondIsland.told_welcome"); });
    EXPECT_EQ(player.Goal(), "Tap the info desk");
    Photograph("works_island");

    // Registration: a name, and proof of being a person.
    player.Register(route.name);
    player.Follow("the captcha", [] {
        return !TarnTest::panel<ConsoleTextBox>().IsVisible() && TarnTest::panel<CaptchaMinigame>().IsVisible();
    });
    if (route.contrary) {
        player.AnswerCaptcha(false);
        EXPECT_TRUE(TarnTest::panel<CaptchaMinigame>().IsVisible()) << "Only the right answer passes.";
    }
    player.AnswerCaptcha(true);
    if (route.contrary) {
        player.Follow("the second captcha", [] { return TarnTest::panel<CaptchaMinigame>().IsVisible(); });
        player.AnswerCaptcha(true);
    }
    player.Follow("the registry", [] { return Works::Bool("SecondIsland.registered"); });
    EXPECT_EQ(Works::Bool("SecondIsland.two_captcha_contrary"), route.contrary);

    // The mine, on the copper node.
    player.Follow("the mine's goal", [] { return Works::Bool("SecondIsland.told_mine"); });
    EXPECT_EQ(player.Goal(), "Build a mine on the copper node");
    player.Build("mine", SceneObject::Find("Nature/Copper")->transform().position());
    Photograph("mine");
    player.Follow("the jackhammer and the TNT", [] { return Works::Bool("SecondIsland.told_mined"); });
}

void PlayOnAfterTheMine(Works& player) {
    player.Follow("the factory's goal", [] { return Works::Bool("SecondIsland.told_factory"); });
    EXPECT_EQ(player.Goal(), "Build a factory and earn 100 gems");

    // The factory, and its gems.
    player.Build("factory", Vector3(-2, 0, 3));
    player.Follow("the smoke's counter", [] { return Works::Bool("SecondIsland.told_smoking"); });
    Photograph("factory");
    EXPECT_TRUE(player.IsOnHud("Pollution")) << "The smoke's counter shows.";

    // The gems left after building are short of 100: the rest is copper that the miners carry to the factory.
    EXPECT_LT(player.gems().value(), 100);
    player.Follow("the factory's 100 gems", [] { return Works::Bool("SecondIsland.told_market"); }, 240);
    EXPECT_EQ(player.Goal(), "Buy the townhouse at the market");
}

const Route kKind{"Wren",
                  false,
                  false,
                  "No. They sleep.",
                  true,
                  "theatre",
                  false,
                  "Go",
                  {"two_blasted_clean", "two_let_sleep", "two_cleaned", "two_theatre"}};
const Route kCruel{
    "Vex",
    true,
    true,
    "Yes, and every night.",
    false,
    "statue",
    true,
    "Make them stay and work",
    {"two_captcha_contrary", "two_blasted_near", "two_every_night", "two_refinery", "two_statue", "two_juiced"}};

class ActTwo : public testing::Test, public Works {};

TEST_F(ActTwo, AKindKeeperRegistersMinesAndBuildsAFactoryAndFindsTheWorksIslandAgainAfterARestart) {
    PlayTheWorksIsland(*this, kKind);
    EndGame();
    ContinueGame();
    StepSeconds(2);
    EXPECT_EQ(Count("mine"), 1) << "The mine stands after the restart.";
    Photograph("after_restart");
    PlayOnAfterTheMine(*this);
}

TEST_F(ActTwo, ACruelKeeperAnswersTheCaptchaBackwardsAndIsAskedAgain) {
    PlayTheWorksIsland(*this, kCruel);
    EXPECT_EQ(SharedStringReference("Player.name").value(), "Vex");
}

} // namespace
} // namespace Testing
