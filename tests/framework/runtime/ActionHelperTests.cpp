#include "framework/runtime/ActionHelper.h"
#include "support/TestLog.h"

namespace BrindleTools::ActionHelperTests {

using namespace Testing;

struct Counter : Object {
    REFLECTED(Counter, Object);

    void Add(int amount) { total += amount; }
    int total = 0;
};

DESCRIBE(Counter) {
    type.Method("Add", &Counter::Add, "amount");
}

TEST(ActionHelper, AListenerThatThrowsIsLoggedAndEndsTheFiring) {
    ActionHelper::FireAction(Action<int>(), 1);

    std::string heard;
    Event<char> event;
    event.Add([&](char c) { heard += c; });
    event.Add([](char) { throw Exception("Broken"); });
    event.Add([&](char) { heard += "late"; });
    ActionHelper::FireAction(event, 'a');

    EXPECT_EQ(heard, "a");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("FATAL: FireAction threw an exception. See exception log below.",
                                                   testing::HasSubstr("Broken")));
}

TEST(ActionHelper, ADelegateFailsInsideTheGuardButAnEventHandlerDoesNot) {
    const Own<Counter> counter = Make<Counter>();
    const Delegate add{counter, TypeOf<Counter>().FindMember("Add")};
    DelegateHelper::FireAction(add, 2);
    DelegateHelper::FireAction(add, 2.5F);
    EXPECT_EQ(counter->total, 2);
    EXPECT_EQ(TakeErrors().size(), 2U);

    EventHandler<int> handler;
    handler.Add([](Object*, int) { throw Exception("Broken"); });
    EXPECT_THROW(EventHandlerHelper::FireEvent(handler, nullptr, 1), Exception);
}

} // namespace BrindleTools::ActionHelperTests
