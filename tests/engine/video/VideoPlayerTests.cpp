/*
 * Plays a short three-colour clip into a small texture and checks picture, sound and position
 * together. The fixture loads the clip, counts preparations and keeps the peak of the latest audio
 * mix, so a test steps the engine through its helpers and then compares the shown pixel and the
 * loudness. The clip has 30 frames in 3 seconds: red for the first second, green with sound for
 * the second, blue for the third. Other tests draw through a camera, feed broken files or play the
 * game's own videos.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/video/VideoPlayer.h"
#include "support/TestDrawing.h"
#include "support/TestEngine.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace Testing {
namespace {

using namespace Engine;

/// A player with the clip that fixtures/make-flags describes.
class VideoTest : public EngineTest {
protected:
    // Colours that went through the video are compared with this much slack, while colours drawn
    // by the engine itself are compared exactly.
    static constexpr int kTolerance = 8;

    // The members below are initialised before this body runs, so both callbacks write to counters
    // that already hold 0.
    VideoTest() {
        MountContent("tests/engine/video/fixtures");
        player.setClip(Assets::Load<VideoClip>("flags.webm"));
        player.targetTexture = target;
        player.onPrepared.Add([this](VideoPlayer&) { ++preparations; });
        // Each mix overwrites the last peak, so loudness tells about the present moment and not
        // the loudest moment so far. The mix must hold at least one sample for max to be defined.
        Audio::SetRecorder([this](std::span<const float> mix) { loudness = std::ranges::max(mix); });
    }

    // A failed ASSERT here leaves only this helper, and the calling test goes on with its own
    // checks.
    void Prepare() {
        player.Prepare();
        ASSERT_TRUE(StepUntil([&] { return player.isPrepared(); }, 1));
    }

    // Calls Play each time, which also resumes after a pause or starts again after the end. It
    // stops at the first step that reaches the time, so the picture is the one at or just after
    // it.
    void PlayUntil(double time) {
        player.Play();
        ASSERT_TRUE(StepUntil([&] { return player.time() >= time; }, 5));
    }

    // Reads the middle column at a height where the clip shows its changing colour; lower down, at
    // row 3, the picture is white. The pixel is added to the result so that a failure tells what
    // was there.
    testing::AssertionResult Shows(Color color) const {
        const Color32 shown = target->pixels().At(8, 12);
        return testing::AssertionResult(IsColor(color, kTolerance).Matches(shown)) << "it shows " << shown.ToString();
    }

    Own<RenderTexture> target = Make<RenderTexture>(Vector2Int(17, 16));
    VideoPlayer& player = SpawnComponent<VideoPlayer>();
    int preparations = 0;
    float loudness = 0;
};

// Setting the same clip and preparing again must neither raise onPrepared a second time nor move
// the player from its first frame. Length and frame count are known before preparing.
TEST_F(VideoTest, ItPreparesOnceAndThenWaits) {
    EXPECT_NEAR(player.length(), 3, 0.01);
    EXPECT_EQ(player.frameCount(), 30);
    Prepare();
    player.setClip(player.clip());
    player.Prepare();
    StepSeconds(2);
    EXPECT_EQ(preparations, 1);
    EXPECT_EQ(player.time(), 0);
    EXPECT_TRUE(Shows(Color::red));
}

TEST_F(VideoTest, PictureAndSoundKeepTimeAtAnySpeedAndEnd) {
    // With game time frozen, the clip can only advance by unscaled time, which is also what its
    // duration is measured in below.
    Time::setTimeScale(0);
    for (const float speed : {0.7F, 1.0F, 1.7F}) {
        SCOPED_TRACE(speed);
        player.setPlaybackSpeed(speed);
        player.Play();
        const double start = Time::unscaledTimeAsDouble();
        // The times lie a tenth of a second, one frame, on either side of the colour changes at 1
        // and 2 seconds, so a drift of more than a frame shows up.
        for (const auto& [time, color] :
             {std::pair(0.9, Color::red), {1.1, Color::green}, {1.9, Color::green}, {2.1, Color::blue}}) {
            PlayUntil(time);
            EXPECT_TRUE(Shows(color)) << time;
            EXPECT_EQ(loudness > 0.2, color == Color::green) << time;
        }
        ASSERT_TRUE(StepUntil([&] { return !player.isPlaying(); }));
        // At speed 0.7 the 3 seconds take about 4.29, and at 1.7 about 1.76.
        EXPECT_NEAR(Time::unscaledTimeAsDouble() - start, 3 / speed, 0.1);
        // The end leaves the player on its last frame without rewinding, yet the next round's Play
        // begins at red again.
        EXPECT_EQ(player.time(), player.length());
        EXPECT_EQ(player.frame(), 29);
    }
}

TEST_F(VideoTest, PauseHoldsAndStopRewinds) {
    PlayUntil(1.5);
    player.Pause();
    StepSeconds(2);
    // Ten frames to the second put 1.5 seconds at frame 15, and two seconds of pause must not move
    // it.
    EXPECT_EQ(player.frame(), 15);
    EXPECT_EQ(loudness, 0);
    PlayUntil(1.7);
    EXPECT_GT(loudness, 0.2);

    player.sceneObject().SetActive(false);
    Step(2);
    // Deactivating drops the preparation along with the playback, so the player must prepare again
    // and comes back at the first frame. The first of the two preparations counted below came from
    // Play itself.
    EXPECT_FALSE(player.isPrepared() || player.isPlaying());
    EXPECT_EQ(loudness, 0);
    player.sceneObject().SetActive(true);
    Prepare();
    EXPECT_TRUE(Shows(Color::red));
    EXPECT_EQ(preparations, 2);
}

TEST_F(VideoTest, ItSeeksToTheVeryFrame) {
    // A frame chosen before preparing is kept: 20 is the first blue one.
    player.setFrame(20);
    Prepare();
    EXPECT_TRUE(Shows(Color::blue));
    // Frames 9 and 10, like 19 and 20, are neighbours of different colours, so a seek that lands
    // one frame off fails. 999 is clamped to 29 and -5 to 0.
    for (const auto& [frame, color] :
         {std::pair(19, Color::green), {9, Color::red}, {10, Color::green}, {999, Color::blue}, {-5, Color::red}}) {
        player.setFrame(frame);
        Step(3);
        EXPECT_TRUE(Shows(color)) << frame;
        EXPECT_EQ(player.frame(), Math::Clamp(frame, 0, 29));
    }

    // The sound has to seek as well: it must be heard at 1.9 and be gone by 2.1.
    player.setTime(1.8);
    PlayUntil(1.9);
    EXPECT_GT(loudness, 0.2);
    PlayUntil(2.1);
    EXPECT_LT(loudness, 0.05);
}

TEST_F(VideoTest, ItLoopsAndItsSoundCatchesUp) {
    player.loops = true;
    PlayUntil(2.9);
    // 2.9 and 0.4 seconds make 3.3, which is 0.3 into the second round and so red.
    StepSeconds(0.4);
    EXPECT_TRUE(Shows(Color::red));

    // Only the sound moves on here. If it stayed half a second ahead, the picture at 0.8 would
    // come with the sound of 1.3, which is loud.
    Audio::Advance(50);
    PlayUntil(0.8);
    EXPECT_LT(loudness, 0.05) << "the sound card ran half a second ahead";
    PlayUntil(1.8);
    EXPECT_GT(loudness, 0.2);
}

TEST_F(VideoTest, TheOutputDecidesWhoseVolumeCounts) {
    player.directVolume = 0.5;
    player.sceneObject().AddComponent<AudioSource>().setVolume(0.25);
    std::map<VideoAudioOutput, float> heard;
    for (const auto output : {VideoAudioOutput::Direct, VideoAudioOutput::AudioSource, VideoAudioOutput::None}) {
        // Stop rewinds, so each output is measured over the same stretch; without it the time
        // would already be past 1.5.
        player.Stop();
        player.audioOutput = output;
        PlayUntil(1.5);
        heard[output] = loudness;
    }
    EXPECT_GT(heard[VideoAudioOutput::Direct], 0.1);
    // The source's 0.25 is half of the direct 0.5. If both volumes were applied, the ratio would
    // be a quarter.
    EXPECT_NEAR(heard[VideoAudioOutput::AudioSource], heard[VideoAudioOutput::Direct] / 2, 0.01);
    EXPECT_EQ(heard[VideoAudioOutput::None], 0);
}

TEST_F(VideoTest, ItsTextureHoldsThePictureUntilItIsReleased) {
    StartDrawing({64, 64});
    Prepare();
    const Image picture = target->ReadPixels();
    EXPECT_EQ(picture.size(), Vector2Int(17, 16));
    EXPECT_THAT(picture.At(8, 12), IsColor(Color::red, kTolerance));
    EXPECT_THAT(picture.At(8, 3), IsColor(Color::white, kTolerance));
    // The image above was read before the release; reading again afterwards gives clear pixels
    // instead of the last frame.
    target->Release();
    EXPECT_THAT(target->ReadPixels().At(8, 12), IsColor(Color::clear));
}

TEST_F(VideoTest, ACameraShowsItBehindOrBeforeTheWorld) {
    StartDrawing({64, 64});
    player.targetCamera = SpawnComponent<Camera>();
    // A green line down the middle of the view, which covers column 32 whenever the picture lies
    // behind the world.
    Spawn(R"({ "position": [0, 0, 5], "components": [{ "type": "LineRenderer", "positions": [[0, -9, 5], [0, 9, 5]],
                                                       "width": 1, "color": "#00ff00" }] })");
    player.renderMode = VideoRenderMode::CameraFarPlane;
    Prepare();
    // Columns 1 and 62 show that the picture spans the screen's width. It ends between rows 46 and
    // 50, and above it the screen stays black.
    EXPECT_THAT(ScreenPixel(1, 46), IsColor(Color::red, kTolerance));
    EXPECT_THAT(ScreenPixel(62, 17), IsColor(Color::white, kTolerance));
    EXPECT_THAT(ScreenPixel(1, 50), IsColor(Color::black));
    EXPECT_THAT(ScreenPixel(32, 40), IsColor(Color::green));

    player.renderMode = VideoRenderMode::CameraNearPlane;
    Step();
    EXPECT_THAT(ScreenPixel(32, 40), IsColor(Color::red, kTolerance));
    player.Stop();
    Step();
    EXPECT_THAT(ScreenPixel(32, 40), IsColor(Color::green));
}

TEST_F(VideoTest, AMissingOrDamagedFileReportsOneError) {
    std::ifstream file(Assets::PathOf("flags.webm"), std::ios::binary);
    const std::string whole(std::istreambuf_iterator<char>(file), {});
    const std::string start = whole.substr(0, whole.size() * 3 / 4);
    AddContent({{"gone.webm", whole}, {"text.webm", "no video"}, {"cut.webm", start}});
    // The clip is loaded while its file exists and loses the file afterwards, so the failure comes
    // at playing and not at loading.
    const Ref<VideoClip> gone = Assets::Load<VideoClip>("gone.webm");
    std::filesystem::remove(Assets::PathOf("gone.webm"));

    int errors = 0;
    player.onError.Add([&](VideoPlayer&, const std::string&) { ++errors; });
    for (VideoClip* clip : {gone.Get(), Assets::Load<VideoClip>("text.webm"), Assets::Load<VideoClip>("cut.webm"),
                            static_cast<VideoClip*>(nullptr)}) {
        player.setClip(clip);
        player.Play();
        // A new clip clears the failure of the one before, and its own failure is reported only by
        // a later step.
        EXPECT_FALSE(player.hasFailed());
        // Four seconds outlast the whole 3-second clip, so the file cut to three quarters has time
        // to run into its missing end.
        StepSeconds(4);
        EXPECT_TRUE(player.hasFailed() && !player.isPlaying() && !player.isPrepared());
        EXPECT_EQ(std::exchange(errors, 0), 1);
        ExpectError("cannot play");
    }
    ExpectError("this video cannot be read", 2);
}

TEST_F(VideoTest, TheGamesVideosHaveTheirSound) {
    MountContent("content");
    for (const char* name : {"intro", "chorus", "forecast"}) {
        player.setClip(Assets::Load<VideoClip>(Format("video/{0}.webm", name)));
        // Only the last 4 seconds are played, which keeps the test short: sound must come within 2
        // of them and the end within 5.
        player.setTime(player.length() - 4);
        player.Play();
        EXPECT_TRUE(StepUntil([&] { return loudness > 0.01; }, 2)) << name;
        EXPECT_TRUE(StepUntil([&] { return !player.isPlaying(); }, 5)) << name;
        // Gives the mix time to go on without the ended clip, since its last loudness would
        // otherwise satisfy the check for the next name.
        Step(2);
    }
}

} // namespace
} // namespace Testing
