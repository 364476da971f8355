/*
 * Checks the helpers around the audio code: conversions, fixed-size rings, random distributions
 * and the debug overlay. All but the overlay are plain calls without a manager; the overlay needs
 * playing voices and a picture to draw into.
 */
#include "AudioTest.h"
#include "audio/util/AudioGUI.h"
#include "audio/util/AudioUtil.h"
#include "audio/util/FixedSizeFloatQueue.h"
#include "audio/util/MathDistributionUtil.h"
#include "engine/platform/Screen.h"
#include "support/TestDrawing.h"

namespace Murmel {
namespace {

TEST(AudioUtil, ConvertsAtItsEdges) {
    EXPECT_FLOAT_EQ(AudioUtil::LinearToDecibels(0), -80);
    // 30 semitones would be a factor of about 5.7, so this shows the upper limit of 4.
    EXPECT_EQ(AudioUtil::SemitoneToPitch(30), 4);
    EXPECT_EQ(AudioUtil::Modulo(-1, 4), 3);
    EXPECT_EQ(AudioUtil::Modulo(-0.5F, 2.0F), 1.5F);
    EXPECT_EQ(AudioUtil::RoundAndClamp01(0.125F, 2), 0.12F);
    // The angle runs clockwise from the first vector to the second, so a quarter turn to the left
    // reads 270.
    EXPECT_FLOAT_EQ(AudioUtil::GetAngle360({1, 0}, {0, 1}), 270);
    EXPECT_FLOAT_EQ(AudioUtil::GetAngle360({0, 1}, {1, 0}), 90);

    // Both bounds are 30 degrees of elevation, which fixes the height at sin 30 = 0.5 and leaves
    // only the heading to chance.
    const Vector3 direction = AudioUtil::GenerateRandomPointUpward(30, 30, RandomPointSection::LeftBackward);
    EXPECT_TRUE(direction.x <= 0 && direction.z <= 0 && Math::Abs(direction.y - 0.5F) < 1e-5F);
    EXPECT_EQ(AudioUtil::GenerateRandomPointUpward(10, 5), Vector3::zero);
    ExpectError("highestAngle 5 is lower than lowestAngle 10");
}

TEST(AudioUtil, RingsDropTheirOldest) {
    FixedSizeFloatQueue queue(3);
    AudioLogger logger(3);
    for (const float value : {1, 2, 3, 4}) {
        queue.Enqueue(value);
        logger.Add({ToText(value), 0, 0, nullptr, nullptr});
    }
    // Of four values in three places 2, 3 and 4 remain. Index 0 is the oldest, and totalAdded
    // counts the dropped one too.
    EXPECT_EQ(queue.average(), 3);
    EXPECT_EQ(queue.PeekOldest(), 2);
    EXPECT_EQ(logger[0].message + logger[2].message, "24");
    EXPECT_EQ(logger.totalAdded(), 4);
    EXPECT_THROW(FixedSizeFloatQueue(0), InvalidArgument);
}

TEST(MathDistributionUtil, SamplersHaveTheirMeansAlsoFromOneSeed) {
    // A generator made without a seed is repeatable as well, and this pins its first number.
    EXPECT_EQ(MathDistributionUtil().GetUint(), 820856226);
    MathDistributionUtil random(7);
    // The fixed seed makes the averages repeatable. Examples of the means: inverse gamma 2 / (5 -
    // 1) = 0.5, beta 1 / (1 + 3) = 0.25. The integers from -1 to 2 average 0 only because the
    // upper bound is left out.
    const std::vector<std::pair<std::function<double()>, double>> cases{
        {[&] { return random.GetUniform(); }, 0.5},
        {[&] { return random.GetNormal(3, 0.5); }, 3},
        {[&] { return random.GetGamma(0.5, 2); }, 1},
        {[&] { return random.GetInverseGamma(5, 2); }, 0.5},
        {[&] { return random.GetWeibull(2, 1); }, 0.886},
        {[&] { return random.GetStudentT(9); }, 0},
        {[&] { return random.GetLaplace(2, 0.5); }, 2},
        {[&] { return random.GetBeta(1, 3); }, 0.25},
        {[i = 0]() mutable { return ConstantTimeRandom::GetRandomInt(++i, 42, -1, 2); }, 0}};
    for (const auto& [draw, mean] : cases) {
        double sum = 0;
        for (int i = 0; i < 20000; ++i)
            sum += draw();
        EXPECT_NEAR(sum / 20000, mean, 0.03);
    }
    EXPECT_THROW(random.GetWeibull(0, 1), InvalidArgument);
}

TEST_F(AudioTest, TheOverlayDrawsWhileItIsRegistered) {
    AudioGUI3DDebugText& text = StartManager().audioGUI3DDebugText();
    Play(Cue("Flat"));
    Play(Cue("Placed", R"("_spatialBlend": 1)"));
    text.setEnabled(true);
    // Enabling twice must not register the overlay a second time; the attempt gives the warning
    // below.
    text.setEnabled(true);
    ExpectWarning("can't register IAudioGUI Audio GUI 3D Debug Text");
    DebugGui::onDraw().Fire();
    StartDrawing(Screen::size());
    Step();
    KeepPicture("audio-overlay");
    text.setEnabled(false);
    EXPECT_FALSE(text.enabled());
}

} // namespace
} // namespace Murmel
