#include "framework/state/SharedVariableReference.h"
#include "game/story/choices/EmergentAugmentationNotif.h"
#include "game/story/choices/PlayerChoiceManager.h"
#include "game/ui/menus/ChapterPanels.h"
#include "game/ui/pip/PipPanels.h"
#include "play/story/StoryPlayer.h"
#include "support/TestDrawing.h"

namespace Testing {
namespace {

using namespace Tarn;

/// How a player treats the colony, and what they answer the console.
struct Route {
    bool kind = true;
    std::vector<std::string> answers;
};

const Route kKind{true,
                  {"Hungry. It wants more.", "Fell the trees.", "Sing with them.", "All of them. Every last one."}};
const Route kCruel{false,
                   {"Curious. It wants to know.", "Use the bones. Nobody needs them now.",
                    "Tell them to sleep. Tomorrow is work.", "The strong ones. The rest would slow us."}};

/// Plays the green island from the egg to the move, goal by goal, as the HUD asks.
class ActOne : public Player {
public:
    static std::string Goal() { return SharedStringReference("Hud.goal").value().value_or(""); }
    static bool Flag(std::string_view name) {
        return SharedBoolReference(Format("FirstIsland.Flags.{0}", name)).value();
    }
    static bool Told(std::string_view part) { return SharedBoolReference(Format("FirstIsland.{0}", part)).value(); }

    /// Drags the island until that place lies in the middle of the screen.
    static void LookAt(Vector3 position) {
        for (int attempt = 0; attempt < 3 && !IsInSight(position); ++attempt) {
            const Vector2 from = OnScreen(position);
            const Vector2 middle(640, 440);
            const Vector2 step = middle - from;
            const float length = step.magnitude();
            const Vector2 start = middle - step * std::min(1.0F, 300 / std::max(length, 1.0F));
            DragFinger(start, middle, 20);
            StepSeconds(0.3);
        }
    }

    static Quimble* Hungriest() {
        Quimble* hungriest = nullptr;
        for (const Ref<Quimble>& quimble : quimbles().GetAllActiveQuimbles()) {
            if (!hungriest ||
                quimble->characteristics().foodPoints()->value() < hungriest->characteristics().foodPoints()->value())
                hungriest = quimble.Get();
        }
        return hungriest;
    }

    /// A place on the meadow for a building, away from where the creatures crowd.
    static void Build(std::string_view entry, std::string_view nameId) {
        const int before = Count(nameId);
        for (const Vector3 spot : {Vector3(-6, 0, 2), Vector3(-3, 0, 6), Vector3(3, 0, -2), Vector3(-8, 0, -3)}) {
            if (Count(nameId) > before)
                return;
            LookAt(spot);
            DragOut(entry, [&] { return spot; }, 0.5);
        }
    }

    static void TapOnWorld(Vector3 position) {
        LookAt(position);
        TapAt(OnScreen(position));
        StepSeconds(0.6);
    }

    /// Keeps a picture of each view that the story opens, once.
    static void PhotographViews() {
        static bool pip = false;
        static bool notice = false;
        if (!std::exchange(pip, pip || panel<PipCameraUIPanel>().IsVisible()) && pip)
            Photograph(Format("pip_{0}", Goal()));
        if (!std::exchange(notice, notice || panel<EmergentAugmentationNotif>().IsVisible()) && notice) {
            StepSeconds(2.5);
            Photograph("flag");
        }
    }

    /// One round of what the goal on the HUD asks, in the route's way.
    static void Tend(const Route& route) {
        PhotographViews();
        const std::string goal = Goal();
        if (panel<ConsoleTextBox>().IsVisible()) {
            if (!AnswerChoice() && !DismissPanels())
                TapAt(kEmptyGround);
            StepSeconds(0.4);
            return;
        }
        if (panel<CameraPanTutorial>().IsVisible()) {
            DragFinger(kEmptyGround, kEmptyGround - Vector2(240, 0), 30);
            StepSeconds(0.4);
            return;
        }
        if (panel<CameraPinchTutorial>().IsVisible()) {
            Pinch(300, 60);
            return;
        }
        if (DismissPanels()) {
            StepSeconds(0.4);
            return;
        }
        if (population() > 0 && panel<ToolbarInteractableTutorial>().IsVisible()) {
            DragOut("apple", [] { return SomeQuimble().cachedPosition() + Vector3(-1.2F, 0, 0); });
            return;
        }
        if (population() > 0 && panel<ToolbarToolTutorial>().IsVisible()) {
            Rub("sponge", SomeQuimble(), 3);
            return;
        }
        // Both feed the colony, or it would not grow; while the weak one starves, the cruel one feeds only the others.
        if (route.kind || goal != "one_weak") {
            if (Quimble* hungriest = Hungriest(); hungriest && hungriest->characteristics().foodPoints()->value() < 40)
                LookAt(hungriest->cachedPosition());
            FeedTheHungry();
        } else {
            FeedAllButTheWeakest();
        }

        if (goal == "one_egg" || goal == "one_lost") {
            if (goal == "one_lost" && Count("egg") == 0)
                DragOut("egg", [] { return Vector3(-2, 0, 0); });
            if (WorldInteractable* egg = First<WorldInteractable>("egg"))
                TapOnWorld(egg->transform().position() + Vector3(0, 0.3F, 0));
        } else if (goal == "one_ball" && Count("ball") == 0) {
            DragOut("ball", [] { return Vector3(-2.5F, 0, -1.5F); });
        } else if (goal == "one_hammer") {
            if (WorldInteractable* rock = First<WorldInteractable>("rock")) {
                const Vector3 rockAt = rock->transform().position();
                LookAt(rockAt);
                DragOut("hammer", [&] { return rockAt + Vector3(0, 0.4F, 0); });
            }
        } else if (goal == "one_home") {
            Build("dwelling", "dwelling");
        } else if (goal == "one_bridge") {
            // Bones that the console pointed out are carried first; trees are felled once they are gone.
            if (Count("wood") == 0 && Count("bones") == 0) {
                if (WorldInteractable* tree = First<WorldInteractable>("tree")) {
                    const Vector3 treeAt = tree->transform().position();
                    LookAt(treeAt);
                    DragOut("axe", [&] { return treeAt + Vector3(0, 0.75F, 0); });
                }
            }
        } else if (goal == "one_grow8" && route.kind) {
            if (Count("bath") == 0 && gems().value() >= 15 && SharedBoolReference("ItemUnlocks.bath").value())
                Build("bath", "bath");
            else if (Count("apple_tree") == 0 && gems().value() >= 10)
                Build("apple_tree", "apple_tree");
            else
                WashTheDirtiest();
        } else if (goal == "one_bonfire") {
            if (!route.kind && !Flag("bugged"))
                SetTheBugsOnOne();
            else if (Count("bonfire") == 0)
                Build("bonfire", "bonfire");
        } else if (goal == "one_station") {
            TapOnWorld(Vector3(11, 1.2F, 0));
        } else if (route.kind) {
            WashTheDirtiest();
        }
        StepSeconds(0.4);
    }

    /// Drops an apple by a hungry Quimble in sight that is neither near starving nor near the one that is.
    static void FeedAllButTheWeakest() {
        const Quimble* weakest = Hungriest();
        for (const Ref<Quimble>& quimble : quimbles().GetAllActiveQuimbles()) {
            const int food = quimble->characteristics().foodPoints()->value();
            const bool nearTheWeakest =
                weakest && (weakest->cachedPosition() - quimble->cachedPosition()).magnitude() < 6;
            if (food < 30 || food >= 60 || nearTheWeakest || !IsInSight(quimble->cachedPosition()) ||
                Count("apple") > 2)
                continue;
            const Ref<Quimble> fed(quimble);
            DragOut("apple", [&] { return fed ? fed->cachedPosition() + Vector3(-1, 0, 0) : Vector3(-2, 0, 0); });
            return;
        }
    }

    static void WashTheDirtiest() {
        if (population() == 0)
            return;
        Quimble& dirtiest = Dirtiest();
        if (dirtiest.characteristics().cleanPoints()->value() >= 60)
            return;
        LookAt(dirtiest.cachedPosition());
        Rub("sponge", dirtiest, 3);
    }

    static void SetTheBugsOnOne() {
        if (population() == 0)
            return;
        Quimble& someone = SomeQuimble();
        LookAt(someone.cachedPosition());
        const Ref<Quimble> target(&someone);
        DragOut("bug", [&] { return target ? target->cachedPosition() + Vector3(0, 0.3F, 0) : Vector3(0, 0, 0); }, 1);
        StepSeconds(2);
    }

    static void PlayUntil(std::string_view what, const Route& route, const std::function<bool()>& done,
                          double maxSeconds) {
        try {
            Await(
                what,
                [&] {
                    if (!done())
                        Tend(route);
                    return done();
                },
                maxSeconds);
        } catch (...) {
            Photograph(Format("stuck_{0}", Goal()));
            ADD_FAILURE() << "stuck at " << Goal() << " with " << population() << " Quimbles, " << Count("egg")
                          << " eggs, lost " << SharedBoolReference("FirstIsland.lost").value() << ", egg unlocked "
                          << SharedBoolReference("Unlocks.egg").value() << ", weak told " << Told("told_weak");
            throw;
        }
    }

    /// From the start screen to the end of the recap: the whole of the green island.
    static void PlayTheGreenIsland(const Route& route, const std::function<void()>& halfway) {
        answers = route.answers;
        PlayUntil("the bridge to be due", route, [] { return Goal() == "one_bridge"; }, 1500);
        halfway();
        PlayUntil("the forecast", route, [] { return Told("told_forecast"); }, 2400);
        Await(
            "the recap", [] { return IsShown("Recap/Window/Continue") && !controller().isHandlingGameTransition(); },
            60);
        Photograph(route.kind ? "recap_kind" : "recap_cruel");
        Tap("Recap/Window/Continue");
        Await("the works island's title", [] { return panel<ChapterTitlePanel>().IsVisible(); });
        Await("the end of the move", [] { return !controller().isHandlingGameTransition(); });
    }

    static int Score(PersonalityQuality quality) {
        return manager<PlayerChoiceManager>().GatherPersonalityQualityScores().at(quality);
    }
};

void BeginANewGame(ActOne& player) {
    player.Boot();
    player.Tap("Start Screen/Menu/New Game");
    player.AwaitGame();
}

void ContinueTheGame(ActOne& player) {
    player.Boot();
    if (player.IsShown("Start Screen/Menu/Continue")) {
        player.Tap("Start Screen/Menu/Continue");
        player.AwaitGame();
    }
}

TEST(ActOne, AKindKeeperFeedsWashesAndSingsAndTakesEveryQuimbleAlong) {
    RunInProcess([] {
        ActOne player;
        BeginANewGame(player);
        player.answers = kKind.answers;
        player.PlayUntil("a home", kKind, [] { return ActOne::Goal() == "one_bridge"; }, 1500);
        EXPECT_TRUE(ActOne::Flag("logged_hunger"));
        EXPECT_TRUE(player.Count("dwelling") > 0);
        Frame::SetPaused(true);
        player.Await("the save", [] { return !BrindleTools::Game::hasUnfinishedSaves(); });
    });

    // The game is closed in the middle of the act, and goes on at the goal where it was.
    RunInProcess([] {
        ActOne player;
        ContinueTheGame(player);
        EXPECT_EQ(ActOne::Goal(), "one_bridge");
        player.PlayTheGreenIsland(kKind, [] {});
        EXPECT_TRUE(ActOne::Flag("bridge_trees"));
        EXPECT_TRUE(ActOne::Flag("sang"));
        EXPECT_TRUE(ActOne::Flag("fed_weak"));
        EXPECT_TRUE(ActOne::Flag("took_all"));
        EXPECT_FALSE(ActOne::Flag("bugged"));
        EXPECT_GT(ActOne::Score(PersonalityQuality::Caring), ActOne::Score(PersonalityQuality::Volatile));
        EXPECT_EQ(player.population(), SharedIntReference("Story.carried").value()) << "Every last one came along.";
    });
}

TEST(ActOne, ACruelKeeperBuildsWithBonesSetsTheBugsOnOneAndTakesOnlyTheStrong) {
    RunInProcess([] {
        ActOne player;
        BeginANewGame(player);
        player.PlayTheGreenIsland(kCruel, [] {});
        EXPECT_TRUE(ActOne::Flag("logged_curious"));
        EXPECT_TRUE(ActOne::Flag("bridge_bones"));
        EXPECT_TRUE(ActOne::Flag("bugged"));
        EXPECT_TRUE(ActOne::Flag("hushed"));
        // The weak one finds the apples dropped for the others, so it lives even here.
        EXPECT_TRUE(ActOne::Flag("fed_weak") || ActOne::Flag("let_die"));
        EXPECT_TRUE(ActOne::Flag("took_strong"));
        EXPECT_GT(ActOne::Score(PersonalityQuality::Volatile), ActOne::Score(PersonalityQuality::Caring));
        EXPECT_EQ(player.population(), 4) << "Only the strong ones came along.";
    });
}

} // namespace
} // namespace Testing
