/*
 * Checks the audio filters at two levels. Some tests spawn a filter alone and push sample buffers
 * through ProcessSamples, which needs no running manager; the others start the manager, attach
 * filters to playing voices and listen to the recorded output. A filter keeps its history from
 * buffer to buffer, so the order and number of calls is part of what is tested. Expected numbers
 * assume 48000 samples a second.
 */
#include "AudioTest.h"
#include "audio/environment/ReverbValues.h"
#include "audio/filters/AudioSend.h"
#include "audio/filters/BiquadFilters.h"
#include "audio/filters/Delays.h"
#include "audio/filters/EngineFilters.h"
#include "audio/filters/LoFiFilters.h"
#include "audio/filters/LoudnessMeter.h"
#include "audio/util/AudioUtil.h"

namespace Murmel {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class Filters : public AudioTest {
protected:
    // The samples come in by value, so the filter rewrites a private copy and the caller's buffer
    // can be used again. Several channels are interleaved, frame by frame.
    static std::vector<float> Through(IAudioFilter& filter, std::vector<float> samples, int channels = 1) {
        filter.ProcessSamples(samples, channels);
        return samples;
    }
};

TEST_F(Filters, EachBiquadHasItsResponse) {
    using enum BiquadShape;
    // Levels below -35 dB are raised to it before the comparison. A suppressed band thus only has
    // to be low enough, not hit an exact figure.
    constexpr float kNone = -35;
    // Decibels far below, at and far above 1 kHz.
    const std::vector<std::pair<BiquadShape, std::array<float, 3>>> cases{
        {Allpass, {0, 0, 0}},     {LowPass, {0, 0, kNone}},  {HighPass, {kNone, 0, 0}}, {Notch, {0, kNone, 0}},
        {LowShelf, {-12, -6, 0}}, {HighShelf, {0, -6, -12}}, {PeakingEQ, {0, -12, 0}}};
    for (const auto& [shape, expected] : cases) {
        auto& biquad = SpawnComponent<BiquadFilters>();
        biquad.setType(shape);
        biquad.setFrequency(1000);
        biquad.setQ(1);
        biquad.setGain(-12);
        biquad.UpdateVariables(0);
        for (int i = 0; const float hertz : {50, 1000, 15000}) {
            const auto output = Through(biquad, Tone{.hertz = hertz, .seconds = 0.2F, .level = 0.5F}.Samples());
            // The factor 2 undoes the tone's level of 0.5, so an unchanged tone reads 0 dB. Only
            // the last 4800 of about 9600 samples count, which leaves out the filter's settling at
            // the start.
            const float decibels = AudioUtil::LinearToDecibels(2 * LevelAt(std::span(output).last(4800), hertz));
            EXPECT_NEAR(std::max(decibels, kNone), expected[i++], 0.2) << static_cast<int>(shape) << " at " << hertz;
        }
    }
}

// Runs a high left and a low right tone through one filter as stereo, then each through a fresh
// mono filter. The results must match to the bit, as any mixing of the two histories would change
// them.
TEST_F(Filters, ABiquadKeepsTheChannelsOfAFrameApart) {
    const auto make = [] {
        auto& biquad = SpawnComponent<BiquadFilters>();
        biquad.setType(BiquadShape::LowPass);
        biquad.setFrequency(1000);
        biquad.UpdateVariables(0);
        return &biquad;
    };
    const std::vector<float> left = Tone{.hertz = 15000, .seconds = 0.05F}.Samples();
    const std::vector<float> right = Tone{.hertz = 50, .seconds = 0.05F, .level = 0.5F}.Samples();
    std::vector<float> frames;
    for (std::size_t i = 0; i < left.size(); ++i)
        frames.insert(frames.end(), {left[i], right[i]});

    BiquadFilters* stereo = make();
    // In two buffers, so that each channel carries its history over.
    const std::size_t half = frames.size() / 2;
    std::vector<float> output = Through(*stereo, {frames.begin(), frames.begin() + half}, 2);
    const std::vector<float> rest = Through(*stereo, {frames.begin() + half, frames.end()}, 2);
    output.insert(output.end(), rest.begin(), rest.end());
    const std::vector<float> leftAlone = Through(*make(), left);
    const std::vector<float> rightAlone = Through(*make(), right);
    for (std::size_t i = 0; i < left.size(); ++i) {
        ASSERT_EQ(output[2 * i], leftAlone[i]) << i;
        ASSERT_EQ(output[2 * i + 1], rightAlone[i]) << i;
    }
}

TEST_F(Filters, DelaysEchoAndReachANewLength) {
    // The 47 blocks after setDelay are about one second, time for the delay to arrive at its new
    // length before the impulse is sent. 10 ms is 480 samples, so the echo comes at 480 in full
    // and again at 960 at half level.
    for (FeedbackDelay* delay :
         std::array<FeedbackDelay*, 2>{&SpawnComponent<BasicDelay>(), &SpawnComponent<TapeDelay>()}) {
        Through(*delay, std::vector<float>(1024));
        delay->setDelay(10);
        for (int i = 0; i < 47; ++i)
            Through(*delay, std::vector<float>(1024));

        std::vector<float> impulse(1024);
        impulse[0] = 1;
        const auto output = Through(*delay, impulse);
        EXPECT_THAT((std::array{output[0], output[479], output[480], output[960]}), ElementsAre(1, 0, 1, 0.5F));
        // Runs the way back to length zero as well. Nothing is compared here; it only has to get
        // through.
        delay->setDelay(0);
        for (int i = 0; i < 48; ++i)
            Through(*delay, impulse);
    }
}

TEST_F(Filters, TheCrusherAndTheDownsamplerHoldTheirValues) {
    auto& crusher = SpawnComponent<BitCrusher>();
    crusher.setBitDepth(8);
    crusher.setCrushRate(24000);
    const auto near = [](float value) { return FloatNear(value, 0.001F); };
    // At a rate of 24000 only every second sample is taken in, so the 9s at the odd places must
    // leave no trace in the output.
    EXPECT_THAT(Through(crusher, {0, 9, 1, 9}), ElementsAre(0, near(0.341F), near(0.683F), near(0.683F)));
    crusher.setBypass(true);
    EXPECT_THAT(Through(crusher, {0.3F}), ElementsAre(0.3F));

    EXPECT_THAT(Through(SpawnComponent<Downsampler>(), {1, 1, 1, 1}),
                ElementsAre(near(0.611F), near(0.611F), near(0.941F), near(0.941F)));
}

TEST_F(Filters, TheMeterMeasuresEachChannel) {
    auto& meter = SpawnComponent<LoudnessMeter>();
    // The frames are {1, 0} and {-1, -0.5}. The channel peaks are 1 and 0.5, regardless of sign,
    // and their average is 0.75.
    Through(meter, {1, 0, -1, -0.5F}, 2);
    EXPECT_EQ(meter.GetAvg(), 0.75F);
    meter.setMeterType(LoudnessMeterType::RMS);
    Through(meter, {1, 0, -1, -0.5F}, 2);
    meter.UpdateVariables(0.1F);
    // The RMS values are 1 and sqrt(0.25 / 2) = 0.354. One update of 0.1 s brings the smoothed
    // levels half of the way up from zero: 0.5 and 0.177.
    EXPECT_THAT(meter.channelLevelsLerped(), ElementsAre(0.5F, FloatNear(0.177F, 0.001F)));
}

TEST_F(Filters, OneVoiceSendsToAnotherUntilTheSendIsGone) {
    StartManager();
    const Recording recording;
    SoundCue* cue = Cue("A");
    auto& send = dynamic_cast<AudioSend&>(*Play(cue)->AddFilter(AudioFilterType::Send));
    AudioSourceController& receiver = *Play(cue);
    auto& receive = dynamic_cast<AudioReceive&>(*receiver.AddFilter(AudioFilterType::Receive));
    receiver.setFilterSynthesizerMode(true);
    receive.setVol(0.25F);
    // The first voice falls silent behind its send, so all that is heard is what the second one
    // receives, at 0.25.
    send.setVolAfterSend(0);
    send.setReceives({receive});
    Step(2);
    EXPECT_EQ(recording.left.back(), 0.25F);

    // Without the send the first voice is heard directly again at 1, and the receiver adds nothing
    // of its own.
    Destroy(send);
    Step(3);
    EXPECT_EQ(recording.left.back(), 1);
    receiver.RemoveFilter(&receive);
    EXPECT_FALSE(receiver.filterMixer());
}

TEST_F(Filters, AnEngineFilterFollowsItsVoiceFromSourceToSource) {
    StartManager(R"("sourcePoolSize": 2, "controllerPoolSize": 2)");
    const Recording recording;
    SoundCue* cue = Cue("A", R"("_clip": "tone.ogg")");
    AudioSourceController& voice = *Play(cue);
    EXPECT_EQ(voice.AddEngineFilter(EngineFilterType::LowPassFilter),
              voice.AddEngineFilter(EngineFilterType::LowPassFilter));
    // The filter has to survive a pause and a resume: the 5 kHz tone must still be held back
    // afterwards.
    voice.Pause(true);
    voice.Play();
    StepSeconds(0.2);
    EXPECT_LT(recording.LevelAt(5000), 0.01);

    // The next voice draws on the same small pools and must sound unfiltered, so no low-pass may
    // stay behind on a source.
    voice.Stop();
    Play(cue);
    StepSeconds(0.2);
    EXPECT_NEAR(recording.LevelAt(5000), 1, 0.01);
}

TEST_F(Filters, AReverbPresetLaysItsValuesUnderTheSettings) {
    auto& wrapper = SpawnComponent<EngineFilterReverb>();
    auto& reverb = wrapper.sceneObject().AddComponent<ReverbFilter>();
    wrapper.setFilter(&reverb);
    EXPECT_EQ(wrapper.preset(), ReverbPreset::Off);
    wrapper.UpdateValues();
    EXPECT_EQ(reverb.settings(), kUsualReverb);

    wrapper.setPreset(ReverbPreset::Hall);
    // A value set by hand wins over the preset's, while the rest still comes from Hall.
    wrapper.settings.dryLevel = -300;
    wrapper.UpdateValues();
    ReverbSettings expected = ReverbSettings::Of(ReverbPreset::Hall);
    expected.dryLevel = -300;
    EXPECT_EQ(wrapper.preset(), ReverbPreset::Hall);
    EXPECT_EQ(reverb.settings(), expected);

    wrapper.setPreset(ReverbPreset::Off);
    wrapper.UpdateValues();
    EXPECT_EQ(reverb.settings(), ReverbSettings::Of(ReverbPreset::Off));
}

} // namespace
} // namespace Murmel
