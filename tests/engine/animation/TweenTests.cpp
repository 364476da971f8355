/*
 * Checks the easing curves on their own, then the tweens and sequences that use them, by starting
 * an animation, stepping the engine a number of frames and comparing the value reached. The
 * expected numbers rest on a frame of 0.02 seconds, so a duration of 0.1 takes five steps. The
 * tests on the fixture share one body to move and one counter for completions; the counter tells
 * whether a callback ran, which the moved value alone would not show.
 */
#include "Dial.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Serialization.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "support/TestEngine.h"

namespace Engine {
namespace {

constexpr TweenSettings Linear(float seconds) {
    return {seconds, Ease::Linear};
}

class TweenTest : public Testing::EngineTest {
protected:
    float height() const { return body.localPosition().y; }

    Transform& body = SceneObject::Create("Body").transform();
    int completions = 0;
    // Holds a pointer to the fixture, so the same action can be handed to several tweens and
    // sequences of one test and they all add to one total.
    const Action<> count = [this] { ++completions; };
};

// Both parameters are taken by value because the coroutine outlives the call that creates it; a
// reference to the temporary action would dangle by the time the tween ends.
Routine WaitFor(Tween tween, Action<> then) {
    co_yield tween;
    then();
}

TEST(Ease, EveryEaseRunsWithoutAJumpFromZeroToOne) {
    for (const EnumEntry& entry : TypeOf<Ease>().enumEntries()) {
        const auto ease = static_cast<Ease>(entry.value);
        EXPECT_EQ(Eased(ease, 0), 0) << entry.name;
        EXPECT_EQ(Eased(ease, 1), 1) << entry.name;
        // Step is left out since it jumps on purpose: it is still 0 at 0.99 and 1 at the end. For
        // the others, a thousandth of progress may change the value by 0.05 at most.
        for (int i = 0; i < 1000 && ease != Ease::Step; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.0F), Eased(ease, (i + 1) / 1000.0F), 0.05) << entry.name << i;
    }
}

TEST(Ease, HasTheUsualShapes) {
    // The values follow from the usual formulas, for example 1 - 2 * 0.25² = 0.875 for InOutQuad
    // at 0.75, and 1 - 2^-5 = 0.96875 for OutExpo at 0.5. OutBack and OutElastic are sampled where
    // they overshoot, so a clamp to 1 would fail here.
    const std::tuple<Ease, float, float> cases[]{
        {Ease::InQuad, 0.5, 0.25},      {Ease::OutQuad, 0.5, 0.75},
        {Ease::InOutQuad, 0.75, 0.875}, {Ease::InCubic, 0.5, 0.125},
        {Ease::OutSine, 0.5, 0.7071},   {Ease::OutExpo, 0.5, 0.96875},
        {Ease::OutBack, 0.5, 1.0877},   {Ease::OutElastic, 0.15, 1.3536},
        {Ease::OutBounce, 0.2, 0.3025}, {Ease::OutBounce, 0.5, 0.7656},
        {Ease::Step, 0.99, 0},
    };
    for (const auto& [ease, progress, expected] : cases)
        EXPECT_NEAR(Eased(ease, progress), expected, 1e-3) << EnumText(ease);
}

TEST_F(TweenTest, RunsToItsEndAndReleasesItsWaiter) {
    const Tween tween = Tweens::LocalY(body, 4, {0.2F, Ease::InQuad}).OnComplete(count);
    bool isReleased = false;
    body.StartRoutine(WaitFor(tween, [&] { isReleased = true; }));
    EXPECT_TRUE(tween.isAlive());

    // Five frames are 0.1 of 0.2 seconds, so InQuad gives 0.5² = 0.25 of the way to 4, which is 1.
    Step(5);
    EXPECT_NEAR(height(), 1, 1e-4);
    EXPECT_FALSE(isReleased);
    Step(5);
    EXPECT_EQ(height(), 4);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.isAlive());
    // The waiting routine gets one more frame, as it need not resume in the frame in which the
    // tween ends.
    Step();
    EXPECT_TRUE(isReleased);
}

TEST_F(TweenTest, FollowsStoredSettings) {
    Vector3TweenSettings stored;
    Serialization::FromJson(Json::Parse(R"({ "startValue": [2, 2, 2], "endValue": [4, 4, 4], "settings": {
        "duration": 0.1, "ease": "Linear", "cycles": 2, "cycleMode": "Alternate", "startDelay": 0.04, "endDelay": 0.06 }})"),
                            Instance::Of(stored));
    Tweens::Scale(body, stored).OnComplete(count);

    // One cycle lasts 0.04 + 0.1 + 0.06 = 0.2 seconds, or ten frames. After frame 1 the start
    // delay still runs and the scale is untouched at 1, not yet the start value 2. Frame 3 is 0.02
    // into the move: 2 + 2 * 0.2 = 2.4. Frames 8 and 11 fall into the end delay and the second
    // start delay. Frame 13 is 0.02 into the way back, 3.6, and frame 19 waits at 2.
    const std::pair<int, float> scaleAfterFrames[]{{1, 1}, {2, 2.4}, {5, 4}, {3, 4}, {2, 3.6}, {6, 2}};
    for (const auto& [frames, scale] : scaleAfterFrames) {
        Step(frames);
        EXPECT_NEAR(body.localScale().x, scale, 1e-4);
    }
    EXPECT_EQ(completions, 0);
    // Frame 20 closes the last end delay; completion waits for that delay, not for the end of the
    // movement.
    Step();
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OnlyUnscaledOnesMoveWhileTimeStandsStill) {
    Time::setTimeScale(0);
    float value = 0;
    Tweens::LocalY(body, 1, Linear(0.1F));
    Tweens::Float(10, 20, {.duration = 0.1F, .useUnscaledTime = true}, [&](float now) { value = now; });
    Step(5);
    EXPECT_EQ(height(), 0);
    EXPECT_EQ(value, 20);
}

TEST_F(TweenTest, StoppingOrLosingTheTargetDropsTheCompletion) {
    const Tween stopped = Tweens::PositionY(body, 1, Linear(0.1F)).OnComplete(count);
    Dial& doomed = SpawnComponent<Dial>();
    const Tween moved = Tweens::Position(doomed.transform(), Vector3::one, Linear(0.1F)).OnComplete(count);
    // This tween has no target of its own; Bind ties its callback to the component, so it must die
    // with the component as well.
    const Tween bound = Tweens::Float(0, 1, Linear(0.1F), Bind(&doomed, [](float) {})).OnComplete(count);
    Step(2);
    stopped.Stop();
    Destroy(doomed.sceneObject());
    Step(2);
    EXPECT_FALSE(moved.isAlive() || bound.isAlive());

    const Tween later = Tweens::Scale(body, Vector3::zero, Linear(1));
    // Stopping through a handle whose tween is gone, or through an empty handle, must leave the
    // newer tween alone.
    stopped.Stop();
    Tween().Stop();
    Step(5);
    EXPECT_TRUE(later.isAlive());
    // Two of five frames ran before the stop, and the value stays at 0.4 instead of going back or
    // jumping to the end.
    EXPECT_NEAR(height(), 0.4, 1e-4);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, TheLaterOfTwoKeepsTheValueAlsoAfterItsEnd) {
    Tweens::LocalY(body, 10, Linear(0.2F)).OnComplete(count);
    Step(2);
    Tweens::LocalY(body, -1, Linear(0.04F));
    // The second tween ends at frame 4, the first at frame 10. The first still runs and completes,
    // but must not write its value again once a later tween has taken it over.
    Step(8);
    EXPECT_EQ(height(), -1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OverlappingShakesEndWhereTheFirstBegan) {
    const Vector3 rest(1, 2, 3);
    const ShakeSettings shake{.strength = {0.5, 0, 0}, .duration = 0.2F};
    body.setLocalPosition(rest);
    Tweens::Shake(body, shake);
    Step(3);
    EXPECT_NE(body.localPosition(), rest);
    EXPECT_NEAR(body.localPosition().x, rest.x, 0.5);
    EXPECT_EQ(height(), rest.y);

    // The second shake starts while the body is displaced. Had it taken that position as its rest,
    // the body would end beside the place where the first shake found it.
    Tweens::Shake(body, shake);
    Step(10);
    EXPECT_TRUE(body.localPosition().Equals(rest));
}

TEST_F(TweenTest, ASequenceCarriesTimeFromStepToStep) {
    const Sequence hop = Sequence::Create()
                             .Chain(Tweens::LocalY(body, 1, Linear(0.05F)).OnComplete(count))
                             .Chain(Tweens::LocalY(body, 0, Linear(0.05F)))
                             .ChainCallback(count);
    // Three frames are 0.06 seconds. The first step uses 0.05, and the remaining 0.01 goes into
    // the second: 1 - 0.01 / 0.05 = 0.8. Without the carried time the height would still be 1.
    Step(3);
    EXPECT_NEAR(height(), 0.8, 1e-4);
    EXPECT_EQ(completions, 1);
    Step(2);
    EXPECT_EQ(height(), 0);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(hop.isAlive());
}

TEST_F(TweenTest, AnEndlessSequenceStartsEachCycleFromTheBeginning) {
    Sequence::Create(kEndless)
        .ChainDelay(0.04F)
        .ChainCallback(count)
        .Chain(Tweens::LocalY(body, 1, Linear(0.04F)))
        .Chain(Tweens::LocalY(body, 3, Linear(0.04F)));
    // This cycle takes no time at all, so the sequence must give the frame back between cycles
    // rather than repeat without end inside one update.
    const Sequence instant = Sequence::Create(kEndless).ChainCallback([] {});
    // A cycle lasts 0.12 seconds, or six frames. Its first frame lies in the delay, where the
    // height must be 0 again although the cycle before ended at 3. Its fifth is 0.02 into the move
    // from 1 to 3, hence 2.
    for (int cycle = 1; cycle <= 3; ++cycle) {
        Step();
        EXPECT_EQ(height(), 0);
        Step(4);
        EXPECT_NEAR(height(), 2, 1e-3);
        EXPECT_EQ(completions, cycle);
        Step();
    }
    EXPECT_TRUE(instant.isAlive());
}

TEST_F(TweenTest, ASequenceStoppedFromItsOwnCallbackGoesNoFurther) {
    const Sequence sequence = Sequence::Create(2);
    // The sequence is captured by value, as a handle to what is running. The steps after it take
    // no time, so they would all run in the same frame if the stop were noticed late.
    sequence.ChainCallback([sequence] { sequence.Stop(); })
        .ChainCallback(count)
        .Chain(Tweens::LocalY(body, 1, Linear(0)))
        .OnComplete(count);
    Step(3);
    EXPECT_FALSE(sequence.isAlive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(height(), 0);
}

TEST_F(TweenTest, OneThatThrowsEndsAlone) {
    // The error of one tween must be logged and must not keep the other from being updated in the
    // same frames.
    Tweens::Float(0, 1, Linear(1), [](float) { throw InvalidOperation("bad step"); });
    Tweens::LocalY(body, 1, Linear(0.04F));
    Step(2);
    Testing::ExpectError("bad step");
    EXPECT_EQ(height(), 1);
}

TEST_F(TweenTest, ReachesTheInterfaceAndTheCamera) {
    SceneObject& panel = body.sceneObject();
    auto& rect = panel.AddComponent<RectTransform>();
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& image = panel.AddComponent<UIImage>();
    auto& camera = SpawnComponent<Camera>();
    Tweens::AnchoredPosition(rect, {3, 4}, Linear(0.04F));
    Tweens::Size(rect, {5, 6}, Linear(0.04F));
    Tweens::Alpha(group, 0.25F, Linear(0.04F));
    Tweens::Fill(image, 0.5F, Linear(0.04F));
    Tweens::OrthographicSize(camera, 9, Linear(0.04F));
    Step(2);
    EXPECT_EQ(rect.anchoredPosition(), Vector2(3, 4));
    EXPECT_EQ(rect.sizeDelta(), Vector2(5, 6));
    EXPECT_EQ(group.alpha(), 0.25F);
    EXPECT_EQ(image.fillAmount(), 0.5F);
    EXPECT_EQ(camera.orthographicSize(), 9);
}

} // namespace
} // namespace Engine
