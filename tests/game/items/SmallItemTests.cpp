/*
 * Checks the smaller things of the island: eggs, food, balls, fire, explosives and pollution. The
 * tests place items, tap them or call their reactions directly, let time pass, and count what is
 * left of items and creatures. Several of them repeat a tap, a landing or a hit on purpose, to
 * show that its effect comes only once. A reference to an item turns false when the item is gone,
 * and many waits and checks rely on that.
 */
#include "ThingTest.h"
#include "engine/physics/Collider.h"
#include "game/creatures/QuimbleCharacteristics.h"
#include "game/world/items/WorldObjectBall.h"
#include "game/world/items/WorldObjectFood.h"
#include "game/world/items/WorldObjectPollution.h"
#include "game/world/structures/WorldStructureFactory.h"

namespace Tarn {
namespace {

TEST_F(ThingTest, EveryKindCanBePlacedAndRemoved) {
    for (const auto& [nameId, original] : world().config()->GetAllWorldInteractableTemplates()) {
        // These two need a user interface.
        if (nameId == "market" || nameId == "info_desk")
            continue;
        SCOPED_TRACE(nameId);
        const Ref<WorldInteractable> item = Place(nameId);
        Step(3);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->nameId(), nameId);
        // The loop walks a list of its own, so removing items cannot disturb it. It clears
        // everything in the world, as a kind may bring further items with it.
        for (const Ref<WorldInteractable>& placed : WorldManager::Items(world().GetAllWorldInteractables()))
            world().RemoveItem(*placed);
        Step();
    }
}

TEST_F(ThingTest, TwoTapsHatchOneCreature) {
    const Ref<WorldInteractable> egg = Place("egg");
    egg->OnTap({});
    // The two seconds show that one tap never hatches the egg by mere waiting.
    StepSeconds(2);
    EXPECT_EQ(quimbles().GetActiveCount(), 0);

    egg->OnTap({});
    // The second tap shuts the egg to further taps at once, although it takes some time yet to
    // hatch.
    EXPECT_FALSE(egg->CanTap());
    ASSERT_TRUE(StepUntil([&] { return !egg; }));
    EXPECT_EQ(quimbles().GetActiveCount(), 1);
}

TEST_F(ThingTest, AnEggThatLandsTwiceHatchesOnce) {
    const Ref<WorldInteractable> egg = Place("egg_falling");
    egg->BounceAway();
    ASSERT_TRUE(StepUntil([&] { return !egg->isMoving(); }, 0.7));
    StepSeconds(1);
    // The extra second gives a second hatching time to happen, and the count of one shows that it
    // did not.
    EXPECT_FALSE(egg);
    EXPECT_EQ(quimbles().GetActiveCount(), 1);
}

TEST_F(ThingTest, FoodBallsAndFiresAreUsedUp) {
    const auto apple = Place<WorldObjectFood>("apple");
    const auto ball = Place<WorldObjectBall>("ball", {-3.5, 0, 0.5});
    Place("fire", {3.5, 0, 3.5});
    // The bites are read once before the loop, as each one lowers the number. The apple has to be
    // there before every bite and gone after the last.
    for (int bites = apple->bitesLeft(); bites > 0; --bites) {
        EXPECT_EQ(Count("apple"), 1);
        apple->TakeBite();
    }
    while (ball->CanKick())
        ball->Kick(Vector3::right, 1);
    // No frame passes after the last bite and kick, so both items leave the count immediately.
    EXPECT_EQ(Count("apple") + Count("ball"), 0);
    EXPECT_TRUE(StepUntil([] { return Count("fire") == 0; }));
}

TEST_F(ThingTest, ABlastTakesEachTargetInRangeOnce) {
    const Ref<WorldInteractable> tnt = Place("tnt");
    // A further collider gives the blast two ways to find the same rock, and the counter below
    // would then reach 2 if it were taken twice.
    Place("rock", {1.5, 0, 0.5})->sceneObject().AddComponent<SphereCollider>();
    // This piece lies well outside the blast, while the monolith stands close by and withstands
    // it. Both must remain, which makes the sum of 2 further down.
    Place("wood", {-6.5, 0, 0.5});
    Place("monolith", {0.5, 0, -1.5});
    SpawnWaitingQuimble({-0.5, 0, 1.5});
    int rocksRemoved = 0;
    world().onWorldInteractableDestroyed.Add([&](WorldInteractable& item) { rocksRemoved += item.nameId() == "rock"; });
    Step();

    tnt->OnTap({});
    // The second tap must not set off another blast.
    tnt->OnTap({});
    ASSERT_TRUE(StepUntil([&] { return !tnt; }));
    EXPECT_EQ(rocksRemoved, 1);
    EXPECT_EQ(Count("wood") + Count("monolith"), 2);
    EXPECT_EQ(quimbles().GetActiveCount(), 0);
    EXPECT_EQ(Count("corpse"), 1);
}

TEST_F(ThingTest, ABlastSparesACreatureBornFromOneThatItHadListed) {
    const Ref<WorldInteractable> tnt = Place("tnt");
    Place("rock", {1.5, 0, 0.5});
    Quimble& listed = SpawnWaitingQuimble({-0.5, 0, 1.5});
    Step();
    tnt->OnTap({});
    // The rock is gone but the explosive is still there, so the blast is under way and has its
    // targets listed.
    ASSERT_TRUE(StepUntil([] { return Count("rock") == 0; }));

    // The listed creature leaves and another is spawned far off on the islet. If the blast still
    // followed its old entry, it could strike the newcomer.
    quimbles().DeleteQuimble(listed, false);
    SpawnWaitingQuimble(kIslet);
    ASSERT_TRUE(StepUntil([&] { return !tnt; }));
    EXPECT_EQ(quimbles().GetActiveCount(), 1);
}

TEST_F(ThingTest, PollutionSpreadsToItsLimitAndACurerClearsIt) {
    Place("pollution");
    Step(90, 0.3);
    const int firstGeneration = Count("pollution");
    EXPECT_GT(firstGeneration, 1);
    Step(90, 0.3);
    const int atLimit = Count("pollution");
    EXPECT_GT(atLimit, firstGeneration);
    // This run is longer than either of the two before, both of which ended with more pollution,
    // so an unchanged count means a limit and not slow growth.
    Step(150, 0.3);
    EXPECT_EQ(Count("pollution"), atLimit);

    Place("curer");
    // The curer works as soon as it is placed, since no frame passes before the count.
    EXPECT_LT(Count("pollution"), atLimit);
}

TEST_F(ThingTest, PollutionSickensCreaturesAndPollutesABuildingUntilItsChargesAreUsedUp) {
    const auto pollution = Place<WorldObjectPollution>("pollution");
    const auto factory = Place<WorldStructureFactory>("factory", {-4.5, 0, 3.5});
    const Ref<Quimble> touched = SpawnWaitingQuimble({3, 0, 3});
    const Ref<Quimble> dropped = SpawnWaitingQuimble({3, 0, -3});

    // The pollution has three charges. This creature uses the first, the dropped one the second
    // and the factory the third; touching a sick creature or the ball uses none.
    EXPECT_TRUE(pollution->OnWorldInteractableCollisionEvent(*touched));
    EXPECT_TRUE(touched->characteristics().hasSickness.value());
    EXPECT_FALSE(pollution->OnWorldInteractableCollisionEvent(*touched)) << "one that is sick already is spared";
    EXPECT_FALSE(pollution->OnQuimbleDroppedEvent(*dropped)) << "the creature's landing goes on";
    EXPECT_TRUE(dropped->characteristics().hasSickness.value());
    EXPECT_FALSE(pollution->OnWorldInteractableCollisionEvent(*Place("ball", {0.5, 0, -3.5})));
    // With two charges spent, the pollution is still in place.
    EXPECT_EQ(Count("pollution"), 1);

    EXPECT_TRUE(pollution->OnWorldInteractableCollisionEvent(*factory));
    EXPECT_TRUE(factory->IsPolluted());
    EXPECT_EQ(manager<PollutionManager>().numBuildingsPolluted, 1);
    Step();
    EXPECT_FALSE(pollution) << "the third charge was its last";

    // Scrubbing takes another away, however many charges it has left.
    const auto scrubbed = Place<WorldObjectPollution>("pollution", {3.5, 0, 0.5});
    // Nine scrubs leave it standing and the tenth removes it.
    for (int tick = 1; tick < 10; ++tick)
        scrubbed->ApplyScrubAndRemoveIfClean();
    EXPECT_EQ(Count("pollution"), 1);
    scrubbed->ApplyScrubAndRemoveIfClean();
    Step();
    EXPECT_EQ(Count("pollution"), 0);
}

} // namespace
} // namespace Tarn
