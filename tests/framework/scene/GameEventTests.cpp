/*
 * Checks named events from the listener's side and from the registry's side. A reference names its
 * registry and event, as in "Cave.echo", and may take listeners before that registry exists; they
 * are attached when it appears. Firing goes through the reference to the handlers, which note
 * their names here, or to components that answer with further events. Story events belong to the
 * global registry, while Cave is a local one that tests spawn, disable and destroy.
 */
#include "framework/scene/EventHelper.h"
#include "framework/scene/GameEventReference.h"
#include "support/framework/TestStoryState.h"

namespace BrindleTools {
namespace {

using namespace Testing;
using Texts = std::vector<std::string>;

class GameEventTest : public StoryStateTest {
protected:
    static SceneObject& SpawnCaveRegistry() {
        return Spawn(R"({ "components": [
            { "type": "LocalEventRegistry", "_eventRegistry": { "name": "Cave", "events": ["echo"] } } ] })");
    }

    GameEventHandler Noting(std::string note) {
        // The note is copied into the handler, while the list is shared by reference, so all
        // handlers of a test write to one list in the order they are called.
        return [&notes = notes, note](Object*, const GameEventArgs&) { notes.push_back(note); };
    }

    const GameEventReference ping{"Story.ping"};
    const GameEventReference echo{"Cave.echo"};
    Texts notes;
};

TEST_F(GameEventTest, AFiringReachesThoseWhoListenedWhenItBegan) {
    const GameEventHandler twice = Noting("twice");
    // This listener changes the list while the event is being fired and then throws. Neither must
    // disturb the firing under way: both "twice" entries are still called, and "late" is not.
    ping.StartListening([&](Object*, const GameEventArgs& args) {
        EXPECT_EQ(*args.TryGetEventData("count"), Value(3));
        EXPECT_FALSE(args.TryGetEventData("size"));
        ping.StopListening(twice);
        ping.StartListening(Noting("late"));
        throw InvalidOperation("faulty listener");
    });
    ping.StartListening(twice);
    ping.StartListening(twice);

    ping.FireEvent({{"count", Value(3)}});
    EXPECT_EQ(std::exchange(notes, {}), (Texts{"twice", "twice"}));
    // Each StopListening took one of the two "twice" entries, so one was left when this firing
    // began, along with the first "late". The changes made during this firing again have no effect
    // on it.
    ping.FireEvent({{"count", Value(3)}});
    EXPECT_EQ(notes, (Texts{"twice", "late"}));
    ExpectError("faulty listener", 2);
}

TEST_F(GameEventTest, ListenersWaitForTheirRegistryAndOutlastItsDisabling) {
    const GameEventHandler fickle = Noting("fickle");
    echo.StartListening(Noting("early"));
    echo.StartListening(fickle);
    // A listener withdrawn while it waits must not be attached when the registry arrives. The
    // firing after it reaches no one, as there is no event yet.
    echo.StopListening(fickle);
    echo.FireEvent();
    EXPECT_FALSE(echo.eventName());

    SceneObject& cave = SpawnCaveRegistry();
    echo.FireEvent();
    // Of the firings around the disabling, only the first and the last are heard. The listener
    // need not register again, since it comes back with the registry.
    cave.SetActive(false);
    echo.FireEvent();
    cave.SetActive(true);
    echo.FireEvent();
    EXPECT_EQ(notes, (Texts{"early", "early"}));
    EXPECT_EQ(echo.eventName(), "echo");
}

TEST_F(GameEventTest, ADuplicateRegistryDoesNotTakeTheFirstOnesEventsAway) {
    SpawnCaveRegistry();
    echo.StartListening(Noting("heard"));
    // The second registry is refused its event with an error. Destroying it must not remove the
    // event that the first one still owns.
    DestroyNow(SpawnCaveRegistry());
    ExpectError("Event with id Cave.echo has already been added from event registry Cave.");
    echo.FireEvent();
    EXPECT_EQ(notes, Texts{"heard"});
}

TEST_F(GameEventTest, ToolsFindEventsInScenesAndGlobally) {
    auto* cave = SpawnCaveRegistry().GetComponent<LocalEventRegistry>();
    EXPECT_EQ(EventHelper::GetEventDisplayNameCompletions(),
              (Texts{"Global/Story/ping", "Global/Story/pong", "Local/Cave/echo"}));
    EXPECT_EQ(EventHelper::TryFindGameEvent("Cave.echo")->owner, cave);
    EXPECT_EQ(EventHelper::TryFindOwner(*EventHelper::TryFindGameEvent("Story.pong")->eventRegistry),
              &GlobalEventRegistry::instance());
    // The name is already in use in Cave, so the added event is renamed instead of replacing the
    // old one.
    EXPECT_TRUE(cave->eventRegistry().AddEvent(Make<GameEvent>("echo")).name().starts_with("echo - RENAMED"));
}

TEST_F(GameEventTest, AMisspeltGlobalEventIsAContentError) {
    // Only the event at index 1 is reported. Cave is no global registry and may appear later, so
    // "Cave.later" is accepted, whereas a missing name in the global registry makes the whole
    // template fail to load.
    AddContent({{"Bad.template", R"({ "components": [
        { "type": "EventActionResponder", "_events": ["Cave.later", "Story.pnig"] } ] })"}});
    EXPECT_FALSE(Assets::Load<SceneObject>("Bad"));
    ExpectError("$.components[0]._events[1]: the global registry has no event \"Story.pnig\"");
}

TEST_F(GameEventTest, AResponderListensOnceHoweverOftenItIsEnabled) {
    SceneObject& responder = Spawn(R"({ "components": [ { "type": "EventActionResponder", "_events": "Story.ping",
        "_condition": "Story.a", "_actions": [ { "fire": "Story.pong" } ] } ] })");
    ping.FireEvent();
    Set("Story.a", true);
    EXPECT_EQ(TakeFired(), Texts{"ping"});

    // The responder goes on listening while its object is inactive. Enabling it again must not add
    // a second listener, which would show as a second "pong".
    for (const bool isActive : {false, true}) {
        responder.SetActive(isActive);
        ping.FireEvent();
        EXPECT_EQ(TakeFired(), (Texts{"ping", "pong"}));
    }
    DestroyNow(responder);
    ping.FireEvent();
    EXPECT_EQ(TakeFired(), Texts{"ping"});
}

TEST_F(GameEventTest, AnEnableTriggerFiresOnceAtItsStartAndAtEveryDisabling) {
    SceneObject& trigger = SpawnAndBegin(R"({ "components": [ { "type": "OnEnableTrigger",
        "_eventsToTriggerOnEnable": "Story.ping", "_eventsToTriggerOnDisable": "Story.pong" } ] })");
    // Disabling fires "pong", but enabling again fires no second "ping". Destroying the active
    // object counts as a disabling, which gives the last "pong".
    trigger.SetActive(false);
    trigger.SetActive(true);
    Step(3);
    DestroyNow(trigger);
    EXPECT_EQ(TakeFired(), (Texts{"ping", "pong", "pong"}));
}

} // namespace
} // namespace BrindleTools
