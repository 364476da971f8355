#include "audio/mix/MusicManager.h"
#include "engine/assets/Serialization.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "framework/dialogue/ChoiceUI.h"
#include "framework/script/BrindleScriptPlayer.h"
#include "framework/state/ProgressStateReference.h"
#include "framework/state/SharedVariableReference.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleCharacteristics.h"
#include "game/creatures/QuimbleManager.h"
#include "game/creatures/QuimbleStat.h"
#include "game/flow/TarnGameController.h"
#include "game/story/console/ConsoleTextBox.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/NextGoalUI.h"
#include "game/ui/menus/GameOverPanels.h"
#include "game/ui/story/Act3Panels.h"
#include "game/ui/story/StoryPrompts.h"
#include "game/ui/story/SystemMessagePanels.h"
#include "game/ui/toolbar/MainToolbarDraggableIcon.h"
#include "game/ui/toolbar/MainToolbarPanel.h"
#include "game/world/core/WorldItemData.h"
#include "game/world/core/WorldManager.h"
#include "game/world/inventory/CurrencyItem.h"
#include "game/world/inventory/InventoryManager.h"
#include "game/world/items/WorldObjectEgg.h"
#include "game/world/utility/CameraUtility.h"
#include "support/TestDrawing.h"
#include "support/TestUI.h"
#include "support/game/TestTarn.h"

namespace Testing {
namespace {

using namespace Tarn;
using Murmel::MusicManager;
using testing::HasSubstr;

/// Plays the wasted island through touches, from the recap that leads to it to the epilogue.
class Wasteland : public TarnTest {
protected:
    static WorldManager& world() { return manager<WorldManager>(); }
    static QuimbleManager& quimbles() { return manager<QuimbleManager>(); }
    static MainToolbarPanel& toolbar() { return panel<MainToolbarPanel>(); }
    static int population() { return quimbles().GetActiveCount(); }
    static int Count(std::string_view nameId) { return world().GetWorldInteractableCount(nameId); }
    static bool Bool(const std::string& variable) { return SharedBoolReference(variable).value(); }
    static std::int64_t Gems() { return manager<InventoryManager>().gems()->value(); }

    static bool InState(std::string_view state) {
        ProgressStateReference reference;
        Serialization::FromJson(Json::Parse(Format("\"story/Story.progress#{0}\"", state)), Instance::Of(reference));
        return reference.IsInState();
    }
    static std::string Goal() {
        const auto* goal = toolbar().transform().parent()->GetComponentInChildren<NextGoalUI>();
        return goal ? goal->GetCurrentGoalLocalizationText() : "";
    }
    static std::string Song() {
        const MusicManager* music = MusicManager::instance();
        return music && music->songPlaying() ? music->songPlaying()->name() : "";
    }

    static Vector2 OnScreen(Vector3 position) { return CameraUtility::mainCamera()->WorldToScreenPoint(position).xy(); }
    static Vector3 PositionOf(std::string_view path) { return SceneObject::Find(path)->transform().position(); }
    static Transform* Hud(std::string_view path) { return toolbar().transform().parent()->Find(path); }
    static bool IsOnHud(std::string_view path) {
        const Transform* part = Hud(path);
        return part && part->sceneObject().activeInHierarchy();
    }

    /// Somewhere on the island where a tap meets nothing.
    static constexpr Vector2 kEmptyGround{900, 420};

    /// A new game whose first two islands are over at once: the act begins as the recap after the works island hands
    /// over, with the title and the far bell.
    static void ArriveOnTheWastedIsland() {
        BeginGame();
        SharedStringReference("Player.name").setValue("Ash");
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

    /// The options that this player picks, by their text; where none is shown, the first.
    static inline std::vector<std::string> answers;
    static inline int questionsAnswered = 0;
    static inline int panelsSeen = 0;

    static bool AnswerChoice() {
        std::vector<OptionUI*> shown;
        for (const Ref<OptionUI>& option : panel<ConsoleTextBox>().GetComponentsInChildren<OptionUI>()) {
            if (option && option->sceneObject().activeInHierarchy() && option->currentOption())
                shown.push_back(option.Get());
        }
        if (shown.empty())
            return false;
        StepSeconds(0.5);
        OptionUI* pick = shown.front();
        for (OptionUI* option : shown) {
            const Text* text = option->GetComponentInChildren<Text>();
            if (text && std::ranges::find(answers, text->text()) != answers.end())
                pick = option;
        }
        TapOn(*pick);
        return true;
    }

    static bool TapIfShown(Transform* button) {
        if (!button || !button->sceneObject().activeInHierarchy())
            return false;
        StepSeconds(0.8);
        Photograph(Format("wasted_panel_{0}", ++panelsSeen));
        TapOn(*button);
        return true;
    }

    /// Closes whatever the act puts up, as its screen asks: cards, notices, the questions and the game overs.
    static bool DismissPanels() {
        UIManager& ui = manager<UIManager>();
        if (const Ref<ItemUnlockPanel> card = ui.glitchyItemUnlockPanel();
            card && card->IsVisible() && TapIfShown(card->transform().Find("Card/Button")))
            return true;
        if (const Ref<GlitchySystemMessagePanel> message = ui.GetPanel<GlitchySystemMessagePanel>();
            message && message->IsVisible()) {
            StepSeconds(1);
            Photograph(Format("wasted_panel_{0}", ++panelsSeen));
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
        }
        if (ui.GetPanel<AreYouSurePanel>()->IsVisible() && IsShown("AreYouSure(Clone)/Window/Yes")) {
            StepSeconds(0.8);
            Photograph(Format("wasted_panel_{0}", ++panelsSeen));
            Tap("AreYouSure(Clone)/Window/Yes");
            return true;
        }
        if (const Ref<FakeGameOverPanel> over = ui.GetPanel<FakeGameOverPanel>();
            over && over->IsVisible() && TapIfShown(over->transform().Find("Window/Continue")))
            return true;
        const Ref<GameOverPanel> over = ui.GetPanel<GameOverPanel>();
        return over && over->IsVisible() && TapIfShown(over->transform().Find("Window/Continue"));
    }

    static WorldInteractable* First(std::string_view nameId) {
        for (const Ref<WorldInteractable>& item : world().GetAllWorldInteractables<WorldInteractable>()) {
            if (item && item->nameId() == nameId)
                return item.Get();
        }
        return nullptr;
    }

    /// Drops an apple beside the hungriest creature in sight, while the route keeps them fed.
    static inline bool feeds = true;
    static inline bool feeding = false;
    static void FeedTheHungry() {
        if (!feeds || feeding || panel<ConsoleTextBox>().IsVisible())
            return;
        Quimble* hungriest = nullptr;
        int wanting = 0;
        for (const Ref<Quimble>& quimble : quimbles().GetAllActiveQuimbles()) {
            const int food = quimble->characteristics().foodPoints()->value();
            if (food >= 50)
                continue;
            ++wanting;
            const Vector2 point = OnScreen(quimble->cachedPosition());
            // Nothing is dropped where the maw would take it.
            const WorldInteractable* maw = First("maw");
            if (maw && Vector3::Distance(maw->transform().position(), quimble->cachedPosition()) < 4)
                continue;
            if (point.x > 80 && point.x < 1200 && point.y > 120 && point.y < 540 &&
                (!hungriest || food < hungriest->characteristics().foodPoints()->value()))
                hungriest = quimble.Get();
        }
        if (!hungriest || Count("apple") >= wanting)
            return;
        feeding = true;
        const Ref<Quimble> fed(hungriest);
        DragOut("apple", [&] { return fed ? fed->cachedPosition() + Vector3(-1, 0, 0) : Vector3(-2, 0, 0); });
        feeding = false;
    }

    /// Goes along with the story until `done`: answers, closes panels and taps the console's lines on.
    static void FollowStory(std::string_view what, const std::function<bool()>& done, double maxSeconds = 120) {
        Await(
            what,
            [&] {
                if (done())
                    return true;
                if (!DismissPanels() && !AnswerChoice()) {
                    if (panel<ConsoleTextBox>().IsVisible())
                        TapAt(kEmptyGround);
                    else
                        FeedTheHungry();
                }
                StepSeconds(0.4);
                return done();
            },
            maxSeconds);
    }
    static bool ConsoleSays(std::string_view words) {
        for (const Ref<Text>& text : panel<ConsoleTextBox>().GetComponentsInChildren<Text>()) {
            if (text && text->text().find(words) != std::string::npos)
                return true;
        }
        return false;
    }

    /// Follows until the goal shows and the console has fallen quiet for a while.
    static void FollowStoryToGoal(std::string_view goal) {
        for (int settled = 0; settled < 3;) {
            FollowStory(goal, [&] { return Goal() == goal && !panel<ConsoleTextBox>().IsVisible(); });
            StepSeconds(0.5);
            settled = panel<ConsoleTextBox>().IsVisible() ? 0 : settled + 1;
        }
    }

    static void OpenToolbar() {
        for (int attempt = 0; attempt < 5 && !toolbar().IsVisible(); ++attempt) {
            FollowStory("the console to close", [] { return !panel<ConsoleTextBox>().IsVisible(); }, 30);
            TapOn(*Hud("Toolbar Button/Button"));
            StepSeconds(0.5);
        }
        ASSERT_TRUE(toolbar().IsVisible());
    }

    /// The slot that shows the entry, after a tap on whichever tab has it; null when no tab has it.
    static Transform* FindSlot(std::string_view entry) {
        OpenToolbar();
        for (int tab = 0; tab <= 8; ++tab) {
            if (tab > 0) {
                if (!IsOnHud(Format("Toolbar/Bar/Tabs/{0}", tab)))
                    continue;
                TapOn(*Hud(Format("Toolbar/Bar/Tabs/{0}", tab)));
                StepSeconds(0.3);
            }
            for (int slot = 1; slot <= 8; ++slot) {
                const std::string path = Format("Toolbar/Bar/Tray/Icons/{0}", slot);
                if (!IsOnHud(path))
                    continue;
                const auto* icon = Hud(path)->GetComponent<MainToolbarDraggableIcon>();
                if (icon && icon->data() && icon->data()->name() == entry)
                    return Hud(path);
            }
        }
        return nullptr;
    }

    /// Drags the entry out of the toolbar and lets go over that place, following it while it moves.
    static void DragOut(std::string_view entry, const std::function<Vector3()>& where, double holdSeconds = 0.3) {
        SCOPED_TRACE(entry);
        Transform* slot = FindSlot(entry);
        ASSERT_TRUE(slot) << entry << " is not in the toolbar.";
        constexpr int kMoves = 8;
        const Vector2 from = ScreenPointOf(*slot);
        FingerDown(from);
        for (int i = 1; i <= kMoves; ++i)
            FingerMove(Vector2::Lerp(from, OnScreen(where()) + Vector2::right, static_cast<float>(i) / kMoves));
        for (double held = 0; held < holdSeconds; held += kFrameSeconds)
            FingerMove(OnScreen(where()));
        FingerUp(OnScreen(where()));
        Step(2);
    }

    /// Drags the island until the place is well inside the view, above the toolbar.
    static void LookAt(Vector3 position) {
        const Vector2 middle(640, 330);
        for (int drag = 0; drag < 8; ++drag) {
            const Vector2 point = OnScreen(position);
            if (std::abs(point.x - middle.x) < 200 && std::abs(point.y - middle.y) < 120)
                return;
            const Vector2 step = Vector2::ClampMagnitude(middle - point, 300);
            DragFinger(middle - step * 0.5F, middle + step * 0.5F, 30);
            StepSeconds(0.5);
        }
    }

    static Quimble* SomeQuimble() {
        for (const Ref<Quimble>& quimble : quimbles().GetAllActiveQuimbles())
            return quimble.Get();
        return nullptr;
    }
    static Vector3 AtSomeQuimble() {
        const Quimble* quimble = SomeQuimble();
        return quimble ? quimble->cachedPosition() : PositionOf("Landing");
    }

    /// Builds a townhouse and a bath, trying other places while a creature or a rock is in the way.
    static void BuildHomes() {
        for (const std::string_view entry : {"dwelling2", "bath"}) {
            for (const Vector3 spot : {Vector3(-6, 0, 2), Vector3(7, 0, 7), Vector3(-9, 0, -1), Vector3(5, 0, -6)}) {
                if (Count(entry) == 0) {
                    LookAt(spot);
                    DragOut(entry, [&] { return spot; }, 0.5);
                }
            }
            EXPECT_EQ(Count(entry), 1) << entry;
        }
    }

    static void TapTheMonolith() {
        WorldInteractable* monolith = First("monolith");
        ASSERT_TRUE(monolith);
        const Vector3 stone = monolith->transform().position();
        LookAt(stone);
        FollowStory("the monolith's door", [&] {
            if (!Bool("ThirdIsland.due_portal") && !panel<ConsoleTextBox>().IsVisible()) {
                TapAt(OnScreen(stone + Vector3(0, 0.8F, 0)));
                StepSeconds(0.5);
            }
            return Bool("ThirdIsland.due_portal");
        });
    }
};

TEST_F(Wasteland, TheKindKeeperFightsTheMawBuildsAHomeAndStaysWithTheStation) {
    answers = {"I will stay."};
    feeds = true;
    ArriveOnTheWastedIsland();
    EXPECT_THAT(Song(), HasSubstr("wasteland"));
    EXPECT_GT(population(), 0) << "The colony came along.";
    EXPECT_EQ(Count("maw"), 1);

    // The maw's eyes open, and it is struck instead of fed.
    FollowStoryToGoal("Feed them, not it");
    EXPECT_GT(panelsSeen, 0) << "The glitching notice.";
    EXPECT_EQ(FindSlot("ineffable"), nullptr) << "Not before the station's gifts.";
    Photograph("wasted_maw");
    ASSERT_TRUE(First("maw"));
    const Vector3 maw = First("maw")->transform().position();
    LookAt(maw);
    DragOut("hammer", [&] { return maw + Vector3(0, 0.2F, 0); });
    FollowStory("the fight", [] { return Bool("ThirdIsland.three_fought_maw"); });
    EXPECT_FALSE(Bool("ThirdIsland.three_fed_maw"));

    // The gifts: the ineffable tool is used on the dead ground.
    FollowStoryToGoal("Try one of the new tools");
    EXPECT_TRUE(FindSlot("chainsaw"));
    DragOut("ineffable", [] { return Vector3(-5, 0, 4); }, 1);
    FollowStory("the ineffable", [] { return Bool("ThirdIsland.three_ineffable"); });

    // How far: the bar, the gems, and a goal of homes, which a restart keeps.
    FollowStoryToGoal("Build a townhouse and a bath");
    EXPECT_GE(Gems(), 135);
    Photograph("wasted_how_far");
    EndGame();
    ContinueGame();
    StepSeconds(2);
    EXPECT_TRUE(InState("Three"));
    EXPECT_EQ(Goal(), "Build a townhouse and a bath");
    BuildHomes();

    // The questions, the memories over the void, and the game over that is not one.
    FollowStory("the questions", [] { return Bool("ThirdIsland.questions_done"); });
    EXPECT_GT(questionsAnswered, 0);
    bool sawTheVoid = false;
    FollowStory("the memories", [&] {
        if (!sawTheVoid && manager<UIManager>().GetPanel<VoidTextReadoutPanel>()->IsVisible()) {
            StepSeconds(3);
            Photograph("wasted_void");
            sawTheVoid = true;
        }
        return Bool("ThirdIsland.told_void");
    });
    EXPECT_TRUE(sawTheVoid);
    FollowStory("the old ending", [] { return Bool("ThirdIsland.fake_over_done"); });

    // The instruments are offered and left alone; the monolith opens the door.
    FollowStoryToGoal("Tap the monolith on the south shore");
    TapTheMonolith();
    EXPECT_EQ(Count("portal"), 1);
    FollowStoryToGoal("Watch them go through the portal");
    Photograph("wasted_portal");
    FollowStory("the last choice", [] { return Bool("ThirdIsland.leaving"); });
    EXPECT_TRUE(Bool("ThirdIsland.three_stayed"));
    EXPECT_FALSE(Bool("ThirdIsland.three_nuked"));
    Await("the epilogue", [] { return IsShown("Epilogue"); }, 60);
    EXPECT_TRUE(InState("End"));
    FollowStory("the farewell to one who stayed", [] { return ConsoleSays("You stayed."); });
}

TEST_F(Wasteland, TheCruelKeeperFeedsTheMawNukesTheColonyAndSwitchesTheStationOff) {
    answers = {"Switch the station off."};
    feeds = true;
    ArriveOnTheWastedIsland();

    FollowStoryToGoal("Feed them, not it");
    ASSERT_TRUE(First("maw"));
    const Vector3 maw = First("maw")->transform().position();
    LookAt(maw);
    DragOut("apple", [&] { return maw + Vector3(0, 0.2F, 0); });
    FollowStory("the feeding", [] { return Bool("ThirdIsland.three_fed_maw"); });

    // The gifts go to the colony.
    FollowStoryToGoal("Try one of the new tools");
    for (int attempt = 0; attempt < 5 && !Bool("ThirdIsland.three_cut_down"); ++attempt) {
        LookAt(AtSomeQuimble());
        DragOut(attempt % 2 == 0 ? "chainsaw" : "super_bug", AtSomeQuimble, 2);
        FollowStory("the tool to work", [] { return !panel<ConsoleTextBox>().IsVisible(); }, 10);
        StepSeconds(2);
    }
    FollowStory("the cutting", [] { return Bool("ThirdIsland.three_cut_down"); });

    FollowStoryToGoal("Build a townhouse and a bath");
    BuildHomes();
    FollowStory("the old ending", [] { return Bool("ThirdIsland.fake_over_done"); });

    // The nuke on the colony wipes it out: the real game over, and an egg that falls.
    FollowStoryToGoal("Tap the monolith on the south shore");
    ASSERT_GE(Gems(), 5000) << "The instruments are offered.";
    DragOut("nuke", AtSomeQuimble);
    ASSERT_TRUE(First("nuke"));
    TapAt(OnScreen(First("nuke")->transform().position() + Vector3(0, 0.3F, 0)));
    StepSeconds(12);
    FollowStory("the colony to be lost", [] { return population() == 0 && Bool("ThirdIsland.lost"); }, 60);
    EXPECT_TRUE(Bool("ThirdIsland.three_nuked"));
    Photograph("wasted_game_over");
    bool toldToWait = false;
    FollowStory("the egg to hatch", [&] {
        toldToWait |= Goal() == "Wait for the last egg to hatch";
        return population() > 0;
    });
    EXPECT_TRUE(toldToWait);
    FollowStoryToGoal("Tap the monolith on the south shore");

    TapTheMonolith();
    FollowStory("the last choice", [] { return Bool("ThirdIsland.leaving"); });
    EXPECT_TRUE(Bool("ThirdIsland.three_switched_off"));
    Await("the epilogue", [] { return IsShown("Epilogue"); }, 60);
    FollowStory("the last reading", [] { return ConsoleSays("last reading. clear."); });
}

} // namespace
} // namespace Testing
