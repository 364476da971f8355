/*
 * Types tagged text into a Text object over many frames and checks both the stages on the way and
 * the end. Type begins through Start, notes each change while it steps, and stops once the
 * callback has raised completions. The lock test calls Start itself, so that it can skip and
 * cancel midway.
 */
#include "engine/ui/Text.h"
#include "game/ui/TarnTextAnimator.h"
#include "support/TestLog.h"
#include "support/framework/TestFramework.h"

namespace Testing {
namespace {

using namespace Tarn;
using testing::Contains;
using testing::ElementsAre;

class TypewriterTest : public FrameworkTest {
protected:
    /// One character in each frame, whatever the rounding.
    static constexpr float kSpeed = 50.01F;

    void Start(std::string_view words) {
        animator->Animate(text, words, [this] { ++completions; }, kSpeed, false);
    }

    /// Every text that is shown on the way, once.
    std::vector<std::string> Type(std::string_view words) {
        std::vector<std::string> shown;
        Start(words);
        EXPECT_TRUE(StepUntil([&] {
            // The text is compared before completions is read, so the frame that ends the typing
            // is still recorded and back() is the final text.
            if (!text->text().empty() && (shown.empty() || shown.back() != text->text()))
                shown.push_back(text->text());
            return completions > 0;
        }));
        return shown;
    }

    Ref<Text> text = Spawn(R"({ "text": "" })").GetComponent<Text>();
    Own<TarnTextAnimator> animator = Make<TarnTextAnimator>();
    int completions = 0;
};

TEST_F(TypewriterTest, ClosesOpenTagsAfterTheTrailAndLaysOutTheRestInvisibly) {
    animator->SetTrailText("_");
    const std::vector<std::string> shown = Type("é <b>cd</b><auto>!");
    EXPECT_THAT(shown, Contains("é <b>c_</b><color=#0000>d!</color>"));
    EXPECT_EQ(shown.back(), "é <b>cd</b>!_");
    EXPECT_TRUE(animator->autoadvance());
}

TEST_F(TypewriterTest, ABracketThatNothingClosesIsACharacter) {
    animator->setMaintainTextObjectSize(false);
    EXPECT_THAT(Type("a<bc"), ElementsAre("a", "a<", "a<b", "a<bc"));
}

TEST_F(TypewriterTest, TagsSetThePace) {
    const float start = Time::time();
    // The pause of one second and ten digits at ten a second make up about two of these seconds. A
    // speed that is no number warns, yet its tag still leaves the text.
    EXPECT_EQ(Type("a<pause=1>b<speed=10>0123456789<speed=fast>").back(), "ab0123456789");
    EXPECT_NEAR(Time::time() - start, 2.3, 0.15);
    ExpectWarning("Speed was set to 'fast`");
}

TEST_F(TypewriterTest, ALockedTextCannotBeSkippedAndItsCallbackComesOnce) {
    Start("<lock>0123456789<unlock>01234567890123456789");
    StepSeconds(0.2);
    animator->CompleteText();
    EXPECT_EQ(completions, 0);
    StepSeconds(0.25);
    // After 0.45 seconds about 22 of the 30 characters are out, which is past the ten locked ones,
    // so this skip works.
    animator->CompleteText();
    EXPECT_EQ(text->text(), "012345678901234567890123456789");
    animator->Cancel(true);
    StepSeconds(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TypewriterTest, ALongTextOfManyTagsFits) {
    std::string words = "<speed=1000000>";
    for (int i = 0; i < 1000; ++i)
        words += "<b>x</b>";
    EXPECT_EQ(Type(words).back().size(), 8000U);
    ExpectWarning("TextAnimator array was resized!");
}

} // namespace
} // namespace Testing
