/*
 * Checks how caption text is cut into parts and rows, then how whole captions behave in a running
 * game. The plain tests call the text functions directly with a row limit of 10. The others share
 * a fixture that boots a game with a subtitle manager and gives it a small caption template, after
 * which results are read back from the scene: a caption's height in the stack, and the texts that
 * have fully faded in. Time is moved on by the stepping calls, so each wait must land clearly
 * before or after a fade, wait or hold.
 */
#include "StoryTest.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/dialogue/DialogueClips.h"
#include "framework/dialogue/LanguageSupport.h"
#include "framework/dialogue/SubtitleManager.h"

namespace BrindleTools {
namespace {

using namespace Testing;
using Texts = std::vector<std::string>;

TEST(SubtitleTextTest, SplitsALongLineIntoEvenParts) {
    // A part may fill two rows of 10, so 20 characters fit. The accented line has exactly 20 and
    // stays whole, although it takes 37 bytes in UTF-8. The 27 characters from aaa to ggg break at
    // a space into 15 and 11. Words are not cut, so the part with the 20 letter word runs to 24. A
    // br tag or row break in the line replaces the automatic split, which is why 27 characters
    // stay together after the tag.
    const std::pair<const char*, Texts> cases[] = {
        {"", {""}},
        {"éééé éééé éééé ééééé", {"éééé éééé éééé ééééé"}},
        {"aaa bbb ccc ddd eee fff ggg", {"aaa bbb ccc ddd", "eee fff ggg"}},
        {"aaa bbbbbbbbbbbbbbbbbbbb ccc", {"aaa", "bbbbbbbbbbbbbbbbbbbb ccc"}},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaa", {"aaaaaaaaaaaaaaaaaaaaaaaaaaaa"}},
        {"a<br>bbb ccc ddd eee fff ggg hhh", {"a", "bbb ccc ddd eee fff ggg hhh"}},
        {"aaa bbb ccc\\nddd eee fff ggg", {"aaa bbb ccc\\nddd eee fff ggg"}},
    };
    for (const auto& [line, parts] : cases)
        EXPECT_EQ(SubtitleText::ProcessLineIntoSublines(line, 10), parts);
}

TEST(SubtitleTextTest, WrapsAPartOntoTwoRows) {
    // A row holds 10 characters, again not bytes, and the break put in is a backslash and an n,
    // not a newline. The 11 characters of aaa bbb ccc leave 7 on the first row. A single word of
    // 15 letters has no space to break at and stays whole, and a text that already holds a newline
    // is left alone.
    const std::pair<const char*, const char*> cases[] = {
        {"éééé ééééé", "éééé ééééé"},
        {"aaa bbb ccc", "aaa bbb\\nccc"},
        {"aa bbbbbbbbbbbb", "aa\\nbbbbbbbbbbbb"},
        {"aaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaa"},
        {"aaa\nbbb ccc ddd", "aaa\nbbb ccc ddd"},
    };
    for (const auto& [line, wrapped] : cases)
        EXPECT_EQ(SubtitleText::AddNewLineCharacters(line, 10), wrapped);
}

class SubtitleTest : public StoryTest {
protected:
    void SetUp() override {
        // The order of the children matters: Visible joins their texts with Name first, and the
        // Arabic case expects Name to move from index 0 to 2.
        AddContent({{"test/Caption.template", R"({
            "rect": { "anchor": "Bottom", "height": 40 },
            "components": [ { "type": "Subtitle", "_characterNameText": "./Name", "_dialogueLineText": "./Line" } ],
            "children": [ { "name": "Name", "text": "" }, { "name": "Gap" }, { "name": "Line", "text": "" } ] })"}});
        Play({.registerManagers = [](TestGameInstance& game) { game.RegisterManager<SubtitleManager>(); }});
        // Before Initialize there is no pool to take a caption from, so the request returns
        // nothing and logs an error.
        EXPECT_FALSE(subtitles().ShowSfxSubtitle("Too early"));
        ExpectError("Subtitle pool is not ready.");
        // With a template 40 high, the 16 and 4 lead to the heights expected below: the lowest
        // caption sits at 16 and the next at 16 + 40 + 4 = 60.
        subtitles().Initialize(*Assets::Load<Subtitle>("test/Caption.template"), nullptr, 16, 4, 3);
    }

    static SubtitleManager& subtitles() { return manager<SubtitleManager>(); }
    static float HeightOf(const Ref<Subtitle>& caption) {
        return caption->GetComponent<RectTransform>()->anchoredPosition().y;
    }

    /// The names and lines that are fully faded in.
    static Texts Visible() {
        Texts texts;
        for (const Ref<Subtitle>& caption : SceneObject::Find("SubtitleCanvas")->GetComponentsInChildren<Subtitle>()) {
            // A caption that is still fading has an alpha below 1 and is passed over, so an empty
            // result does not mean that the canvas holds no captions.
            if (caption->GetComponent<CanvasGroup>()->alpha() < 1)
                continue;
            texts.emplace_back();
            for (const Ref<Text>& text : caption->GetComponentsInChildren<Text>())
                texts.back() += text->text();
        }
        // Sorting keeps the expectations independent of the order of the captions under the
        // canvas.
        std::ranges::sort(texts);
        return texts;
    }
};

TEST_F(SubtitleTest, CaptionsStackAndGlideDown) {
    const Ref<Subtitle> lowest = subtitles().ShowSfxSubtitle("a", "birds");
    const Ref<Subtitle> middle = subtitles().ShowSfxSubtitle("b");
    const Ref<Subtitle> top = subtitles().ShowSfxSubtitle("c");
    EXPECT_EQ(HeightOf(lowest), 16);
    EXPECT_EQ(HeightOf(middle), 60);
    EXPECT_EQ(HeightOf(top), 104);

    // An empty id hides nothing, even though b and c were shown without an id.
    subtitles().HideSubtitle("");
    subtitles().HideSubtitle("birds");
    Step();
    // The first frame covers a tenth of the 44 to go: 60 - 4.4 = 55.6.
    EXPECT_NEAR(HeightOf(middle), 55.6, 0.01);
    StepSeconds(3);
    EXPECT_NEAR(HeightOf(middle), 16, 0.01);
    EXPECT_NEAR(HeightOf(top), 60, 0.01);
    EXPECT_EQ(Visible(), (Texts{"b", "c"}));

    subtitles().HideAll();
    StepSeconds(0.3);
    EXPECT_EQ(Visible(), Texts{});
}

TEST_F(SubtitleTest, ACaptionThatHasHiddenItselfTakesNoRoomButStaysItsCallers) {
    const Ref<Subtitle> first = subtitles().ShowSubtitle("", "Hi", Color::red, 1, false);
    StepSeconds(0.5);
    // A spoken caption gets its colon even when the name is empty; a sound caption has none.
    EXPECT_EQ(Visible(), Texts{":Hi"});
    StepSeconds(7);

    const Ref<Subtitle> second = subtitles().ShowSfxSubtitle("Later");
    // The test still holds `first`, so that caption must not be handed out again, though its place
    // at the bottom is free.
    EXPECT_NE(second, first);
    StepSeconds(0.5);
    EXPECT_EQ(HeightOf(second), 16);
    EXPECT_EQ(Visible(), Texts{"Later"});
}

TEST_F(SubtitleTest, PartsShareTheDurationUnlessTagsSayOtherwise) {
    const LanguageSupportInfo& english = LanguageSupportInfo::currentText();
    const auto parts = SubtitleText::Prepare(std::string(30, 'a') + "<br>" + std::string(10, 'b'), 4, english);
    // The 4 seconds are shared by length: 30 of the 40 letters get 3 and the other 10 get 1.
    EXPECT_EQ(parts[0].hold, 3);
    EXPECT_EQ(parts[1].hold, 1);

    // Captions keep their timing while the game's time scale is 0.
    Time::setTimeScale(0);
    subtitles().ShowSubtitle("Fern:", "<wait=.5>One<hold=1><br>Two<wait=x>", Color::red, 0, true);
    StepSeconds(0.55);
    // At 0.55 seconds the wait of .5 has just ended and the fade is not complete. At 1.4 the first
    // part is within its hold of 1. A tag whose number cannot be read stays in the text, and the
    // colon given with the name is not doubled.
    EXPECT_EQ(Visible(), Texts{});
    StepSeconds(0.85);
    EXPECT_EQ(Visible(), Texts{"Fern:One"});
    StepSeconds(5);
    EXPECT_EQ(Visible(), Texts{"Fern:Two<wait=x>"});
}

TEST_F(SubtitleTest, CaptionsALineInTheTextLanguage) {
    localization().SetTextLanguage("fr");
    LoadIntro();
    Step(3);
    EXPECT_FALSE(subtitles().ShowSubtitle(*Line("tale.2"), false));
    const Ref<Subtitle> hello = subtitles().ShowSubtitle(*Line("hello"), false);
    subtitles().ShowSubtitle(*Line("tale.1"), false);
    subtitles().ShowSubtitle(*Line("masked"), false);
    StepSeconds(0.3);
    EXPECT_EQ(Visible(), (Texts{"Fougère :Bonjour.", "Moss :Once.", "Stranger :Boo."}));
    EXPECT_EQ(hello->characterNameText()->color(), Color::green);

    // A change of language also rearranges a caption that is already on show.
    localization().SetTextLanguage("ar");
    StepSeconds(0.3);
    EXPECT_EQ(hello->characterNameText()->transform().siblingIndex(), 2);
    EXPECT_EQ(hello->characterNameText()->alignment(), Alignment::TopLeft);
}

TEST_F(SubtitleTest, ATimelineCaptionsItsClipsAndPlaysItsLines) {
    // The speech track has a caption from 0 to 3 seconds and a voiced line from 4; the sound
    // caption also runs from 0 to 3.
    AddContent({{"test/Cut.timeline", R"({ "tracks": [
        { "type": "SubtitleTrack", "clips": [ { "duration": 3, "character": "Moss", "dialogueText": "TEST.MENU#play" },
            { "start": 4, "type": "DialogueClipAsset", "line": "TEST.INTRO1#hello" } ] },
        { "type": "SubtitleTrack",
          "clips": [ { "duration": 3, "type": "SfxSubtitleClipAsset", "sfxText": "TEST.MENU#quit" } ] } ] })"}});
    LoadIntro();
    // This setting silences spoken captions, while sound captions still appear.
    dialogue().setSubtitlesEnabled(false);
    auto& director = SpawnComponent<PlayableDirector>();
    director.setTimeline(Assets::Load<Timeline>("test/Cut.timeline"));
    auto& speech = *director.timeline()->tracks()[0].As<SubtitleTrack>();
    director.Play();
    StepSeconds(0.5);
    EXPECT_EQ(Visible(), Texts{"Quit"});

    dialogue().setSubtitlesEnabled(true);
    speech.ShowSubtitles(false);
    StepSeconds(0.5);
    EXPECT_EQ(Visible(), Texts{"Quit"});
    // Switched on at 1 second, in the middle of its clip, the track shows the caption without
    // waiting for another clip.
    speech.ShowSubtitles(true);
    StepSeconds(0.5);
    EXPECT_EQ(Visible(), (Texts{"Moss:Play", "Quit"}));
    StepSeconds(2);
    // At 3.5 seconds both captions have ended and the voiced line has not begun; at 4.5 it has
    // been played.
    EXPECT_EQ(Visible(), Texts{});
    StepSeconds(1);
    EXPECT_EQ(dynamic_cast<DialogueService&>(dialogue()).lastPlayedID(), "hello");
}

} // namespace
} // namespace BrindleTools
