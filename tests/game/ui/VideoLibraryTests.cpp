/*
 * Drives the video library, its unlock toast and its badges through a running game, from the
 * unlock of a video to its end. The fixture begins the game in a test scene and then listens to
 * outgoing calls, keeping the three kinds that report on videos in sent, in the order they come.
 * Tests unlock videos through the controller, step time so that panels can react, and read the
 * result from the scene objects, the user settings and the global mute volume. Unlocked and
 * watched are separate states, and several tests depend on that difference.
 */
#include "audio/mix/AudioVolume.h"
#include "audio/runtime/AudioManager.h"
#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/IGameController.h"
#include "framework/instancing/IGameInstance.h"
#include "framework/instancing/IGameSettings.h"
#include "game/ui/menus/SettingsMenuPanel.h"
#include "game/ui/video/VideoLibraryPanel.h"
#include "support/TestDrawing.h"
#include "support/TestUI.h"
#include "support/game/TestTarn.h"
#include "uitools/util/ColorCard.h"

namespace Testing {
namespace {

using namespace Tarn;
using BrindleTools::Game;
using BrindleTools::SettingType;
using BT::Packages::UITools::Util::ColorCard;
using testing::ElementsAre;
using testing::HasSubstr;

class VideoLibraryTest : public TarnTest {
protected:
    VideoLibraryTest() {
        BeginGameIn({"scenes/TestIsland.scene"});
        Step();
        library.onCall.Add([this](const std::string&, const Vantle::ForeignArguments& values) {
            const std::string call = Strings::Join(values, " ");
            // The leading dot and the trailing space make each name match as a whole word, so a
            // longer method name that merely begins the same way is not counted.
            for (const char* name : {".VideoWatched ", ".VideoFinished ", ".VideoClosed "}) {
                if (call.find(name) != std::string::npos)
                    sent.push_back(call);
            }
        });
    }

    static VideoLibraryPanel& videos() { return panel<VideoLibraryPanel>(); }
    static VideoLibraryUnlockToast& toast() { return panel<VideoLibraryUnlockToast>(); }
    // The path is relative to the library panel and must exist, because what Find returns is used
    // at once.
    static SceneObject& At(std::string_view path) { return videos().transform().Find(path)->sceneObject(); }
    static Button& Entry(std::string_view name) {
        return *At(std::string("Window/Entries/") + std::string(name)).GetComponent<Button>();
    }
    static std::string Thumbnail(std::string_view name) {
        const Sprite* sprite =
            At(std::string("Window/Entries/") + std::string(name) + "/Thumbnail").GetComponent<UIImage>()->sprite();
        return sprite ? sprite->name() : "";
    }
    static bool Badged(std::string_view name) {
        return At(std::string("Window/Entries/") + std::string(name) + "/Badge").GetComponent<UIImage>()->enabled();
    }
    // A setting that was never stored and one stored as false both give false.
    static bool UserBool(const std::string& name) {
        bool value = false;
        return Game::instance()->gameController()->settings()->TryGetBool(SettingType::User, name, value) && value;
    }
    static float MuteVolume() { return Murmel::AudioManager::instance()->globalMuteVolume()->value(); }
    static void Open() {
        videos().SetVisible(true);
        StepSeconds(0.4);
    }

    std::vector<std::string> sent;
};

TEST_F(VideoLibraryTest, OnlyUnlockedVideosCanBeChosenAndNewOnesAreBadged) {
    controller().UnlockVideoInLibrary("chorus");
    Step();
    EXPECT_TRUE(toast().IsVisible()) << "an unlock is told";
    EXPECT_FALSE(videos().IsVisible()) << "the library waits to be opened";

    Open();
    EXPECT_EQ(game().gameInstanceState(), BrindleTools::GameInstanceStates::Paused);
    EXPECT_THAT(Thumbnail("Chorus"), HasSubstr("chorus"));
    EXPECT_TRUE(Entry("Chorus").interactable());
    EXPECT_TRUE(Badged("Chorus"));
    EXPECT_THAT(Thumbnail("Forecast"), HasSubstr("locked"));
    EXPECT_FALSE(Entry("Forecast").interactable());
    EXPECT_FALSE(Badged("Forecast"));
    DrawPicture("video-library");

    // A watched setting alone unlocks nothing.
    Game::instance()->gameController()->settings()->TrySetBool(SettingType::User, "video_forecast_watched", true);
    videos().OnCloseButton();
    StepSeconds(0.4);
    EXPECT_FALSE(videos().IsVisible());
    EXPECT_TRUE(sent.empty()) << "closing with nothing playing tells nothing";
    Open();
    EXPECT_FALSE(Entry("Forecast").interactable());
    EXPECT_THAT(Thumbnail("Forecast"), HasSubstr("locked"));
}

TEST_F(VideoLibraryTest, TheLibraryButtonIsBadgedWhileAnUnlockedVideoIsUnwatched) {
    UIImage& badge = SpawnComponent<UIImage>("Library Badge");
    // The field is reached by its name through reflection, so renaming it breaks this test when it
    // runs and not when it compiles. The spawned image then takes the place of the real badge.
    TypeOf<VideoLibraryPanel>().FindField("_videoPanelButtonBadge")->Set(videos(), Value(Ref<UIImage>(&badge)));
    videos().BadgeLibraryButtonIfNeeded();
    EXPECT_FALSE(badge.enabled());
    controller().UnlockVideoInLibrary("chorus");
    Step();
    EXPECT_TRUE(badge.enabled());
    Open();
    Entry("Chorus").Click();
    Step(3);
    EXPECT_FALSE(badge.enabled()) << "watching the only new video takes the badge away";
    // The video has run for three frames only, so it is stopped here before the test ends.
    videos().OnCloseButton();
    Step();
}

TEST_F(VideoLibraryTest, ThePauseMenuOpensTheLibraryOverItself) {
    SettingsMenuPanel& menu = panel<SettingsMenuPanel>();
    menu.SetVisible(true);
    StepSeconds(0.4);
    TapOn(menu.transform().Find("Window/Tabs/Extras")->sceneObject().transform());
    Step(2);
    DrawPicture("pause-menu-extras");
    TapOn(menu.transform().Find("Window/Pages/Extras/Videos")->sceneObject().transform());
    StepSeconds(0.4);
    EXPECT_TRUE(videos().IsVisible());
    DrawPicture("video-library-over-the-pause-menu");
    EXPECT_TRUE(menu.IsVisible());
    videos().OnCloseButton();
    StepSeconds(0.4);
    // Both panels asked for the pause and one has let go. A library that simply resumed the game
    // on closing would fail here.
    EXPECT_EQ(game().gameInstanceState(), BrindleTools::GameInstanceStates::Paused) << "the menu still holds its pause";
}

TEST_F(VideoLibraryTest, TheToastStaysItsEightSecondsWhateverComesMeanwhile) {
    controller().UnlockVideoInLibrary("chorus");
    StepSeconds(5);
    controller().UnlockVideoInLibrary("forecast");
    // This is 8.5 seconds after the first unlock but 3.5 after the second. A restarted timer would
    // keep the toast up until second 13, and a second toast queued behind the first would be
    // showing now.
    StepSeconds(3.5);
    EXPECT_FALSE(toast().IsVisible()) << "the second unlock neither restarts the timer";
    // The button's handler opens the library even though the toast has already gone.
    toast().OnToastButtonClicked();
    StepSeconds(0.4);
    EXPECT_TRUE(videos().IsVisible());
    EXPECT_TRUE(Entry("Forecast").interactable()) << "the entries follow the unlocks";
}

// A recap unlocks its video just before the move to the next island goes to black.
TEST_F(VideoLibraryTest, AnUnlockUnderTheBlackIsToldOnceTheScreenShowsAgainAndForItsWholeTime) {
    ColorCard::FadeToBlack(0);
    controller().UnlockVideoInLibrary("chorus");
    // Three seconds under the black must not use up any of the toast's time.
    StepSeconds(3);
    EXPECT_FALSE(toast().IsVisible());
    controller().UnlockVideoInLibrary("forecast");
    ColorCard::FadeToPicture(0);
    StepSeconds(1);
    EXPECT_TRUE(toast().IsVisible());
    // Counted from the return of the picture, the whole HIDE_DELAY has now passed and the toast is
    // still up, since it appeared a little after the fade. One more second takes it past its end,
    // and the second unlock must not bring it back.
    StepSeconds(VideoLibraryUnlockToast::HIDE_DELAY - 1);
    EXPECT_TRUE(toast().IsVisible());
    StepSeconds(1);
    EXPECT_FALSE(toast().IsVisible()) << "told once for the two";
}

TEST_F(VideoLibraryTest, AVideoPlaysMutedToItsEndAndAReplayIsNoFirstWatch) {
    controller().UnlockVideoInLibrary("forecast");
    Open();
    Entry("Forecast").Click();
    Step(3);
    // The watched setting is written when playing starts, not when the video ends, so the badge
    // goes at once as well.
    EXPECT_TRUE(UserBool("video_forecast_watched"));
    EXPECT_FALSE(Badged("Forecast"));
    EXPECT_TRUE(At("Screen").activeSelf());
    EXPECT_EQ(MuteVolume(), 0);
    EXPECT_EQ(videos().currentVideoId(), "forecast");
    StepSeconds(4);
    DrawPicture("video-library-playing");

    // Together with the four seconds above this outlasts the video, which therefore ends by itself
    // without any call to close it.
    StepSeconds(16);
    EXPECT_FALSE(videos().isPlayingVideo());
    EXPECT_FALSE(At("Screen").activeSelf());
    EXPECT_EQ(MuteVolume(), 1);
    // This has to be an assertion, because the lines below index into sent.
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_THAT(sent[0], HasSubstr("VideoWatched"));
    EXPECT_THAT(sent[0], HasSubstr(R"("videoFirstWatch":true)"));
    EXPECT_THAT(sent[0], HasSubstr("forecast"));
    EXPECT_THAT(sent[1], HasSubstr("VideoFinished"));

    Entry("Forecast").Click();
    Step(3);
    videos().OnCloseButton();
    Step();
    EXPECT_EQ(MuteVolume(), 1);
    ASSERT_EQ(sent.size(), 4U);
    // The first play stored the watched setting, so the replay reports false. Stopping it early
    // sends VideoClosed where the full play sent VideoFinished.
    EXPECT_THAT(sent[2], HasSubstr(R"("videoFirstWatch":false)"));
    EXPECT_THAT(sent[3], HasSubstr("VideoClosed"));
    EXPECT_TRUE(videos().currentVideoId().empty());
}

TEST_F(VideoLibraryTest, EndingTheGameDuringAVideoStopsItAndGivesTheSoundBack) {
    controller().UnlockVideoInLibrary("chorus");
    Open();
    Entry("Chorus").Click();
    Step(3);
    // Without this check the later value of 1 would prove nothing, as the sound might never have
    // been muted.
    ASSERT_EQ(MuteVolume(), 0);
    EndGame();
    EXPECT_EQ(MuteVolume(), 1);
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_THAT(sent[1], HasSubstr("VideoClosed"));
}

} // namespace
} // namespace Testing
