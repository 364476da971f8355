/*
 * Builds small scenes from JSON, lets frames pass and checks where heads-up displays, layout
 * helpers and subtitle bars end up. Templates are added as content first, because scenes and load
 * calls refer to them by path. Positions are read after stepping, as the components move their
 * rectangles while the game runs. The subtitle cases share a fixture that holds the bar templates
 * and shows three bars, so their expected heights come from one and the same stack.
 */
#include "UIToolsTest.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/dialogue/Subtitle.h"
#include "framework/instancing/CameraService.h"
#include "uitools/hud/HUD.h"
#include "uitools/hud/HUDManager.h"
#include "uitools/subtitles/SubtitleUI.h"

namespace BT::Packages::UITools {
namespace {

using namespace Testing;

using Dialogue::SubtitleUI;

TEST_F(UIToolsTest, AHudLastsFromItsSpawnToTheEndOfTheGame) {
    // The child's object name "Map" differs from its _hudName "map", so the lookups below tell
    // which of the two GetChildHUD goes by: it finds "map" and answers with the object called
    // "Map".
    AddContent({{"test/Hud.template", R"({ "components": [ { "type": "HUD", "_childHuds": ["./Map"] } ],
        "children": [ { "name": "Map", "components": [ { "type": "HUD", "_hudName": "map" } ] } ] })"}});
    Play({.registerManagers = [](TestGameInstance& game) { game.RegisterManager<HUDManager>(); }});
    HUDManager& huds = manager<HUDManager>();
    const HUD& original = *Assets::Load<HUD>("test/Hud.template");
    huds.SpawnHUD("main", original, true);
    const Ref<HUD> hud = huds.GetHud("main");
    // Spawning under a name already in use keeps the first instance and only applies the new
    // visibility. The third argument turns the canvas on or off, so the same HUD is now there but
    // hidden.
    huds.SpawnHUD("main", original, false);

    EXPECT_EQ(huds.GetHud("main"), hud);
    EXPECT_FALSE(hud->GetComponent<Canvas>()->enabled());
    EXPECT_EQ(hud->GetChildHUD("map")->name(), "Map");
    EXPECT_FALSE(hud->GetChildHUD("lost"));
    EndGame();
    // The HUD goes with the end of the game, but its Ref is read one frame later, when the
    // destruction has been carried out.
    Step();
    EXPECT_FALSE(hud);
}

TEST_F(UIToolsTest, ARectangleFitsTheSafeArea) {
    ShowUI(
        R"([ { "name": "Safe", "rect": [5, 5], "components": [ { "type": "SafeAreaUIRect", "_canvas": ".." } ] } ])");
    // The margins become anchor fractions of a 1280 by 720 display: 128 / 1280 gives the 0.1 at
    // the left, and 36 / 720 takes 0.05 off the top, leaving 0.95. The size of 5 by 5 is replaced
    // by zero, so that the anchors alone decide the area.
    Screen::setDisplay({.hiddenMargins = {128, 0, 0, 36}});
    Step();
    const RectTransform& rect = Get<RectTransform>("Safe");
    EXPECT_EQ(rect.anchorMin(), Vector2(0.1F, 0));
    EXPECT_EQ(rect.anchorMax(), Vector2(1, 0.95F));
    EXPECT_EQ(rect.sizeDelta(), Vector2::zero);
}

TEST_F(UIToolsTest, ARectangleFollowsOnlyWhatItIsToldTo) {
    Play();
    ShowUI(R"([ { "name": "Goal", "rect": { "size": [80, 40], "position": [100, 0] }, "scale": [2, 2, 2] },
        { "name": "Own", "rect": [10, 10], "components": [
            { "type": "SmoothAdjustUI", "_targetRectTransform": "../Goal", "_smoothFollowType": 36 } ] } ])");
    // The follower closes in gradually, so size and scale are compared with a tolerance after a
    // long wait. Its position must equal zero exactly, because this follow type leaves it alone
    // although the goal sits at x = 100.
    StepSeconds(10);
    const RectTransform& own = Get<RectTransform>("Own");
    EXPECT_NEAR(own.sizeDelta().x, 80, 0.01);
    EXPECT_NEAR(own.transform().localScale().x, 2, 0.01);
    EXPECT_EQ(own.anchoredPosition(), Vector2::zero);
}

TEST_F(UIToolsTest, ThingsAnswerToTheCamera) {
    Play();
    services().GetCameraService()->SetMainCamera(
        Spawn(R"({ "position": [0, 0, -10], "components": [ { "type": "Camera" } ] })"));
    const SceneObject& world = Spawn(R"({ "children": [
        { "name": "Thing", "components": [ { "type": "ScaleWithCameraDistance", "_minDistance": 5, "_maxDistance": 15,
                                             "_minScale": [1, 1, 1], "_maxScale": [3, 3, 3] } ] },
        { "canvas": {}, "scaler": {}, "children": [
            { "name": "Marker", "rect": { "anchor": "BottomLeft", "size": [9, 9] },
            "components": [
                { "type": "FollowObjectInCameraSpace", "_followObj": "../../Thing",
                    "_screenSpaceOffset": [0, 20] } ] } ] } ] })");
    // The camera is 10 units from the thing, halfway between 5 and 15, so the scale is halfway
    // between 1 and 3. The thing projects to the middle of the canvas, (960, 540), and the offset
    // of 20 lifts the marker to 560. Its bottom left anchor makes the position count from that
    // corner.
    StepSeconds(3);
    EXPECT_EQ(world.transform().GetChild(0).localScale(), Vector3(2, 2, 2));
    const Vector2 marker = world.transform().GetChild(1).GetChild(0).GetComponent<RectTransform>()->anchoredPosition();
    EXPECT_LT(Vector2::Distance(marker, {960, 560}), 0.1);
}

class SubtitleUITest : public UIToolsTest {
protected:
    SubtitleUITest() {
        AddContent({
            {"test/Bar.template", R"({ "rect": { "anchor": "Bottom", "size": [600, 50] },
                "components": [ { "type": "Subtitle", "_characterNameText": "./Name", "_dialogueLineText": "./Line" } ],
                "children": [ { "name": "Name", "text": {} }, { "name": "Line", "text": {} } ] })"},
            {"test/Glider.template", R"({ "extends": "test/Bar.template",
                "components": [
                    { "type": "SmoothAdjustUI", "_smoothFollowType": "Anchor", "_smoothFollowAnchor": 0.1 } ] })"},
            {"test/StandIn.template", R"({ "rect": { "anchor": "Bottom", "size": [600, 50] } })"},
        });
        Play();
    }

    std::vector<Ref<Subtitle>> ShowThree(const std::string& barTemplate) {
        ShowUI(R"([ { "name": "Panel", "rect": {}, "components": [ { "type": "SubtitleUI", "_subtitleParent": ".",
            "_dummySubtitleTemplate": "test/StandIn.template", "_subtitleTemplate": ")" +
               barTemplate + R"(" } ] } ])");
        std::vector<Ref<Subtitle>> bars;
        for (const char* line : {"One", "Two", "Three"})
            bars.push_back(panel().ShowSubtitle("Fern", line, Color::green));
        return bars;
    }

    SubtitleUI& panel() const { return Get<SubtitleUI>("Panel"); }
    static float HeightOf(const Ref<Subtitle>& bar) { return bar->GetComponent<RectTransform>()->anchoredPosition().y; }
};

TEST_F(SubtitleUITest, BarsStackAndGoBackToThePool) {
    const std::vector<Ref<Subtitle>> bars = ShowThree("test/Bar.template");
    EXPECT_EQ(HeightOf(bars[0]), 16);
    // The first bar rests at 16 and each later one sits a bar height of 50 above the one before:
    // 16 + 2 * 50 = 116. When the lowest is hidden, this one drops a place to 66.
    EXPECT_EQ(HeightOf(bars[2]), 116);
    EXPECT_EQ(bars[0]->characterNameText()->color(), Color::green);

    panel().HideSubtitle(bars[0]);
    Step();
    EXPECT_EQ(HeightOf(bars[2]), 66);

    // A bar destroyed from outside must not trip the panel when it later hides everything.
    Destroy(bars[1]->sceneObject());
    Step(2);
    panel().HideAll();
    EXPECT_FALSE(panel().areSubtitlesShowing());
    // Hiding counts at once for areSubtitlesShowing, while the bar's object is looked at after
    // five seconds. It must still exist then, only inactive, ready to be used again.
    StepSeconds(5.1);
    EXPECT_FALSE(bars[2]->sceneObject().activeSelf());
}

TEST_F(SubtitleUITest, BarsGlideAfterTheirStandIns) {
    const std::vector<Ref<Subtitle>> bars = ShowThree("test/Glider.template");
    StepSeconds(1);
    panel().HideSubtitle(bars[0]);
    Step(3);
    EXPECT_THAT(HeightOf(bars[2]), testing::AllOf(testing::Gt(67), testing::Lt(115)));
    StepSeconds(1);
    EXPECT_NEAR(HeightOf(bars[2]), 66, 0.1);
}

TEST_F(SubtitleUITest, ShowsNothingWithoutATemplate) {
    // Without a template the call returns an empty reference instead of failing. The two logged
    // errors are claimed afterwards.
    EXPECT_FALSE(SpawnComponent<SubtitleUI>().ShowSubtitle("Fern", "Hello", Color::white));
    ExpectError("[BarSubtitleUI]:: No subtitle prefab is assigned.");
    ExpectError("[BarSubtitleUI]: Subtitle pool is not ready.");
}

} // namespace
} // namespace BT::Packages::UITools
