/*
 * Feeds made-up finger and mouse events to gesture recognizers and compares the names of the
 * events they raise, in order, with what is expected. The fixture registers the recognizers and
 * has their events append a name to one shared list, which Heard() returns and empties. Finger()
 * posts an event and runs a frame, since recognition happens while frames run. A test therefore
 * posts straight to Input when two events must fall into the same frame. The order of registration
 * matters, because recognizers that fire in the same frame are heard in that order.
 */
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

/// One recognizer of each kind, on a screen with 100 pixels to the centimetre.
class GesturesTest : public Testing::EngineTest {
protected:
    // The recognizers are members with initializers, so they exist and are registered before this
    // body runs and attaches the listeners. At 254 dots per inch a centimetre is 100 pixels, so a
    // distance of 0.1 is 10 pixels.
    GesturesTest() {
        Screen::setDisplay({.dpi = 254});
        Note(shortTap->onRecognized, "short tap");
        Note(tap->onRecognized, "tap");
        Note(pan->onRecognized, "pan");
        Note(pan->onComplete, "pan complete");
        Note(pan->onCanceled, "pan cancelled");
        Note(pinch->onRecognized, "pinch");
        Note(pinch->onComplete, "pinch complete");
        Note(press->onRecognized, "press");
        Note(press->onComplete, "press complete");
    }

    // Gestures receives a reference while the caller keeps the owning pointer, so a recognizer
    // lives as long as the fixture member or local variable that holds it.
    template <class T, class... Args>
    static Own<T> Register(Args... args) {
        Own<T> recognizer = Make<T>(args...);
        Gestures::Add(*recognizer);
        return recognizer;
    }

    template <class T>
    void Note(Event<T&>& event, std::string name) {
        // The name is captured by value because the listener outlives this call.
        event.Add([this, name](T&) { _heard.push_back(name); });
    }

    // One frame runs per call, so a Began, Moved and Ended sent through here are seen in three
    // successive frames.
    static void Finger(TouchPhase phase, Vector2 position, int id = 0) {
        Input::Post(InputEvents::Finger{id, phase, position});
        Step();
    }

    /// The events since the last call.
    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

    Own<TapRecognizer> shortTap = Register<TapRecognizer>(0.15F, 0.1F);
    Own<TapRecognizer> tap = Register<TapRecognizer>();
    Own<PanRecognizer> pan = Register<PanRecognizer>(0.1F);
    Own<PinchRecognizer> pinch = Register<PinchRecognizer>();
    Own<LongPressRecognizer> press = Register<LongPressRecognizer>(0.15F, 0.1F);
    Own<AnyTouchRecognizer> any = Register<AnyTouchRecognizer>();

private:
    std::vector<std::string> _heard;
};

TEST_F(GesturesTest, TimeAndDistanceDecideWhatOneFingerIs) {
    // A finger comes down, rests for framesHeld extra frames, moves sideways in one frame and ends
    // in the next.
    struct Case {
        int framesHeld;
        float pixelsMoved;
        TouchPhase end;
        std::vector<std::string> events;
    };
    // The rows sit on both sides of the limits. Six held frames still give a short tap and seven
    // give a press; 9 pixels stay below the 10 at which a pan begins and 11 do not; 101 pixels are
    // too far even for the patient tap. A cancelled finger never taps, but a pan or press already
    // begun is still closed, the press with its ordinary completion.
    const Case cases[] = {
        {0, 9, Ended, {"short tap", "tap"}},
        {6, 0, Ended, {"short tap", "tap"}},
        {7, 0, Ended, {"press", "tap", "press complete"}},
        {30, 0, Ended, {"press", "press complete"}},
        {0, 11, Ended, {"pan", "tap", "pan complete"}},
        {0, 101, Ended, {"pan", "pan complete"}},
        {10, 101, Ended, {"press", "pan", "pan complete", "press complete"}},
        {0, 0, Canceled, {}},
        {10, 50, Canceled, {"press", "pan", "pan cancelled", "press complete"}},
    };
    // With game time stopped the table must still hold, so holding a finger is measured in time
    // that the scale does not touch.
    Time::setTimeScale(0);
    for (const auto& [framesHeld, pixelsMoved, end, events] : cases) {
        Finger(Began, {100, 100});
        Step(framesHeld);
        Finger(Moved, {100 + pixelsMoved, 100});
        Finger(end, {100 + pixelsMoved, 100});
        EXPECT_EQ(Heard(), events) << framesHeld << " frames, " << pixelsMoved << " pixels";
        // A recognizer left busy here would carry the finger over into the next row.
        EXPECT_TRUE(pan->isIdle() && press->isIdle() && any->isIdle());
    }
}

TEST_F(GesturesTest, ASlowFrameDoesNotCostAClick) {
    Input::Post(InputEvents::MouseMove{{30, 40}});
    Input::Post(InputEvents::MousePress{});
    Input::Post(InputEvents::MousePress{.isPressed = false});
    // Press and release were posted together, yet they are spread over two frames. Both frames
    // last 0.3, twice the 0.15 that the short tap allows, and it must be recognized all the same.
    Step(2, 0.3);
    EXPECT_THAT(Heard(), ElementsAre("short tap", "tap"));
    EXPECT_EQ(shortTap->touchLocation(), Vector2(30, 40));
}

TEST_F(GesturesTest, APanLosesNoMovementAndDoesNotJumpWhenFingersChange) {
    Vector2 total;
    pan->onRecognized.Add([&](PanRecognizer& moved) { total += moved.deltaTranslation(); });
    Finger(Began, {100, 100});
    Finger(Moved, {106, 100});
    // Six pixels are under the threshold of 10, so nothing is reported yet. The next move reaches
    // 12, and the first event delivers all 12, including the 6 held back.
    EXPECT_TRUE(pan->isIdle());
    Finger(Moved, {112, 100});
    EXPECT_EQ(total, Vector2(12, 0));

    // The second finger lands hundreds of pixels away and the first then lifts. Neither may add to
    // the total; only the 20 pixels that the second finger travels afterwards do.
    Finger(Began, {500, 500}, 1);
    Finger(Ended, {112, 100});
    EXPECT_FALSE(pan->isIdle());
    Finger(Ended, {500, 520}, 1);
    EXPECT_EQ(total, Vector2(12, 20));
    EXPECT_EQ(pan->startPoint(), Vector2(100, 100));
    EXPECT_EQ(pan->endPoint(), Vector2(500, 520));
    EXPECT_THAT(Heard(), ElementsAre("pan", "pan", "pan complete"));
}

TEST_F(GesturesTest, TwoFingersPinchAndNeverTap) {
    Finger(Began, {100, 100});
    Finger(Began, {200, 100}, 1);
    // Posted without a frame, so both fingers move in the same one. Their distance grows from 100
    // to 200, a ratio of 2, while the midpoint stays at 150 and so no pan begins.
    Input::Post(InputEvents::Finger{0, Moved, {50, 100}});
    Finger(Moved, {250, 100}, 1);
    EXPECT_THAT(Heard(), ElementsAre("pinch"));
    EXPECT_FLOAT_EQ(pinch->deltaScaleRatio(), 2);
    EXPECT_EQ(pinch->touchLocation(), Vector2(150, 100));

    // Both fingers now stand at x 50. A distance of zero raises no pinch event, but the midpoint
    // went from 150 to 50, which is a pan.
    Finger(Moved, {50, 100}, 1);
    EXPECT_THAT(Heard(), ElementsAre("pan")) << "fingers on one spot have no ratio";
    Finger(Ended, {50, 100}, 1);
    Finger(Ended, {50, 100});
    // The pinch ends when the first finger lifts and the pan only with the last. In a shared frame
    // the pan, registered earlier, would be heard first.
    EXPECT_THAT(Heard(), ElementsAre("pinch complete", "pan complete"));
}

TEST_F(GesturesTest, TheWheelIsAWholePinchAtTheCursor) {
    Input::Post(InputEvents::MouseMove{{300, 200}});
    Input::Post(InputEvents::MouseScroll{{0, 1}});
    // The second frame shows that one notch of the wheel is not reported again.
    Step(2);
    EXPECT_THAT(Heard(), ElementsAre("pinch", "pinch complete"));
    EXPECT_GT(pinch->deltaScale(), 0);
    EXPECT_EQ(pinch->touchLocation(), Vector2(300, 200));
}

TEST_F(GesturesTest, APadFollowsFingersThatBeginOnIt) {
    const Own<TouchPadRecognizer> pad = Register<TouchPadRecognizer>(Rect(0, 0, 200, 200));
    std::vector<Vector2> places;
    pad->onRecognized.Add([&](TouchPadRecognizer&) { places.push_back(any->touchLocation()); });
    // The first finger starts at x 300, outside the pad, and is ignored throughout. The second
    // starts inside and is still followed at y 250, beyond the pad's edge at 200. Its lifting at x
    // 160 adds no place.
    for (const Vector2 start : {Vector2(300, 50), Vector2(50, 50)}) {
        Finger(Began, start);
        Finger(Moved, {150, 250});
        Finger(Ended, {160, 250});
    }
    Step();
    EXPECT_THAT(places, ElementsAre(Vector2(50, 50), Vector2(150, 250)));
    EXPECT_EQ(any->touchLocation(), Vector2(160, 250));
}

TEST_F(GesturesTest, ListenersMayThrowAndRemoveRecognizers) {
    // The listener removes another recognizer and destroys the one that is raising the event. The
    // plain tap would have come next in the same frame, so its silence shows that removal takes
    // effect at once.
    shortTap->onRecognized.Add([&](TapRecognizer&) {
        Gestures::Remove(tap);
        shortTap = nullptr;
    });
    Finger(Began, {100, 100});
    Finger(Ended, {100, 100});
    EXPECT_THAT(Heard(), ElementsAre("short tap"));

    Finger(Began, {100, 100});
    Gestures::Add(*tap);
    Finger(Ended, {100, 100});
    EXPECT_THAT(Heard(), IsEmpty()) << "the finger came down before it was added";

    // The name is still recorded and the pan still completes, so an exception from one listener is
    // logged as an error and does not break off the gesture.
    pan->onRecognized.Add([](PanRecognizer&) { throw InvalidOperation("slipped"); });
    Finger(Began, {100, 100});
    Finger(Ended, {400, 100});
    EXPECT_THAT(Heard(), ElementsAre("pan", "pan complete"));
    Testing::ExpectError("slipped");
}

} // namespace
} // namespace Engine
