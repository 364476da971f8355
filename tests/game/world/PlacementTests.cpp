/*
 * Takes items from a toolbar entry or a template into the world by way of a ghost. The entry is
 * driven through begin, update, execute and release, while other tests call SpawnGhost,
 * UpdateGhost and TryPlaceGhost on the world directly. A ghost does not count as an item of the
 * world until it is placed, and gems are taken when the placing succeeds. A refused placing has to
 * leave the purse as it was and the scene free of the ghost.
 */
#include "WorldTest.h"
#include "engine/render/Camera.h"
#include "game/flow/sprites/BuildingFootprintHelper.h"
#include "game/world/core/WorldItemData.h"

namespace Tarn {

namespace {

using namespace PathingUtility;
using namespace Testing;

class PlacementTest : public WorldTest {
protected:
    // The result is dereferenced unchecked, so the key must name an existing entry.
    static BaseWorldItemData& Entry(std::string_view key) { return *Assets::Load<BaseWorldItemData>(key); }
    static std::int64_t gems() { return inventory().gems()->value(); }

    /// What the toolbar does in one drag.
    static bool DragOut(BaseWorldItemData& entry, Vector3 to) {
        // The drag starts 50 screen units away from its goal, so that the update really moves the
        // ghost. The release follows whether or not the placing worked, and the caller gets the
        // answer of OnExecuteAction.
        entry.OnDragBegin(ScreenPoint(to) + Vector2::down * 50);
        entry.OnDragUpdate(ScreenPoint(to));
        Step();
        const bool isPlaced = entry.OnExecuteAction(ScreenPoint(to));
        entry.OnDragRelease(ScreenPoint(to));
        return isPlaced;
    }
};

TEST_F(PlacementTest, AGhostFollowsTheFingerIsPaidForFallsAndClaimsItsNode) {
    // A log costs 5 here, so 12 gems pay for two: 12, then 7, then 2.
    inventory().gems()->AddDelta(12);
    BaseWorldItemData& entry = Entry("LogEntry");
    entry.OnDragBegin(ScreenPoint(Vector3::left * 3));
    entry.OnDragUpdate(ScreenPoint(kMeadow));
    Step();
    // This handle is taken from the ghost and used again after the placing: the ghost itself
    // becomes the item, no copy is made.
    const Ref<WorldInteractable> log = world().ghost().As<WorldInteractable>();
    EXPECT_LT(Vector3::Distance(log->transform().position(), kMeadow + kAbove * log->liftHeight()), 0.01F);
    EXPECT_TRUE(world().ghostCamera()->enabled());
    EXPECT_EQ(world().GetWorldInteractableCount("log"), 0);

    EXPECT_TRUE(entry.OnExecuteAction(ScreenPoint(kMeadow)));
    Settle();
    EXPECT_EQ(gems(), 7);
    EXPECT_EQ(TagAt(kMeadow), TAG_PASSABLE_ITEM);
    EXPECT_FALSE(log->isGhost() || world().ghost() || world().ghostCamera()->enabled());

    // Water does not refuse a log. The drop succeeds and is paid for, then the log is lost, which
    // leaves the count at 1.
    EXPECT_TRUE(DragOut(entry, kWater));
    StepSeconds(1);
    EXPECT_EQ(gems(), 2);
    EXPECT_EQ(world().GetWorldInteractableCount("log"), 1);
}

TEST_F(PlacementTest, NothingIsPaidWithoutMeansRoomOrAGoodPlace) {
    int cancelled = 0;
    world().onGhostEnd.Add([&](IItemDataDraggable&, Vector2) { ++cancelled; });
    // The purse is still empty, so money is the reason for this refusal. With 100 gems the next
    // ones fail for the place and for the number of logs.
    EXPECT_FALSE(DragOut(Entry("LogEntry"), kMeadow));

    inventory().gems()->AddDelta(100);
    EXPECT_FALSE(DragOut(Entry("HutEntry"), kWater));
    // Spawned directly, these two cost nothing, but they fill the limit of 2 that the warning
    // names.
    world().SpawnItem("log", kMeadow);
    world().SpawnItem("log", kMeadow);
    EXPECT_FALSE(DragOut(Entry("LogEntry"), kMeadow));
    ExpectWarning("log 2 >= max: 2");

    EXPECT_EQ(gems(), 100);
    EXPECT_EQ(cancelled, 3);
    // Gives the refused ghosts a frame to disappear. What remains are the two spawned logs.
    Step();
    EXPECT_EQ(FindAllInScenes<WorldInteractable>().size(), 2U);
}

TEST_F(PlacementTest, EachBuildingCostsMoreAndTheEntryFollowsThePurse) {
    BaseWorldItemData& entry = Entry("HutEntry");
    std::vector<bool> flips;
    // Added before Setup, so that the first change to affordable is heard too.
    entry.buyPrice.onCanAffordChanged().Add([&](bool canAfford) { flips.push_back(canAfford); });
    entry.buyPrice.Setup(inventory());
    inventory().gems()->AddDelta(60);
    EXPECT_TRUE(entry.CanStartDrag());

    // The first hut costs 10 and the second 30, which takes 60 gems to 50 and then to 20. The
    // third would cost 50, so the drag is refused.
    EXPECT_TRUE(DragOut(entry, kMeadow));
    EXPECT_EQ(gems(), 50);
    EXPECT_TRUE(DragOut(entry, {-4.5F, 0, 0.5F}));
    EXPECT_EQ(gems(), 20);
    EXPECT_FALSE(entry.CanStartDrag());
    EXPECT_THAT(entry.buyPrice.FormatCost(inventory()), testing::EndsWith(">50</color>"));

    entry.buyPrice.Teardown();
    inventory().gems()->AddDelta(60);
    // The first purchase leaves 50 gems against a price of 30 and so reports nothing; the second
    // leaves 20 against 50 and reports false. The 60 gems added after Teardown would make the hut
    // affordable again, but are no longer reported.
    EXPECT_THAT(flips, testing::ElementsAre(true, false));
}

TEST_F(PlacementTest, ABuildingsGhostMarksItsCellsAndReplacesOnlyWhatItUpgrades) {
    const Ref<WorldInteractable> hut = world().SpawnItem("hut", kMeadow);
    const Vector2 overHut = ScreenPoint(kMeadow);
    world().SpawnGhost(*Assets::Load<SceneObject>("Hut.template"), overHut);
    // A hut may not replace a hut, yet its ghost still shows the footprint with 10 markers.
    EXPECT_FALSE(world().UpdateGhost(overHut));
    EXPECT_EQ(FindAllInScenes<BuildingFootprintHelper>().size(), 10U);

    // The hall takes over from the hut's ghost without a RemoveGhost in between. It may stand here
    // because it upgrades the hut, which is removed in the same call.
    world().SpawnGhost(*Assets::Load<SceneObject>("Hall.template"), overHut);
    EXPECT_TRUE(world().TryPlaceGhost(overHut));
    EXPECT_TRUE(hut->isRemoved());
    EXPECT_EQ(TagAt(kMeadow), TAG_BLOCKING_STRUCTURE);
    EXPECT_TRUE(FindAllInScenes<BuildingFootprintHelper>().empty());
}

TEST_F(PlacementTest, ADragBringsTheZoomIntoItsRange) {
    BaseWorldItemData& entry = Entry("HutEntry");
    const Vector2 finger = ScreenPoint(kMeadow);
    entry.OnDragBegin(finger);
    entry.OnDragUpdate(finger);
    // The zoom needs time to reach 7, so it is read after a second with the drag still going on.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(input().GetRawZoomValue(), 7);
    world().RemoveGhost(finger);
    entry.OnDragRelease(finger);
}

TEST_F(PlacementTest, HoveringReportsItsBeginningChangesAndEnd) {
    const Ref<IWorldInteractable> a = world().SpawnItem("log", kMeadow);
    const Ref<IWorldInteractable> b = world().SpawnItem("log", kMeadow);
    std::string heard;
    world().onItemsHoveredBegin.Add([&](const auto&) { heard += "begin "; });
    world().onItemsHoveredChanged.Add([&](const auto&) { heard += "change "; });
    world().onItemsHoveredEnd.Add([&] { heard += "end "; });

    // The result is true when an earlier selection was replaced or ended. Starting to hover raises
    // "begin" but returns false, and passing the same item again does nothing.
    EXPECT_FALSE(world().UpdateHighlightedItems({}));
    EXPECT_FALSE(world().UpdateHighlightedItems({a}));
    EXPECT_FALSE(world().UpdateHighlightedItems({a}));
    EXPECT_TRUE(world().UpdateHighlightedItems({b}));
    EXPECT_TRUE(world().UpdateHighlightedItems({}));
    EXPECT_EQ(heard, "begin change end ");
}

TEST_F(PlacementTest, AReadyMadeBridgeGoesOnWaterButNeverOnABuildingOrABridge) {
    const SceneObject& bridge = *Assets::Load<SceneObject>("world/buildings/bridge.template");
    // Shows the ghost for three frames before trying to place it, and hands back the answer of
    // TryPlaceGhost.
    const auto place = [&](Vector3 at) {
        world().SpawnGhost(bridge, ScreenPoint(at));
        for (int frame = 0; frame < 3; ++frame) {
            world().UpdateGhost(ScreenPoint(at));
            Step();
        }
        return world().TryPlaceGhost(ScreenPoint(at));
    };
    ASSERT_TRUE(place(kWater));
    EXPECT_EQ(TagAt(kWater), TAG_BRIDGE);
    EXPECT_FALSE(place(kWater)) << "over the bridge";
    world().SpawnItem("hut", kMeadow);
    EXPECT_FALSE(place(kMeadow));
    EXPECT_TRUE(place({-3.5F, 0, 0.5F})) << "bare ground";
}

} // namespace

} // namespace Tarn
