/*
 * Drives coroutines by hand, calling Step and inspecting what current() waits for, as a scheduler
 * would. Walker supplies member routines tied to an object's life, and IEAsk a free one that waits
 * for a Pending answer. The tests cover laziness, the end of the object, destruction from within a
 * step, exceptions and late replies.
 */
#include "engine/core/Describe.h"
#include "engine/core/Pending.h"
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class Walker : public Object {
    REFLECTED(Walker, Object);

public:
    Routine IEWalk(int count) {
        for (int i = 0; i < count; ++i) {
            ++steps;
            co_yield Delay{0.5F};
        }
        // The condition reads the object through this, so it must not be evaluated after the
        // object is freed.
        co_yield Until([this] { return steps > 100; });
    }

    Routine IEDo(std::function<void()> deed) {
        // This string lives in the coroutine frame and is read after deed(), so the frame must
        // survive whatever deed() does to the routine.
        const std::string local(100, 'x');
        deed();
        steps = static_cast<int>(local.size());
        co_yield NextFrame{};
        steps = -1;
    }

    int steps = 0;
};

DESCRIBE(Walker) {}

// Parameters are taken by value because the coroutine outlives the call, and references to
// temporaries would dangle.
Routine IEAsk(Ref<Walker> walker, Pending<int> answer) {
    co_yield answer;
    walker->steps = *answer;
}

TEST(Routine, IsLazyAndTellsWhatItWaitsFor) {
    const Own<Walker> walker = Make<Walker>();
    Routine walk = walker->IEWalk(1);
    EXPECT_EQ(walker->steps, 0);
    EXPECT_EQ(walk.ToString(), "IEWalk");

    EXPECT_EQ(walk.Step(), StepResult::Yielded);
    EXPECT_EQ(walk.current().seconds(), 0.5F);
    EXPECT_EQ(walk.Step(), StepResult::Yielded);
    EXPECT_TRUE(walk.current().keepWaiting());
    // Step resumes without consulting the wait: steps is 1, so the condition is still false, yet
    // the body runs to its end.
    EXPECT_EQ(walk.Step(), StepResult::Finished);
    EXPECT_EQ(walk.Step(), StepResult::Finished);
}

TEST(Routine, StopsWithItsObjectAndNeverAsksItsConditionAgain) {
    Own<Walker> walker = Make<Walker>();
    Routine walk = walker->IEWalk(0);
    walk.Step();
    walker = nullptr;
    Lifetime::FreeDestroyed();
    // Reporting no wait lets the caller step again and learn that the routine has stopped.
    EXPECT_FALSE(walk.current().keepWaiting());
    EXPECT_EQ(walk.Step(), StepResult::Stopped);
}

TEST(Routine, HoldsAShareOfItsObjectUntilItEnds) {
    Shared<Walker> share = MakeShared<Walker>();
    const Ref<Walker> walker = share;
    Routine walk = share->IEWalk(0);
    share = nullptr;
    walk.Step();
    EXPECT_TRUE(walker);
    // Finishing releases the routine's share, the last one, which destroys the walker.
    walk.Step();
    EXPECT_FALSE(walker);
}

TEST(Routine, MayBeDestroyedMovedOrOrphanedByItsOwnStep) {
    Own<Walker> walker = Make<Walker>();
    std::unique_ptr<Routine> routine;
    Routine moved;

    routine = std::make_unique<Routine>(walker->IEDo([&] { routine.reset(); }));
    EXPECT_EQ(routine->Step(), StepResult::Stopped);
    // The body ran on to its next yield after the reset, so steps is 100 rather than -1.
    EXPECT_EQ(walker->steps, 100);

    // The exchanged pointer is a temporary, so the old Routine dies inside its own step, after its
    // contents have moved to the new one.
    routine = std::make_unique<Routine>(walker->IEDo([&] { moved = std::move(*std::exchange(routine, nullptr)); }));
    EXPECT_EQ(routine->Step(), StepResult::Yielded);
    EXPECT_EQ(moved.Step(), StepResult::Finished);

    EXPECT_EQ(walker->IEDo([&] { walker = nullptr; }).Step(), StepResult::Stopped);
}

TEST(Routine, RethrowsWhatItsBodyThrows) {
    const Own<Walker> walker = Make<Walker>();
    Routine routine = walker->IEDo([] { throw Exception("outer", Exception("inner")); });
    try {
        routine.Step();
        FAIL();
    } catch (const std::exception& exception) {
        EXPECT_STREQ(InnerOf(exception)->what(), "inner");
    }
    // An exception ends the routine, so a further step does not throw again.
    EXPECT_EQ(routine.Step(), StepResult::Finished);
}

TEST(Pending, DeliversTheFirstAnswerAndOutlivesItsRoutine) {
    const Own<Walker> walker = Make<Walker>();
    const Pending<int> answer;
    const Action<int> reply = answer.Callback();
    Routine ask = IEAsk(walker, answer);
    ask.Step();
    EXPECT_TRUE(ask.current().keepWaiting());
    reply(3);
    reply(4);
    EXPECT_FALSE(ask.current().keepWaiting());
    ask.Step();
    EXPECT_EQ(walker->steps, 3);

    Action<int> lateReply;
    {
        const Pending<int> late;
        lateReply = late.Callback();
        IEAsk(walker, late).Step();
    }
    Lifetime::FreeDestroyed();
    // The callback stays callable after both the Pending and its routine are gone, and has no
    // effect on the walker.
    lateReply(9);
    EXPECT_EQ(walker->steps, 3);
}

} // namespace
} // namespace Engine
