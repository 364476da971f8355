#include "game/creatures/PerformanceStatsManager.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleManager.h"
#include "game/creatures/QuimbleManagerConfig.h"
#include "game/world/utility/PathingUtility.h"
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
    StepSeconds(60);
    // One that was splitting meanwhile leaves its offspring for the next round.
    for (int round = 0; round < 10 && quimbles().GetActiveCount() > 0; ++round) {
        for (const Ref<Quimble>& quimble : quimbles().GetAllActiveQuimbles().ToList())
            if (quimble && !quimble->characteristics().isDead.value())
                quimble->Die(QuimbleCauseOfDeath::Starvation);
        StepSeconds(5);
    }
    ASSERT_EQ(quimbles().GetActiveCount(), 0);
    Step(5);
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

} // namespace

} // namespace Tarn
