/*
 * Checks how a rectangle's anchors, margins, pivot and size become an area on the screen, and how
 * that area follows changes of size, position, parent and screen. Most expected areas are worked
 * out on a screen of 1280 by 720 with its origin at the lower left. Several tests compare right
 * after a change without a step, so they also check that the rectangle is up to date at once. The
 * scaler test changes the resolution and steps after each new setting.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UITest.h"

namespace Engine {
namespace {

using RectTransformTest = UITest;

TEST_F(RectTransformTest, ShortFormsPlaceTheRectangle) {
    // Two numbers are a size, centred in the parent: (1280 - 200) / 2 = 540. Four margins go left,
    // bottom, right, top, so the third case is 1280 - 10 - 30 = 1240 wide. Four anchor numbers are
    // the lower left and upper right corners as fractions of the parent. In the last case the
    // anchor is at (320, 360), and the position moves the lower left corner to (325, 355).
    const std::pair<std::string, Rect> cases[] = {
        {"{}", {0, 0, 1280, 720}},
        {"[200, 100]", {540, 310, 200, 100}},
        {R"({"margin": [10, 20, 30, 40]})", {10, 20, 1240, 660}},
        {R"({"anchor": "TopRight", "size": [200, 100], "margin": 10})", {1070, 610, 200, 100}},
        {R"({"anchor": "Bottom", "height": 50, "margin": [10, 5]})", {10, 5, 1260, 50}},
        {R"({"anchor": [0.5, 0, 1, 0.5]})", {640, 0, 640, 360}},
        {R"({"anchor": [0.25, 0.5], "pivot": [0, 0], "size": [10, 10], "position": [5, -5]})", {325, 355, 10, 10}},
    };
    for (const auto& [json, area] : cases) {
        Show(R"({"name": "A", "rect": )" + json + "}");
        EXPECT_EQ(AreaOf("A"), area) << json;
    }
}

TEST_F(RectTransformTest, AnExtendingObjectChangesOnlyWhatItMentions) {
    // The template must be there before Show reads the objects that extend it.
    Testing::AddContent({{"Corner.template", R"({"rect": {"anchor": "TopLeft", "size": [200, 100], "margin": 10}})"}});
    Show(R"({"name": "Wider", "extends": "Corner.template", "rect": {"width": 300}},
            {"name": "Moved", "extends": "Corner.template", "rect": {"anchor": "BottomRight", "margin": 20}},
            {"name": "Filled", "extends": "Corner.template", "rect": {"anchor": "Fill", "margin": 0}})");
    // The width alone is replaced. The top left corner stays 10 from the edges, so y is still 720
    // - 100 - 10 = 610.
    EXPECT_EQ(AreaOf("Wider"), Rect(10, 610, 300, 100));
    // The size is inherited and the margin now counts from the other corner: 1280 - 200 - 20 =
    // 1060.
    EXPECT_EQ(AreaOf("Moved"), Rect(1060, 20, 200, 100));
    EXPECT_EQ(AreaOf("Filled"), Rect(0, 0, 1280, 720));
}

TEST_F(RectTransformTest, ResizingReachesDescendantsAtOnceAndTellsThoseThatChanged) {
    Show(R"({"name": "A", "rect": [200, 100], "children": [
              {"name": "Fill", "rect": {}}, {"name": "Pin", "rect": {"anchor": "TopRight", "size": [10, 10]}}]})");
    std::string told;
    for (const std::string path : {"A/Fill", "A/Pin"})
        At(path).onSizeChanged.Add([&told, path] { told += path; });

    // The right edge was 100 from the centre and is now 200, so A grows from 200 to 300 wide and
    // its left edge stays at 540.
    At("A").setOffsetMax({200, 50});
    EXPECT_EQ(AreaOf("A/Fill"), Rect(540, 310, 300, 100));
    EXPECT_EQ(AreaOf("A/Pin"), Rect(830, 400, 10, 10));
    // Pin moved along with the corner but kept its size, so it isn't told.
    EXPECT_EQ(told, "A/Fill");
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheRectangleAlsoBeforeItWakes) {
    Show(R"({"name": "A", "rect": {"anchor": "BottomLeft", "size": [10, 10]}},
            {"name": "Asleep", "active": false, "rect": {"anchor": "BottomLeft", "size": [10, 10]}})");
    for (const char* name : {"A", "Asleep"}) {
        // The second object has not been awake yet. Waking it must not put it back where its JSON
        // placed it.
        At(name).transform().setPosition({100, 50, 0});
        At(name).sceneObject().SetActive(true);
        EXPECT_EQ(At(name).anchoredPosition(), Vector2(100, 50)) << name;
    }
}

TEST_F(RectTransformTest, ReparentingKeepsTheAnchoredOrTheWorldPosition) {
    Show(R"({"name": "A", "rect": {"anchor": "BottomLeft", "size": [10, 10], "position": [5, 5]}},
            {"name": "Box", "rect": [200, 100]})");
    RectTransform& copy = Instantiate(At("A"));
    copy.transform().SetParent(&At("Box").transform(), Keep::LocalPose);
    // The copy keeps its anchored position of (5, 5), now counted from the corner of Box at (540,
    // 310).
    EXPECT_EQ(AreaOf("Box/A(Clone)"), Rect(545, 315, 10, 10));

    At("A").transform().SetParent(&At("Box").transform(), Keep::WorldPose);
    EXPECT_EQ(AreaOf("Box/A"), Rect(5, 5, 10, 10));
    // Here the place on the screen is kept, so the anchored position makes up for the new parent:
    // 5 - 540 and 5 - 310.
    EXPECT_EQ(At("Box/A").anchoredPosition(), Vector2(-535, -305));
}

TEST_F(RectTransformTest, ACanvasMadeAsARootTakesItsOwnRectangleOnceNested) {
    Show("");
    SceneObject& panel = Spawn(R"({"name": "Panel", "rect": [200, 100], "canvas": {}, "scaler": {}})");
    // As a root the canvas gets its size from the scaler and not from its own rectangle. The 200
    // by 100 is kept all the same and counts once the canvas has a parent.
    EXPECT_EQ(panel.GetComponent<RectTransform>()->rect().size(), Vector2(1920, 1080));
    panel.transform().SetParent(&_root->transform(), Keep::LocalPose);
    EXPECT_EQ(AreaOf(panel.name()), Rect(540, 310, 200, 100));
}

TEST_F(RectTransformTest, TheScalerFollowsTheScreen) {
    Canvas& canvas = *Spawn(R"({"canvas": {}, "scaler": {"referenceResolution": [1000, 500]}})").GetComponent<Canvas>();
    CanvasScaler& scaler = *canvas.GetComponent<CanvasScaler>();
    Screen::SetResolution({4000, 500});
    // The screen is 4 times the reference width and 1 times its height. A match of 0.5 gives 2,
    // the square root of 4 * 1, and not the average of 2.5. Expand takes the smaller factor and
    // Shrink the larger, whatever the match says.
    const std::tuple<ScreenMatchMode, float, float> cases[] = {{ScreenMatchMode::MatchWidthOrHeight, 0, 4},
                                                               {ScreenMatchMode::MatchWidthOrHeight, 0.5f, 2},
                                                               {ScreenMatchMode::Expand, 0, 1},
                                                               {ScreenMatchMode::Shrink, 1, 4}};
    for (const auto& [mode, match, factor] : cases) {
        scaler.screenMatchMode = mode;
        scaler.match = match;
        Step();
        EXPECT_FLOAT_EQ(canvas.scaleFactor(), factor);
        EXPECT_EQ(canvas.rectTransform().rect().size(), Vector2(4000, 500) / factor);
    }
    // An empty reference would mean dividing by zero, so the factor is 1. No step comes between
    // the change and the reading.
    scaler.referenceResolution = {};
    EXPECT_EQ(canvas.scaleFactor(), 1);
}

TEST_F(RectTransformTest, ScreenPointsConvertThroughACamera) {
    Show(R"({"name": "A", "rect": {"size": [200, 100], "position": [100, 0]}})");
    Camera& camera = SpawnComponent<Camera>();
    // The pose is turned and shifted so that the result can't come out right by leaving the camera
    // out.
    camera.transform().SetPose({3, 4, 5}, Quaternion::Euler({30, 45, 0}));
    Canvas& canvas = *_root->GetComponent<Canvas>();
    canvas.setMode(CanvasMode::Camera);
    canvas.setWorldCamera(&camera);

    // The point is (110, 20) from the middle of the screen, and A's centre is (100, 0) from it,
    // which leaves (10, 20). The way through the camera costs some precision, so a small distance
    // is allowed.
    const Vector2 local = At("A").ScreenToLocal({750, 380}, &camera).value();
    EXPECT_LT(Vector2::Distance(local, {10, 20}), 0.05f);
    // A scale of zero can't be undone, so there is no local point to return.
    At("A").transform().setLocalScale(Vector3::zero);
    EXPECT_EQ(At("A").ScreenToLocal({750, 380}, &camera), std::nullopt);
}

} // namespace
} // namespace Engine
