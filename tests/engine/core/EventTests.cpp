/*
 * Checks what events, single actions and observable values do when listeners are added, removed or
 * destroyed, above all while a call is under way. Small reflected objects play the listeners: Ear
 * writes down what it hears, Leaver acts as it is destroyed, and Quitter gives up its own life. A
 * listener bound to an owner counts for as long as the owner lives; destroyed objects keep their
 * memory until Lifetime::FreeDestroyed, so the tests call it where a stale pointer should show.
 */
#include "engine/core/ConcurrentEvent.h"
#include "engine/core/Describe.h"
#include "engine/core/Event.h"
#include "engine/core/Observable.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class Ear : public Object {
    REFLECTED(Ear, Object);

public:
    void Hear(const std::string& word) { heard += word; }
    // Takes its word by value where the event passes a reference, to show that a listener's
    // parameters need not match exactly.
    void HearTwice(std::string word) { heard += word + word; }

    std::string heard;
};

DESCRIBE(Ear) {}

TEST(Event, KeepsDuplicatesAndRemovesTheLastEqualListener) {
    const Own<Ear> ear = Make<Ear>();
    Event<const std::string&> event;
    event.Add(ear.Get(), &Ear::Hear);
    event.Add(Bind(ear.Get(), [&](const std::string&) { ear->heard += "|"; }));
    event.Add(ear.Get(), &Ear::Hear);
    event.Fire("a");

    // HearTwice was never added, so this changes nothing. The next line takes out the later of the
    // two Hear entries, which leaves Hear and then "|": "a|a" is followed by "b|".
    event.Remove(ear.Get(), &Ear::HearTwice);
    event.Remove(ear.Get(), &Ear::Hear);
    event.Fire("b");
    // Takes out whatever is bound to the ear, the lambda included, so "c" is not heard.
    event.RemoveAll(ear);
    event.Fire("c");
    EXPECT_EQ(ear->heard, "a|ab|");
}

/// Changes an event as it is destroyed.
class Leaver final : public Object {
    REFLECTED(Leaver, Object);

public:
    explicit Leaver(Action<> farewell) : _farewell(std::move(farewell)) {}

private:
    // Runs when the last owner lets go, which in these tests is when an event drops the listener
    // that captured it.
    void TearDown() override { _farewell(); }

    Action<> _farewell;
};

DESCRIBE(Leaver) {}

TEST(Event, MayBeChangedByWhatADroppedListenerHadCaptured) {
    for (const bool isDroppedByFiring : {false, true}) {
        Event<> event;
        int calls = 0;
        // Empties and refills the event from inside its own cleanup, at a moment when the event is
        // still taking its list apart.
        const auto replaceListeners = [&] {
            event.Clear();
            event.Add([&] { ++calls; });
        };
        Own<Ear> owner = Make<Ear>();
        // The lambda alone holds the Leaver, so dropping the listener destroys it and runs the
        // replacement. The two empty listeners behind it are there for the Clear to pull away.
        event.Add(Bind(owner.Get(), [leaver = MakeShared<Leaver>(replaceListeners)] {}));
        event.Add([] {});
        event.Add([] {});

        if (isDroppedByFiring) {
            owner = nullptr;
            event.Fire();
        } else {
            event.RemoveAll(owner);
        }
        event.Fire();
        // The counting listener was added during the first Fire or by RemoveAll, and hears just
        // the Fire after that.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(event.listenerCount(), 1);
    }
}

TEST(ConcurrentEvent, MayBeChangedByWhatADroppedListenerHadCaptured) {
    ConcurrentEvent<> event;
    const Action<> other = [] {};
    Own<Ear> owner = Make<Ear>();
    event.Add(Bind(owner.Get(), [leaver = MakeShared<Leaver>([&] { event.Remove(other); })] {}));
    owner = nullptr;
    // The dead listener is dropped by the time the event is asked for listeners. Its Leaver then
    // removes the one just added, so the event ends up empty.
    event.Add(other);
    EXPECT_FALSE(event.hasListeners());
}

TEST(Event, SkipsListenersWhoseOwnerIsGone) {
    Own<Ear> ear = Make<Ear>();
    int calls = 0;
    Event<const std::string&> event;
    event.Add(ear.Get(), &Ear::Hear);
    event.Add(Bind(ear.Get(), [&](const std::string&) { ++calls; }));
    const Action<const std::string&> action(ear.Get(), &Ear::Hear);

    ear = nullptr;
    // With the memory given back too, a listener that still looked into its owner would read freed
    // memory.
    Lifetime::FreeDestroyed();
    event.Fire("a");
    // An action on its own skips a dead owner just as an event does.
    action("a");
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(event.hasListeners());
}

/// Drops the one owner that it has, itself, when it hears anything.
class Quitter final : public Object {
    REFLECTED(Quitter, Object);

public:
    void Hear() {
        ++heard;
        // This destroys the object in the middle of its own method, so the count comes first.
        _self = nullptr;
    }

    static Ref<Quitter> Create() {
        Own<Quitter> own = Make<Quitter>();
        // The reference is taken before the move empties the owner; from then on the object keeps
        // itself alive through _self.
        Quitter& quitter = *own;
        quitter._self = std::move(own);
        return quitter;
    }

    int heard = 0;

private:
    Own<Quitter> _self;
};

DESCRIBE(Quitter) {}

TEST(Event, AListenerMayDestroyItselfWhileItHears) {
    const Ref<Quitter> quitter = Quitter::Create();
    int othersHeard = 0;
    Event<> event;
    event.Add(quitter.Get(), &Quitter::Hear);
    // Added twice, so that the second call would reach an object that the first has destroyed. It
    // must be skipped, hence heard is 1.
    event.Add(quitter.Get(), &Quitter::Hear);
    event.Add([&] { ++othersHeard; });

    event.Fire();
    EXPECT_TRUE(quitter.IsDestroyed());
    // Still readable, because a destroyed object keeps its memory until FreeDestroyed.
    EXPECT_EQ(quitter->heard, 1);
    Lifetime::FreeDestroyed();
    event.Fire();
    EXPECT_EQ(othersHeard, 2);
    EXPECT_EQ(event.listenerCount(), 1);
}

TEST(Event, FiresOverASnapshotWhileItIsChangedRefiredAndDestroyed) {
    auto event = std::make_unique<Event<int>>();
    std::string trace;
    const Action<int> second = [&](int depth) { trace += Format("second{0} ", depth); };
    event->Add([&](int depth) {
        if (depth > 0)
            return;
        // The outer Fire goes over the list as it was when it began, so "second" is still called
        // with 0 after its removal. The inner Fire sees the new list, where just "late" answers to
        // 1. That gives "late1 second0 ", and "late" does not hear 0.
        event->Remove(second);
        event->Add([&](int depth) { trace += Format("late{0} ", depth); });
        event->Fire(1);
        // Destroys the event, and with it this lambda, while the outer Fire still has a listener
        // to call. Nothing captured may be used after this line.
        event.reset();
    });
    event->Add(second);
    event->Fire(0);
    EXPECT_EQ(trace, "late1 second0 ");
}

TEST(Event, AnExceptionSkipsTheRestAndReachesTheCaller) {
    Event<> event;
    bool wasReached = false;
    const Action<> thrower = [] { throw Exception("no"); };
    event.Add(thrower);
    event.Add([&] { wasReached = true; });
    EXPECT_THROW(event.Fire(), Exception);
    EXPECT_FALSE(wasReached);

    event.Remove(thrower);
    // The exception left the event whole: without the thrower, the next Fire reaches the second
    // listener.
    event.Fire();
    EXPECT_TRUE(wasReached);
}

TEST(Action, SurvivesBeingOverwrittenByItsOwnCall) {
    std::string seen;
    // The text is long enough to live on the heap. If overwriting the action destroyed the running
    // lambda, reading it afterwards would touch freed memory.
    Action<> action = [&, text = std::string(100, 'x')] {
        action = nullptr;
        seen = text;
    };
    action();
    EXPECT_EQ(seen.size(), 100U);
}

TEST(Observable, ReportsRealChangesOnly) {
    Observable<int> gems(1);
    std::string trace;
    gems.onChanged.Add([&](int previous, int next) { trace += Format("{0}>{1} ", previous, next); });
    // The value is already 1, so nothing is reported.
    gems.setValue(1);
    gems.setValue(4);
    EXPECT_EQ(trace, "1>4 ");
}

} // namespace
} // namespace Engine
