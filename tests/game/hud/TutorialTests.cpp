/*
 * Runs tutorial routines on the HUD and checks what they block, what they point at and when they
 * finish. A test starts a routine on the toolbar, then plays the player's part with taps, drags or
 * camera gestures while frames pass. The item and tool tutorials limit which toolbar entries
 * respond, whereas the camera ones wait for a gesture. The end of a tutorial is judged by the
 * manager and by the simulation's pause together.
 */
#include "HudTest.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Screen.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleManager.h"
#include "game/world/input/InputManager.h"
#include "game/world/tutorials/TutorialManager.h"

namespace Tarn {
namespace {

using namespace Testing;

class TutorialTest : public HudTest {
protected:
    static TutorialManager& tutorials() { return manager<TutorialManager>(); }
    static void Run(Routine routine) { toolbar().StartRoutine(std::move(routine)); }
    // Both halves count: a tutorial that stops running but leaves the simulation paused has not
    // ended properly.
    static bool HasEnded() { return !tutorials().isRunning() && !game().isSimPaused(); }
};

TEST_F(TutorialTest, RestrictsTheToolbarUntilTheItemIsPlaced) {
    Screen::SetResolution({2400, 1080});
    BeginWithGems(7);
    Run(tutorials().IEStartToolbarInteractableTutorial(false, Assets::Load<WorldInteractableItemData>("Apple"),
                                                       TutorialTargetType::NearestQuimble));
    EXPECT_TRUE(game().isSimPaused());
    EXPECT_TRUE(IsActive("Toolbar Button/Button/Glow"));

    ToggleToolbar();
    // The hand has to lie within one unit of the slot's centre on the screen, so it must follow
    // the layout at this resolution.
    EXPECT_LT(Vector2::Distance(ScreenPointOf(Part("Item Tutorial/Hand")), ScreenPointOf(Slot(2))), 1);
    ToggleToolbar();
    EXPECT_FALSE(IsActive("Item Tutorial/Hand"));
    ToggleToolbar();

    // Another category and another entry are tried first. Neither may get through, so the purse
    // stays at 7 and the tutorial goes on.
    TapOn(Tab(2));
    DragOut(1, OnScreen(kMeadow));
    EXPECT_EQ(gems().value(), 7);
    EXPECT_FALSE(HasEnded());

    DragOut(2, OnScreen(kMeadow));
    ASSERT_TRUE(StepUntil(HasEnded, 1));
    DragOut(1, OnScreen(Vector3::zero));
    // The toolbar is free again, so the ball is paid for: 7 - 5 = 2. The apple that ended the
    // tutorial therefore cost nothing.
    EXPECT_EQ(gems().value(), 2);
}

TEST_F(TutorialTest, EndsWhenTheEntryHasNoIcon) {
    BeginWithGems(0);
    ToggleToolbar();
    Run(tutorials().IEStartToolbarToolTutorial(false, Assets::Load<WorldToolItemData>("Hammer"),
                                               TutorialTargetType::CenterOfScreen));
    // A missing icon must not leave the player locked in, so the routine has to end by itself,
    // with the two errors below as its only trace.
    EXPECT_TRUE(StepUntil(HasEnded, 1));
    ExpectError("no item found for danger");
    ExpectError("tool icon instance not found");
}

/// With the colony lost, a tool that is shown on a creature cannot be used, and a shut toolbar would keep the egg away.
TEST_F(TutorialTest, ACreaturesToolFreesTheToolbarWhileNoCreatureLives) {
    BeginWithGems(7);
    // The first slot tells which category is open: "Ball" stands for the first tab and "Axe" for
    // the second.
    const auto shownFirst = [] { return Slot(1).GetComponent<MainToolbarDraggableIcon>()->data()->name(); };
    Run(tutorials().IEStartToolbarToolTutorial(true, Assets::Load<WorldToolItemData>("Axe"),
                                               TutorialTargetType::NearestQuimble));
    ToggleToolbar();
    EXPECT_FALSE(IsActive("Tool Tutorial/Hand"));
    TapOn(Tab(1));
    StepSeconds(0.3);
    EXPECT_EQ(shownFirst(), "Ball");
    DragOut(2, OnScreen(kMeadow));
    EXPECT_EQ(world().GetWorldInteractableCount("apple"), 1);

    // With a creature alive the tool can be shown again, so the hand returns, the toolbar goes
    // back to the axe, and a tap on the first tab has no effect.
    Quimble& hatched = *manager<QuimbleManager>().SpawnNew(kMeadow + Vector3(-2, 0, 0));
    StepSeconds(0.5);
    EXPECT_TRUE(IsActive("Tool Tutorial/Hand"));
    EXPECT_EQ(shownFirst(), "Axe");
    TapOn(Tab(1));
    StepSeconds(0.3);
    EXPECT_EQ(shownFirst(), "Axe");
    EXPECT_TRUE(tutorials().isRunning());

    // The death lifts the limits once more, but the tutorial itself keeps running, ready for the
    // next creature.
    hatched.Die(QuimbleCauseOfDeath::Starvation);
    StepSeconds(0.5);
    TapOn(Tab(1));
    StepSeconds(0.3);
    EXPECT_EQ(shownFirst(), "Ball");
    EXPECT_TRUE(tutorials().isRunning());
}

TEST_F(TutorialTest, CameraTutorialsEndWithTheirGesturesEvenWhenHidden) {
    BeginWithGems(0);
    Run(tutorials().IEStartCameraPanTutorial());
    // Stopping it here only hides it; the routine still waits for the pan, as the next second
    // shows.
    tutorials().StopCameraPanTutorial();
    StepSeconds(1);
    EXPECT_FALSE(HasEnded());
    DragFinger({600, 400}, {800, 400});
    EXPECT_TRUE(StepUntil(HasEnded, 1));

    Run(tutorials().IEStartCameraPinchTutorial());
    StepSeconds(1);
    EXPECT_FALSE(HasEnded());
    // The zoom is set directly on the input manager, so the tutorial ends on a change of zoom and
    // needs no two-finger gesture.
    manager<InputManager>().SetCameraZoom(1, {640, 360});
    EXPECT_TRUE(StepUntil(HasEnded, 1));
}

} // namespace

} // namespace Tarn
