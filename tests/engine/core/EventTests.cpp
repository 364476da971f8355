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

    event.Remove(ear.Get(), &Ear::HearTwice);
    event.Remove(ear.Get(), &Ear::Hear);
    event.Fire("b");
    event.RemoveAll(ear);
    event.Fire("c");
    EXPECT_EQ(ear->heard, "a|ab|");
}

TEST(Event, SkipsListenersWhoseOwnerIsGone) {
    Own<Ear> ear = Make<Ear>();
    int calls = 0;
    Event<const std::string&> event;
    event.Add(ear.Get(), &Ear::Hear);
    event.Add(Bind(ear.Get(), [&](const std::string&) { ++calls; }));
    const Action<const std::string&> action(ear.Get(), &Ear::Hear);

    ear = nullptr;
    Lifetime::FreeDestroyed();
    event.Fire("a");
    action("a");
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(event.hasListeners());
}

TEST(Event, FiresOverASnapshotWhileItIsChangedRefiredAndDestroyed) {
    auto event = std::make_unique<Event<int>>();
    std::string trace;
    const Action<int> second = [&](int depth) { trace += Format("second{0} ", depth); };
    event->Add([&](int depth) {
        if (depth > 0)
            return;
        event->Remove(second);
        event->Add([&](int depth) { trace += Format("late{0} ", depth); });
        event->Fire(1);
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
    event.Fire();
    EXPECT_TRUE(wasReached);
}

TEST(Action, SurvivesBeingOverwrittenByItsOwnCall) {
    std::string seen;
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
    gems.setValue(1);
    gems.setValue(4);
    EXPECT_EQ(trace, "1>4 ");
}

} // namespace
} // namespace Engine
