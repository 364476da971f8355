/*
 * Checks pools that hand out copies of a template and take them back. A pool is created empty and
 * filled by a shared update, one copy a frame, while a claim on a dry pool makes a copy at once.
 * Capacity counts used and unused copies together. Most tests drive that update by hand to count
 * frames exactly; the last lets a running game do it.
 */
#include "engine/scene/Instantiate.h"
#include "framework/core/ObjectPool.h"
#include "support/framework/TestFramework.h"
#include "support/framework/TestGame.h"

namespace BrindleTools {
namespace {

using namespace Testing;

class Pools : public FrameworkTest {
protected:
    Own<ObjectPool> MakePool(int capacity, bool isFixedSize = false, bool canShrink = false) {
        return Make<ObjectPool>(original, shelf, capacity, isFixedSize, canShrink);
    }

    // Each call stands for one frame and serves all living pools together, not just one.
    static void UpdatePools(int frames) {
        for (int i = 0; i < frames; ++i)
            ObjectPool::UpdatePools(0);
    }

    static std::vector<Ref<SceneObject>> ClaimMany(ObjectPool& pool, int count) {
        std::vector<Ref<SceneObject>> copies;
        std::generate_n(std::back_inserter(copies), count, [&] { return pool.Claim(); });
        return copies;
    }

    Own<SceneObject> original = Detached::Create("Bubble");
    const Ref<Transform> shelf = SceneObject::Create("Shelf").transform();
};

// Three updates fill the first pool and the fourth only finds it full, so the second pool gets its
// first copy on the fifth.
TEST_F(Pools, FillOneCopyAFrameAndOnePoolAfterAnother) {
    const auto first = MakePool(3);
    const auto second = MakePool(2);
    UpdatePools(4);
    EXPECT_EQ(first->unused(), 3);
    EXPECT_EQ(second->capacity(), 0);
    UpdatePools(1);
    EXPECT_EQ(second->capacity(), 1);
    UpdatePools(10);
    EXPECT_EQ(shelf->childCount(), 5);
}

TEST_F(Pools, DoubleWhenDryUnlessFixed) {
    const auto growing = MakePool(4);
    // Five claims on a pool of four raise its target to eight, and the updates then add the
    // missing three.
    ClaimMany(*growing, 5);
    UpdatePools(10);
    EXPECT_EQ(growing->capacity(), 8);

    const auto fixed = MakePool(4, true);
    // A fixed pool still serves the fifth claim but keeps its target of four, so the updates
    // remove the returned surplus copy.
    fixed->Return(ClaimMany(*fixed, 5).back());
    EXPECT_EQ(fixed->capacity(), 5);
    UpdatePools(10);
    EXPECT_EQ(fixed->capacity(), 4);
}

TEST_F(Pools, HalveWithEachReturnWhileFewAreInUse) {
    const auto pool = MakePool(16, false, true);
    UpdatePools(16);
    const auto copies = ClaimMany(*pool, 4);
    // Each return halves the target, from 16 to 8 and then to 4, and the updates remove unused
    // copies until it is met.
    pool->Return(copies[0]);
    pool->Return(copies[1]);
    UpdatePools(20);
    EXPECT_EQ(pool->capacity(), 4);
}

TEST_F(Pools, TakeACopyBackAsItIsAndOnlyOnce) {
    const auto pool = MakePool(1);
    const Ref<SceneObject> copy = pool->Claim();
    EXPECT_TRUE(copy->activeSelf() && pool->BelongsToPool(copy));
    copy->setName("Used");
    copy->transform().SetParent(nullptr);
    // A delayed return: the copy counts as used until the 0.1 seconds are over.
    pool->Return(copy, 0.1F);
    EXPECT_EQ(pool->used(), 1);
    StepSeconds(0.2);
    // The copy is back already, so this must not count it twice.
    pool->Return(copy);
    EXPECT_EQ(pool->capacity(), 1);
    EXPECT_EQ(shelf, copy->transform().parent());
    // The same copy comes out again with its changed name, since nothing is reset. With true it is
    // handed out inactive.
    EXPECT_EQ(pool->Claim(true)->name(), "Used");
    EXPECT_FALSE(copy->activeSelf());

    DestroyNow(copy);
    EXPECT_EQ(pool->capacity(), 0);
}

TEST_F(Pools, DestroyWhatIsNotTheirsAndAllTheirOwnAtTheEnd) {
    const auto pool = MakePool(1);
    const auto other = MakePool(1);
    const Ref<SceneObject> stranger = SceneObject::Create("Stranger");
    const Ref<SceneObject> foreign = other->Claim();
    pool->Return(stranger);
    ExpectError("Cannot return object Stranger because it is not a pooled object.");
    // A copy from another pool is destroyed, not adopted, with a warning where a stranger gets an
    // error.
    pool->Return(foreign);
    ExpectWarning("because it did not originate from this pool");
    EXPECT_FALSE(pool->Claim<BWBehaviourRegistry>());
    ExpectError("no component of type BWBehaviourRegistry was found");

    // Two copies are still in use when the pool goes, and they must go with it.
    ClaimMany(*pool, 2);
    pool->Destroy();
    // Destruction takes effect with the frame, so the checks come after a step.
    Step();
    EXPECT_FALSE(stranger || foreign);
    EXPECT_EQ(shelf->childCount(), 0);
}

TEST_F(Pools, OneWhoseTemplateIsGoneHoldsUpNoOther) {
    const auto orphan = MakePool(2);
    // Replaces the only owner of the first template, so the orphan has nothing left to copy.
    original = Detached::Create("Other");
    const auto pool = MakePool(2);
    // One update is spent on the orphan and two fill the other pool.
    UpdatePools(3);
    EXPECT_EQ(pool->capacity(), 2);
    EXPECT_FALSE(orphan->Claim());
    ExpectError("nothing to copy");
}

using PoolsInAGame = GameTest;

TEST_F(PoolsInAGame, FillByThemselvesOneCopyAFrame) {
    Boot();
    const Own<SceneObject> original = Detached::Create("Bubble");
    const Ref<Transform> shelf = SceneObject::Create("Shelf").transform();
    const auto first = Make<ObjectPool>(original, shelf, 3);
    const auto second = Make<ObjectPool>(original, shelf, 2);
    // No update is called by hand here: the booted game has to run it once in each frame.
    Step(2);
    EXPECT_EQ(shelf->childCount(), 2);
    Step(10);
    EXPECT_EQ(shelf->childCount(), 5);
}

} // namespace
} // namespace BrindleTools
