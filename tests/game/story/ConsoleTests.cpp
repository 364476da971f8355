/*
 * Drives the console's text box through spoken lines, logged lines and a choice, and watches when
 * it types, advances and closes. Say goes through the dialogue, while LogText queues a line
 * directly and returns its index. Much of this depends on timing: taps too close to the start or
 * the end of the typing do not count, and the console stays open for a short while after its last
 * line. An open choice or a late line prevents that closing.
 */
#include "engine/ui/Text.h"
#include "game/story/console/ConsoleChoiceUI.h"
#include "game/story/console/ConsoleTextBox.h"
#include "support/TestDrawing.h"
#include "support/TestLog.h"
#include "support/TestUI.h"
#include "support/game/TestStage.h"

namespace Tarn {
namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::StartsWith;

class ConsoleTest : public StageTest {
protected:
    void SetUp() override {
        // The first option's condition is false, so only "yes" and "no" get buttons, with the
        // indices 0 and 1.
        BeginStage({{"test/TEST.ASK.dialogue", R"({ "choices": { "ask": { "options": {
            "hidden": { "text": "Never.", "if": false }, "yes": "I am here.", "no": "Go away." } } } })"}});
    }

    static ConsoleTextBox& console() { return panel<ConsoleTextBox>(); }
    // There must be a current line: the text box is dereferenced without a check.
    static std::string lineText() { return console().currentTextBox()->GetComponentInChildren<Text>()->text(); }
    static void Tap() { TapAt({20, 400}); }
    static void AwaitTyped() {
        Await("the typing", [] { return !console().currentTextBox()->animating(); });
    }
};

TEST_F(ConsoleTest, TypesASpokenLineThatTwoTapsAdvance) {
    bool isOver = false;
    Say("CONSOLE", "The station is awake,\r\nand it has a great deal to tell you about the weather.",
        [&] { isOver = true; });
    Tap();
    StepSeconds(0.3);
    ASSERT_TRUE(console().currentTextBox()->animating()) << "a tap right at the start is ignored";

    Tap();
    EXPECT_FALSE(console().currentTextBox()->animating());
    // The line break is removed without a space in its place, hence "awake,and".
    EXPECT_THAT(lineText(), StartsWith("> The station is awake,and it has"));
    Tap();
    StepSeconds(0.3);
    EXPECT_FALSE(isOver) << "and so is one right after the typing";

    Tap();
    // The line is over at once, but the console does not start closing yet. With the next 0.7
    // seconds it has closed and its text box is gone.
    StepSeconds(0.2);
    EXPECT_TRUE(isOver);
    EXPECT_FALSE(console().isPlayingCloseAnimation());
    StepSeconds(0.7);
    EXPECT_FALSE(console().IsVisible());
    EXPECT_FALSE(console().currentTextBox());
}

TEST_F(ConsoleTest, ItsPicturesFlashBesideTheLinesAndNeverOverTheirEnds) {
    console().LogText("Line", false, 40);
    StepSeconds(0.5);
    const Transform& window = *console().transform().Find("Window");
    // Compares the right edge of the lines, at half their height, with the left edge of each
    // picture. A picture may touch the lines' end but not reach over it.
    const float linesEnd = ScreenPointOf(*window.Find("Screen"), {1, 0.5F}).x;
    for (const char* picture : {"Trace", "Isobars", "Bars", "Specimen"})
        EXPECT_GE(ScreenPointOf(*window.Find(picture), {0, 0.5F}).x, linesEnd) << picture;
}

TEST_F(ConsoleTest, ShowsLinesInTurnAndStaysOpenForALateOne) {
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(console().LogText("Line", true, 40), index);
    EXPECT_EQ(console().currentMessageIndex(), 0);

    Await("the last line", [] { return !console().IsMessagePending(2); });
    EXPECT_EQ(console().currentMessageIndex(), 2);
    // The late line arrives before the console has closed. Three seconds are well beyond the time
    // in which it closes after a last line, yet it stays visible.
    StepSeconds(0.3);
    console().LogText("One more", false, 40);
    StepSeconds(3);
    EXPECT_TRUE(console().IsVisible());
    EXPECT_TRUE(console().IsMessagePending(3));
}

TEST_F(ConsoleTest, ClosesWithTheFrameAndKeepsTheLinesThatWait) {
    manager<PipFrameManager>().EnablePip();
    console().LogText(std::string(200, 'a'), false, 40);
    console().LogText("Waiting", false, 40);
    StepSeconds(0.5);
    // The reference turns null when the line is destroyed, which is how the test sees that closing
    // the frame discards the line being typed.
    const Ref<ConsoleTextBoxLine> typing = console().currentTextBox();

    manager<PipFrameManager>().DisablePip();
    StepSeconds(1);
    EXPECT_FALSE(console().IsVisible());
    EXPECT_FALSE(typing);

    // Indices carry on after closing: the first two lines had 0 and 1, so this one gets 2.
    // "Waiting" is still ahead of it and is typed first.
    EXPECT_EQ(console().LogText("New", false, 40), 2);
    AwaitTyped();
    EXPECT_THAT(lineText(), StartsWith("Waiting"));
}

TEST_F(ConsoleTest, EchoesAndChoosesTheOptionOnThePressedButton) {
    StartDrawing({1280, 720});
    services().GetDialogueService()->LoadPackage("TEST.ASK");
    Say("CONSOLE", "Is anybody there?");
    ChoiceManager& choices = manager<ChoiceManager>();
    std::string chosen;
    choices.ShowDialogueChoice(DialogueChoiceReference("TEST.ASK", "TEST.ASK", "ask", {}),
                               [&](const Shared<LoadedDialogueOption>& option) {
                                   chosen = option->text();
                                   // The callback has to end the choice itself. Until then the
                                   // choice keeps the console open.
                                   choices.EndChoice("ask");
                               });
    AwaitTyped();
    StepSeconds(0.3);
    KeepPicture("console");
    Tap();
    StepSeconds(2);
    ASSERT_TRUE(console().IsVisible()) << "an open choice keeps it open";

    const auto buttons = console().GetComponentsInChildren<OptionUI>();
    ASSERT_EQ(buttons.size(), 2);
    TapOn(*buttons[1]);
    EXPECT_EQ(chosen, "Go away.");
    AwaitTyped();
    EXPECT_THAT(lineText(), HasSubstr("you: Go away."));
    StepSeconds(1.5);
    EXPECT_FALSE(console().IsVisible());
}

} // namespace
} // namespace Tarn
