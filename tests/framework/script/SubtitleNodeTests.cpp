/*
 * Subtitle nodes put captions on the screen, and these tests check which captions show and when
 * the script moves on. The fixture sets up the subtitle manager from a caption template and waits
 * for the "TEST.TALK" package, while it leaves "TEST.SFX" unrequested. After a run the tests step
 * a few frames before they read the captions with Shown().
 */
#include "ScriptTest.h"
#include "engine/ui/Text.h"
#include "framework/dialogue/Subtitle.h"
#include "framework/dialogue/SubtitleManager.h"
#include "framework/instancing/DialogueService.h"
#include "support/TestLog.h"

namespace BrindleTools {
namespace {

using namespace Testing;

/// With subtitles, Fern, and the packages "TEST.TALK" of lines and "TEST.SFX" of texts.
class SubtitleNodeTest : public ScriptTest {
protected:
    SubtitleNodeTest() : ScriptTest(Managers()) {
        manager<SubtitleManager>().Initialize(*Assets::Load<Subtitle>("test/Caption.template"), nullptr, 16, 4, 4);
        services().GetDialogueService()->LoadPackage("TEST.TALK");
        // Loading may take several frames, so the tests start only when the service counts one
        // package, the one asked for above.
        Await("the package", [] {
            return dynamic_cast<DialogueService&>(*services().GetDialogueService()).loadedPackageCount() == 1;
        });
    }

    static std::function<void(TestGameInstance&)> Managers() {
        AddContent({
            {"SingletonAssets/SingletonCharacterDatabase", R"({ "type": "SingletonCharacterDatabase",
                "characters": { "Fern": { "_characterColor": "#00ff00" } } })"},
            {"test/TEST.TALK.dialogue", R"({ "lines": { "one": "Fern: One." } })"},
            {"text/TEST.SFX.texts", R"({ "rain": "Rain falls.", "hello": "Hello." })"},
            {"test/Caption.template", R"({
                "rect": { "anchor": "Bottom", "height": 40 },
                "components": [ { "type": "Subtitle", "_characterNameText": "./Name", "_dialogueLineText": "./Line" } ],
                "children": [ { "name": "Name", "text": "" }, { "name": "Gap" }, { "name": "Line", "text": "" } ] })"},
        });
        return [](TestGameInstance& game) { game.RegisterManager<SubtitleManager>(); };
    }

    /// The texts of the captions that show.
    static std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        const SceneObject* canvas = SceneObject::Find("SubtitleCanvas");
        // Captions that are inactive, or that have hidden themselves, are left out. The parts of a
        // caption are joined with the name before the line, as in "Fern:Hello.", and the sort
        // below makes the result independent of the order of the captions.
        for (const Ref<Subtitle>& caption : canvas->GetComponentsInChildren<Subtitle>()) {
            if (!caption->sceneObject().activeInHierarchy() || caption->hasHiddenItself())
                continue;
            std::string text;
            for (const Ref<Text>& part : caption->GetComponentsInChildren<Text>())
                text += part->text();
            texts.push_back(text);
        }
        std::ranges::sort(texts);
        return texts;
    }
};

TEST_F(SubtitleNodeTest, ASubtitleWaitsForItsTextAndThenForItsTime) {
    Run(R"([{"node": "ShowSubtitleNode", "character": "Fern", "dialogue": "TEST.SFX#hello", "duration": 1},
            {"node": "Say", "text": "done"}])");
    Step(3);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Fern:Hello."});
    StepSeconds(0.8);
    EXPECT_EQ(Said(), "");
    StepSeconds(0.4);
    EXPECT_EQ(Said(), "done");
}

TEST_F(SubtitleNodeTest, AnSfxSubtitleWithoutTimeStaysUntilItsTagIsHidden) {
    Run(R"([{"node": "ShowSfxSubtitleNode", "label": "rain", "sfxText": "TEST.SFX#rain", "duration": 0, "tag": "weather"},
            {"node": "Say", "text": {"from": "rain.Subtitle Tag"}}])");
    // With a duration of 0 the script does not wait for the caption to go: it says the tag from
    // the node's output while the caption stays up.
    Step(3);
    EXPECT_EQ(Said(), "weather");
    StepSeconds(5);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Rain falls."});
    Run(R"([{"node": "HideTaggedSubtitle", "tag": "weather"}])");
    StepSeconds(1);
    EXPECT_EQ(Shown(), std::vector<std::string>{});
}

TEST_F(SubtitleNodeTest, EachRunOfALineSubtitleHidesItsOwn) {
    const std::string steps = R"([{"node": "ShowDialogueSubtitle", "dialogueLine": "TEST.TALK#one", "duration": 1}])";
    Run(steps);
    // The second run starts half a second after the first. After 0.7 more the first has had about
    // 1.2 seconds and is gone, while the second is at 0.7; another 0.7 takes the second to 1.4.
    StepSeconds(0.5);
    Run(steps);
    Step(2);
    ASSERT_EQ(Shown().size(), 2U);
    StepSeconds(0.7);
    EXPECT_EQ(Shown().size(), 1U);
    StepSeconds(0.7);
    EXPECT_EQ(Shown().size(), 0U);
}

TEST_F(SubtitleNodeTest, AStoppedScriptLeavesOnceTheCaptionsTimeIsUpAndHidesIt) {
    for (const std::string_view steps :
         {R"([{"node": "ShowSfxSubtitleNode", "sfxText": "TEST.SFX#rain", "duration": 1, "tag": "weather"}])",
          R"([{"node": "ShowDialogueSubtitle", "dialogueLine": "TEST.TALK#one", "duration": 1}])"}) {
        SCOPED_TRACE(steps);
        const BTID id = Run(steps);
        Step(3);
        ASSERT_EQ(Shown().size(), 1U);
        // This stop does not end the script at once. The service still knows it after 0.5 seconds;
        // by 1.2 the caption's second is over, the caption is hidden and the id reads as Invalid.
        service().Stop(id, false);
        StepSeconds(0.5);
        EXPECT_NE(service().GetExecutionState(id), ExecutionState::Invalid);
        StepSeconds(0.7);
        EXPECT_EQ(service().GetExecutionState(id), ExecutionState::Invalid);
        EXPECT_EQ(Shown(), std::vector<std::string>{});
    }
}

TEST_F(SubtitleNodeTest, ACaptionHiddenByItsTagAndShownAgainIsLeftToItsNewShow) {
    Run(R"([{"node": "ShowSfxSubtitleNode", "sfxText": "TEST.SFX#rain", "duration": 8, "tag": "weather"}])");
    Step(3);
    Run(R"([{"node": "HideTaggedSubtitle", "tag": "weather"}])");
    // Once back in the pool, the caption goes to one of these four, which take the whole pool.
    StepSeconds(6);
    for (int i = 0; i < 4; ++i)
        Run(R"([{"node": "ShowSfxSubtitleNode", "sfxText": "TEST.SFX#hello", "duration": 0, "tag": "other"}])");
    // This brings the first show to about 9 seconds, past its duration of 8. If its end still hid
    // the caption it once had, one of the four new ones would be missing; their duration of 0
    // keeps them from ending by themselves.
    StepSeconds(3);
    EXPECT_EQ(Shown(), std::vector<std::string>(4, "Hello."));
}

TEST_F(SubtitleNodeTest, LoadingALoadedPackageTakesAFrame) {
    // The fixture has already loaded the package, yet the node ends a frame later rather than in
    // the run itself.
    Run(R"([{"node": "LoadDialoguePackage", "dialoguePackage": "TEST.TALK"}, {"node": "Say", "text": "loaded"},
            {"node": "ChooseDialogueOption"}])");
    EXPECT_EQ(Said(), "");
    Step();
    EXPECT_EQ(Said(), "loaded");
    ExpectError("This is no longer supported!");
}

} // namespace
} // namespace BrindleTools
