/*
 * Checks a reveal that shows a text character by character while the rest stays in the string,
 * made transparent by a colour tag. Animate() starts a reveal on the one text object, Watch() or
 * timed steps run it, and the callback counts completions, which Watch() waits for.
 */
#include "UIToolsTest.h"
#include "uitools/util/TextAnimator.h"

namespace BT::Packages::UITools::Util {
namespace {

using namespace Testing;

using testing::ElementsAre;

class TextAnimatorTest : public UIToolsTest {
protected:
    /// Just over one character in each frame.
    static constexpr float kSpeed = 50.5F;

    TextAnimatorTest() {
        Play();
        ShowUI(R"([ { "name": "Line", "text": {} } ])");
    }

    void Animate(const auto& text, float speed = kSpeed) {
        animator->Animate(Get<Text>("Line"), text, [this] { ++completions; }, speed);
    }

    /// Each text that is shown until the reveal completes.
    std::vector<std::string> Watch() {
        std::vector<std::string> shown{TextAt("Line")};
        EXPECT_TRUE(StepUntil([&] {
            if (shown.back() != TextAt("Line"))
                shown.push_back(TextAt("Line"));
            return completions > 0;
        }));
        // The first item is the text from before the first step, kept only to compare with.
        return {shown.begin() + 1, shown.end()};
    }

    Own<TextAnimator> animator = Make<TextAnimator>();
    int completions = 0;
};

TEST_F(TextAnimatorTest, RevealsWholeCharactersAndTags) {
    Animate(std::string("é<b>c</b><"));
    // Three characters are counted, é, c and the lone angle bracket; the bold tags take no time of
    // their own. The hiding tag lies wholly inside or outside the bold pair, so the nesting holds
    // at each stage.
    EXPECT_THAT(Watch(), ElementsAre("é<b></b><color=#0000>c<</color>", "é<b>c</b><color=#0000><</color>",
                                     "é<b>c</b><<color=#0000></color>", "é<b>c</b><"));
}

TEST_F(TextAnimatorTest, GrowsForAnyText) {
    // 400 pieces of 8 characters make 3200, more than the animator's first array holds.
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += "<i>a</i>";
    Animate(text, 5000);
    ExpectError("TextAnimator array was resized!");
    EXPECT_EQ(Watch().back(), text);
}

TEST_F(TextAnimatorTest, ANewTextReplacesTheOldAndCanBeCutShort) {
    Animate(std::string("Old"));
    // At speed 0 nothing is revealed, so the text ends only through CompleteText(). The replaced
    // reveal must not call back, hence one completion.
    Animate(std::string("New"), 0);
    StepSeconds(1);
    EXPECT_EQ(TextAt("Line"), "<color=#0000>New</color>");
    animator->CompleteText();
    StepSeconds(1);
    EXPECT_EQ(TextAt("Line"), "New");
    EXPECT_EQ(completions, 1);
}

TEST_F(TextAnimatorTest, StartsOverInANewLanguage) {
    Animate(TextLocalizationReference("TEST.UI", "play"), 5);
    StepSeconds(0.6);
    EXPECT_EQ(TextAt("Line"), "Pl<color=#0000>ay</color>");
    SwitchToFrench();
    const std::vector<std::string> shown = Watch();
    EXPECT_THAT(shown, testing::Contains("On <b>jou</b><color=#0000>e</color>"));
    EXPECT_EQ(shown.back(), "On <b>joue</b>");
}

TEST_F(TextAnimatorTest, OutlivesItsTextObject) {
    Animate(std::string("Some words"));
    StepSeconds(0.2);
    Destroy(At("Line"));
    StepSeconds(1);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace BT::Packages::UITools::Util
