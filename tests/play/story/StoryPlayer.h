#pragma once

#include "audio/mix/MusicManager.h"
#include "engine/assets/Serialization.h"
#include "engine/render/Camera.h"
#include "engine/render/Volume.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/dialogue/ChoiceUI.h"
#include "framework/instancing/Game.h"
#include "framework/script/BrindleScriptPlayer.h"
#include "framework/state/ProgressStateReference.h"
#include "framework/state/SharedVariableReference.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleCharacteristics.h"
#include "game/creatures/QuimbleManager.h"
#include "game/creatures/QuimbleStat.h"
#include "game/creatures/activities/GroupActivities.h"
#include "game/story/chatter/PassiveDialogueManager.h"
#include "game/story/console/ConsoleChoiceUI.h"
#include "game/story/console/ConsoleTextBox.h"
#include "game/ui/hud/NextGoalUI.h"
#include "game/ui/menus/SettingsMenuPanel.h"
#include "game/ui/story/SystemMessagePanels.h"
#include "game/ui/toolbar/MainToolbarDraggableIcon.h"
#include "game/ui/toolbar/MainToolbarPanel.h"
#include "game/ui/tutorials/CameraTutorials.h"
#include "game/ui/tutorials/ToolbarInteractableTutorial.h"
#include "game/world/core/WorldItemData.h"
#include "game/world/core/WorldManager.h"
#include "game/world/inventory/CurrencyItem.h"
#include "game/world/inventory/InventoryManager.h"
#include "game/world/items/WorldObjectEgg.h"
#include "game/world/structures/WorldStructureBridgeStart.h"
#include "game/world/tutorials/TutorialManager.h"
#include "game/world/utility/CameraUtility.h"
#include "support/TestDrawing.h"
#include "support/TestFolder.h"
#include "support/TestProcess.h"
#include "support/TestUI.h"
#include "support/game/TestTarn.h"

#include <fstream>

namespace Testing {
namespace Story {

using namespace Tarn;
using Murmel::MusicManager;

/// Plays the story as a person would: only touches, on what the screen shows, and patience.
class Player : public TestTarn {
public:
    static WorldManager& world() { return manager<WorldManager>(); }
    static QuimbleManager& quimbles() { return manager<QuimbleManager>(); }
    static CurrencyItem& gems() { return *manager<InventoryManager>().gems(); }
    static MainToolbarPanel& toolbar() { return panel<MainToolbarPanel>(); }
    static int population() { return quimbles().GetActiveCount(); }
    static int Count(std::string_view nameId) { return world().GetWorldInteractableCount(nameId); }

    static Vector2 OnScreen(Vector3 position) { return CameraUtility::mainCamera()->WorldToScreenPoint(position).xy(); }

    /// A part of the HUD, by its path there.
    static Transform* Hud(std::string_view path) { return toolbar().transform().parent()->Find(path); }
    static bool IsOnHud(std::string_view path) {
        const Transform* part = Hud(path);
        return part && part->sceneObject().activeInHierarchy();
    }

    /// Feeds them while they grow: a creature splits only when it has eaten.
    static void WaitForColony(int size, double maxSeconds) {
        Await(Format("a colony of {0}", size), [&] { return FeedTheHungry() && population() >= size; }, maxSeconds);
    }

    static bool IsInSight(Vector3 position) {
        const Vector2 point = OnScreen(position);
        return point.x > 40 && point.x < 1240 && point.y > 200 && point.y < 680;
    }

    /// How many times the player has seen some of them sing together.
    static inline int songsSeen = 0;
    static inline bool singing = false;

    /// Drops an apple beside a creature that wants one and has none to go to. Always true.
    static bool FeedTheHungry() {
        int wanting = 0;
        int singers = 0;
        Quimble* hungriest = nullptr;
        for (const Ref<Quimble>& quimble : quimbles().GetAllActiveQuimbles()) {
            if (quimble->GetCurrentState<QuimbleGroupSingActionState>())
                ++singers;
            const int food = quimble->characteristics().foodPoints()->value();
            if (food >= 60)
                continue;
            ++wanting;
            if (IsInSight(quimble->cachedPosition()) &&
                (!hungriest || food < hungriest->characteristics().foodPoints()->value()))
                hungriest = quimble.Get();
        }
        if (std::exchange(singing, singers >= 2) != singing && singing)
            ++songsSeen;
        if (hungriest && Count("apple") < wanting) {
            const Ref<Quimble> fed(hungriest);
            DragOut("apple", [&] { return fed ? fed->cachedPosition() + Vector3(-1, 0, 0) : Vector3(-2, 0, 0); });
        }
        return true;
    }

    /// Opens it afresh, which brings the tabs that have been unlocked since it opened.
    /// Taps a button of the HUD until `done`. The console may have more to say first, and the HUD waits while it
    /// speaks.
    static void TapHud(std::string_view path, const std::function<bool()>& done) {
        for (int attempt = 0; attempt < 5 && !done(); ++attempt) {
            FollowStory(
                "the console to close", [] { return !panel<ConsoleTextBox>().IsVisible() && !DismissPanels(); }, 30);
            Await(path, [&] { return IsOnHud(path); }, 5);
            StepSeconds(0.5);
            TapOn(*Hud(path));
            StepSeconds(0.5);
        }
        EXPECT_TRUE(done()) << path;
    }

    static void OpenToolbar() {
        if (toolbar().IsVisible()) {
            TapOn(*Hud("Toolbar Button/Button"));
            StepSeconds(0.5);
        }
        TapHud("Toolbar Button/Button", [] { return toolbar().IsVisible(); });
    }

    /// The slot that shows the entry, after a tap on whichever tab has it; null when no tab has it. The HUD makes way
    /// while the console speaks, so a look that finds nothing is tried again.
    static Transform* FindSlot(std::string_view entry) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (Transform* slot = LookForSlot(entry))
                return slot;
            // A tutorial keeps the other tabs shut until it has been followed: the washing one wants the sponge.
            if (entry != "sponge" && population() > 0 && panel<ToolbarToolTutorial>().IsVisible())
                Rub("sponge", Dirtiest(), 3);
            StepSeconds(1);
        }
        return nullptr;
    }
    static Transform* LookForSlot(std::string_view entry) {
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
    static void DragOut(std::string_view entry, const std::function<Vector3()>& where, double holdSeconds = 0.2) {
        SCOPED_TRACE(entry);
        Transform* slot = FindSlot(entry);
        if (!slot)
            Photograph(Format("missing_{0}", entry));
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

    /// Drags the entry out of the toolbar to that place, following it while it moves, and rubs it to and fro there by
    /// `stroke` for a while.
    static void RubAt(std::string_view entry, const std::function<Vector3()>& where, double seconds, Vector2 stroke) {
        SCOPED_TRACE(entry);
        Transform* slot = FindSlot(entry);
        ASSERT_TRUE(slot) << entry << " is not in the toolbar.";
        const Vector2 from = ScreenPointOf(*slot);
        FingerDown(from);
        for (int i = 1; i <= 8; ++i)
            FingerMove(Vector2::Lerp(from, OnScreen(where()), static_cast<float>(i) / 8));
        for (double rubbed = 0; rubbed < seconds; rubbed += kFrameSeconds) {
            stroke = -stroke;
            FingerMove(OnScreen(where()) + stroke);
        }
        FingerUp(OnScreen(where()));
        Step(2);
    }

    /// Rubs the entry to and fro over a creature for a while; should it go meanwhile, where it was last.
    static void Rub(std::string_view entry, Quimble& quimble, double seconds) {
        const Ref<Quimble> rubbed(&quimble);
        Vector3 at = quimble.cachedPosition();
        RubAt(entry, [&] { return rubbed ? at = rubbed->cachedPosition() : at; }, seconds, {20, 0});
    }

    static Quimble& SomeQuimble() { return **quimbles().GetAllActiveQuimbles().begin(); }
    static Quimble& Dirtiest() {
        Quimble* dirtiest = &SomeQuimble();
        for (const Ref<Quimble>& quimble : quimbles().GetAllActiveQuimbles()) {
            if (quimble->characteristics().cleanPoints()->value() < dirtiest->characteristics().cleanPoints()->value())
                dirtiest = quimble.Get();
        }
        return *dirtiest;
    }

    /// Somewhere on the meadow, where a tap or a drag meets nothing.
    static constexpr Vector2 kEmptyGround{900, 420};

    /// How many of the camera's tutorials the player has followed.
    static inline int tutorialsSeen = 0;

    /// Goes along with the story until `done`: taps the console's lines on, and does what the camera's tutorials show.
    static void FollowStory(std::string_view what, const std::function<bool()>& done, double maxSeconds) {
        Await(
            what,
            [&] {
                if (done())
                    return true;
                if (AnswerChoice() || DismissPanels()) {
                } else if (panel<CameraPanTutorial>().IsVisible()) {
                    DragFinger(kEmptyGround, kEmptyGround - Vector2(240, 0), 30);
                    ++tutorialsSeen;
                } else if (panel<CameraPinchTutorial>().IsVisible()) {
                    Pinch(300, 60);
                    ++tutorialsSeen;
                } else if (panel<ConsoleTextBox>().IsVisible()) {
                    TapAt(kEmptyGround);
                }
                StepSeconds(0.4);
                return done();
            },
            maxSeconds);
    }

    /// The options that this player picks, by their text; where none is shown, the first option.
    static inline std::vector<std::string> answers;
    static inline std::vector<std::string> answered;
    static inline int panelsSeen = 0;

    /// Presses the option of an open choice that the player prefers. Answers whether there was one.
    static bool AnswerChoice() {
        const Ref<ConsoleChoiceUI> choices = panel<ConsoleTextBox>().GetComponentInChildren<ConsoleChoiceUI>();
        const auto isOpen = [choices] {
            const Canvas* canvas = choices ? choices->GetComponent<Canvas>() : nullptr;
            return canvas && canvas->enabled();
        };
        if (!isOpen())
            return false;
        std::vector<OptionUI*> shown;
        for (const Ref<OptionUI>& option : choices->GetComponentsInChildren<OptionUI>()) {
            if (option && option->sceneObject().activeInHierarchy() && option->currentOption())
                shown.push_back(option.Get());
        }
        if (shown.empty())
            return false;
        StepSeconds(0.5);
        OptionUI* pick = shown.front();
        for (OptionUI* option : shown) {
            if (std::ranges::find(answers, TextOf(*option)) != answers.end())
                pick = option;
        }
        answered.push_back(TextOf(*pick));
        Photograph(Format("choice_{0}", answered.size()));
        TapOn(*pick);
        static_cast<void>(StepUntil([&] { return !isOpen(); }, 3));
        return true;
    }
    static std::string TextOf(const Component& onObject) {
        const Text* text = onObject.GetComponentInChildren<Text>();
        return text ? text->text() : "";
    }

    /// Reads a system message or an unlock card, and closes it as the screen asks.
    static bool DismissPanels() {
        if (const Ref<ItemUnlockPanel> card = manager<UIManager>().itemUnlockPanel(); card && card->IsVisible()) {
            StepSeconds(1);
            Photograph(Format("card_{0}", ++panelsSeen));
            if (Transform* button = card->transform().Find("Card/Button"))
                TapOn(*button);
            return true;
        }
        if (const Ref<SystemMessagePanel> message = manager<UIManager>().systemMessagePanel();
            message && message->IsVisible()) {
            StepSeconds(1);
            Photograph(Format("message_{0}", ++panelsSeen));
            TapAt(kEmptyGround);
            return true;
        }
        return false;
    }

    /// Two fingers on either side of the middle of the screen, from that far apart to this far.
    static void Pinch(float fromApart, float toApart) {
        const Vector2 middle(640, 440);
        FingerDown(middle - Vector2(fromApart, 0), 0);
        FingerDown(middle + Vector2(fromApart, 0), 1);
        constexpr int kMoves = 20;
        for (int i = 1; i <= kMoves; ++i) {
            const float apart = fromApart + (toApart - fromApart) * static_cast<float>(i) / kMoves;
            FingerMove(middle - Vector2(apart, 0), 0);
            FingerMove(middle + Vector2(apart, 0), 1);
        }
        FingerUp(middle - Vector2(toApart, 0), 0);
        FingerUp(middle + Vector2(toApart, 0), 1);
        StepSeconds(0.5);
    }

    /// The first such item that shows above the open toolbar.
    static WorldInteractable* InSight(std::string_view nameId) {
        for (const Ref<WorldInteractable>& item : world().GetAllWorldInteractables<WorldInteractable>()) {
            const Vector2 point = OnScreen(item->transform().position());
            if (item->nameId() == nameId && point.x > 40 && point.x < 1240 && point.y > 200 && point.y < 680)
                return item.Get();
        }
        return nullptr;
    }

    template <class T>
    static T* First(std::string_view nameId) {
        for (const Ref<T>& item : world().GetAllWorldInteractables<T>()) {
            if (item && item->nameId() == nameId)
                return item.Get();
        }
        return nullptr;
    }

    /// The goal as the HUD shows it, in English; empty while none shows.
    static std::string GoalOnHud() {
        const auto* goal = toolbar().transform().parent()->GetComponentInChildren<NextGoalUI>();
        return goal ? goal->GetCurrentGoalLocalizationText() : "";
    }

    /// Whether the story's progress map stands at that state.
    static bool InState(std::string_view state) {
        ProgressStateReference reference;
        Serialization::FromJson(Json::Parse(Format("\"story/Story.progress#{0}\"", state)), Instance::Of(reference));
        return reference.IsInState();
    }

    /// Boots, and continues the saved game from the start screen; a new game when there is none.
    static void Resume() {
        Boot();
        if (IsShown("Start Screen/Menu/Continue"))
            Tap("Start Screen/Menu/Continue");
        else if (IsShown("Start Screen/Menu/New Game"))
            Tap("Start Screen/Menu/New Game");
        AwaitGame();
    }

    /// Does what `tend` does, round after round, until `done`. Where that does not come, it keeps a picture and says
    /// where the keeper was stuck, with what `standing` adds of how the island stood.
    static void TendUntil(std::string_view what, const std::function<bool()>& done, double maxSeconds,
                          const std::function<void()>& tend, const std::function<std::string()>& standing) {
        try {
            Await(
                what,
                [&] {
                    if (!done())
                        tend();
                    return done();
                },
                maxSeconds);
        } catch (...) {
            std::string picture = Format("stuck_{0}", what);
            std::ranges::replace(picture, ' ', '_');
            Photograph(picture);
            if (TarnGameInstance::current())
                ADD_FAILURE() << "stuck at \"" << GoalOnHud() << "\" with " << population() << " Quimbles"
                              << standing();
            else
                ADD_FAILURE() << "stuck outside a game, waiting for " << what;
            throw;
        }
    }

    /// Closes the program as a player would: the game is paused, which saves it, and the frames run until the save
    /// is written.
    static void CloseTheGame() {
        Frame::SetPaused(true);
        Await("the save", [] { return !BrindleTools::Game::hasUnfinishedSaves(); });
    }
};

} // namespace Story

using Story::Player;

} // namespace Testing
