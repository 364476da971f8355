/*
 * Puts items and buildings into a live test world and checks the traces they leave: the tag of the
 * grid node under them, the manager's lookups and the events it raises. A test spawns something,
 * lets time run with StepSeconds or Settle, and then reads the node back with TagAt. Resting items
 * and buildings hold a claim on their nodes, while lifting, kicking or removing them gives it up,
 * so tags are often checked before and after. Some calls are checked with no frame in between,
 * because their effect on the grid has to be immediate.
 */
#include "WorldTest.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

namespace Tarn {

namespace {

using namespace PathingUtility;
using namespace Testing;

using ItemTest = WorldTest;

TEST_F(ItemTest, FallsRestsAndOnlyThenClaimsItsNode) {
    int landings = 0;
    world().onWorldInteractableCreatedOnSolidGround.Add([&](WorldInteractable&) { ++landings; });
    // Spawned in the air, the log is still moving, so the node below keeps TAG_GROUND until the
    // landing.
    const Ref<WorldInteractable> log = world().SpawnItem("log", kMeadow + kAbove);
    EXPECT_TRUE(log->isMoving());
    EXPECT_EQ(TagAt(kMeadow), TAG_GROUND);

    Settle();
    EXPECT_NEAR(log->transform().position().y, 0, 0.03);
    EXPECT_EQ(TagAt(kMeadow), TAG_PASSABLE_ITEM);
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(world().GetWorldInteractableByUid(log->uid()), log);

    // No frame passes between the removal and the checks: the claim must be gone at once, and a
    // name without items looks up as null, not as an empty list.
    world().RemoveItem(*log);
    EXPECT_EQ(TagAt(kMeadow), TAG_GROUND);
    EXPECT_EQ(world().TryGetWorldInteractablesByNameId("log"), nullptr);
    EXPECT_FALSE(world().SpawnItem("unknown", kMeadow));
}

TEST_F(ItemTest, IsLostExactlyOnceInWaterInTheVoidAndOffTheGrid) {
    int removals = 0;
    world().onWorldInteractableDestroyed.Add([&](WorldInteractable&) { ++removals; });
    // Each place is tried at ground level and from above, so that an item which starts there and
    // one which falls there are both covered, six rounds in all.
    for (const Vector3 place : {kWater, kHole, Vector3(40, 0, 0)}) {
        for (const Vector3 height : {Vector3::zero, kAbove}) {
            const Ref<WorldInteractable> log = world().SpawnItem("log", place + height);
            StepSeconds(1);
            EXPECT_TRUE(log.IsDestroyed());
            // Reads the count and sets it back to 0 for the next round. A second removal of the
            // same log within the second would show up here as 2.
            EXPECT_EQ(std::exchange(removals, 0), 1);
        }
    }
    // The lost logs must not linger as claimants of the water node either.
    WorldManager::Interactables claimants;
    EXPECT_FALSE(world().GetWorldInteractablesAtLocation(NodeAt(kWater), claimants));
}

TEST_F(ItemTest, OnceRemovedIsNeitherRemovedAgainNorComesToRest) {
    int removals = 0;
    world().onWorldInteractableDestroyed.Add([&](WorldInteractable&) { ++removals; });
    const Ref<WorldInteractable> log = world().SpawnItem("log", kMeadow);
    log->Kick(Vector3::right, 0.1F);
    world().RemoveItem(*log);
    // The second call is expected to end in a warning and to raise no event, which is why the
    // count further down stays at 1.
    world().RemoveItem(*log);
    ExpectWarning("calling RemoveItem on an item that was already removed: log");

    // No frame has passed since the removal, so the object can still be called. Neither these
    // physics steps nor the teleport may let a removed item claim the meadow.
    for (int i = 0; i < 3; ++i)
        log->DoFixedUpdate(0.02F);
    log->Teleport(kMeadow, true);
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(TagAt(kMeadow), TAG_GROUND);
}

TEST_F(ItemTest, IsLiftedByALongPressCarriedAndDropped) {
    const Ref<WorldInteractable> log = world().SpawnItem("log", kMeadow);
    const Vector3 target{-2.5F, 0, 1.5F};
    // Kept to show that the finger carried the log and did not pan the camera as well.
    const Vector3 cameraBefore = input().CurrentCameraGroundPosition();
    FingerDown(ScreenPoint(kMeadow + kAbove * 0.3F));
    // Holding the finger still for 0.6 seconds is what turns the touch into a drag. The claim is
    // given up as soon as the log is lifted, not when it is dropped elsewhere.
    StepSeconds(0.6);
    ASSERT_TRUE(log->isDragging());
    EXPECT_EQ(TagAt(kMeadow), TAG_GROUND);
    EXPECT_FLOAT_EQ(log->transform().position().y, log->liftHeight());

    // Slowly at the end, or it would be a toss.
    for (int i = 12; i >= 0; --i)
        FingerMove(ScreenPoint(target) + Vector2(i * 0.1F, 0));
    FingerUp(ScreenPoint(target));
    Settle();
    EXPECT_LT(Apart(log->transform().position(), target), 0.05F);
    EXPECT_EQ(TagAt(target), TAG_PASSABLE_ITEM);
    EXPECT_TRUE(log.As<WorldObject>()->GetHasMoved());
    EXPECT_EQ(input().CurrentCameraGroundPosition(), cameraBefore);
}

TEST_F(ItemTest, KeepsOnlyAFastDragsSpeedAndNoMoreThanTheLimit) {
    const Ref<WorldInteractable> log = world().SpawnItem("log", kMeadow);
    // Pairs of drag speed and the speed kept on release: 1.2 is too slow and keeps nothing, 1.5 is
    // kept whole, and 30 is cut to 15.
    for (const auto [dragged, kept] : {std::pair(1.2F, 0.0F), {1.5F, 1.5F}, {30, 15}}) {
        log->OnStartDrag({}, false);
        // Thirty moves of speed times deltaTime along x imitate a steady drag. The velocity is
        // read straight after the release, before a physics step can change it.
        for (int i = 0; i < 30; ++i)
            log->OnDrag(log->transform().position() + Vector3::right * (dragged * Time::deltaTime()));
        log->OnEndDrag({});
        const Vector3 velocity = log->GetComponent<Rigidbody>()->velocity();
        // The body gets 0.6 of the kept speed along x: 1.5 gives 0.9, and 30 is first cut to 15
        // and then gives 9. The downward speed is -1 whatever the drag was.
        EXPECT_NEAR(velocity.x, kept * 0.6F, 0.01);
        EXPECT_EQ(velocity.y, -1);
    }
}

TEST_F(ItemTest, RollsWhenKickedAndTakesItsClaimAlong) {
    const Ref<WorldInteractable> log = world().SpawnItem("log", kMeadow);
    log->Kick(Vector3::left, 7);
    Settle();
    EXPECT_LT(log->transform().position().x, -0.5F);
    EXPECT_EQ(TagAt(kMeadow), TAG_GROUND);
    EXPECT_EQ(TagAt(log->transform().position()), TAG_PASSABLE_ITEM);

    // The old position has to be copied first, because the node to check is the one the log
    // leaves. BounceAway frees it within the call.
    const Vector3 before = log->transform().position();
    log->BounceAway();
    EXPECT_EQ(TagAt(before), TAG_GROUND);

    // From here the kick to the right has to end in the loss of the log within a second, where the
    // first kick ended in a new claim.
    log->Teleport({5.5F, 0, 0.5F}, true);
    log->Kick(Vector3::right, 7);
    StepSeconds(1);
    EXPECT_TRUE(log.IsDestroyed());
}

TEST_F(ItemTest, DoesNotStayOnABuildingOrOnACellThatTakesNoItems) {
    const Ref<WorldInteractable> hut = world().SpawnItem("hut", kMeadow);
    const Ref<WorldInteractable> onRoof = world().SpawnItem("log", hut->transform().position() + kAbove * 2);
    const Vector3 barren{-4.5F, 0, -2.5F};
    // The tag is set before the log is spawned, so the cell already refuses items when the log
    // comes down.
    NodeAt(barren).setTag(TAG_UNWALKABLE_EMPTY_TILE);
    const Ref<WorldInteractable> onBarren = world().SpawnItem("log", barren + kAbove);
    Settle();

    // Both logs must have found another cell that takes them. The barren cell keeping its tag
    // shows that no claim was written over it on the way.
    for (const Ref<WorldInteractable>& log : {onRoof, onBarren})
        EXPECT_EQ(TagAt(log->transform().position()), TAG_PASSABLE_ITEM);
    EXPECT_EQ(TagAt(barren), TAG_UNWALKABLE_EMPTY_TILE);
    ExpectWarning("MAX_PHYSICS_TIME", 0);
}

// The two stretches of 3 seconds, one paused and one in the hand, must not use up the berry's
// time. It is still there after 7.5 seconds and the settling, yet gone 0.6 seconds later.
TEST_F(ItemTest, ExpiresOnlyWhileItRestsAndTheWorldRuns) {
    const Ref<WorldInteractable> berry = world().SpawnItem("berry", kMeadow);
    StepSeconds(1.5);
    world().PauseWorldItems(true);
    StepSeconds(3);
    world().PauseWorldItems(false);
    berry->OnStartDrag({}, false);
    StepSeconds(3);
    berry->OnEndDrag({});
    Settle();
    ASSERT_TRUE(berry);
    StepSeconds(0.6);
    EXPECT_FALSE(berry);
}

TEST_F(ItemTest, JuicingTwiceRestartsOneCountdown) {
    auto& hut = *world().SpawnItem("hut", kMeadow).As<WorldStructure>();
    hut.SetJuiced(2);
    // The second call comes at 1 second. At 2.9 seconds the first countdown would be over, but the
    // hut is still juiced; at 3.1 seconds the restarted one has run out.
    StepSeconds(1);
    hut.SetJuiced(2);
    StepSeconds(1.9);
    EXPECT_TRUE(hut.GetStateDataForSaving()->isJuiced.value());
    StepSeconds(0.2);
    EXPECT_FALSE(hut.GetStateDataForSaving()->isJuiced.value());
}

// One log and the hut are cleared, and the log five units further left is out of range. The rock
// next to the meadow stays, so the kind of item counts as well as its place.
TEST_F(ItemTest, AnAreaIsClearedOfWhatAnExplosionWouldDestroy) {
    world().SpawnItem("log", kMeadow);
    world().SpawnItem("rock", kMeadow + Vector3::left);
    world().SpawnItem("log", kMeadow + Vector3::left * 5);
    world().SpawnItem("hut", {2, 0, 2});
    world().RemoveItemsInRange({Vector3::zero, Vector3::one * 6});
    EXPECT_EQ(world().GetWorldInteractableCount("log"), 1);
    EXPECT_EQ(world().GetWorldInteractableCount("rock"), 1);
    EXPECT_EQ(world().GetWorldInteractableCount("hut"), 0);
}

using StructureTest = WorldTest;

TEST_F(StructureTest, ClaimsItsFootprintAndThrowsLooseItemsOut) {
    const Ref<WorldInteractable> log = world().SpawnItem("log", kMeadow);
    const Ref<WorldInteractable> hut = world().SpawnItem("hut", kMeadow);
    // The hut does not stay at the requested point but moves to a corner between cells, from where
    // it covers the cell centres 0.5 and 1.5 on both axes.
    EXPECT_EQ(hut->transform().position(), Vector3(1, 0, 1));
    // Besides the blocked cells, the footprint marks a doorway to the left and an obscured tile at
    // the far corner. The last row is a cell close by that must remain plain ground.
    for (const auto [x, z, tag] : {std::tuple(0.5F, 0.5F, TAG_BLOCKING_STRUCTURE),
                                   {1.5F, 1.5F, TAG_BLOCKING_STRUCTURE},
                                   {-0.5F, 0.5F, TAG_DOORWAY},
                                   {2.5F, 2.5F, TAG_OBSCURED_TILE},
                                   {-0.5F, 2.5F, TAG_GROUND}})
        EXPECT_EQ(TagAt({x, 0, z}), tag) << x << ", " << z;

    Settle();
    EXPECT_NE(TagAt(log->transform().position()), TAG_BLOCKING_STRUCTURE);
    world().RemoveItem(*hut);
    EXPECT_EQ(TagAt(kMeadow), TAG_GROUND);
}

TEST_F(StructureTest, ShowsPollutionOverActivityUntilItIsScrubbed) {
    auto& hut = *world().SpawnItem("hut", kMeadow).As<WorldStructure>();
    // Reads the sprite anew on each call, since the hut swaps it when its state changes.
    const auto look = [&] { return hut.GetComponentInChildren<SpriteRenderer>()->sprite()->name(); };
    int changes = 0;
    hut.onPollutionStateChanged.Add([&](IWorldStructure&) { ++changes; });
    hut.SetActiveState(true);
    hut.SetPolluted(true);
    EXPECT_EQ(look(), "dwelling_polluted");

    // One scrub is followed by new pollution, and after that three more are still needed. Had the
    // first scrub counted on, the hut would be clean before the third round.
    hut.ApplyScrubAndRemoveIfClean();
    hut.SetPolluted(true);
    for (int scrub = 0; scrub < 3; ++scrub) {
        EXPECT_TRUE(hut.IsPolluted());
        hut.ApplyScrubAndRemoveIfClean();
    }
    EXPECT_EQ(look(), "dwelling_active");
    // One change for becoming polluted and one for becoming clean. Polluting a hut that is already
    // polluted raises nothing.
    EXPECT_EQ(changes, 2);
}

} // namespace

} // namespace Tarn
