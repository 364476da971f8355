/*
 * Checks the colour card that fades between a colour and the picture, and the splash sequence that
 * uses it between entries. The card tests call its static fades, then read its colour, its canvas
 * or a drawn pixel. The splash tests build on the same fixture: Begin() makes the screen and
 * starts a sequence, simulated clicks, touches and keys skip entries, and Finish() runs out the
 * rest and times it. Begin() has to come first, since Finish() waits on the handle that it stores.
 */
#include "UIToolsTest.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/video/VideoPlayer.h"
#include "framework/runtime/AsyncHelper.h"
#include "support/TestDrawing.h"
#include "support/TestUI.h"
#include "uitools/util/ColorCard.h"
#include "uitools/util/SplashScreen.h"

namespace BT::Packages::UITools::Util {
namespace {

using namespace Testing;

class ColorCardTest : public UIToolsTest {
protected:
    ColorCardTest() { Boot(); }

    static Color color() { return ColorCard::instance()->currentColor(); }
    static bool isDrawn() { return ColorCard::instance()->GetComponent<Canvas>()->enabled(); }
};

TEST_F(ColorCardTest, IsHalfGoneAfterHalfItsTimeWhileTheGameIsPaused) {
    StartDrawing({64, 64});
    ShowUI(R"([ { "image": "#ffffff" } ])");
    Time::setTimeScale(0);
    int completions = 0;
    // With the time scale at 0 the fade must still run. Half of black over white is about 128, and
    // 0.5 + 0.6 seconds lie past the end of the 1-second fade.
    ColorCard::FadeToPicture(1, 0, [&] { ++completions; });
    StepSeconds(0.5);
    EXPECT_THAT(ScreenPixel(1, 62), IsColor({128, 128, 128}, 6));
    StepSeconds(0.6);
    EXPECT_THAT(ScreenPixel(1, 62), IsColor(Color::white));
    EXPECT_FALSE(isDrawn());
    EXPECT_EQ(completions, 1);
}

TEST_F(ColorCardTest, AFadeThatHasNothingToDoEndsInsideItsCall) {
    std::string order;
    ColorCard::onBeginFadeToBlack.Add([&] { order += "begin "; });
    ColorCard::onCompleteFadeToBlack.Add([&] { order += "complete"; });
    // The card is black already, so the 5 seconds are not waited for and all three notices come
    // before the call returns.
    ColorCard::FadeToBlack(5, [&] { order += "callback "; });
    EXPECT_EQ(order, "begin callback complete");
}

TEST_F(ColorCardTest, TheFadeThatBeganLastHasTheCard) {
    bool hasAnswered = false;
    ColorCard::FadeToColor(Color::red, 0);
    // The second argument delays this fade by 1 second, so the blue one, called later, begins
    // sooner. At 1.0 s this fade takes the card and the blue one's callback runs; by 1.4 s it is
    // done, leaving red with no alpha.
    ColorCard::FadeToPicture(0.2F, 1);
    ColorCard::FadeToColor(Color::blue, 100, [&] { hasAnswered = true; });
    StepSeconds(0.9);
    EXPECT_FALSE(hasAnswered);
    StepSeconds(0.5);
    EXPECT_TRUE(hasAnswered);
    EXPECT_EQ(color(), Color::red.WithAlpha(0));
}

TEST_F(ColorCardTest, CanBeSeenAgainAfterAFadeWasStopped) {
    StartDrawing({64, 64});
    // Stopping the fade midway hides the card, so the next fade has to enable the canvas again,
    // even one without a duration.
    AsyncHelper::StopBWCoroutine(ColorCard::FadeToPicture(10), true);
    Step(2);
    EXPECT_FALSE(isDrawn());
    ColorCard::FadeToColor(Color::red, 0);
    Step();
    EXPECT_THAT(ScreenPixel(32, 32), IsColor(Color::red));
}

class SplashTest : public ColorCardTest {
protected:
    SplashTest() {
        MountContent("tests/engine/video/fixtures");
        AddContent(
            {{"test/Logo.animator", R"({ "states": { "Idle": {}, "Logo": { "length": 3, "next": "Idle" } } })"}});
        AddContent({{"test/Logo.timeline", R"({ "duration": 3 })"}});
    }

    void Begin(const std::string& entries) {
        ShowUI(R"([ { "name": "A", "active": false }, { "name": "B", "active": false },
            { "name": "Media", "components": [
                { "type": "VideoPlayer" },
                { "type": "PlayableDirector", "timeline": "test/Logo.timeline" },
                { "type": "Animator", "controller": "test/Logo.animator" } ] },
            { "name": "Splash", "components": [
                { "type": "SplashScreen", "_skipAction": "test/Skip.action", "_splashImages": )" +
               entries + "} ] } ]");
        _sequence = Get<SplashScreen>("Splash").PlaySequence();
    }

    /// Runs the sequence out, and answers how long that took.
    double Finish() {
        const double start = Time::realTime();
        EXPECT_TRUE(StepUntil([&] { return !_sequence->keepWaiting(); }));
        EXPECT_EQ(color(), Color::black);
        return Time::realTime() - start;
    }

    static void Click() {
        Input::Post(InputEvents::MousePress{});
        Step();
        // The release gets no step of its own here; the caller's next one carries it.
        Input::Post(InputEvents::MousePress{.isPressed = false});
    }

private:
    RoutineHandle _sequence;
};

TEST_F(SplashTest, AClickSkipsTheFirstOfTwoEntries) {
    Begin(R"([ { "type": "SplashImageFade", "parent": "../A", "duration": 20 },
               { "type": "SplashImageFade", "parent": "../B", "duration": 4, "skippable": false } ])");
    StepSeconds(1);
    EXPECT_TRUE(At("A").activeSelf());
    EXPECT_FALSE(isDrawn());
    Click();
    StepSeconds(2);
    EXPECT_FALSE(At("A").activeSelf());
    EXPECT_TRUE(At("B").activeSelf());
    // B can't be skipped, so this click must leave more than 4 seconds to run.
    Click();
    EXPECT_GT(Finish(), 4);
}

TEST_F(SplashTest, ATouchSkipsAsItEndsAndTheActionAsItIsPressed) {
    Begin(R"([ { "type": "SplashImageFade", "duration": 20 }, { "type": "SplashImageFade", "duration": 20 } ])");
    StepSeconds(1);
    // Holding the finger for a second leaves the picture up; the skip comes with the release. The
    // Z key below is bound to the skip action.
    FingerDown({5, 5});
    StepSeconds(1);
    EXPECT_FALSE(isDrawn());
    FingerUp({5, 5});
    StepSeconds(2);
    StrikeKey(KeyCode::Z);
    EXPECT_LT(Finish(), 1.2);
}

TEST_F(SplashTest, EachKindOfEntryTakesItsTime) {
    // Seconds expected before the shared 0.1 is added: the row of 4.1 passes from 4.05 to 4.35.
    // Start and end buffers of 1 and 2 raise that same timeline to 7.1. The Switch entry is passed
    // over on this platform, hence its 0.1.
    const std::pair<std::string, double> cases[] = {
        {R"("type": "SplashImageFade", "includePlatforms": true, "platforms": ["Switch"])", 0.1},
        {R"("type": "SplashImageVideo")", 0.6},
        {R"("type": "SplashImageAnimation", "animator": "../Media", "animString": "Logo")", 4.6},
        {R"("type": "SplashImageTimeline", "timeline": "../Media")", 4.1},
        {R"("type": "SplashImageTimeline", "timeline": "../Media", "startBuffer": 1, "endBuffer": 2)", 7.1},
        {R"("type": "SplashImageVideo", "videoPlayer": "../Media", "videoClip": "flags.webm")", 3.6},
        {R"("type": "SplashImageVideo", "videoPlayer": "../Media", "_clip": "flags.webm", "endBuffer": 2)", 5.6},
    };
    for (const auto& [entry, seconds] : cases) {
        Begin("[{" + entry + "}]");
        EXPECT_NEAR(Finish(), seconds + 0.1, 0.15) << entry;
    }
    EXPECT_NEAR(Get<VideoPlayer>("Media").directVolume, 0, 0.001);
}

TEST_F(SplashTest, AVideoThatCannotPlayDoesNotHoldItUp) {
    AddContent({{"broken.webm", "no video"}});
    Begin(R"([ { "type": "SplashImageVideo", "videoPlayer": "../Media", "_clip": "broken.webm", "endBuffer": 2 } ])");
    // The failed clip costs no more than the 0.6 of a video entry without a player and the 0.1
    // added to the cases above, but its end buffer of 2 is still waited for: 2.7 in all.
    EXPECT_NEAR(Finish(), 2.7, 0.15);
    EXPECT_FALSE(TakeErrors("broken").empty());
}

} // namespace
} // namespace BT::Packages::UITools::Util
