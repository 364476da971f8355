/*
 * Plays the toolbar through simulated fingers and checks the results in the world, the purse and
 * the HUD. The fixture begins with a fixed purse and opens the toolbar, so a further toggle shuts
 * it. From there a test drags entries out, taps slots and tabs or presses on the world, lets
 * frames pass, and then reads gem totals, item counts and the ghost, which stands for whatever is
 * in the hand. Timing matters throughout, since holding, long presses and edge scrolling depend on
 * how long the finger stays.
 */
#include "HudTest.h"
#include "engine/platform/Screen.h"
#include "game/ui/EdgeScroller.h"
#include "game/world/input/InputManager.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/tools/WorldTool.h"

namespace Tarn {
namespace {

using namespace Testing;

class ToolbarTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The sums in the tests rest on seven gems: one ball at 5 leaves 2, and buying the entry
        // in slot 3 at 6 leaves 1.
        BeginWithGems(7);
        ToggleToolbar();
    }

    static bool isEdgeScrolling() { return manager<UIManager>().edgeScroller()->isDraggingObject(); }
};

TEST_F(ToolbarTest, DraggingOutPlacesAndPaysWhileThePlayerCanAffordIt) {
    DragOut(1, OnScreen(kMeadow));
    EXPECT_EQ(world().GetWorldInteractableCount("ball"), 1);
    EXPECT_EQ(gems().value(), 2);
    EXPECT_EQ(TextOf("Currencies/Counters/Gems/Amount"), "2");
    EXPECT_EQ(TextOf("Toolbar/Bar/Tray/Icons/1/Cap"), "1/3");

    // The two gems left do not cover a second ball at 5, so the pull gives no ghost at all, rather
    // than one that is refused on release.
    PullOut(1, OnScreen(-kMeadow));
    EXPECT_FALSE(world().ghost());
}

TEST_F(ToolbarTest, LettingGoOverTheToolbarCostsNothing) {
    DragOut(1, ScreenPointOf(Slot(3)));
    EXPECT_EQ(world().GetWorldInteractableCount("ball"), 0);
    EXPECT_EQ(gems().value(), 7);
    EXPECT_FALSE(world().ghost());
}

TEST_F(ToolbarTest, HidingItCancelsADrag) {
    PullOut(1, OnScreen(kMeadow));
    ASSERT_TRUE(world().ghost());
    // The toolbar goes away while the finger is still down, so it must give up both the ghost and
    // the edge scrolling itself.
    toolbar().SetVisibleImmediate(false);
    EXPECT_FALSE(world().ghost());
    EXPECT_FALSE(isEdgeScrolling());

    // The late release finds nothing in the hand and must neither place nor charge.
    FingerUp(OnScreen(kMeadow));
    EXPECT_EQ(world().GetWorldInteractableCount("ball"), 0);
    EXPECT_EQ(gems().value(), 7);
}

TEST_F(ToolbarTest, AHeldToolActsAgainAndAgainButNotOnRelease) {
    const Vector3 secondTree = kMeadow + Vector3(-3, 0, 0);
    world().SpawnItem("tree", kMeadow);
    world().SpawnItem("tree", secondTree);
    TapOn(Tab(2));

    PullOut(1, OnScreen(kMeadow));
    // The tool needs to be held for a while before it acts, so 0.4 seconds over the tree cost
    // nothing yet.
    StepSeconds(0.4);
    EXPECT_EQ(gems().value(), 7);
    ASSERT_TRUE(StepUntil([] { return gems().value() == 6; }, 1));
    // The use has been paid, 7 to 6, and the tool has to stay in the hand for the next tree.
    Step(2);
    EXPECT_TRUE(world().ghost());

    FingerMove(OnScreen(secondTree));
    ASSERT_TRUE(StepUntil([] { return gems().value() == 5; }, 1));
    FingerUp(OnScreen(secondTree));
    // A second's wait would bring out a further charge caused by the release; the total stays at 5
    // after two uses.
    StepSeconds(1);
    EXPECT_EQ(gems().value(), 5);
    EXPECT_FALSE(world().ghost());
}

TEST_F(ToolbarTest, ABoughtEntryGlowsUntilItIsTouched) {
    EXPECT_FALSE(Tab(3).sceneObject().activeSelf());
    TapOn(Slot(3));
    EXPECT_EQ(gems().value(), 1);
    EXPECT_FALSE(IsActive("Toolbar/Bar/Tray/Icons/3/Unlock"));
    EXPECT_TRUE(IsActive("Toolbar/Bar/Tray/Icons/3/Glow"));
    EXPECT_TRUE(IsActive("Toolbar/Bar/Tabs/1/Back/New"));

    // The first tap bought the entry and left it glowing. This second one costs nothing that is
    // checked here, but clears the glow and the mark on the entry's tab together.
    TapOn(Slot(3));
    EXPECT_FALSE(IsActive("Toolbar/Bar/Tray/Icons/3/Glow"));
    EXPECT_FALSE(IsActive("Toolbar/Bar/Tabs/1/Back/New"));
}

TEST_F(ToolbarTest, ReopensOnItsCategoryWithTheTabsUnlockedSince) {
    TapOn(Tab(2));
    ToggleToolbar();
    // The flag changes while the toolbar is shut, so tab 3 can only be found unlocked when it
    // opens again.
    SharedBoolReference("Test.hammer").setValue(true);
    ToggleToolbar();
    EXPECT_EQ(Slot(1).GetComponent<MainToolbarDraggableIcon>()->data()->name(), "Axe");
    EXPECT_TRUE(IsActive("Toolbar/Bar/Tabs/3/Back/New"));
}

TEST_F(ToolbarTest, TheSelectedItemActsOnlyAfterAWholeLongPress) {
    toolbar().SetSelectedItem(Slot(2).GetComponent<MainToolbarDraggableIcon>());
    const Vector2 point = OnScreen(kMeadow);
    FingerDown(point);
    // The ghost appears during the press, before the item acts. Letting go at this point must
    // cancel the placement, and the wait after it would show a late one.
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(world().ghost()); }, 2));
    FingerUp(point);
    StepSeconds(1.5);
    EXPECT_EQ(world().GetWorldInteractableCount("apple"), 0);
    EXPECT_FALSE(isEdgeScrolling());

    FingerDown(point);
    EXPECT_TRUE(StepUntil([] { return world().GetWorldInteractableCount("apple") == 1; }, 3));
}

TEST_F(ToolbarTest, TheEdgeScrollsOnlyAfterTheFingerHasBeenInTheMiddle) {
    const auto view = [] { return manager<InputManager>().CurrentCameraGroundPosition(); };
    const Vector3 start = view();
    const Vector2 screen(Screen::size());
    // The entry is pulled straight into a corner, without a stop in the middle, so the view has to
    // stay exactly where it was.
    PullOut(2, {screen.x - 5, 5});
    StepSeconds(0.3);
    EXPECT_EQ(view(), start);

    FingerMove(screen / 2);
    Step(2);
    FingerMove({screen.x - 5, screen.y / 2});
    StepSeconds(0.3);
    // The dot product with the camera's right keeps only the sideways part of the movement,
    // whichever way the camera is turned over the ground.
    EXPECT_GT(Vector3::Dot(view() - start, CameraUtility::mainCamera()->transform().right()), 0.5F);
}

} // namespace

} // namespace Tarn
