/*
 * Checks the screens that close the story: the personality chart, the title card, the statistics
 * about choices, the rolling credits and the review box. The fixture supplies two yes-or-no deeds
 * with their texts, a choices configuration that lists them and a timeline of 60 seconds, so the
 * expected percentages and times can be worked out by hand. Helpers build the larger widgets from
 * JSON whose relative paths wire the components together. Texts and pies are animated, so tests
 * let time pass before they read the finished text.
 */
#include "engine/animation/PlayableDirector.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIMesh.h"
#include "game/story/choices/LocalizedEmaugBoolConfig.h"
#include "game/story/choices/PersonalityData.h"
#include "game/ui/epilogue/EpilogueDirector.h"
#include "game/ui/epilogue/SharableUI.h"
#include "game/ui/epilogue/SpiderGraph.h"
#include "game/ui/epilogue/TarnCredits.h"
#include "support/TestDrawing.h"
#include "support/TestLog.h"
#include "support/game/TestStage.h"
#include "uitools/credits/CreditsController.h"

#include <cmath>

namespace Tarn {
namespace {

using namespace Testing;

// Builds the content file of one deed by splicing the name into JSON at two places. Flag("fed")
// gives test/fed.emaug, bound to the variable Deeds.fed and the text TEST.END#fed. The same name
// must therefore exist in the variables and texts of SetUp, and it is also the key of the deed's
// count in the fetched statistics.
ContentFile Flag(const std::string& name) {
    return {"test/" + name + ".emaug", R"({ "_sharedBoolReference": "Deeds.)" + name +
                                           R"(", "pointsEarned": { "Caring": 30 }, "epilogueReflectionGroup": "Core",
                                           "_epilogueReflectionText": "TEST.END#)" +
                                           name + "\" }"};
}

class EpilogueTest : public StageTest {
protected:
    void SetUp() override {
        // The male and the neutral title share one text and only the female differs, which is what
        // makes the title gendered. The timeline has three statistics clips for two deeds, so
        // there is one clip more than there is to show.
        BeginStage({{"test/Deeds.variables", R"({ "variables": { "fed": false, "washed": false } })"},
                    {"test/TEST.END.texts",
                     R"({ "fed": "{PercentagePlayer}% fed them.", "washed": "{PercentagePlayer}% washed them.",
                   "pie": "{0} of 100", "male": "The Host", "female": "The Hostess", "other": "The Host" })"},
                    Flag("fed"),
                    Flag("washed"),
                    {"test/Choices", R"({ "type": "PlayerChoicesManagerConfig",
                "emaugGroups": [ { "_emaugs": ["test/fed.emaug", "test/washed.emaug"] } ],
                "qualities": ["story/personality/Volatile", "story/personality/Caring"],
                "defaultFallbackPersonality": "story/personality/BalancedProfile" })"},
                    {"test/Gendered", R"({ "type": "PersonalityProfileData", "genderedNameFemale": "TEST.END#female",
                "genderedNameMale": "TEST.END#male", "genderedNameNonbinary": "TEST.END#other" })"},
                    {"test/Credits.timeline", R"({ "duration": 60, "tracks": [
                { "type": "EmaugTrackAsset", "name": "Statistics", "clips": [
                    { "start": 1, "duration": 4, "asset": { "type": "EmaugPlayableAsset" } },
                    { "start": 6, "duration": 4, "asset": { "type": "EmaugPlayableAsset" } },
                    { "start": 11, "duration": 4, "asset": { "type": "EmaugPlayableAsset" } } ] } ] })"}},
                   "test/Choices");
    }

    static LocalizedEmaugBoolConfig& flag(const std::string& name) {
        return *Assets::Load<LocalizedEmaugBoolConfig>("test/" + name + ".emaug");
    }

    static SpiderGraph& Graph() {
        // The chart is 200 wide, so an axis at full value is 100 long, and the positions expected
        // below follow from that.
        return *Spawn(R"({ "rect": [200, 200], "canvas": {}, "children": [ { "name": "Chart", "rect": [200, 200],
            "components": [ { "type": "SpiderGraph", "_labelTemplate": "ui/epilogue/GraphLabel.template" } ] } ] })")
                    .transform()
                    .Find("Chart")
                    ->GetComponent<SpiderGraph>();
    }

    static TarnCredits& Credits() {
        // The credits, their controller and the timeline's director sit on one object and find
        // each other through ".". The binding must carry the track's name, Statistics, to reach
        // the child that shows the percentages.
        return *Spawn(R"({ "name": "Roll", "rect": [400, 300], "canvas": {}, "scroll": { "content": "./Page" },
            "components": [
                { "type": "TarnCredits", "_creditsController": ".", "_skipButton": "./Skip",
                  "_emaugPresentation": "./Statistics" },
                { "type": "CreditsController", "_scrollRect": ".", "_playableDirector": "." },
                { "type": "PlayableDirector", "timeline": "test/Credits.timeline",
                  "bindings": { "Statistics": "./Statistics" } } ],
            "children": [ { "name": "Page", "rect": { "anchor": "Top", "height": 900 } },
                { "name": "Skip", "rect": [100, 40], "button": {} },
                { "name": "Statistics", "rect": [300, 200], "components": [
                    { "type": "CanvasGroup" },
                    { "type": "EmaugAnalyticsPresentation", "_text": "./Text", "_pieChart": "./Pie",
                      "_canvasGroup": "." } ],
                  "children": [ { "name": "Text", "rect": [300, 100], "text": {} },
                                { "name": "Pie", "rect": [100, 100], "image": { "fill": "Clockwise" } } ] } ] })")
                    .GetComponent<TarnCredits>();
    }
};

TEST_F(EpilogueTest, TheChartDrawsAFanOfItsPointsAndSetsAnIconAtTheEndOfEachAxis) {
    SpiderGraph& graph = Graph();
    // Two points span no area, so the chart logs an error and makes no labels.
    graph.Init({{1, "a", nullptr}, {0.5F, "b", nullptr}});
    ExpectError("Data points list must be initialized and have at least 3 points.");
    EXPECT_TRUE(graph.generatedLabels().empty());

    std::vector<DataPoint> points;
    for (int i = 0; i < 6; ++i)
        points.emplace_back(i == 0 ? 1.0F : 0.5F, "quality", nullptr);
    graph.Init(points);
    // The repeated start is deliberate. The step after it gives the replaced labels time to leave,
    // so that the child count is 6 and not 12.
    graph.Init(points);
    ASSERT_EQ(graph.generatedLabels().size(), 6U);
    Step();
    EXPECT_EQ(graph.transform().childCount(), 6) << "a second start replaces the labels of the first";

    const UIMesh& mesh = graph.mesh();
    // The fan has one triangle for each of the 6 gaps between neighbouring axes, and the triangles
    // share no vertices: 6 times 3 is 18.
    EXPECT_EQ(mesh.vertices().size(), 18U);
    EXPECT_EQ(mesh.triangleCount(), 6);
    // The first axis points straight up, at its full length of half the width.
    EXPECT_NEAR(mesh.vertices()[1].position.x, 0, 0.001);
    EXPECT_NEAR(mesh.vertices()[1].position.y, 100, 0.001);

    const auto alignment = [&](int i) { return graph.generatedLabels()[i]->alignment(); };
    const RectTransform& top = graph.generatedLabels()[0]->rectTransform();
    // The label lies 42 beyond the end of the axis: 100 + 42 = 142.
    EXPECT_NEAR(top.anchoredPosition().y, 142, 0.001);
    EXPECT_EQ(alignment(0), Alignment::Center) << "|x| <= 10";
    EXPECT_EQ(alignment(3), Alignment::Center);
    // Six axes stand 60 degrees apart. At a distance of 142 the second one has x = -142 * sin 60,
    // about -123, which is well below -10. Its label is right-aligned with the pivot on its right
    // edge, so the text grows away from the chart. The sixth axis mirrors this on the right side.
    EXPECT_EQ(alignment(1), Alignment::Right) << "x < -10: the second axis turns to the left";
    EXPECT_EQ(graph.generatedLabels()[1]->rectTransform().pivot(), Vector2(1, 0.5F));
    EXPECT_EQ(alignment(5), Alignment::Left);
}

TEST_F(EpilogueTest, TheTitleButtonCyclesNonBinaryFemaleMale) {
    SceneObject& object = Spawn(R"({ "rect": [100, 40], "canvas": {}, "text": {},
        "components": [ { "type": "SharableUICard", "_personalityTitleLine2": "." } ] })");
    SharableUICard& card = *object.GetComponent<SharableUICard>();
    const PersonalityProfileData& profile = *Assets::Load<PersonalityProfileData>("test/Gendered");
    EXPECT_TRUE(SharableUICard::IsTitleGendered(profile)) << "the female title differs";

    std::vector<std::string> titles;
    // Four clicks go once round the three titles and back to the first. The first click already
    // lands on the neutral title and does not skip it.
    for (int i = 0; i < 4; ++i) {
        card.CycleGenderedTitleOptions(profile);
        titles.push_back(card.finalTitleName);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"The Host", "The Hostess", "The Host", "The Host"}));
    // The text alone cannot tell the neutral title from the male one, so the gender itself is
    // checked too.
    EXPECT_EQ(card.currentDisplayedGender(), TitleGender::NonBinary);
    EXPECT_EQ(object.GetComponent<Text>()->text(), "The Host");
}

TEST_F(EpilogueTest, TheStatisticsRoundHalvesToEvenAndAPieOfNothingHides) {
    TarnCredits& credits = Credits();
    // Both deeds are set before the context is chosen below, and the presentation then holds two
    // entries, one for each.
    flag("fed").SetSharedBoolReference(true);
    flag("washed").SetSharedBoolReference(true);
    Step();
    // Of 8 players who finished, 1 is 12.5% and 3 are 37.5%. Both are exact halves: the first goes
    // down to the even 12 and the second up to the even 38. Plain rounding up would give 13 for
    // the first.
    manager<PlayerChoiceManager>().OnRemoteDataFetched({{"users_completed_game_count", 8}, {"fed", 1}, {"washed", 3}});
    credits.setContext(CreditsContext::Epilogue);
    EmaugAnalyticsPresentation& statistics = *credits.emaugPresentation();
    ASSERT_EQ(statistics.emaugConfigs().size(), 2U);
    const Text& text = *statistics.transform().Find("Text")->GetComponent<Text>();
    const UIImage& pie = *statistics.transform().Find("Pie")->GetComponent<UIImage>();

    std::vector<std::string> texts;
    std::vector<float> fills;
    for (int i = 0; i < 2; ++i) {
        statistics.ShowNextEmaug();
        StepSeconds(5);
        texts.push_back(text.text());
        fills.push_back(pie.fillAmount());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"12% fed them.", "38% washed them."}));
    // The pie is filled by the rounded share and not by 0.125, so that it agrees with the number
    // in the text.
    EXPECT_NEAR(fills[0], 0.12F, 0.0001);
    EXPECT_NEAR(fills[1], 0.38F, 0.0001);

    // Both entries have been shown. A further call leaves the index at 2, one past the last entry,
    // and does not start over.
    statistics.ShowNextEmaug();
    EXPECT_EQ(statistics.emaugIndex(), 2) << "past the end it shows nothing";
    statistics.ShowEmaug("Nobody did.", 0);
    StepSeconds(5);
    EXPECT_EQ(text.text(), "Nobody did.");
    // A share of 0 switches the image off altogether instead of drawing it with an empty fill.
    EXPECT_FALSE(pie.enabled());
}

TEST_F(EpilogueTest, TheCreditsEndOnceTheirFadeBeforeTheTimelineEnds) {
    TarnCredits& credits = Credits();
    int completions = 0;
    double completedAt = 0;
    // The time is taken inside the callback, because the director runs on afterwards and a later
    // reading would be too high.
    credits.OnCreditsComplete.Add([&] {
        ++completions;
        completedAt = credits.creditsController()->playableDirector()->time();
    });
    Step();
    credits.creditsController()->Play(true);
    // The end is signalled 2 seconds before the timeline's 60, at 58. So there is nothing yet at
    // 57.5 and one signal by 58.5; the tolerance of 0.05 allows for the length of a step.
    StepSeconds(57.5);
    EXPECT_EQ(completions, 0);
    StepSeconds(1);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt, 58, 0.05);
    // The skip comes after the signal, and the 3 seconds lead to about 61.5, past the end of the
    // timeline. Either could signal completion a second time.
    credits.OnSkipButtonClicked();
    StepSeconds(3);
    EXPECT_EQ(completions, 1) << "neither a skip nor the timeline's end signals it again";
}

TEST_F(EpilogueTest, TheReviewBoxFillsItsPieAndShowsTheWholePercentage) {
    SceneObject& box = Spawn(R"({ "rect": [300, 200], "canvas": {}, "components": [
            { "type": "EmaugReviewTextBox", "_text": "./Text", "_skipIndicator": "./Skip", "_pieChart": "./Pie",
              "_pieChartText": "./Percent", "_locText": "TEST.END#pie" } ],
        "children": [ { "name": "Text", "rect": [300, 100], "text": {} }, { "name": "Skip", "rect": [10, 10] },
                      { "name": "Pie", "rect": [100, 100], "image": { "fill": "Clockwise" } },
                      { "name": "Percent", "rect": [100, 40], "text": {} } ] })");
    EmaugReviewTextBox& review = *box.GetComponent<EmaugReviewTextBox>();
    // The pie and its number are there at once, while the text is still animating. The share 0.37
    // becomes the whole number 37 and goes into the "{0} of 100" text.
    review.ShowEmaug("Most of you fed them.", 0.37F);
    EXPECT_TRUE(review.animating());
    EXPECT_FALSE(box.transform().Find("Skip")->sceneObject().activeSelf());
    EXPECT_NEAR(box.transform().Find("Pie")->GetComponent<UIImage>()->fillAmount(), 0.37F, 0.0001);
    EXPECT_EQ(box.transform().Find("Percent")->GetComponent<Text>()->text(), "37 of 100");
    StepSeconds(0.5);
    // The skip jumps to the full text. The indicator, hidden while the text was running, appears
    // once it is complete.
    review.SkipAnimation();
    StepSeconds(0.5);
    EXPECT_FALSE(review.animating());
    EXPECT_EQ(box.transform().Find("Text")->GetComponent<Text>()->text(), "Most of you fed them.");
    EXPECT_TRUE(box.transform().Find("Skip")->sceneObject().activeSelf());

    // Nothing to show hides the number together with the pie, so that no lone "0 of 100" is left.
    review.UpdatePieChart(0);
    EXPECT_FALSE(box.transform().Find("Pie")->GetComponent<UIImage>()->enabled());
    EXPECT_FALSE(box.transform().Find("Percent")->GetComponent<Text>()->enabled());
}

} // namespace
} // namespace Tarn
