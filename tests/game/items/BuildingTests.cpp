#include "ThingTest.h"
#include "game/world/inventory/CurrencyItem.h"
#include "game/world/items/WorldInteractableSpawner.h"
#include "game/world/structures/WorldStructureAppleTree.h"
#include "game/world/structures/WorldStructureBridgeStart.h"
#include "game/world/structures/WorldStructureFactory.h"
#include "game/world/structures/WorldStructureGapingMaw.h"
#include "game/world/structures/WorldStructureMine.h"
#include "game/world/structures/WorldStructureRoundabout.h"
#include "game/world/utility/PathingUtility.h"
#include "support/TestProcess.h"

namespace Tarn {
namespace {

using Testing::TestEngine;

/// Brings that much wood to whichever parts are unfinished.
void DeliverWood(int amount) {
    for (; amount > 0; --amount) {
        const auto sites = TestThings::world().GetAllWorldInteractables<WorldStructureConstructable>();
        ASSERT_TRUE(std::ranges::any_of(sites, [](const auto& site) { return site->TryIncrementProgress("wood"); }));
    }
}

TEST(Bridge, ResumesAfterARestartAndJoinsTheBanks) {
    Testing::RunInProcess([] {
        TestEngine engine;
        TestThings::BeginCreatures(TestThings::WithPollution());
        TestThings::Place("bridge_start", {5.5, 0, 0.5});
        DeliverWood(6);
        EXPECT_TRUE(TestThings::SaveGame());
    });

    TestEngine engine;
    TestThings::LoadCreatures(TestThings::WithPollution());
    const auto bridge = TestThings::First<WorldStructureBridgeStart>("bridge_start");
    int completions = 0;
    bridge->onAllPartsComplete.Add([&] { ++completions; });
    EXPECT_EQ(TestThings::Count("bridge_part"), 2);
    EXPECT_FLOAT_EQ(bridge->GetPercentProgress(), 0.5F);
    EXPECT_FALSE(PathingUtility::IsPathReachable(TestThings::kMeadow, TestThings::kIslet));

    DeliverWood(6);
    TestEngine::Step();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(PathingUtility::IsPathReachable(TestThings::kMeadow, TestThings::kIslet));
}

TEST_F(ThingTest, ASiteTakesOnlyTheRightItemsThatFallOnIt) {
    const auto statue = Place<WorldStructureConstructable>("statue");
    Place("ore_gold", statue->transform().position() + Vector3::up * 2);
    StepSeconds(1);
    Place("wood", statue->transform().position() + Vector3::up * 2);
    StepSeconds(1);
    EXPECT_EQ(statue->CurrentValue(), 2);
    EXPECT_EQ(Count("ore_gold"), 0);
    EXPECT_EQ(Count("wood"), 1);
}

TEST_F(ThingTest, AFactoryPaysPerOreAndHaltsUntilItIsScrubbed) {
    const auto factory = Place<WorldStructureFactory>("factory");
    const auto earned = [start = inventory().gems()->value()] { return inventory().gems()->value() - start; };
    EXPECT_FALSE(factory->TryGiveItem("wood"));
    for (int i = 0; i < factory->GetMaxQueueSize(); ++i)
        EXPECT_TRUE(factory->TryGiveItem("ore_copper"));
    EXPECT_FALSE(factory->TryGiveItem("ore_copper"));
    StepSeconds(9);
    EXPECT_EQ(earned(), 5);

    factory->SetPolluted(true);
    EXPECT_EQ(manager<PollutionManager>().numBuildingsPolluted, 1);
    StepSeconds(6);
    EXPECT_EQ(earned(), 5);

    UseTool("mop", kMeadow, 20);
    EXPECT_EQ(manager<PollutionManager>().numBuildingsPolluted, 0);
    StepSeconds(1.5);
    EXPECT_EQ(earned(), 10);

    world().RemoveItem(*factory);
    EXPECT_EQ(Count("ore_copper"), 2);
}

TEST_F(ThingTest, EachRingAfterTheCapAddsOneCellAndWaitsOutAPause) {
    Place<WorldStructureFactory>("factory")->SpawnPollution(10, 2, 1);
    manager<PollutionManager>().SetPaused(true);
    StepSeconds(2);
    EXPECT_EQ(Count("pollution"), 10);
    manager<PollutionManager>().SetPaused(false);
    StepSeconds(2);
    EXPECT_EQ(Count("pollution"), 11);
}

TEST_F(ThingTest, ATreeFillsItsSlotsAndLetsGoOfAnAppleThatIsLifted) {
    Place("apple_tree");
    ASSERT_TRUE(StepUntil([] { return Count("apple") == 1; }));
    const Ref<WorldInteractable> lifted = First("apple");
    lifted->OnStartDrag({}, false);
    lifted->OnDrag({-4, 0, -4});
    StepSeconds(1);
    EXPECT_GT(lifted->transform().position().y, 1);
    EXPECT_LT(lifted->transform().position().x, -2);

    StepSeconds(25);
    EXPECT_EQ(Count("apple"), 3);
}

TEST_F(ThingTest, AMineNeedsAMountainNode) {
    const Vector3 site = Place("mountain_node_gold")->transform().position();
    const auto tryPlace = [](Vector3 position) {
        world().SpawnGhost(*world().config()->GetTemplateFromId("mine"), ScreenPoint(position));
        Step(2);
        return world().TryPlaceGhost(ScreenPoint(position));
    };
    EXPECT_FALSE(tryPlace(site + Vector3::left * 4));
    ASSERT_TRUE(tryPlace(site));
    EXPECT_TRUE(First<WorldStructureMine>("mine")->mountainNode());
}

TEST_F(ThingTest, RidersTakeTheFirstFreeSeatAndOutliveTheRoundabout) {
    const auto ride = Place<WorldStructureRoundabout>("roundabout");
    const Ref<Quimble> riders[] = {SpawnWaitingQuimble({-3, 0, 0}), SpawnWaitingQuimble({-3, 0, 2}),
                                   SpawnWaitingQuimble({-3, 0, 4})};
    ride->AttachQuimble(*riders[0]);
    ride->AttachQuimble(*riders[1]);
    ride->DetachQuimble(*riders[0]);
    ride->AttachQuimble(*riders[2]);
    EXPECT_EQ(ride->quimbleAttachPoints[0], riders[2]->transform().parent());

    world().RemoveItem(*ride);
    Step(2);
    EXPECT_TRUE(riders[1] && riders[2]);
}

TEST_F(ThingTest, JuiceFromTheJuicerRefillsATree) {
    const auto tree = Place<WorldStructureAppleTree>("apple_tree", {-5.5, 0, -0.5});
    Step();
    tree->spawner->SetSpawnCount(0);
    EXPECT_TRUE(Place("juicer")->OnQuimbleDroppedEvent(SpawnWaitingQuimble({3, 0, 3})));
    EXPECT_EQ(quimbles().GetActiveCount(), 0);
    ASSERT_EQ(Count("quimblejuice"), 2);

    EXPECT_TRUE(tree->OnWorldInteractableCollisionEvent(*First("quimblejuice")));
    EXPECT_FALSE(tree->spawner->IsDepleted());
    EXPECT_EQ(Count("quimblejuice"), 1);
}

TEST_F(ThingTest, TheMawIsFedHurtAndCompleted) {
    const auto maw = Place<WorldStructureGapingMaw>("maw");
    const Vector3 mouth = maw->GetMawCenter();
    const auto feed = [&](std::string_view nameId) {
        return maw->OnWorldInteractableCollisionEvent(*Place(nameId, mouth + Vector3::up));
    };
    StepSeconds(3);
    EXPECT_TRUE(feed("ball"));
    EXPECT_TRUE(feed("ball"));
    EXPECT_EQ(maw->CurrentValue(), 8) << "The second came while it grew.";

    StepSeconds(3);
    UseTool("axe", mouth);
    EXPECT_EQ(maw->CurrentValue(), 0);

    StepSeconds(3);
    maw->IncrementProgress(maw->TotalRequiredValue() - 1, "");
    StepSeconds(3);
    EXPECT_TRUE(feed("apple"));
    EXPECT_TRUE(maw->IsComplete());
    EXPECT_TRUE(feed("wood"));
    EXPECT_EQ(world().GetAllWorldInteractables().size(), 1U);
}

TEST_F(ThingTest, APassiveIncomePaysAtTheEndOfEachPeriod) {
    CurrencyItem& gems = *inventory().gems();
    const std::int64_t start = gems.value();
    Spawn(R"({ "components": [ { "type": "PassiveCurrencyIncrementation", "_currencyData": "world/currencies/Gems",
        "_timeBetweenIncrementation": 1, "_amountToReward": 3, "_rewardTimer": 0.5 } ] })");
    StepSeconds(0.4);
    EXPECT_EQ(gems.value(), start);
    StepSeconds(0.2);
    EXPECT_EQ(gems.value(), start + 3);
    StepSeconds(0.8);
    EXPECT_EQ(gems.value(), start + 3);
    StepSeconds(0.3);
    EXPECT_EQ(gems.value(), start + 6);
}

} // namespace
} // namespace Tarn
