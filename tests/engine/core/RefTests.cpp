/*
 * Follows objects through the stages of their life: alive, destroyed but still in memory, and
 * freed. Own, Shared, Ref and Pin are checked at each stage, with Lifetime::FreeDestroyed marking
 * the step from the second to the third. The object counts assume that earlier tests left nothing
 * alive.
 */
#include "engine/core/Describe.h"
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include <thread>
#include <unordered_map>

namespace Engine {
namespace {

struct IRings {
    virtual ~IRings() = default;
    virtual int Ring() = 0;
};

class Bell : public Object, public virtual IRings {
    REFLECTED(Bell, Object, IRings);

public:
    int Ring() override { return ++rings; }

    int rings = 0;
    Own<Bell> clapper;
};

DESCRIBE(Bell) {}

TEST(Ref, TestsFalseOnceDestroyedAndThrowsOnceFreed) {
    Own<Bell> owner = Make<Bell>();
    const Ref<Bell> bell = owner;
    const Ref<IRings> rings = owner.Get();
    const std::unordered_map<Ref<Bell>, int> byBell{{bell, 7}};

    owner = nullptr;
    EXPECT_FALSE(bell);
    EXPECT_TRUE(rings.IsDestroyed());
    // Destruction alone does not release the memory, so a call through the reference still works
    // until FreeDestroyed.
    EXPECT_EQ(rings->Ring(), 1);

    Lifetime::FreeDestroyed();
    const Own<Bell> inSameSlot = Make<Bell>();
    EXPECT_THROW(bell->Ring(), DeadRef);
    // Converting to a virtual base normally reads the object itself, which is gone here, so the
    // conversion has to manage without it.
    EXPECT_EQ(Ref<IRings>(bell), rings);
    // A new object must not be mistaken for the freed one, even if it takes over the same slot.
    EXPECT_NE(bell, inSameSlot);
    EXPECT_EQ(bell.As<IRings>(), nullptr);
    EXPECT_EQ(byBell.at(bell), 7);

    EXPECT_FALSE(Ref<Bell>().IsDestroyed());
    EXPECT_THROW(Ref<Bell>()->Ring(), DeadRef);
}

TEST(Ref, DestroyWaitsForTheEndOfTheFrameAndLeavesTheOwnerHarmless) {
    Own<Bell> bell = Make<Bell>();
    bell->clapper = Make<Bell>();
    Destroy(bell);
    // Destroy only marks the object; it tests true until DestroyPending runs.
    EXPECT_TRUE(bell);
    EXPECT_TRUE(bell->isBeingDestroyed());

    Lifetime::DestroyPending();
    Lifetime::FreeDestroyed();
    EXPECT_EQ(Lifetime::objectCount(), 0);

    const Own<Bell> inSameSlot = Make<Bell>();
    // This owner still refers to the freed bell, and clearing it must not destroy the newcomer.
    bell = nullptr;
    EXPECT_TRUE(inSameSlot);
}

TEST(Shared, TheLastShareDestroysAndAPinKeepsTheMemory) {
    Shared<Bell> first = MakeShared<Bell>();
    // A share built from the raw pointer joins the existing count, so dropping the first one
    // leaves the bell alive.
    Shared<IRings> second = Shared<Bell>(first.Get());
    const Ref<Bell> bell = first;
    first = nullptr;
    EXPECT_TRUE(bell);
    {
        const Pin pin(*bell);
        // The last share destroys the bell, but the pin holds its memory through FreeDestroyed.
        second = nullptr;
        Lifetime::FreeDestroyed();
        EXPECT_FALSE(bell);
        EXPECT_EQ(bell->Ring(), 1);
    }
    Lifetime::FreeDestroyed();
    EXPECT_EQ(Lifetime::objectCount(), 0);

    const Own<Bell> owned = Make<Bell>();
    EXPECT_THROW(Shared<Bell>{owned.Get()}, InvalidOperation);
}

TEST(Shared, WorkersMakeAndDropObjectsWhileTheMainThreadFrees) {
    const Shared<Bell> common = MakeShared<Bell>();
    {
        // The jthreads join at the end of this block, so the frees below overlap the workers, and
        // just the common bell remains afterwards.
        std::vector<std::jthread> workers;
        for (int i = 0; i < 4; ++i) {
            workers.emplace_back([common] {
                for (int j = 0; j < 2000; ++j)
                    const std::vector<Shared<Bell>> bells{common, MakeShared<Bell>()};
            });
        }
        for (int i = 0; i < 2000; ++i)
            Lifetime::FreeDestroyed();
    }
    Lifetime::FreeDestroyed();
    EXPECT_EQ(Lifetime::objectCount(), 1);
}

} // namespace
} // namespace Engine
