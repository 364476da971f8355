/*
 * Follows creatures through the ways a life starts, ends and carries over: starvation, sickness,
 * splitting, deletion, a checkpoint, a shot into space and a restart. The tests act on a creature
 * or on the manager, let time run with the step helpers, and then read the creature, the manager's
 * counts and the shared counters in its config. Creature objects are pooled, so a deleted one can
 * come back as somebody else, and leftovers from the earlier life are part of what is checked. The
 * save test uses no fixture and starts an engine of its own in each of two processes.
 */
#include "QuimbleTest.h"
#include "game/creatures/QuimbleBaseAction.h"
#include "game/creatures/QuimbleGroupCoordinator.h"
#include "game/creatures/QuimbleMovementHelper.h"
#include "game/world/structures/WorldStructureOrbitalCannon.h"
#include "support/TestProcess.h"

#include <fstream>

namespace Tarn {

namespace {

using namespace Testing;
using Cause = QuimbleCauseOfDeath;

class LingerState final : public BaseQuimbleState {
    REFLECTED(LingerState, BaseQuimbleState);

public:
    explicit LingerState(Quimble& quimble) : BaseQuimbleState(quimble) {}
};

/// An activity that never ends by itself.
class LingerAction final : public QuimbleBaseAction {
    REFLECTED(LingerAction, QuimbleBaseAction);

public:
    // The bystander test counts creatures by this string, so the two must change together.
    std::string_view stateId() const override { return "linger"; }
    Own<BaseQuimbleState> CreateQuimbleState(Quimble& quimble) override { return Make<LingerState>(quimble); }
};

DESCRIBE(LingerState) {}
DESCRIBE(LingerAction) {}

// Walks the active creatures only, so one that has gone back to the pool is not counted whatever
// state it was in.
int CountInState(std::string_view state) {
    return static_cast<int>(
        std::ranges::count_if(TestQuimbles::quimbles().GetAllActiveQuimbles(),
                              [state](const Ref<Quimble>& each) { return each->IsInState(state); }));
}

// Food is set to 1 so that ordinary ticking brings the death about. The death must turn the
// carried log into one lying in the world, next to the corpse, and take it off the carrying count.
TEST_F(QuimbleTest, ACarrierThatStarvesDiesOnceAndItsNextLifeIsClean) {
    Quimble& quimble = SpawnWaitingQuimble();
    const std::string firstUid = quimble.uid();
    std::vector<Cause> deletions;
    // The cause is read while the event runs. The pooled object is used again later, so reading it
    // at the end of the test would show the later life.
    quimbles().onQuimbleDeleted.Add([&deletions](Quimble& deleted) { deletions.push_back(deleted.causeOfDeath()); });
    ASSERT_TRUE(quimble.TrySetCarryingItem("log"));
    EXPECT_FALSE(quimble.TrySetCarryingItem("rock"));
    EXPECT_EQ(quimbles().GetQuimbleCountCarryingItem("log"), 1);

    quimble.characteristics().foodPoints()->SetValue(1);
    ASSERT_TRUE(StepUntil([&] { return quimble.isInPool(); }, 5));
    EXPECT_EQ(world().GetWorldInteractableCount("corpse"), 1);
    EXPECT_EQ(world().GetWorldInteractableCount("log"), 1);
    EXPECT_EQ(quimbles().GetQuimbleCountCarryingItem("log"), 0);
    EXPECT_EQ(config().quimblesKilledCountVariable.value(), 1);
    EXPECT_EQ(config().quimbleCauseOfDeathVariables.at(Cause::Starvation).sharedInt.value(), 1);
    EXPECT_EQ(CountClaimedCells(), 0);
    // A second death may only log a warning. The list of deletions at the end would show a third
    // entry if it went through again.
    quimble.Die(Cause::Axed);
    ExpectWarning("Cannot kill quimbles that are already dead");

    // The pool hands back the object that just died, and the next spawn must give another one. The
    // address is therefore no identity across lives, but the uid is, as it changes.
    ASSERT_EQ(&SpawnQuimble(), &quimble);
    EXPECT_NE(&SpawnQuimble(), &quimble);
    EXPECT_NE(quimble.uid(), firstUid);
    EXPECT_TRUE(quimble.IsHappy());
    quimbles().DeleteQuimble(quimble, false);
    // Unknown is the cause of a plain deletion. Seeing it here also shows that Starvation did not
    // stick to the reused object.
    EXPECT_EQ(deletions, (std::vector{Cause::Starvation, Cause::Unknown}));
}

TEST_F(QuimbleTest, SicknessSlowsStopsGrowthAndNamesTheDeath) {
    Quimble& quimble = SpawnWaitingQuimble();
    QuimbleCharacteristics& record = quimble.characteristics();
    StepSeconds(3);
    EXPECT_EQ(record.healthPoints()->value(), 100);
    EXPECT_LT(record.mitosisPoints()->value(), 100);

    quimble.SetSickness();
    StepSeconds(3);
    EXPECT_TRUE(quimble.IsSick());
    // Sickness takes the speed from 2 down to 1, and the cure below has to restore both the speed
    // and the growth tick.
    EXPECT_EQ(record.speed()->value(), 1);
    EXPECT_FALSE(record.mitosisPoints()->tickEnabled());
    quimble.CureSickness();
    EXPECT_EQ(record.speed()->value(), 2);
    EXPECT_TRUE(record.mitosisPoints()->tickEnabled());

    // The creature is cured by now, yet with health at 99 an empty food stat is put down to
    // Sickness and not to Starvation.
    record.healthPoints()->SetValue(99);
    record.foodPoints()->SetValue(0);
    EXPECT_EQ(quimble.causeOfDeath(), Cause::Sickness);
}

TEST_F(QuimbleTest, APauseStopsAllButThePossessed) {
    Quimble& paused = SpawnQuimble();
    Quimble& actor = SpawnQuimble({-3.5F, 0, 0.5F});
    // The search starts at x -9, so it finds the creature at -3.5 first and leaves the other one
    // unpossessed.
    quimbles().AssignQuimblePossessedGroup(QuimbleGroupId::Group2,
                                           quimbles().GetClosestUnpossessedQuimble({-9, 0, 0}, 1));
    EXPECT_EQ(quimbles().GetUnpossessedQuimble(), &paused);
    // The stroll begins before the pause and the actor's path after it, so the pause has to halt a
    // move under way and still let a possessed creature begin one.
    paused.MoveToRandomPosition();
    quimbles().PauseQuimbles(true);
    actor.movementHelper().StartPath({-3.5F, 0, 3.5F});
    EXPECT_TRUE(quimbles().GetQuimblePossessedGroup(QuimbleGroupId::Group2)->AnyIsPathing());
    StepSeconds(4);
    EXPECT_EQ(paused.transform().position(), kMeadow);
    EXPECT_EQ(paused.characteristics().foodPoints()->value(), 100);
    EXPECT_EQ(actor.transform().position(), Vector3(-3.5F, 0, 3.5F));

    EXPECT_TRUE(quimbles().ClearQuimblePossessedGroup(QuimbleGroupId::Group2));
    EXPECT_FALSE(quimbles().ClearQuimblePossessedGroup(QuimbleGroupId::Group2));
    EXPECT_TRUE(actor.IsInState(Quimble::STATE_IDLE));
    // The pause is still on, so losing its group leaves the actor idle and disabled like the rest.
    EXPECT_FALSE(actor.enabled());
}

TEST_F(QuimbleTest, ASplitAddsOneAndThoseSplittingCountTowardsTheCap) {
    const std::array places{Vector3(-0.5F, 0, 0.5F), Vector3(1.5F, 0, 0.5F)};
    // The parent is replaced by two children: the current count goes from 1 to 2, while the
    // lifetime count reaches 3. The parent does not count as killed, and its cell is given up.
    EXPECT_EQ(quimbles().Reproduce(SpawnQuimble(), places).size(), 2U);
    EXPECT_EQ(config().quimbleCurrentCountVariable.value(), 2);
    EXPECT_EQ(config().quimbleLifetimeCountVariable.value(), 3);
    EXPECT_EQ(config().quimblesKilledCountVariable.value(), 0);
    EXPECT_EQ(CountClaimedCells(), 2);

    // With two creatures alive, 509 splitting make 511 and leave room, while 510 make 512 and
    // reach the cap.
    quimbles().setNumQuimblesPlayingReproduceAnim(509);
    EXPECT_FALSE(quimbles().IsAtPopulationCapacity());
    quimbles().setNumQuimblesPlayingReproduceAnim(510);
    EXPECT_TRUE(quimbles().IsAtPopulationCapacity());
}

TEST_F(QuimbleTest, OnlySoManyBystandersReactAndOneAtTheBodyFreezes) {
    Quimble& victim = SpawnWaitingQuimble();
    victim.Wait(100, false);
    // Integer division puts the eight in two rows of four, at z -1.5 and 2.5. The content allows
    // three reactions within a range of 4, so the limit decides the result and not a lack of
    // bystanders.
    for (int i = 0; i < 8; ++i)
        SpawnWaitingQuimble({i % 4 - 1.5F, 0, i / 4 * 4 - 1.5F});
    victim.Die(Cause::Bug);
    EXPECT_EQ(CountInState("linger"), 3);

    Quimble& axed = SpawnWaitingQuimble(kIslet);
    // Standing about 0.7 from the body, the witness freezes instead of reacting. It refuses a
    // change of state and is released between 4.9 and 5.1 seconds.
    Quimble& witness = SpawnQuimble(kIslet + Vector3(0.5F, 0, 0.5F));
    axed.Die(Cause::Axed);
    EXPECT_FALSE(witness.TryChangeToState(Quimble::STATE_IDLE));
    StepSeconds(4.9);
    EXPECT_TRUE(witness.IsInState(Quimble::STATE_WAIT));
    StepSeconds(0.2);
    EXPECT_TRUE(witness.IsInState(Quimble::STATE_IDLE));
}

TEST_F(QuimbleTest, APlaceIsGivenUpWhenItIsTakenByForceOrEitherSideGoes) {
    WorldInteractable& toy = *SpawnItem("Toy.template", {2.5F, 0, 2.5F});
    Settle();
    Quimble& first = SpawnWaitingQuimble();
    Quimble& second = SpawnWaitingQuimble({-1.5F, 0, 0.5F});
    ASSERT_TRUE(first.TryInteractWith(toy, -1));
    EXPECT_EQ(first.characteristics().cachedInteractingWithUid.value(), toy.uid());
    EXPECT_FALSE(second.TryInteractWith(toy, -1));
    // Force moves the claim from one creature to the other, so the count for the toy stays at 1
    // and the first creature's hold stops being valid.
    ASSERT_TRUE(second.TryForceInteractWith(toy));
    EXPECT_FALSE(first.CheckValidInteractable());
    EXPECT_EQ(quimbles().GetQuimbleInteractingWithCount("toy"), 1);

    quimbles().DeleteQuimble(second, false);
    EXPECT_FALSE(toy.activityCoodinator()->IsClaimedByAny());
    // Spawned right after the deletion, this creature must not inherit the interaction that the
    // deleted one had.
    EXPECT_FALSE(SpawnQuimble({-1.5F, 0, 0.5F}).CheckValidInteractable());

    ASSERT_TRUE(first.TryInteractWith(toy, -1));
    world().RemoveItem(toy);
    Step(2);
    // The toy is already gone when its user lets go, and the counts by name must still end up
    // empty.
    first.ReleaseInteraction();
    EXPECT_TRUE(quimbles().interactingWithQuimbleCount().empty());
}

TEST_F(QuimbleTest, ACheckpointLeavesNothingBehind) {
    WorldInteractable& toy = *SpawnItem("Toy.template", {2.5F, 0, 2.5F});
    Settle();
    // Held as a Ref because the object itself goes away in the teardown; the Ref then tests false,
    // where a plain reference would dangle.
    const Ref<Quimble> player = SpawnWaitingQuimble();
    player->TryInteractWith(toy, -1);
    quimbles().AssignQuimblePossessedGroup(QuimbleGroupId::Group1, {SpawnQuimble(kIslet)});
    quimbles().UpdateMoveLockedQuimbles(kMeadow, 2);
    EXPECT_TRUE(player->isMoveLocked());

    quimbles().TeardownForCheckpoint();
    Step(2);
    EXPECT_FALSE(player);
    EXPECT_EQ(quimbles().GetActiveCount(), 0);
    EXPECT_EQ(quimbles().GetQuimblePossessedGroup(QuimbleGroupId::Group1), nullptr);
    EXPECT_TRUE(quimbles().interactingWithQuimbleCount().empty());
    // The player was locked when it was torn down, so this runs with the locked creature already
    // gone.
    quimbles().ClearAllMoveLockedQuimbles();
}

TEST_F(QuimbleTest, ThoseInSpaceMultiplyUntilTheyAreBeyondCounting) {
    auto& cannon = *Spawn(R"({ "active": false, "components": [{ "type": "WorldStructureOrbitalCannon" }] })")
                        .GetComponent<WorldStructureOrbitalCannon>();
    Quimble& shot = SpawnQuimble();
    EXPECT_EQ(quimbles().GetSpacedQuimbleCount(), 1);
    quimbles().SpaceQuimble(shot, cannon);
    EXPECT_EQ(config().quimblesSpacedCountVariable.value(), 1);

    // Drives the manager alone in steps of 0.11 seconds. After 65 steps 7.15 seconds have passed
    // and the count is still 1; the 66th step makes 7.26 and it doubles. Once the count reads -1
    // it stays there, however long it runs.
    const auto run = [](int steps) {
        for (int i = 0; i < steps; ++i)
            quimbles().Update(0.11F);
        return quimbles().GetSpacedQuimbleCount();
    };
    EXPECT_EQ(run(65), 1);
    EXPECT_EQ(run(1), 2);
    EXPECT_EQ(run(1000), -1);
    EXPECT_EQ(run(5000), -1);
}

/// The same in every process that has the same creatures.
std::string DescribeCreatures() {
    std::string text;
    // Entries end in a semicolon and not a line break, so the whole text can be read back with a
    // single getline.
    for (const Ref<Quimble>& quimble : TestQuimbles::quimbles().GetAllActiveQuimbles()) {
        const QuimbleCharacteristics& record = quimble->characteristics();
        text +=
            Format("{0} {1} {2} {3} {4} {5} {6};", quimble->uid(), record.displayName(),
                   quimble->transform().position(), record.foodPoints()->value(), record.healthPoints()->tickEnabled(),
                   record.activityCooldowns.GetOr(ActivityRecordCategory::Awe), record.isCarryingNameId.value());
    }
    return text + ToText(TestQuimbles::quimbles().GetQuimbleCountCarryingItem("log"));
}

TEST(QuimbleSaveTest, ARestartKeepsWhoTheyAreAndWhereTheyStand) {
    const std::string path = TemporaryFolder() + "/before.txt";
    // The first life runs in a process of its own, so nothing but the files it leaves can reach
    // the second engine below.
    RunInProcess([&] {
        const TestEngine engine;
        TestQuimbles::BeginCreatures(TestQuimbles::PlainCreatures());
        Quimble& carrier = TestQuimbles::SpawnWaitingQuimble();
        Quimble& patient = TestQuimbles::SpawnWaitingQuimble(TestQuimbles::kIslet);
        carrier.TrySetCarryingItem("log");
        carrier.characteristics().foodPoints()->SetValue(42);
        carrier.characteristics().SetCooldown(ActivityRecordCategory::Awe, 30);
        carrier.movementHelper().StartPath({-2.5F, 0, 0.5F});
        patient.SetSickness();
        TestEngine::StepSeconds(3);
        // Pausing first keeps food, cooldowns and the walk from moving on between the save and the
        // description.
        TestQuimbles::quimbles().PauseQuimbles(true);
        ASSERT_TRUE(TestQuimbles::SaveGame());
        WriteFile(path, DescribeCreatures());
    });

    const TestEngine engine;
    TestQuimbles::LoadCreatures(TestQuimbles::PlainCreatures());
    std::string before;
    std::getline(std::ifstream(path), before);
    // A description always ends with the carrying count and so is never empty; a missing file
    // cannot pass as a match.
    EXPECT_EQ(DescribeCreatures(), before);
    // Two were spawned before the save. Loading them must not count them as new lives.
    EXPECT_EQ(TestQuimbles::config().quimbleLifetimeCountVariable.value(), 2);
}

} // namespace

} // namespace Tarn
