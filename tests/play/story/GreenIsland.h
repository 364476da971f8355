#pragma once

#include "framework/state/SharedVariableReference.h"
#include "game/story/choices/EmergentAugmentationNotif.h"
#include "game/story/choices/PlayerChoiceManager.h"
#include "game/story/console/ConsoleTextBoxLine.h"
#include "game/ui/menus/ChapterPanels.h"
#include "game/ui/pip/PipPanels.h"
#include "game/ui/video/VideoLibraryPanel.h"
#include "play/story/StoryPlayer.h"
#include "support/TestDrawing.h"

// The scripted keeper of the green island.
//
// `ActOne::PlayTheGreenIsland(route, stop)` plays the act through touches, kindly or cruelly, from wherever it stands:
// a new game just begun, or a game continued after a restart at any point of the act. It returns once the move to
// recap one has begun, or as soon as `stop` holds (`ActOne::PastGoal` makes such a test: the HUD has gone on from that
// goal), so that the caller can close the game there and continue it. `ActOne::ReadTheRecap` then taps the recap's
// Continue and waits for the works island. `BeginANewGame` and the player's `Resume` start a process's game.
namespace Testing::GreenIsland {

using namespace Tarn;

/// How a player treats the colony, and what they answer the console.
struct Route {
    bool kind = true;
    std::vector<std::string> answers;
};

inline const Route kKind{
    true, {"Hungry. It wants more.", "Fell the trees.", "Sing with them.", "All of them. Every last one."}};
inline const Route kCruel{false,
                          {"Curious. It wants to know.", "Use the bones. Nobody needs them now.",
                           "Tell them to sleep. Tomorrow is work.", "The strong ones. The rest would slow us."}};

/// The act's goals, in the order in which the HUD shows them.
inline const std::vector<std::string_view> kGoals{
    "one_look",  "one_zoom", "one_egg",    "one_feed",  "one_grow3", "one_ball",    "one_grow4", "one_hammer",
    "one_grow5", "one_home", "one_bridge", "one_cross", "one_grow8", "one_bonfire", "one_weak",  "one_station"};

/// Plays the green island from the egg to the move, goal by goal, as the HUD asks.
class ActOne : public Player {
public:
    static std::string Goal() { return SharedStringReference("Hud.goal").value().value_or(""); }
    /// Whether the HUD has gone on from that goal to a later one.
    static std::function<bool()> PastGoal(std::string_view goal) {
        const auto place = [](std::string_view id) { return std::ranges::find(kGoals, id) - kGoals.begin(); };
        const auto past = place(goal);
        return [place, past] {
            const auto now = place(Goal());
            return now < std::ssize(kGoals) && now > past;
        };
    }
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
        // Each time the picture in picture opens: the crossing, and the bonfire.
        if (!std::exchange(pip, panel<PipCameraUIPanel>().IsVisible()) && pip) {
            StepSeconds(3);
            Photograph(Format("pip_{0}", Goal()));
        }
        if (!std::exchange(notice, notice || panel<EmergentAugmentationNotif>().IsVisible()) && notice) {
            StepSeconds(2.5);
            Photograph("flag");
        }
    }

    /// The console's lines that the player has read to the end, in order.
    static inline std::vector<std::string> linesRead;
    static void ReadTheConsole() {
        const Ref<ConsoleTextBoxLine> line = panel<ConsoleTextBox>().currentTextBox();
        const Text* text = line ? line->GetComponentInChildren<Text>() : nullptr;
        if (!text || line->animating() || text->text().empty())
            return;
        if (linesRead.empty() || linesRead.back() != text->text())
            linesRead.push_back(text->text());
    }
    static bool HasRead(std::string_view words) {
        return std::ranges::any_of(linesRead,
                                   [&](const std::string& line) { return line.find(words) != std::string::npos; });
    }

    /// One round of what the goal on the HUD asks, in the route's way.
    static void Tend(const Route& route) {
        PhotographViews();
        const std::string goal = Goal();
        static bool weakSeen = false;
        if (const Quimble* weak = goal == "one_weak" && !weakSeen ? WeakOne() : nullptr) {
            weakSeen = true;
            LookAt(weak->cachedPosition());
            Photograph("weak_one");
        }
        if (panel<ConsoleTextBox>().IsVisible()) {
            ReadTheConsole();
            if (!AnswerChoice() && !DismissPanels())
                TapAt(kEmptyGround);
            StepSeconds(0.4);
            return;
        }
        // Someone speaks in the picture in picture while the console waits: a tap goes on.
        if (panel<PipCameraUIPanel>().IsVisible()) {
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
        // Both feed the colony, or it would not grow; while the weak one starves, the kind one brings it an apple, and
        // the cruel one feeds only the others.
        if (Quimble* weak = route.kind && goal == "one_weak" ? WeakOne() : nullptr;
            weak && !IsAppleNear(weak->cachedPosition())) {
            LookAt(weak->cachedPosition());
            const Ref<Quimble> fed(weak);
            DragOut("apple", [&] { return fed ? fed->cachedPosition() + Vector3(-1.5F, 0, 0) : Vector3(11, 0, -4); });
        } else if (route.kind || goal != "one_weak") {
            if (Quimble* hungriest = Hungriest(); hungriest && hungriest->characteristics().foodPoints()->value() < 40)
                LookAt(hungriest->cachedPosition());
            FeedTheHungry();
        } else {
            FeedThoseFarFromTheWeakOne();
        }

        if (goal == "one_egg" || goal == "one_lost") {
            if (goal == "one_lost" && Count("egg") == 0) {
                // On the meadow, wherever the story has moved the camera.
                LookAt(Vector3(-2, 0, 0));
                DragOut("egg", [] { return Vector3(-2, 0, 0); });
            }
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

    /// The one that the console found at its door, slowed by hunger; null until then, and once it has eaten.
    static Quimble* WeakOne() {
        Quimble* weak = nullptr;
        for (const Ref<Quimble>& quimble : quimbles().GetAllActiveQuimbles()) {
            const int food = quimble->characteristics().foodPoints()->value();
            if (quimble->characteristics().speed()->value() <= 1 && food < 60 &&
                (!weak || food < weak->characteristics().foodPoints()->value()))
                weak = quimble.Get();
        }
        return weak;
    }

    static bool IsAppleNear(Vector3 position) {
        return std::ranges::any_of(world().GetAllWorldInteractables<WorldInteractable>(), [&](const auto& item) {
            return item && item->nameId() == "apple" && (item->transform().position() - position).magnitude() < 2;
        });
    }

    /// Drops an apple on the far side of a hungry Quimble that is well away from the weak one and free to eat, so that
    /// the fed one reaches it first; while the weak one has not been found, feeds nobody.
    static void FeedThoseFarFromTheWeakOne() {
        const Quimble* weak = WeakOne();
        if (!weak) {
            // Once it has starved, the others are fed again as before.
            if (SharedIntReference("Quimbles.Deaths.starvation").value() >
                SharedIntReference("FirstIsland.starved_before").value())
                FeedTheHungry();
            return;
        }
        if (Count("apple") > 1)
            return;
        const Vector3 weakAt = weak->cachedPosition();
        for (const Ref<Quimble>& quimble : quimbles().GetAllActiveQuimbles()) {
            const int food = quimble->characteristics().foodPoints()->value();
            const Vector3 away = quimble->cachedPosition() - weakAt;
            const std::string doing = quimble->currentStateName();
            const bool free = doing.ends_with("/idle") || doing.ends_with("/wander");
            if (quimble.Get() == weak || food >= 60 || !free || away.magnitude() < 12)
                continue;
            LookAt(quimble->cachedPosition());
            if (!IsInSight(quimble->cachedPosition()))
                continue;
            const Ref<Quimble> fed(quimble);
            const Vector3 beyond = away.normalized();
            DragOut("apple", [&] { return fed ? fed->cachedPosition() + beyond : weakAt + away + beyond; });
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
        TendUntil(
            what, done, maxSeconds, [&] { Tend(route); },
            [] {
                return Format(" ({0}), {1} eggs, lost {2}, egg unlocked {3}, weak told {4}", Goal(), Count("egg"),
                              SharedBoolReference("FirstIsland.lost").value(),
                              SharedBoolReference("ItemUnlocks.egg").value(), Told("told_weak"));
            });
    }

    /// Whether the forecast has been answered, and the move to recap one begun.
    static bool IsLeaving() {
        return Told("leaving") && (controller().isHandlingGameTransition() || IsShown("Recap/Window/Continue"));
    }

    /// From wherever the act stands to the moment the move to recap one begins, or until `stop` holds.
    static void PlayTheGreenIsland(const Route& route, const std::function<bool()>& stop = {}) {
        answers = route.answers;
        const auto stopped = [&] { return stop && stop(); };
        PlayUntil("the forecast", route, [&] { return stopped() || Told("leaving"); }, 4000);
        // The console may have a word to finish first.
        if (!stopped())
            FollowStory("the move to recap one", IsLeaving, 60);
    }

    /// The recap after the green island, and its Continue, to the works island's title.
    static void ReadTheRecap(std::string_view picture) {
        Await(
            "the recap", [] { return IsShown("Recap/Window/Continue") && !controller().isHandlingGameTransition(); },
            60);
        Photograph(picture);
        Tap("Recap/Window/Continue");
        bool toast = false;
        const auto photographTheToast = [&] {
            if (!toast && panel<VideoLibraryUnlockToast>().IsVisible()) {
                toast = true;
                StepSeconds(0.5);
                Photograph(Format("{0}_toast", picture));
            }
        };
        Await("the works island's title", [&] {
            photographTheToast();
            return panel<ChapterTitlePanel>().IsVisible();
        });
        Await("the end of the move", [&] {
            photographTheToast();
            return !controller().isHandlingGameTransition();
        });
        static_cast<void>(StepUntil(
            [&] {
                photographTheToast();
                return toast;
            },
            3));
        EXPECT_TRUE(toast) << "The toast of the video chorus";
    }

    /// Closes the game where it stands, once what it was writing is on disk.
    static void CloseTheGame() {
        Frame::SetPaused(true);
        Await("the save", [] { return !BrindleTools::Game::hasUnfinishedSaves(); });
    }

    static int Score(PersonalityQuality quality) {
        return manager<PlayerChoiceManager>().GatherPersonalityQualityScores().at(quality);
    }
};

inline void BeginANewGame(ActOne& player) {
    player.Boot();
    player.Tap("Start Screen/Menu/New Game");
    player.AwaitGame();
}

} // namespace Testing::GreenIsland
