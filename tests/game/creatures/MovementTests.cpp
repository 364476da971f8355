/*
 * Checks how creatures get from place to place: along paths, in straight slides and jumps, on
 * strolls, in panic and in the player's hand. Most tests start a move, step until the creature
 * rests, and then compare its position, its state and the grid. The grid matters because a
 * standing creature claims its cell by tag and gives the claim up while it walks or is held. Moves
 * report their outcome through a callback, and the fixture collects these in order.
 */
#include "QuimbleTest.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/creatures/QuimbleMovementHelper.h"

namespace Tarn {

namespace {

using namespace Testing;
using Result = QuimbleMovementPathResult;

class MovementTest : public QuimbleTest {
protected:
    // Each callback holds a pointer to the fixture's list, so outcomes of several moves land in
    // one sequence. It must not be called after the fixture is gone.
    QuimbleMovementHelper::Callback Record() {
        return [results = &results](Result result) { results->push_back(result); };
    }

    // A failed assertion in here marks the test as failed but returns only from this helper; the
    // test itself carries on.
    static void AwaitRest(const Quimble& quimble) {
        ASSERT_TRUE(StepUntil([&] { return !quimble.isMoving(); }));
    }

    static void Lift(Quimble& quimble) {
        ASSERT_TRUE(quimble.CanStartDrag());
        quimble.OnStartDrag({}, false);
        StepSeconds(0.3);
    }

    // The drag is moved to the point before it ends there, and the wait lets the landing play out
    // before anything is checked.
    static void Drop(Quimble& quimble, Vector3 point) {
        quimble.OnDrag(point);
        quimble.OnEndDrag(point);
        StepSeconds(0.3);
    }

    std::vector<Result> results;
};

TEST_F(MovementTest, EachPathReportsOnceAndTheClaimFollows) {
    Quimble& quimble = SpawnWaitingQuimble();
    QuimbleMovementHelper& movement = quimble.movementHelper();
    movement.StartPath({3.5F, 0, 3.5F}, Record());
    StepSeconds(0.5);
    EXPECT_EQ(CountClaimedCells(), 0);
    // Starting a second path while the first is under way ends the first with Interupted, before
    // the second can report.
    movement.StartPath({-3.5F, 0, 0.5F}, Record());
    AwaitRest(quimble);
    EXPECT_EQ(TagAt({-3.5F, 0, 0.5F}), PathingUtility::TAG_QUIMBLE);
    // The islet cannot be reached on foot. Without partial paths the move fails; with them, below,
    // the creature walks as far as it can and stops at x 5.5.
    movement.StartPathNoPartial(kIslet, Record());
    AwaitRest(quimble);
    movement.StartPath(kIslet, Record());
    AwaitRest(quimble);

    EXPECT_EQ(results, (std::vector{Result::Interupted, Result::Success, Result::Failed, Result::Partial}));
    EXPECT_EQ(quimble.characteristics().cachedPosition.value(), Vector3(5.5F, 0, 0.5F));
    EXPECT_EQ(CountClaimedCells(), 1);
}

TEST_F(MovementTest, AStraightMoveThatReplacesAnotherStillSlides) {
    Quimble& quimble = SpawnWaitingQuimble();
    quimble.movementHelper().JumpLerp({3.5F, 0, 0.5F}, Record());
    Step(2);
    EXPECT_TRUE(quimble.animationHelper().isJumping());
    quimble.movementHelper().Lerp({0.5F, 0, 4.5F}, true, Record());
    EXPECT_FALSE(quimble.animationHelper().isJumping());
    StepSeconds(1);
    // At a speed of 2, one second brings it to about z 2.5, with two cells still to go.
    EXPECT_NEAR(quimble.transform().position().z, 2.5F, 0.25F);

    // The rest of the slide needs about one second. Still moving after two shows that the lock
    // holds it, and shifting the lock to the islet lets it finish.
    quimbles().UpdateMoveLockedQuimbles(quimble.cachedPosition(), 1);
    StepSeconds(2);
    EXPECT_TRUE(quimble.isMoving());
    quimbles().UpdateMoveLockedQuimbles(kIslet, 1);
    AwaitRest(quimble);
    EXPECT_EQ(quimble.transform().position(), Vector3(0.5F, 0, 4.5F));
    EXPECT_EQ(results, (std::vector{Result::Interupted, Result::Success}));
}

TEST_F(MovementTest, AStrollIsTenCellsOfDryLand) {
    Quimble& quimble = SpawnQuimble({5.5F, 0, 0.5F});
    std::vector<int> tags;
    quimble.movementHelper().onNodeEntered.Add([&tags](const GridNode& node) { tags.push_back(node.tag()); });
    quimble.MoveToRandomPosition();
    ASSERT_TRUE(StepUntil([&] { return quimble.IsInState(Quimble::STATE_IDLE); }));
    // The tags would include the creature's own if it still held its starting cell when the stroll
    // began.
    EXPECT_EQ(tags, std::vector(11, PathingUtility::TAG_GROUND));
    EXPECT_EQ(CountClaimedCells(), 1);
}

TEST_F(MovementTest, AStrollEndsWhenItIsWalledInOrHasLeftTheWater) {
    WallIn(kMeadow);
    Quimble& prisoner = SpawnQuimble();
    prisoner.MoveToRandomPosition();
    EXPECT_TRUE(prisoner.IsInState(Quimble::STATE_IDLE));

    Quimble& swimmer = SpawnQuimble(kWater);
    swimmer.MoveToRandomPosition();
    ASSERT_TRUE(StepUntil([&] { return swimmer.IsInState(Quimble::STATE_IDLE); }, 5));
    EXPECT_EQ(TagAt(swimmer.transform().position()), PathingUtility::TAG_QUIMBLE);
}

TEST_F(MovementTest, APanicFreezesRunsAndWearsOff) {
    Quimble& quimble = SpawnQuimble();
    quimble.SetPaniced();
    // Leaving the state by force must also cancel the run that panic had scheduled.
    quimble.ForceExitState();
    StepSeconds(1);
    EXPECT_FALSE(quimble.isMoving()) << "the pending step went with the state";

    quimble.SetPanicedOnDeath(kMeadow);
    EXPECT_FALSE(quimble.CanInterruptCurrentState());
    StepSeconds(1);
    EXPECT_TRUE(quimble.isMoving());
    ASSERT_TRUE(StepUntil([&] { return quimble.IsInState(Quimble::STATE_IDLE); }, 5.5));
    EXPECT_FALSE(quimble.characteristics().isPaniced);
    // One cell in half a second is the plain speed of 2. At the panic speed of 4 it would take
    // 0.25.
    EXPECT_FLOAT_EQ(quimble.movementHelper().Lerp(quimble.transform().position() + Vector3::right, true), 0.5F);
}

TEST_F(MovementTest, WhereItIsDroppedDecidesItsFate) {
    // Unknown stands for still being alive, so only the last drop leaves a creature behind. The
    // other three leave no corpse either.
    const std::pair<Vector3, QuimbleCauseOfDeath> drops[] = {{kWater, QuimbleCauseOfDeath::Drowning},
                                                             {kHole, QuimbleCauseOfDeath::Void},
                                                             {{100, 0, 0}, QuimbleCauseOfDeath::Void},
                                                             {kIslet, QuimbleCauseOfDeath::Unknown}};
    for (const auto& [point, cause] : drops) {
        Quimble& quimble = SpawnQuimble();
        Lift(quimble);
        EXPECT_EQ(CountClaimedCells(), 0);
        Drop(quimble, point);
        EXPECT_EQ(quimble.causeOfDeath(), cause);
    }
    EXPECT_EQ(world().GetWorldInteractableCount("corpse"), 0);
    EXPECT_TRUE(quimbles().GetFirstActiveQuimble()->IsInState(Quimble::STATE_IDLE));
    EXPECT_EQ(quimbles().GetFirstActiveQuimble()->cachedPosition(), kIslet);
    EXPECT_EQ(TagAt(kIslet), PathingUtility::TAG_QUIMBLE);
}

TEST_F(MovementTest, OneThatIsHeldIsSetDownAlsoAfterLiftingIsForbidden) {
    Quimble& quimble = SpawnQuimble();
    Lift(quimble);
    SharedBoolReference("Quimbles.lifting_forbidden").setValue(true);
    Drop(quimble, kMeadow);
    EXPECT_TRUE(quimble.IsInState(Quimble::STATE_IDLE));
    // Lift still passes its CanStartDrag check here; the refusal shows only in the drag not
    // starting.
    Lift(quimble);
    EXPECT_FALSE(quimble.isDragging());
}

TEST_F(MovementTest, TheHandLetsGoOfOneThatBurnsToDeathInIt) {
    Quimble& quimble = SpawnQuimble();
    quimble.SetOnFire();
    Lift(quimble);
    ASSERT_TRUE(StepUntil([&] { return quimble.isInPool(); }, 7));
    EXPECT_EQ(quimble.causeOfDeath(), QuimbleCauseOfDeath::Fire);
    EXPECT_EQ(world().GetWorldInteractableCount("corpse"), 1);

    // The pool returns the creature that burned in the hand. Ending the old drag over water must
    // neither move nor drown its next life.
    ASSERT_EQ(&SpawnWaitingQuimble(kIslet), &quimble);
    Drop(quimble, kWater);
    EXPECT_EQ(quimble.transform().position(), kIslet);
    EXPECT_TRUE(quimble.IsInState(Quimble::STATE_WAIT));
}

} // namespace

} // namespace Tarn
