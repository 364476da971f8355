/*
 * Checks how buildings take in items, work over time, react to pollution and show information.
 * Most tests place a building on the test island, feed it by a real fall, a direct call or a tool,
 * let seconds pass, and compare gems, item counts or progress. The bridge test runs two engines,
 * one after the other, with a saved game between them, and so does without the fixture. Many calls
 * depend on waits before them, because growth, production and camera movement take time and input
 * that comes too early may not count.
 */
#include "ThingTest.h"
#include "engine/ui/Text.h"
#include "game/creatures/QuimbleBaseAction.h"
#include "game/world/inventory/CurrencyItem.h"
#include "game/world/items/WorldInteractableSpawner.h"
#include "game/world/structures/StructureTooltipDisplayHelper.h"
#include "game/world/structures/WorldStructureAppleTree.h"
#include "game/world/structures/WorldStructureBridgeStart.h"
#include "game/world/structures/WorldStructureFactory.h"
#include "game/world/structures/WorldStructureGapingMaw.h"
#include "game/world/structures/WorldStructureMine.h"
#include "game/world/structures/WorldStructureRoundabout.h"
#include "game/world/utility/PathingUtility.h"
#include "support/TestProcess.h"
#include "support/TestUI.h"

namespace Tarn {
namespace {

using Testing::TestEngine;

/// Brings that much wood to whichever parts are unfinished.
void DeliverWood(int amount) {
    // Each pass hands over one piece, as the search stops at the first site that accepts it. The
    // list is fetched again for every piece, so sites that come or go in between are taken into
    // account.
    for (; amount > 0; --amount) {
        const auto sites = TestThings::world().GetAllWorldInteractables<WorldStructureConstructable>();
        // A refusal by all sites ends this helper but not the calling test, which goes on to its
        // own checks.
        ASSERT_TRUE(std::ranges::any_of(sites, [](const auto& site) { return site->TryIncrementProgress("wood"); }));
    }
}

TEST(Bridge, ResumesAfterARestartAndJoinsTheBanks) {
    // The first session has an engine of its own inside this lambda, so what reaches the second
    // session is the saved game.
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
    // The bridge needs twelve pieces in all: the six from before the restart give 6 / 12 = 0.5,
    // and the six below finish it.
    EXPECT_FLOAT_EQ(bridge->GetPercentProgress(), 0.5F);
    EXPECT_FALSE(PathingUtility::IsPathReachable(TestThings::kMeadow, TestThings::kIslet));

    DeliverWood(6);
    TestEngine::Step();
    // A counter rather than a flag shows that completion is announced once, not once for each
    // part.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(PathingUtility::IsPathReachable(TestThings::kMeadow, TestThings::kIslet));
}

TEST_F(ThingTest, ASiteTakesOnlyTheRightItemsThatFallOnIt) {
    const auto statue = Place<WorldStructureConstructable>("statue");
    // Both items are dropped from two units up, so the site meets them by collision. The gold
    // alone brings the value to 2; the wood falls the same way, adds nothing and stays in the
    // world.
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
    // The start is captured when the lambda is made, so each call gives the total earned since
    // then, not since the last call.
    const auto earned = [start = inventory().gems()->value()] { return inventory().gems()->value() - start; };
    EXPECT_FALSE(factory->TryGiveItem("wood"));
    for (int i = 0; i < factory->GetMaxQueueSize(); ++i)
        EXPECT_TRUE(factory->TryGiveItem("ore_copper"));
    // The loop has filled the queue, so even the right ore is turned away now.
    EXPECT_FALSE(factory->TryGiveItem("ore_copper"));
    StepSeconds(9);
    EXPECT_EQ(earned(), 5);

    factory->SetPolluted(true);
    EXPECT_EQ(manager<PollutionManager>().numBuildingsPolluted, 1);
    // Pollution halts the work: six more seconds would otherwise have been enough for the second
    // payment.
    StepSeconds(6);
    EXPECT_EQ(earned(), 5);

    UseTool("mop", kMeadow, 20);
    EXPECT_EQ(manager<PollutionManager>().numBuildingsPolluted, 0);
    // Only clean time counts towards an ore. The 9 seconds from before and these 1.5 make 10.5
    // seconds of work, within which two ores pay 5 each.
    StepSeconds(1.5);
    EXPECT_EQ(earned(), 10);

    world().RemoveItem(*factory);
    // Removing the factory puts the ore that it had not yet used back into the world, here two
    // pieces.
    EXPECT_EQ(Count("ore_copper"), 2);
}

TEST_F(ThingTest, EachRingAfterTheCapAddsOneCellAndWaitsOutAPause) {
    Place<WorldStructureFactory>("factory")->SpawnPollution(10, 2, 1);
    // The pause starts only after the pollution has been ordered, and two seconds of it leave the
    // count at ten. Once it is lifted, the same time adds a single cell.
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
    // After a second the apple is still up and to the left, so the tree no longer draws it back to
    // its slot.
    StepSeconds(1);
    EXPECT_GT(lifted->transform().position().y, 1);
    EXPECT_LT(lifted->transform().position().x, -2);

    StepSeconds(25);
    // The tree has had ample time to grow more, so a count of exactly three also shows that it
    // stops.
    EXPECT_EQ(Count("apple"), 3);
}

TEST_F(ThingTest, AMineNeedsAMountainNode) {
    const Vector3 site = Place("mountain_node_gold")->transform().position();
    const auto tryPlace = [](Vector3 position) {
        // Each attempt spawns a ghost of its own at the place to be tested and gives it two frames
        // there before it is let go.
        world().SpawnGhost(*world().config()->GetTemplateFromId("mine"), ScreenPoint(position));
        Step(2);
        return world().TryPlaceGhost(ScreenPoint(position));
    };
    // Four units to the side the mine is out of reach of the node and is refused. The same steps
    // at the node itself succeed, so the place alone makes the difference.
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
    // Seats 0 and 1 are taken at this point. Freeing seat 0 lets the third rider show that the
    // first gap is filled, not the seat after the last one used.
    ride->DetachQuimble(*riders[0]);
    ride->AttachQuimble(*riders[2]);
    EXPECT_EQ(ride->quimbleAttachPoints[0], riders[2]->transform().parent());

    // Riders hang below the seats in the scene, so they must be released before the roundabout
    // goes or they would be destroyed with it.
    world().RemoveItem(*ride);
    Step(2);
    EXPECT_TRUE(riders[1] && riders[2]);
}

TEST_F(ThingTest, JuiceFromTheJuicerRefillsATree) {
    const auto tree = Place<WorldStructureAppleTree>("apple_tree", {-5.5, 0, -0.5});
    Step();
    // The tree's supply is emptied first, as otherwise a refill could not be told from what it had
    // already.
    tree->spawner->SetSpawnCount(0);
    EXPECT_TRUE(Place("juicer")->OnQuimbleDroppedEvent(SpawnWaitingQuimble({3, 0, 3})));
    EXPECT_EQ(quimbles().GetActiveCount(), 0);
    ASSERT_EQ(Count("quimblejuice"), 2);

    // The tree drinks one of the two juices, so one remains, and its spawner has something to give
    // again.
    EXPECT_TRUE(tree->OnWorldInteractableCollisionEvent(*First("quimblejuice")));
    EXPECT_FALSE(tree->spawner->IsDepleted());
    EXPECT_EQ(Count("quimblejuice"), 1);
}

TEST_F(ThingTest, TheMawIsFedHurtAndCompleted) {
    const auto maw = Place<WorldStructureGapingMaw>("maw");
    const Vector3 mouth = maw->GetMawCenter();
    const auto feed = [&](std::string_view nameId) {
        // The item is made just above the mouth and its collision is reported directly, so the
        // answer does not depend on a fall. Each call places a new item.
        return maw->OnWorldInteractableCollisionEvent(*Place(nameId, mouth + Vector3::up));
    };
    StepSeconds(3);
    // Both balls are swallowed, but only the first is counted, which gives 8 and not 16.
    EXPECT_TRUE(feed("ball"));
    EXPECT_TRUE(feed("ball"));
    EXPECT_EQ(maw->CurrentValue(), 8) << "The second came while it grew.";

    StepSeconds(3);
    // The wait before this lets the growth finish; the axe then takes all progress away at once.
    UseTool("axe", mouth);
    EXPECT_EQ(maw->CurrentValue(), 0);

    StepSeconds(3);
    // This leaves the maw one short of its goal, so that a single apple completes it after the
    // growth has settled.
    maw->IncrementProgress(maw->TotalRequiredValue() - 1, "");
    StepSeconds(3);
    EXPECT_TRUE(feed("apple"));
    EXPECT_TRUE(maw->IsComplete());
    EXPECT_TRUE(feed("wood"));
    // Only the maw itself is left: it has swallowed everything it was fed, including the wood that
    // came after completion.
    EXPECT_EQ(world().GetAllWorldInteractables().size(), 1U);
}

TEST_F(ThingTest, TheMawGrowsFromAScrubSwallowsADroppedCreatureAndOpensItsEyes) {
    const auto maw = Place<WorldStructureGapingMaw>("maw");
    const Vector3 mouth = maw->GetMawCenter();
    StepSeconds(3);
    // Fifteen scrubs give a small step, and the growth that follows swallows the mop's own larger one.
    UseTool("mop", mouth, 16);
    EXPECT_EQ(maw->CurrentValue(), 5);

    StepSeconds(3);
    const Ref<Quimble> dropped = SpawnWaitingQuimble({3, 0, 3});
    // The population is read after the creature was spawned, so the swallowing shows as exactly
    // one fewer.
    const int population = quimbles().GetActiveCount();
    EXPECT_TRUE(maw->OnQuimbleDroppedEvent(*dropped));
    Step();
    EXPECT_EQ(quimbles().GetActiveCount(), population - 1);
    EXPECT_EQ(maw->CurrentValue(), 5) << "a creature is no food for its growth";

    const SceneObject& eye = maw->transform().Find("LeftEye")->sceneObject();
    maw->ShowEyes();
    EXPECT_TRUE(eye.activeSelf());
    maw->HideEyes();
    EXPECT_FALSE(eye.activeSelf());
}

TEST_F(ThingTest, ACreatureDroppedOnAHouseSetsDownAndGoesInUnlessTheHouseIsPolluted) {
    const auto house = Place<WorldStructure>("dwelling");
    Step(2);
    const Ref<Quimble> resident = SpawnWaitingQuimble({3, 0, 3});
    // Pollution is tried first on the same house and creature, so the refusal can have no other
    // cause than the pollution.
    house->SetPolluted(true);
    EXPECT_FALSE(house->OnQuimbleDroppedEvent(*resident));
    house->SetPolluted(false);
    ASSERT_TRUE(house->OnQuimbleDroppedEvent(*resident));
    // The house names the state that means being inside, and the test waits for the creature to
    // reach it, as going in takes time after the drop.
    const std::string inside(house->interactionState()->stateId());
    const bool isInside = StepUntil([&] { return resident->IsInState(inside); }, 5);
    EXPECT_TRUE(isInside) << resident->currentStateName();
}

TEST_F(ThingTest, APassiveIncomePaysAtTheEndOfEachPeriod) {
    CurrencyItem& gems = *inventory().gems();
    const std::int64_t start = gems.value();
    Spawn(R"({ "components": [ { "type": "PassiveCurrencyIncrementation", "_currencyData": "world/currencies/Gems",
        "_timeBetweenIncrementation": 1, "_amountToReward": 3, "_rewardTimer": 0.5 } ] })");
    // With the timer at 0.5 of a period of 1, payments fall due at 0.5 and 1.5 seconds. The checks
    // come at about 0.4, 0.6, 1.4 and 1.7, just before and after each, and expect 0, 3, 3 and 6
    // gems.
    StepSeconds(0.4);
    EXPECT_EQ(gems.value(), start);
    StepSeconds(0.2);
    EXPECT_EQ(gems.value(), start + 3);
    StepSeconds(0.8);
    EXPECT_EQ(gems.value(), start + 3);
    StepSeconds(0.3);
    EXPECT_EQ(gems.value(), start + 6);
}

TEST_F(ThingTest, ATapOnABuildingTogglesItsTooltipAndATapElsewhereInTheWorldHidesIt) {
    const auto station = Place("weather_station", {-2.5, 0, 0.5});
    const auto statue = Place("statue", {3.5, 0, 3.5});
    Step(2);
    StructureTooltipDisplayHelper& tooltip = *station->GetComponentInChildren<StructureTooltipDisplayHelper>();
    // The camera comes to the building as it shows its tooltip, so each tap looks again where things are.
    const auto tapOn = [](const Ref<WorldInteractable>& item) {
        Testing::TapAt(ScreenPoint(item->transform().position() + Vector3::up * 0.5F));
        StepSeconds(1);
    };
    const auto panelShown = [&] {
        // Inactive panels are searched too, so that a hidden one is found and judged by its state.
        // Before the first tap there may be none, which counts as not shown.
        const auto* panel = station->GetComponentInChildren<StructureInfoDisplayUI>(Inactive::Include);
        return panel && panel->sceneObject().activeInHierarchy();
    };

    tapOn(station);
    ASSERT_TRUE(tooltip.isActive());
    ASSERT_TRUE(panelShown());
    const StructureInfoDisplayUI& panel = *station->GetComponentInChildren<StructureInfoDisplayUI>();
    EXPECT_EQ(panel.transform().Find("Header")->sceneObject().GetComponent<Text>()->text(), "Weather station");
    EXPECT_EQ(panel.transform().Find("Body")->sceneObject().GetComponent<Text>()->text(),
              "It is still taking readings.");
    tapOn(station);
    EXPECT_FALSE(tooltip.isActive());
    EXPECT_FALSE(panelShown());

    // Another building, and the bare ground, count as elsewhere; the panel is made once.
    for (const auto& elsewhere :
         std::vector<std::function<void()>>{[&] { tapOn(statue); }, [] { Testing::TapAt(ScreenPoint(kIslet)); }}) {
        // The tooltip is opened afresh for each kind of elsewhere, since the round before has
        // closed it.
        tapOn(station);
        ASSERT_TRUE(tooltip.isActive());
        elsewhere();
        StepSeconds(1);
        EXPECT_FALSE(tooltip.isActive());
    }
    // The station has been opened several times by now, and hidden panels are counted as well, so
    // a second copy would show here.
    EXPECT_EQ(station->GetComponentsInChildren<StructureInfoDisplayUI>(Inactive::Include).size(), 1U);

    // A pause takes the panel away and gives it back.
    tapOn(station);
    station->SetPaused(true);
    // The tooltip stays active through the pause and only its panel is hidden; that is how the
    // panel can come back without another tap.
    EXPECT_TRUE(tooltip.isActive());
    EXPECT_FALSE(panelShown());
    station->SetPaused(false);
    EXPECT_TRUE(panelShown());

    // The building goes while its tooltip is open. The tap afterwards would normally hide that
    // tooltip, and must cope with its being gone.
    world().RemoveItem(*station);
    Step(2);
    Testing::TapAt(ScreenPoint(kIslet));
}

} // namespace
} // namespace Tarn
