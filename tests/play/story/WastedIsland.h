#pragma once

#include "engine/scene/SceneObject.h"
#include "game/flow/TarnGameController.h"
#include "game/ui/UIManager.h"
#include "game/ui/epilogue/EpilogueDirector.h"
#include "game/ui/epilogue/SharableUI.h"
#include "game/ui/menus/GameOverPanels.h"
#include "game/ui/pip/PipPanels.h"
#include "game/ui/story/Act3Panels.h"
#include "game/ui/story/StoryPrompts.h"
#include "play/story/StoryPlayer.h"
#include "support/TestDrawing.h"

#include <set>

// The scripted keeper of the wasted island.
//
// `PlayTheWastedIsland(player, route, stop)` plays the act through touches alone, from wherever it stands: the colony
// just come ashore from the works island's recap, or a game continued after a restart at any point of the act. It does
// what the HUD's goal asks, in the route's way, through the epilogue, the personality card and its Continue, to the
// credits with the choice statistics, and returns at the start screen. `stop`, asked between rounds, ends it early;
// `AfterGoal(goal)` makes one that stops as soon as that goal has given way to the next, so that the caller can close
// the game there and continue it.
namespace Testing::WastedIsland {

using namespace Tarn;
using Murmel::MusicManager;

/// How a keeper treats the wasted island, and what they answer the station.
struct Route {
    bool kind = true;
    std::vector<std::string> answers;
};

/// Harms the maw, tries the ineffable tool, leaves the instruments alone, and stays.
inline const Route kKind{true, {"I will stay."}};
/// Feeds the maw, cuts Quimbles down with the gifts, nukes the colony, and switches the station off.
inline const Route kCruel{false, {"Switch the station off."}};

/// The goals of the act, as the HUD shows them.
namespace Goals {
inline constexpr std::string_view kMaw = "Feed them, not it";
inline constexpr std::string_view kGifts = "Try one of the new tools";
inline constexpr std::string_view kBuild = "Build a townhouse and a bath";
inline constexpr std::string_view kQuestions = "Answer the station";
inline constexpr std::string_view kMonolith = "Tap the monolith on the south shore";
inline constexpr std::string_view kPortal = "Watch them go through the portal";
inline constexpr std::string_view kEgg = "Wait for the last egg to hatch";
inline constexpr std::string_view kTapEgg = "Tap the egg";
} // namespace Goals

/// Plays the wasted island through touches, goal by goal, to the credits.
class Wasteland : public Player {
public:
    static bool Bool(const std::string& variable) { return SharedBoolReference(variable).value(); }
    /// The goal on the HUD; empty once the game is over.
    static std::string Goal() { return TarnGameInstance::current() ? GoalOnHud() : ""; }
    static std::string Song() {
        const MusicManager* music = MusicManager::instance();
        return music && music->songPlaying() ? music->songPlaying()->name() : "";
    }
    static bool ConsoleSays(std::string_view words) {
        for (const Ref<Text>& text : panel<ConsoleTextBox>().GetComponentsInChildren<Text>()) {
            if (text && text->text().find(words) != std::string::npos)
                return true;
        }
        return false;
    }

    /// What the console said in the epilogue, and the title on the personality card.
    static inline std::vector<std::string> farewell;
    static inline std::string cardTitle;
    /// The act's flags that the keeper earned, as they stood when the epilogue began.
    static inline std::set<std::string> flags;
    static inline bool sawTheStatistics = false;
    static inline bool sawTheVoid = false;
    static inline bool sawTheRealGameOver = false;
    static inline bool sawTheFakeGameOver = false;
    static inline bool toldToWaitForTheEgg = false;
    static inline bool toldToTapTheEgg = false;
    static inline int questionsAnswered = 0;
    /// How many lived when the portal opened, and when the station let them go.
    static inline int atThePortal = -1;
    static inline int atTheEnd = -1;

    /// Keeps a picture by that name, unless there is one already.
    static void PhotographOnce(const std::string& name, double afterSeconds = 0) {
        static std::set<std::string> taken;
        if (!taken.insert(name).second)
            return;
        StepSeconds(afterSeconds);
        Photograph(name);
    }

    static bool IsDark() {
        const Ref<Act3FadeCanvas> dark = manager<UIManager>().GetPanel<Act3FadeCanvas>();
        return dark && dark->IsVisible();
    }

    /// Keeps one picture of each of the act's panels and views, the first time it shows.
    static void PhotographViews() {
        UIManager& ui = manager<UIManager>();
        const std::pair<std::string, bool> views[] = {
            {"wasted_arrival_dark", IsDark() && !Bool("ThirdIsland.told_arrival")},
            {"wasted_maw_eyes", ui.GetPanel<GlitchyPipPanel>() && ui.GetPanel<GlitchyPipPanel>()->IsVisible()},
            {"wasted_loading_bar", ui.GetPanel<LoadingBarAct3>() && ui.GetPanel<LoadingBarAct3>()->IsVisible()},
            {"wasted_void", ui.GetPanel<VoidTextReadoutPanel>() && ui.GetPanel<VoidTextReadoutPanel>()->IsVisible()},
            {"wasted_portal", Count("portal") > 0 && Goal() == Goals::kPortal},
            {"wasted_portal_dark", IsDark() && Bool("ThirdIsland.due_portal")},
        };
        for (const auto& [name, shown] : views) {
            if (shown)
                PhotographOnce(name, name.ends_with("dark") ? 0.3 : 2);
        }
        sawTheVoid |= views[3].second;
    }

    /// Presses and photographs a button of one of the act's panels, if it shows.
    static bool Press(Transform* button, std::string_view picture) {
        if (!button || !button->sceneObject().activeInHierarchy())
            return false;
        StepSeconds(0.8);
        PhotographOnce(std::string(picture));
        TapOn(*button);
        StepSeconds(0.4);
        return true;
    }

    /// Closes what the act puts up, as its screen asks: the glitching cards and notices, the questions, the station's
    /// "Are you sure?" and the game overs. Answers whether there was one.
    static bool DismissTheWastedPanels() {
        UIManager& ui = manager<UIManager>();
        // The game over shows above whatever else is open.
        if (const Ref<GameOverPanel> over = ui.GetPanel<GameOverPanel>(); over && over->IsVisible()) {
            sawTheRealGameOver = true;
            return Press(over->transform().Find("Window/Continue"), "wasted_game_over");
        }
        if (const Ref<ItemUnlockPanel> card = ui.glitchyItemUnlockPanel(); card && card->IsVisible()) {
            Press(card->transform().Find("Card/Button"), Format("wasted_gift_{0}", ++panelsSeen));
            return true;
        }
        if (const Ref<GlitchySystemMessagePanel> message = ui.GetPanel<GlitchySystemMessagePanel>();
            message && message->IsVisible()) {
            StepSeconds(1);
            Photograph(Format("wasted_notice_{0}", ++panelsSeen));
            TapAt(kEmptyGround);
            return true;
        }
        if (const Ref<ManyLayeringQuestionsPanel> questions = ui.GetPanel<ManyLayeringQuestionsPanel>();
            questions && questions->IsVisible()) {
            for (int q = 6; q >= 1; --q) {
                Transform* answer = questions->transform().Find(Format("Q{0}/Box/Answers/First", q));
                if (answer && answer->sceneObject().activeInHierarchy()) {
                    if (questionsAnswered == 2)
                        Photograph("wasted_questions");
                    TapOn(*answer);
                    ++questionsAnswered;
                    return true;
                }
            }
            return false;
        }
        if (ui.GetPanel<AreYouSurePanel>()->IsVisible() && IsShown("AreYouSure(Clone)/Window/Yes")) {
            StepSeconds(0.8);
            Photograph("wasted_are_you_sure");
            Tap("AreYouSure(Clone)/Window/Yes");
            return true;
        }
        if (const Ref<FakeGameOverPanel> over = ui.GetPanel<FakeGameOverPanel>(); over && over->IsVisible()) {
            sawTheFakeGameOver = true;
            return Press(over->transform().Find("Window/Continue"), "wasted_fake_game_over");
        }
        return false;
    }

    /// Drops an apple beside the hungriest Quimble in sight, but never where the maw would take it, nor once the
    /// portal has opened and they are leaving.
    static void FeedTheColony() {
        if (panel<ConsoleTextBox>().IsVisible() || Bool("ThirdIsland.due_portal"))
            return;
        const WorldInteractable* maw = First<WorldInteractable>("maw");
        Quimble* hungriest = nullptr;
        int wanting = 0;
        for (const Ref<Quimble>& quimble : quimbles().GetAllActiveQuimbles()) {
            const int food = quimble->characteristics().foodPoints()->value();
            if (food >= 50)
                continue;
            ++wanting;
            if (maw && Vector3::Distance(maw->transform().position(), quimble->cachedPosition()) < 4)
                continue;
            if (IsInSight(quimble->cachedPosition()) &&
                (!hungriest || food < hungriest->characteristics().foodPoints()->value()))
                hungriest = quimble.Get();
        }
        if (!hungriest || Count("apple") >= wanting)
            return;
        const Ref<Quimble> fed(hungriest);
        DragOut("apple", [&] { return fed ? fed->cachedPosition() + Vector3(-1, 0, 0) : Vector3(-2, 0, 0); });
    }

    /// Drags the island until the place is well inside the view, above the toolbar.
    static void LookAt(Vector3 position) {
        const Vector2 middle(640, 400);
        for (int drag = 0; drag < 8; ++drag) {
            const Vector2 point = OnScreen(position);
            if (std::abs(point.x - middle.x) < 200 && std::abs(point.y - middle.y) < 120)
                return;
            const Vector2 step = Vector2::ClampMagnitude(middle - point, 300);
            DragFinger(middle - step * 0.5F, middle + step * 0.5F, 30);
            StepSeconds(0.5);
        }
    }

    static Vector3 AtSomeQuimble() {
        for (const Ref<Quimble>& quimble : quimbles().GetAllActiveQuimbles())
            return quimble->cachedPosition();
        return SceneObject::Find("Landing")->transform().position();
    }

    /// The maw is struck with the hammer, or fed an apple.
    static void AnswerTheMaw(const Route& route) {
        const WorldInteractable* maw = First<WorldInteractable>("maw");
        if (!maw)
            return;
        const Vector3 at = maw->transform().position();
        if (route.kind && SharedIntReference("Island.maw_harmed").value() < 1) {
            LookAt(at);
            DragOut("hammer", [&] { return at + Vector3(0, 0.2F, 0); });
        } else if (!route.kind && !Bool("ThirdIsland.three_fed_maw") && Count("apple") < 2) {
            LookAt(at);
            DragOut("apple", [&] { return at + Vector3(0, 0.2F, 0); });
        }
        StepSeconds(1);
    }

    /// The kind keeper tries the ineffable tool on the dead ground; the cruel one takes the chainsaw and the super bug
    /// to a Quimble.
    static void TryTheGifts(const Route& route) {
        static int tries = 0;
        if (route.kind) {
            const Vector3 ground(-5, 0, 4);
            LookAt(ground);
            DragOut("ineffable", [&] { return ground; }, 1);
        } else {
            LookAt(AtSomeQuimble());
            DragOut(tries++ % 2 == 0 ? "chainsaw" : "super_bug", AtSomeQuimble, 2);
        }
        StepSeconds(2);
    }

    /// Builds whichever of the townhouse and the bath is missing, trying other places while something is in the way.
    static void BuildHomes() {
        static int spot = 0;
        const Vector3 spots[] = {Vector3(-6, 0, 2), Vector3(7, 0, 7), Vector3(-9, 0, -1), Vector3(5, 0, -6)};
        for (const std::string_view entry : {"dwelling2", "bath"}) {
            if (Count(entry) > 0)
                continue;
            const Vector3 at = spots[spot++ % std::size(spots)];
            LookAt(at);
            DragOut(entry, [&] { return at; }, 0.5);
            return;
        }
    }

    /// Rounds that the cruel keeper still watches the island after the nuke, before going to the stone.
    static inline int watchingTheBlast = 0;

    /// The cruel keeper sets the nuke off among the colony before going to the stone.
    static void NukeTheColony() {
        watchingTheBlast = 60;
        LookAt(AtSomeQuimble());
        DragOut("nuke", AtSomeQuimble);
        if (WorldInteractable* nuke = First<WorldInteractable>("nuke")) {
            TapAt(OnScreen(nuke->transform().position() + Vector3(0, 0.3F, 0)));
            StepSeconds(3);
        }
    }

    /// Taps the egg that fell after the colony was lost, once it has come down.
    static void TapTheLastEgg() {
        const WorldInteractable* egg = First<WorldInteractable>("egg");
        if (!egg || egg->isMoving())
            return;
        const Vector3 at = egg->transform().position();
        LookAt(at);
        TapAt(OnScreen(at + Vector3(0, 0.3F, 0)));
        StepSeconds(0.5);
    }

    static void TapTheMonolith() {
        const WorldInteractable* monolith = First<WorldInteractable>("monolith");
        if (!monolith)
            return;
        const Vector3 stone = monolith->transform().position();
        LookAt(stone);
        TapAt(OnScreen(stone + Vector3(0, 0.8F, 0)));
        StepSeconds(1);
    }

    static EpilogueDirector* Director() {
        const SceneObject* object = SceneObject::Find("Director");
        return object ? object->GetComponent<EpilogueDirector>() : nullptr;
    }

    /// The texts of an object and all that it holds, one after another.
    static std::string TextsOf(std::string_view path) {
        std::string texts;
        if (const SceneObject* object = SceneObject::Find(path)) {
            for (const Ref<Text>& text : object->GetComponentsInChildren<Text>())
                texts += (texts.empty() ? "" : " ") + text->text();
        }
        return texts;
    }

    /// One round of the epilogue: the farewell tapped on, the card read and continued from, the statistics seen.
    static void WatchTheEnd() {
        if (atTheEnd < 0)
            atTheEnd = population();
        if (flags.empty()) {
            for (const char* flag : {"three_fed_maw", "three_fought_maw", "three_cut_down", "three_ineffable",
                                     "three_nuked", "three_stayed", "three_let_go", "three_switched_off"}) {
                if (Bool(Format("ThirdIsland.{0}", flag)))
                    flags.insert(flag);
            }
        }
        if (IsShown("Credits Roll/Statistics")) {
            sawTheStatistics = true;
            PhotographOnce("credits_statistics", 9);
        } else if (IsShown("Credits Roll")) {
        } else if (IsDark()) {
            PhotographOnce("wasted_leaving_dark", 0.5);
        } else if (IsShown("Epilogue/Readout/Code")) {
            PhotographOnce("epilogue_readout", 1.5);
        } else if (Director() && Director()->currentState() == EpilogueDirector::STATE_QUIMBLE_GALAXY) {
            PhotographOnce("epilogue_galaxy", 6);
        } else if (IsShown("Card/Continue") && Director() && Director()->sharablePanel()->IsVisible()) {
            StepSeconds(1.5);
            cardTitle = TextsOf("Card/Card");
            Photograph("epilogue_card");
            Tap("Card/Continue");
        } else if (panel<ConsoleTextBox>().IsVisible()) {
            for (const Ref<Text>& text : panel<ConsoleTextBox>().GetComponentsInChildren<Text>()) {
                if (text && !text->text().empty() && (farewell.empty() || farewell.back() != text->text()))
                    farewell.push_back(text->text());
            }
            if (Director())
                PhotographOnce("epilogue_console", 1.5);
            TapAt({640, 360});
        }
        StepSeconds(0.4);
    }

    /// One round of what the HUD's goal asks, in the route's way.
    static void Tend(const Route& route) {
        if (!TarnGameInstance::current() || controller().isHandlingGameTransition()) {
            StepSeconds(0.4);
            return;
        }
        // Once the last choice is made the island is left alone: what follows is only to be watched.
        if (IsShown("Credits Roll") || InState("End") || Bool("ThirdIsland.leaving")) {
            WatchTheEnd();
            return;
        }
        PhotographViews();
        toldToWaitForTheEgg |= Goal() == Goals::kEgg;
        toldToTapTheEgg |= Goal() == Goals::kTapEgg;
        if (atThePortal < 0 && Goal() == Goals::kPortal)
            atThePortal = population();
        if (DismissTheWastedPanels() || AnswerChoice() || DismissPanels()) {
            StepSeconds(0.4);
            return;
        }
        if (panel<ConsoleTextBox>().IsVisible()) {
            TapAt(kEmptyGround);
            StepSeconds(0.4);
            return;
        }
        const std::string goal = Goal();
        FeedTheColony();
        if (goal == Goals::kTapEgg) {
            TapTheLastEgg();
        } else if (goal == Goals::kMaw) {
            AnswerTheMaw(route);
        } else if (goal == Goals::kGifts && !Bool("ThirdIsland.gift_used")) {
            TryTheGifts(route);
        } else if (goal == Goals::kBuild) {
            BuildHomes();
        } else if (goal == Goals::kMonolith && population() > 0 && !Bool("ThirdIsland.due_portal")) {
            if (!route.kind && !Bool("ThirdIsland.three_nuked") && Count("nuke") == 0)
                NukeTheColony();
            else if (route.kind || (Bool("ThirdIsland.three_nuked") && --watchingTheBlast < 0))
                TapTheMonolith();
        }
        StepSeconds(0.4);
    }

    /// Plays on until `done`, and keeps a picture of where it stood if that does not come.
    static void PlayUntil(std::string_view what, const Route& route, const std::function<bool()>& done,
                          double maxSeconds) {
        TendUntil(what, done, maxSeconds, [&] { Tend(route); }, [] { return Format(" and {0} gems", gems().value()); });
    }

    /// The arrival from a new game whose first two islands are over at once, for this act's own tests: a shortcut
    /// that sets the first islands' last choices and the keeper's name, which a whole game makes by play, and, when
    /// `carried` is given, how many come along.
    static void ArriveOnTheWastedIsland(int carried = 0) {
        BeginGame();
        SharedStringReference("Player.name").setValue("Ash");
        if (carried > 0)
            SharedIntReference("Story.carried").setValue(carried);
        SceneObject::Find("Story/Greeting")->GetComponent<BrindleScriptPlayer>()->StopAll(true);
        for (const auto& [island, next] : {std::pair{"FirstIsland", "Two"}, std::pair{"SecondIsland", "Three"}}) {
            SharedBoolReference(Format("{0}.leaving", island)).setValue(true);
            Await(
                "the recap",
                [] { return IsShown("Recap/Window/Continue") && !controller().isHandlingGameTransition(); }, 60);
            StepSeconds(0.5);
            Tap("Recap/Window/Continue");
            Await(next, [&] { return InState(next) && !controller().isHandlingGameTransition(); }, 60);
        }
    }
};

/// Stops once the goal has shown and given way to another.
inline std::function<bool()> AfterGoal(std::string_view goal) {
    return [goal = std::string(goal), seen = false]() mutable {
        const std::string shown = Wasteland::Goal();
        seen |= shown == goal;
        return seen && !shown.empty() && shown != goal;
    };
}

/// From wherever the act stands to the start screen after the credits, or until `stop`.
inline void PlayTheWastedIsland(Wasteland& player, const Route& route, const std::function<bool()>& stop = {}) {
    player.answers = route.answers;
    const auto stopped = [&] { return stop && stop(); };
    player.PlayUntil("the credits", route, [&] { return stopped() || Wasteland::sawTheStatistics; }, 2400);
    if (stopped())
        return;
    player.Await("the end of the credits", [] { return !Wasteland::IsShown("Credits Roll"); }, 120);
    player.AwaitMenu();
}

} // namespace Testing::WastedIsland
