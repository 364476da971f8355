/*
 * Runs a whole game with a colony of creatures and checks the totals that single-activity tests
 * can't show: claims and counters after mass death, a save that restores the colony, and the
 * number of engine objects per creature. Each test starts from the twelve creatures of SetUp and
 * lets them live for a while before it acts. The last test instead plants an impossible creature
 * count in the save and follows the player's way out.
 */
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/state/GameData.h"
#include "game/creatures/PerformanceStatsManager.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleManager.h"
#include "game/creatures/QuimbleManagerConfig.h"
#include "game/world/utility/PathingUtility.h"
#include "sdk/api/IBlobStoreApi.h"
#include "support/TestLog.h"
#include "support/game/TestTarn.h"

namespace Tarn {

namespace {

class ColonyTest : public Testing::TarnTest {
protected:
    void SetUp() override {
        BeginGame();
        for (int i = 0; i < 12; ++i)
            quimbles().SpawnNew(QuimbleManager::GetRandomSpawnPos({-2, 0, 0}, 4, true));
    }

    static QuimbleManager& quimbles() { return manager<QuimbleManager>(); }
};

// Whether a colony left alone lives on depends on the island's food; death in the midst of their lives does not.
TEST_F(ColonyTest, ACreatureThatDiesInTheMidstOfItsLifeLeavesNoClaimBehind) {
    // A minute of free life spreads the creatures over different activities, so that death
    // interrupts many kinds of them.
    StepSeconds(60);
    // One that was splitting meanwhile leaves its offspring for the next round.
    for (int round = 0; round < 10 && quimbles().GetActiveCount() > 0; ++round) {
        // Works on a copied list, since deaths can change the active set during the loop. Each
        // entry is checked again because it may be gone or dead already.
        for (const Ref<Quimble>& quimble : quimbles().GetAllActiveQuimbles().ToList())
            if (quimble && !quimble->characteristics().isDead.value())
                quimble->Die(QuimbleCauseOfDeath::Starvation);
        StepSeconds(5);
    }
    ASSERT_EQ(quimbles().GetActiveCount(), 0);
    Step(5);
    // At least 12, not exactly 12, because offspring that were born meanwhile die too.
    EXPECT_GE(quimbles().config()->quimblesKilledCountVariable.value(), 12);
    EXPECT_EQ(quimbles().numQuimblesPlayingReproduceAnim(), 0);
    EXPECT_TRUE(quimbles().interactingWithQuimbleCount().empty());
    EXPECT_TRUE(quimbles().itemsHeldByQuimbleCount().empty());
    EXPECT_EQ(manager<PerformanceStatsManager>().numAiCalculationsRunning(), 0);
    for (const GridNode& node : PathingUtility::GetNodesInRange(Vector3::zero, 200, -1))
        EXPECT_NE(node.tag(), PathingUtility::TAG_QUIMBLE) << node.ToString();

    // The end of the game takes the dead in their pool with everything else.
    EndGame();
    Testing::ExpectWarning("pooled quimble", 0);
}

// The count and the eldest's id are taken while the game is paused, and no step follows before the
// save. The id is copied as a string because the creature itself goes away with the first game.
TEST_F(ColonyTest, ItComesBackWhenTheGameIsContinued) {
    StepSeconds(20);
    game().PauseSimulation(true);
    EXPECT_TRUE(quimbles().isPaused());
    const int count = quimbles().GetActiveCount();
    const std::string eldest = quimbles().GetFirstActiveQuimble()->uid();
    game().PauseSimulation(false);
    ASSERT_TRUE(SaveGame());
    EndGame();

    ContinueGame();
    EXPECT_EQ(quimbles().GetActiveCount(), count);
    EXPECT_EQ(quimbles().GetFirstActiveQuimble()->uid(), eldest);
}

TEST_F(ColonyTest, ACreatureTakesNoMoreObjectsThanALoadCountsForIt) {
    StepSeconds(5);
    const int objects = Lifetime::objectCount();
    const int creatures = quimbles().GetActiveCount();
    for (int i = 0; i < 20; ++i)
        quimbles().SpawnNew(QuimbleManager::GetRandomSpawnPos({2, 0, 0}, 4, true));
    StepSeconds(20);
    // Counted from the active creatures and not taken as 20, since some may split or die within
    // the twenty seconds. It must be positive for the limit below to mean anything.
    const int made = quimbles().GetActiveCount() - creatures;
    ASSERT_GT(made, 0);
    EXPECT_LE(Lifetime::objectCount() - objects, made * static_cast<int>(QuimbleManager::kObjectsPerCreature));
}

// Edits a copy of the real save so that a single entry under the creature manager's key claims 100
// million creatures. The game must ask before it makes any of them, and the stored bytes must stay
// as they were while the question is open.
TEST_F(ColonyTest, AnIslandOfMoreCreaturesThanTheEngineCanHoldIsAskedAboutBeforeAnyIsMade) {
    ASSERT_TRUE(SaveGame());
    const Shared<GameData> save = GameData::Claim(*game().saveData());
    const auto crowd = MakeShared<QuimbleCountData>();
    crowd->quimbleCount = 100'000'000;
    save->AddArray(std::vector<Shared<ISaveableData>>{crowd}, quimbles().key());
    const std::string text = save->ToString();
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    sdk().blobStoreApi().WritePlayerBlob("save", {bytes, {}});
    EndGame();

    // Loads through the controller and waits for the question, as no game begins until the second
    // button is tapped.
    controller().LoadGameInstance(TarnGameController::SAVE_FILE_NAME);
    Await("the question", [] { return IsShown("UtilityScreen(Clone)"); });
    EXPECT_EQ(SceneObject::Find("UtilityScreen(Clone)/Window/Ribbon/Title")->GetComponent<Text>()->text(),
              "Your save is damaged");
    EXPECT_TRUE(FindAllInScenes<Quimble>().empty());
    EXPECT_EQ(sdk().blobStoreApi().ReadPlayerBlob("save").Get().data()->blobContainer->blob, bytes);
    Testing::ExpectError("The save would make 64000");

    Tap("UtilityScreen(Clone)/Window/Buttons/Second");
    AwaitGame();
    Testing::TakeErrors();
}

} // namespace

} // namespace Tarn
