/*
 * Plays a timeline with one subtitle clip and checks when its line is visible. SetUp adds the text
 * package and the timeline before the game begins; Play spawns the video, which starts by itself,
 * and hands back the line's object for the tests to watch as time is stepped.
 */
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "framework/instancing/DialogueService.h"
#include "framework/instancing/RunningGame.h"
#include "game/flow/video/VideoSubtitleTrack.h"
#include "support/game/TestTarn.h"

namespace Tarn {
namespace {

using namespace Testing;

class VideoSubtitleTest : public TarnTest {
protected:
    void SetUp() override {
        // The clip's "SUBS#hello" joins the package code and the entry's id, and resolves to the
        // draft text "Hello there".
        AddContent({{"test/Subs", R"({ "type": "BrindleTools.TextLocalizationPackage", "$address": "SUBS_Text",
                        "_packageCode": "SUBS", "_localizationEntries": [
                          { "_localizationId": "hello", "_draftLocalization": "Hello there" } ] })"},
                    {"test/Subs.timeline", R"({ "duration": 3, "tracks": [ { "type": "VideoSubtitleTrack", "clips": [
                        { "start": 1, "duration": 1, "subtitleText": "SUBS#hello" } ] } ] })"}});
        BeginGameIn({"scenes/TestIsland.scene"});
    }

    // The line starts inactive, so only the clip can show it. Time counts from this call.
    static SceneObject& Play() {
        SceneObject& video = Spawn(R"({ "components": [
            { "type": "VideoSubtitleController", "videoSubtitle": "./Line" },
            { "type": "PlayableDirector", "timeline": "test/Subs.timeline", "playsOnEnable": true } ],
            "children": [ { "name": "Line", "active": false, "text": {},
                            "components": [ { "type": "VideoSubtitle", "_subtitleText": "." } ] } ] })");
        return video.transform().Find("Line")->sceneObject();
    }
};

TEST_F(VideoSubtitleTest, AClipShowsItsLineForItsLengthWhenSubtitlesAreOn) {
    SceneObject& line = Play();
    // The clip runs from 1 s to 2 s, and the checks fall at 0.5, 1.5 and 2.5 s.
    StepSeconds(0.5);
    EXPECT_FALSE(line.activeSelf());
    StepSeconds(1);
    EXPECT_TRUE(line.activeSelf());
    EXPECT_EQ(line.GetComponent<Text>()->text(), "Hello there");
    StepSeconds(1);
    EXPECT_FALSE(line.activeSelf());
}

TEST_F(VideoSubtitleTest, WithSubtitlesOffTheLineStaysHidden) {
    RunningGame::FindService<BrindleTools::IDialogueService>()->setSubtitlesEnabled(false);
    SceneObject& line = Play();
    // The middle of the clip, when the line would be showing if subtitles were on.
    StepSeconds(1.5);
    EXPECT_FALSE(line.activeSelf());
}

} // namespace
} // namespace Tarn
