/*
 * Checks the rectangles that rows, columns, grids and fitters give their children and themselves.
 * Each test shows a tree, compares exact areas, then changes a size, a child or a text and
 * compares again. Changes are laid out in the next step, or at once through Layout::RebuildNow.
 * Areas are x, y, width and height with y going up, so the first child of a column has the highest
 * y.
 */
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITest.h"

namespace Engine {
namespace {

using LayoutTest = UITest;

TEST_F(LayoutTest, ARowKeepsOwnSizesAndSharesTheRest) {
    Show(R"({"name": "Row", "rect": {"anchor": "BottomLeft", "size": [500, 100]},
             "row": {"padding": 10, "spacing": 20, "align": "Left"}, "children": [
              {"name": "Own", "rect": [100, 40]},
              {"name": "Off", "active": false, "rect": [100, 40]},
              {"name": "Free", "rect": [30, 30], "element": {"ignoreLayout": true}},
              {"name": "One", "element": {"preferredWidth": 40, "flexibleWidth": 1}},
              {"name": "Two", "element": {"minWidth": 0, "flexibleWidth": 2}}]})");
    EXPECT_EQ(AreaOf("Row/Own"), Rect(10, 30, 100, 40));
    // Padding and two gaps leave 440 of the 500. Own takes 100 and One 40, and the other 300 are
    // shared 1 to 2, so One gets 140 and Two 200. Off and Free take no part.
    EXPECT_EQ(AreaOf("Row/One"), Rect(130, 10, 140, 80));
    EXPECT_EQ(AreaOf("Row/Two"), Rect(290, 10, 200, 80));
    EXPECT_EQ(AreaOf("Row/Free"), Rect(235, 35, 30, 30));

    At("Row").SetSize(Horizontal, 180);
    Step();
    // Now 120 is left after padding and gaps. Own keeps its 100, so One shrinks below its
    // preferred 40 to the last 20.
    EXPECT_EQ(AreaOf("Row/One"), Rect(130, 10, 20, 80));
}

TEST_F(LayoutTest, AFittedColumnFollowsItsChildrenAsTheyComeGoAndMove) {
    Show(R"({"name": "List", "rect": {"anchor": "BottomLeft"}, "column": {"spacing": 5}, "fit": "Both", "children": [
              {"name": "A", "rect": [100, 10]}, {"name": "B", "rect": [200, 20]}, {"name": "C", "rect": [50, 30]}]})");
    // The column is as wide as its widest child and as high as 10 + 20 + 30 with two gaps of 5.
    EXPECT_EQ(AreaOf("List"), Rect(0, 0, 200, 70));

    At("List/B").sceneObject().SetActive(false);
    Step();
    EXPECT_EQ(AreaOf("List"), Rect(0, 0, 100, 45));

    At("List/C").transform().SetAsFirstSibling();
    Layout::RebuildNow(At("List"));
    // With C moved to the front, A is last and sits at the bottom.
    EXPECT_EQ(AreaOf("List/A"), Rect(0, 0, 100, 10));

    Destroy(At("List/A").sceneObject());
    // The steps give the object time to go and the column time to follow.
    Step(2);
    EXPECT_EQ(AreaOf("List"), Rect(0, 0, 50, 30));
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthOrItsColumns) {
    Show(R"({"name": "Grid", "rect": {"anchor": "BottomLeft", "width": 110}, "fit": "Height",
             "grid": {"cellSize": [50, 20], "spacing": [10, 5]},
             "children": [{"name": "A", "rect": {}}, {"name": "B", "rect": {}}, {"name": "C", "rect": {}}]})");
    // Two cells and a gap, 50 + 10 + 50, just fit the width of 110, so C wraps to a second row.
    EXPECT_EQ(AreaOf("Grid/B"), Rect(60, 25, 50, 20));
    EXPECT_EQ(AreaOf("Grid/C"), Rect(0, 0, 50, 20));

    At<GridLayout>("Grid").setColumns(1);
    Step();
    // One column makes three rows: 3 * 20 + 2 * 5.
    EXPECT_EQ(AreaOf("Grid"), Rect(0, 0, 110, 70));
}

TEST_F(LayoutTest, AnAspectFitterFollowsItsParent) {
    Show(R"({"name": "Box", "rect": {"anchor": "BottomLeft", "size": [200, 200]}, "children": [
              {"name": "In", "aspect": 2}, {"name": "Over", "aspect": {"ratio": 2, "mode": "EnvelopeParent"}}]})");
    // In fits inside its parent, while Over covers it and sticks out by 100 on either side.
    EXPECT_EQ(AreaOf("Box/In"), Rect(0, 50, 200, 100));
    EXPECT_EQ(AreaOf("Box/Over"), Rect(-100, 0, 400, 200));

    At("Box").setSizeDelta({400, 100});
    Step();
    EXPECT_EQ(AreaOf("Box/In"), Rect(100, 0, 200, 100));
}

TEST_F(LayoutTest, ABubbleHugsItsTextUpToALimitInTheFrameOfTheChange) {
    Show(R"({"name": "Bubble", "column": {"padding": 10}, "fit": "Both",
             "children": [{"name": "Line", "text": "Hi", "element": {}}]})");
    Text& text = At<Text>("Bubble/Line");
    Text::onAnyChanged().Add([](Text& changed) {
        // This runs on the change itself, so the new limit is known before the same frame is laid
        // out.
        changed.GetComponent<LayoutElement>()->setPreferredWidth(Math::Min(changed.preferredWidth(), 200));
    });
    const float lineHeight = text.preferredHeight();
    EXPECT_NEAR(AreaOf("Bubble").width, text.preferredWidth() + 20, 0.02);

    text.setText("One two three four");
    Step();
    // The long text is held at 200, plus 10 of padding on each side, and wraps to two lines.
    EXPECT_EQ(AreaOf("Bubble").width, 220);
    EXPECT_NEAR(AreaOf("Bubble").height, 2 * lineHeight + 20, 0.02);
}

TEST_F(LayoutTest, NothingRunsWhileStillOrHiddenAndAShownPanelCatchesUp) {
    Show(R"({"name": "Panel", "canvas": {}, "children": [{"name": "Fit", "text": "Hi", "fit": "Both"}]})");
    const int before = Layout::rebuildCount();
    Step(3);
    At<Canvas>("Panel").setEnabled(false);
    At<Text>("Panel/Fit").setText("Much longer");
    Step(3);
    // Neither the quiet frames nor the change of a hidden text may cost a rebuild.
    EXPECT_EQ(Layout::rebuildCount(), before);

    At<Canvas>("Panel").setEnabled(true);
    Step();
    EXPECT_NEAR(AreaOf("Panel/Fit").width, At<Text>("Panel/Fit").preferredWidth(), 0.02);
}

} // namespace
} // namespace Engine
