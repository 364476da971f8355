/*
 * Plays the first island by touch, from the start screen to a grown colony, and checks that the
 * story, the economy and the save keep up. Each run of the program has a process of its own, and a
 * Player in it taps, drags and steps the game. Progress is read from shared variables such as
 * FirstIsland.greeted, from panels and from counts of items, mostly by waiting for a condition
 * with a limit rather than for a fixed time. The steps build on each other: tools, gems and
 * creatures gained early are needed later, so their order matters.
 */
#include "audio/mix/MusicManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Volume.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Slider.h"
#include "framework/instancing/Game.h"
#include "framework/script/BrindleScriptPlayer.h"
#include "framework/state/SharedVariableReference.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleCharacteristics.h"
#include "game/creatures/QuimbleManager.h"
#include "game/creatures/QuimbleStat.h"
#include "game/creatures/activities/GroupActivities.h"
#include "game/story/chatter/PassiveDialogueManager.h"
#include "game/story/console/ConsoleTextBox.h"
#include "game/ui/menus/SettingsMenuPanel.h"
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
#include "play/story/StoryPlayer.h"
#include "support/TestFolder.h"
#include "support/TestProcess.h"
#include "support/TestUI.h"
#include "support/game/TestTarn.h"

#include <fstream>

namespace Testing {
namespace {

using namespace Tarn;
using Murmel::MusicManager;
using testing::HasSubstr;

/// What the first game leaves, for the second to find.
std::string ColonyFile() {
    // Holds the population, the gems and the CRT volume's enabled flag, parted by spaces, as in "5
    // 40 1". Writer and reader must keep the same order.
    return TemporaryFolder() + "/colony.txt";
}

// The two lambdas capture nothing and share only what lies on disk: the game's own save, and the
// file with the figures to compare it with. A failed ASSERT leaves just the lambda it stands in.
TEST(FirstIsland, APlayerRaisesAColonyOnTheGreenIslandAndFindsItAgainAfterClosingTheGame) {
    RunInProcess([] {
        Player player;
        player.Boot();
        player.Tap("Start Screen/Menu/New Game");
        player.AwaitGame();

        // An egg on a green island, and no toolbar yet. The console greets the player, and teaches the camera.
        EXPECT_EQ(player.population(), 0);
        WorldObjectEgg* egg = player.First<WorldObjectEgg>("egg");
        ASSERT_TRUE(egg);
        EXPECT_EQ(player.Count("bridge_part"), 1) << "The bridge's first stretch waits for wood.";
        ASSERT_TRUE(MusicManager::instance());
        EXPECT_TRUE(MusicManager::instance()->musicIsPlaying());
        EXPECT_THAT(MusicManager::instance()->songPlaying()->name(), HasSubstr("EDEN")) << "The green island's song.";
        player.Await("the console", [&] { return player.panel<ConsoleTextBox>().IsVisible(); }, 5);
        EXPECT_FALSE(player.toolbar().IsVisible());
        // Read before the greeting, which moves the camera. A larger orthographic size shows more
        // of the world.
        const float size = CameraUtility::mainCamera()->orthographicSize();
        player.FollowStory("the greeting", [] { return SharedBoolReference("FirstIsland.greeted").value(); }, 60);
        EXPECT_GT(player.tutorialsSeen, 1) << "Both the pan and the pinch.";
        EXPECT_GT(CameraUtility::mainCamera()->orthographicSize(), size) << "It stepped back to see more.";

        // Taps hatch the egg.
        const Vector3 eggAt = egg->transform().position();
        // The egg's position was copied beforehand, because the egg is held by a plain pointer and
        // goes away once it has hatched.
        for (int tap = 0; tap < 2; ++tap) {
            TapAt(player.OnScreen(eggAt + Vector3(0, 0.3F, 0)));
            player.StepSeconds(0.6);
        }
        player.WaitForColony(1, 5);
        player.Await("the shell to go", [&] { return player.Count("egg") == 0; }, 3);

        // The console shows how to feed it, and the toolbar opens with food in it.
        player.FollowStory(
            "the toolbar's tutorial", [&] { return player.panel<ToolbarInteractableTutorial>().IsVisible(); }, 60);
        // The drop point is given as a function since the creature walks about, and lies 1.2 to
        // its side.
        player.DragOut("apple", [&] { return player.SomeQuimble().cachedPosition() + Vector3(-1.2F, 0, 0); });
        EXPECT_EQ(player.Count("apple"), 1);
        player.FollowStory(
            "the end of the tutorial", [&] { return !player.manager<TutorialManager>().isRunning(); }, 10);

        // It splits, and washing comes. Time has dirtied them; the sponge cleans the dirtiest.
        player.WaitForColony(2, 120);
        player.Await("some dirt", [&] { return player.Dirtiest().characteristics().cleanPoints()->value() < 90; }, 60);
        // Kept as one reference: after the rubbing, Dirtiest() might name another creature. The
        // points count cleanliness, so washing must raise them.
        Quimble& dirtiest = player.Dirtiest();
        const int dirt = dirtiest.characteristics().cleanPoints()->value();
        player.Rub("sponge", dirtiest, 3);
        EXPECT_GT(dirtiest.characteristics().cleanPoints()->value(), dirt);

        // Play comes next.
        player.WaitForColony(3, 200);
        player.DragOut("ball", [] { return Vector3(-2.5F, 0, -1.5F); });
        EXPECT_EQ(player.Count("ball"), 1);

        // Then tools: the hammer breaks a rock, which gives gems.
        player.WaitForColony(4, 200);
        const std::int64_t before = player.gems().value();
        WorldInteractable* rock = player.First<WorldInteractable>("rock");
        ASSERT_TRUE(rock);
        const Vector3 rockAt = rock->transform().position();
        // Uses the copied position, as the rock itself may be gone while the target is still being
        // asked for.
        player.DragOut("hammer", [&] { return rockAt + Vector3(0, 0.4F, 0); });
        player.Await("the rock's gems", [&] { return player.gems().value() > before; }, 10);

        // Then buildings, and gems to pay for the first.
        player.WaitForColony(5, 200);
        player.Await("the colony's gift", [&] { return player.gems().value() >= 25; }, 10);
        // Read only once the gift has come, so that the purchase is the one change expected: a
        // purse of 40 must end at 15.
        const std::int64_t purse = player.gems().value();
        // A person tries another place when a creature is in the way.
        for (const Vector3 spot : {Vector3(-3, 0, 5), Vector3(6, 0, -3), Vector3(-9, 0, 1)}) {
            // Once a dwelling stands, the remaining spots are passed over, so the price is paid a
            // single time.
            if (player.Count("dwelling") == 0)
                player.DragOut("dwelling", [&] { return spot; }, 0.5);
        }
        ASSERT_EQ(player.Count("dwelling"), 1);
        EXPECT_EQ(player.gems().value(), purse - 25);

        // The axe fells trees, and they carry the wood across until the bridge reaches the islet.
        auto* bridge = player.First<WorldStructureBridgeStart>("bridge_start");
        ASSERT_TRUE(bridge);
        player.Await(
            "the bridge",
            [&] {
                // The condition does the work as well as the waiting. Whenever it is asked and no
                // wood lies about, it fells one tree in sight, so wood does not pile up faster
                // than it is carried off.
                WorldInteractable* tree = player.InSight("tree");
                if (player.Count("wood") == 0 && tree) {
                    const Vector3 treeAt = tree->transform().position();
                    player.DragOut("axe", [&] { return treeAt + Vector3(0, 0.75F, 0); });
                }
                // Feeding comes first so that it happens at every poll. With the operands swapped,
                // nobody would be fed until the bridge was done. Progress runs to 1, not 100.
                return player.FeedTheHungry() && bridge->GetPercentProgress() >= 1;
            },
            600);
        player.FollowStory(
            "the console's word on the bridge",
            [] { return SharedBoolReference("FirstIsland.told_bridge_done").value(); }, 60);

        // They play with the ball and sing together.
        EXPECT_GT(SharedIntReference("Quimbles.Activities.kicks").value(), 0);
        EXPECT_GT(player.songsSeen, 0);
        // They chatter, eat what they are given, and suffer when nobody feeds them.
        player.Await("chatter", [&] { return player.manager<PassiveDialogueManager>().numQuimblesSpeaking() > 0; }, 60);
        player.Await("the apple to be eaten", [&] { return player.Count("apple") == 0; }, 300);
        // From here on nothing hands out food, so with the last apple eaten hunger must come. One
        // hungry creature is enough.
        player.Await(
            "hunger",
            [&] {
                return std::ranges::any_of(player.quimbles().GetAllActiveQuimbles(),
                                           [](const Ref<Quimble>& quimble) { return quimble->IsHungry(); });
            },
            600);

        // The settings menu pauses the game and keeps the volumes and the look.
        player.TapHud("Pause/Button", [&] { return player.panel<SettingsMenuPanel>().IsVisible(); });
        ASSERT_TRUE(player.panel<SettingsMenuPanel>().IsVisible());
        // The menu stops game time, yet the taps below still work, so the interface must not
        // depend on the time scale.
        EXPECT_EQ(Time::timeScale(), 0);
        const Slider& music =
            *SceneObject::Find("PauseMenu(Clone)/Window/Pages/Sound/Music/Slider")->GetComponent<Slider>();
        const float loud = music.value();
        // Taps a quarter of the way along the slider, which lowers the volume only if it stood
        // higher before.
        TapAt(ScreenPointOf(music, {0.25F, 0.5F}));
        EXPECT_LT(music.value(), loud);
        player.Tap("PauseMenu(Clone)/Window/Tabs/Display");
        player.Tap("PauseMenu(Clone)/Window/Pages/Display/CRT");
        // Whether the volume is on or off does not matter here. The flag is only noted, for the
        // second game to match.
        const bool crtOff = SceneObject::Find("CRT Override Volume")->GetComponent<Volume>()->enabled();
        player.Tap("PauseMenu(Clone)/Window/Close");
        player.StepSeconds(0.5);
        EXPECT_EQ(Time::timeScale(), 1);

        // Closing the window saves.
        Frame::SetPaused(true);
        // Saving goes on after the pause is set, and the process must not end before it is done,
        // or the second game would not find this state.
        player.Await("the save", [] { return !BrindleTools::Game::hasUnfinishedSaves(); });
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the process ends.
        std::ofstream(ColonyFile()) << player.population() << ' ' << player.gems().value() << ' ' << crtOff;
    });

    RunInProcess([] {
        int population = 0;
        std::int64_t gems = 0;
        bool crtOff = false;
        std::ifstream(ColonyFile()) >> population >> gems >> crtOff;
        // If the first game stopped early and wrote no file, the zeros remain and the test ends
        // here. Five is the colony size that the first game waited for.
        ASSERT_GE(population, 5);

        Player player;
        player.Boot();
        // This step is optional: where no Continue button is shown, the colony awaited below must
        // appear without it.
        if (player.IsShown("Start Screen/Menu/Continue")) {
            player.Tap("Start Screen/Menu/Continue");
            player.AwaitGame();
        }
        player.Await("the colony", [&] { return player.population() > 0; }, 5);
        EXPECT_EQ(player.population(), population);
        // Gives the console time to open wrongly, and the purse time to change, before both are
        // checked.
        player.StepSeconds(3);
        EXPECT_FALSE(player.panel<ConsoleTextBox>().IsVisible()) << "The story goes on from where it was.";
        EXPECT_EQ(player.gems().value(), gems);
        EXPECT_EQ(player.Count("egg"), 0);
        EXPECT_EQ(player.Count("dwelling"), 1);
        EXPECT_TRUE(player.FindSlot("dwelling")) << "What was unlocked stays so.";
        EXPECT_EQ(SceneObject::Find("CRT Override Volume")->GetComponent<Volume>()->enabled(), crtOff);
    });
}

/// A person taps the egg at once, while the console is still greeting them.
TEST(FirstIsland, AnEggTappedDuringTheGreetingHasTheConsoleTellOfItAfterwardsAndNotAtOnce) {
    RunInProcess([] {
        Player player;
        player.Boot();
        player.Tap("Start Screen/Menu/New Game");
        player.AwaitGame();
        player.Await("the console", [&] { return player.panel<ConsoleTextBox>().IsVisible(); }, 5);
        const Vector3 eggAt = player.First<WorldObjectEgg>("egg")->transform().position();
        for (int tap = 0; tap < 2; ++tap) {
            TapAt(player.OnScreen(eggAt + Vector3(0, 0.3F, 0)));
            player.StepSeconds(0.6);
        }
        player.WaitForColony(1, 5);

        // Looks up the script's player under Story, for instance Story/Greeting. The object must
        // exist even while its script is idle.
        const auto running = [](std::string_view script) {
            return SceneObject::Find(Format("Story/{0}", script))->GetComponent<BrindleScriptPlayer>()->isRunning();
        };
        // Once set it stays set, so an overlap seen at a single poll is not lost by the time it is
        // checked.
        bool together = false;
        player.FollowStory(
            "the greeting",
            [&] {
                together = together || (running("Greeting") && running("Hatched"));
                return SharedBoolReference("FirstIsland.greeted").value();
            },
            60);
        EXPECT_FALSE(together) << "The console told of the creature in the middle of its greeting.";
        player.FollowStory(
            "the toolbar's tutorial",
            [&] {
                // The watch goes on after the greeted flag is set, in case the greeting is still
                // running when the other script starts. Reaching the tutorial shows that the story
                // did move on after the hatching.
                together = together || (running("Greeting") && running("Hatched"));
                return player.panel<ToolbarInteractableTutorial>().IsVisible();
            },
            60);
        EXPECT_FALSE(together);
    });
}

/// Losing every creature asks for an egg each time: the state and the count follow the colony, not its first loss.
TEST(FirstIsland, AColonyLostTwiceAsksForAnEggBothTimes) {
    RunInProcess([] {
        Player player;
        player.Boot();
        player.Tap("Start Screen/Menu/New Game");
        player.AwaitGame();
        player.FollowStory("the greeting", [] { return SharedBoolReference("FirstIsland.greeted").value(); }, 60);
        const SharedBoolReference lost("FirstIsland.lost");
        const SharedIntReference count("Quimbles.count");
        const auto goal = [] { return SharedStringReference("Hud.goal").value().value_or(""); };
        // Needs an egg in the world, and looks it up anew each time because the later ones lie
        // elsewhere. It taps up to three times but stops as soon as a creature is there.
        const auto hatch = [&] {
            const Vector3 eggAt = player.First<WorldObjectEgg>("egg")->transform().position();
            for (int tap = 0; tap < 3 && player.population() == 0; ++tap) {
                TapAt(player.OnScreen(eggAt + Vector3(0, 0.3F, 0)));
                player.StepSeconds(0.6);
            }
            player.WaitForColony(1, 5);
        };
        hatch();
        player.FollowStory(
            "the toolbar's tutorial", [&] { return player.panel<ToolbarInteractableTutorial>().IsVisible(); }, 60);
        player.DragOut("apple", [&] { return player.SomeQuimble().cachedPosition() + Vector3(-1.2F, 0, 0); });
        player.FollowStory(
            "the end of the tutorial", [&] { return !player.manager<TutorialManager>().isRunning(); }, 10);

        // The second round starts from what the first left behind, so a flag or count that worked
        // only once would show here.
        for (const std::string_view loss : {"the first loss", "the second loss"}) {
            SCOPED_TRACE(loss);
            // Loops over a copy, since creatures leave the active ones as they die.
            for (const Ref<Quimble>& quimble : player.quimbles().GetAllActiveQuimbles().ToList())
                quimble->Die(QuimbleCauseOfDeath::Starvation);
            player.FollowStory(loss, [&] { return lost.value() && goal() == "one_lost"; }, 20);
            EXPECT_EQ(player.population(), 0);
            // Population is the player's own count and this is the variable the story reads; both
            // must reach zero.
            EXPECT_EQ(count.value(), 0);

            player.DragOut("egg", [] { return Vector3(-2, 0, 0); });
            // The new egg gets a second to be in place before hatch() looks for it.
            player.StepSeconds(1);
            hatch();
            EXPECT_EQ(count.value(), 1);
            // Both signs must be withdrawn before the next round. Otherwise the wait for the
            // second loss could be met by what remained of the first.
            player.FollowStory("the colony found again", [&] { return !lost.value() && goal() != "one_lost"; }, 10);
        }
    });
}

} // namespace
} // namespace Testing
