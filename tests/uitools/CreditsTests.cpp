/*
 * Plays credits that scroll, fills a row of credit cells and runs a roll that can be skipped,
 * using UI, timelines and an animator written inline as JSON. Content is added before the UI that
 * refers to it is shown, and the tests then advance the clock with `Step` and `StepSeconds`. The
 * expected positions follow from the curve keys, clip length and rect sizes in that JSON, so a
 * change to one of these needs a matching change in the assertions.
 */
#include "UIToolsTest.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIImage.h"
#include "support/TestUI.h"
#include "uitools/credits/CreditPresentation.h"
#include "uitools/credits/Credits.h"
#include "uitools/credits/CreditsController.h"

namespace BT::Packages::UITools::Credits {
namespace {

using namespace Testing;

using namespace BwsCredits::Runtime;
using namespace BwsCredits::Runtime::Presentations;

TEST_F(UIToolsTest, TheCreditsScrollAndComplete) {
    AddContent({{"test/Scroll.timeline", R"({ "tracks": [ { "type": "AnimationTrack", "clips": [
            { "clip": { "curves": { "CreditsController._verticalScrollPosition": [[0, 1], [4, 0]] } } } ] } ] })"}});
    ShowUI(R"([ { "name": "View", "rect": [200, 100], "scroll": { "content": "./Page" },
        "children": [ { "name": "Page", "rect": { "anchor": "Top", "height": 500 } } ],
        "components": [
            { "type": "CreditsController", "_scrollRect": ".", "_playableDirector": "." },
            { "type": "PlayableDirector", "timeline": "test/Scroll.timeline" } ] } ])");
    CreditsController& credits = Get<CreditsController>("View");
    const ScrollView& view = Get<ScrollView>("View");
    std::string events;
    credits.OnScrollStart.Add([&] { events += "start "; });
    credits.OnScrollComplete.Add([&] { events += "complete"; });
    Step(5);
    EXPECT_NEAR(view.verticalNormalizedPosition(), 1, 0.001);

    credits.Play(true);
    StepSeconds(2);
    EXPECT_NEAR(view.verticalNormalizedPosition(), 0.5, 0.02);
    // Resetting halfway cuts the first play short. It has raised its start but raises no
    // completion, which is why `events` ends with two starts and one "complete".
    credits.ResetToBeginning();
    Step(5);
    EXPECT_NEAR(view.verticalNormalizedPosition(), 1, 0.001);

    credits.Play(false);
    StepSeconds(4.2);
    EXPECT_NEAR(view.verticalNormalizedPosition(), 0, 0.01);
    EXPECT_EQ(events, "start start complete");
}

TEST_F(UIToolsTest, ARowOfCreditsIsFilledFromItsCells) {
    AddContent({{"localization/en/Credits Loc.table", R"({ "art": "Art" })"},
                {"localization/fr/Credits Loc.table", R"({ "art": "Dessins" })"}});
    Play();
    ShowUI(R"([ { "name": "Row", "components": [ { "type": "CreditPresentationBase" } ], "children": [
        { "name": "Role", "text": {}, "components": [ { "type": "LocalizedCreditText" },
            { "type": "CreditMapping", "_creditType": "LocalizationKey", "_localizedCreditText": "." } ] },
        { "name": "Who", "text": {}, "components": [ { "type": "CreditMapping", "_textComponent": "." } ] },
        { "name": "Logo", "image": "art/ui/icons.sheet#gem", "components": [
            { "type": "CreditMapping", "_creditType": "Image", "_imageComponent": "." } ] } ] } ])");
    const std::vector<Ref<CreditMapping>>& cells = Get<CreditPresentationBase>("Row").creditMappings();
    // The cells come in the order of the children: 0 is Role, 1 is Who, 2 is Logo. The assertion
    // stops the test before a shorter list could be indexed.
    ASSERT_EQ(cells.size(), 3U);
    cells[0]->LoadCreditContent({"art", CreditType::LocalizationKey});
    // Who sets no `_creditType` and takes `Empty` content as text. The image that follows does not
    // match, so it is reported as an error and "Fern" stays.
    cells[1]->LoadCreditContent({"Fern", CreditType::Empty});
    cells[1]->LoadCreditContent({"a.png", CreditType::Image});
    ExpectError("CreditMapping credit type mismatch. Expected Image, found Text. column text = a.png");
    // Logo starts out with a sprite, so finding null afterwards shows that an image which can't be
    // found clears the old one.
    cells[2]->LoadCreditContent({"lost.png", CreditType::Image});
    Step(3);
    EXPECT_EQ(TextAt("Row/Role"), "Art");
    EXPECT_EQ(TextAt("Row/Who"), "Fern");
    EXPECT_EQ(Get<UIImage>("Row/Logo").sprite(), nullptr);

    // The same cell recovers once the name can be found, even with ".png" on its end. Role turns
    // French without its credit being loaded again.
    cells[2]->LoadCreditContent({"art/ui/icons.sheet#gem_small.png", CreditType::Image});
    SwitchToFrench();
    EXPECT_EQ(TextAt("Row/Role"), "Dessins");
    EXPECT_NE(Get<UIImage>("Row/Logo").sprite(), nullptr);
}

class CreditsRollTest : public UIToolsTest {
protected:
    // Prompt, the state that sets `_visibilityState` to Visible, comes after the 0.5 seconds of
    // Appear, while the roll lasts 10. Page sits at [7, 7] so that a return to its own place can
    // be told from a return to zero.
    CreditsRollTest() {
        Boot();
        AddContent({{"test/Skip.animator", R"({ "parameters": { "Show": "Trigger" }, "states": {
            "Idle": { "transitions": [ { "to": "Appear", "when": "Show" } ] },
            "Appear": { "length": 0.5, "next": "Prompt" },
            "Prompt": { "curves": { "Credits._visibilityState": "Visible" } } } })"}});
        AddContent({{"test/Roll.timeline", R"({ "tracks": [
            { "type": "ScrollingCreditsTrack", "name": "Roll", "clips": [ { "duration": 10 } ] } ] })"}});
        ShowUI(R"([ { "name": "View", "rect": [200, 100],
            "children": [ { "name": "Page", "rect": { "size": [200, 500], "position": [7, 7] } },
                { "name": "Skip", "button": {} } ],
            "components": [
                { "type": "BT.Packages.UITools.Credits.Credits", "_creditsDirector": ".", "_skipAnimator": ".",
                  "_skipButton": "./Skip", "_skipAction": "test/Skip.action" },
                { "type": "Animator", "controller": "test/Skip.animator" },
                { "type": "PlayableDirector", "bindings": { "Roll": "./Page" },
                    "timeline": "test/Roll.timeline" } ] } ])");
    }

    void Roll() {
        Get<Credits>("View").RollCredits([this] { ++completions; });
    }

    int completions = 0;
};

TEST_F(CreditsRollTest, RisesThroughTheViewInEachRoll) {
    const RectTransform& page = Get<RectTransform>("View/Page");
    // The second pass shows that a finished roll can start over. At 5 of 10 seconds the page is at
    // 300, half of its height of 500 plus the view's 100; at 10.2 it has completed and is back
    // exactly where it began.
    for (int roll = 0; roll < 2; ++roll) {
        Roll();
        StepSeconds(5);
        EXPECT_NEAR(page.anchoredPosition().y, 300, 2);
        EXPECT_EQ(completions, roll);
        StepSeconds(5.2);
        EXPECT_EQ(completions, roll + 1);
        EXPECT_EQ(page.anchoredPosition(), Vector2(7, 7));
    }
}

TEST_F(CreditsRollTest, IsSkippedOnlyOnceThePromptIsUp) {
    Roll();
    // These strikes come before the prompt is visible. They must neither skip the roll nor be
    // remembered: 2 seconds later, well after Appear has ended, nothing has completed.
    StrikeKey(KeyCode::Z);
    StrikeKey(KeyCode::Z);
    EXPECT_EQ(selectedName(), "Skip");
    StepSeconds(2);
    EXPECT_EQ(completions, 0);

    // Now the prompt is up. The completion arrives at little more than 3 seconds, too early to be
    // the natural end of the roll.
    StrikeKey(KeyCode::Z);
    StrikeKey(KeyCode::Z);
    StepSeconds(1.2);
    EXPECT_EQ(completions, 1);
    // Waiting past the 10 seconds shows that a skipped roll does not report a second completion at
    // its usual end.
    StepSeconds(10);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace BT::Packages::UITools::Credits
