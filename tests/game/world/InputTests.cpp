/*
 * Plays fingers and camera calls against the world's input and checks where the camera ends up,
 * what was tapped or dragged, and who may steer. Many checks turn a screen point into a ground
 * point before and after a gesture, because the ground under the fingers is what should stay put.
 * Later tests build their own island with camera locks, a script or shared variables, and so show
 * how the story takes control from the player and gives it back.
 */
#include "WorldTest.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "framework/script/BrindleScript.h"
#include "framework/script/BrindleScriptService.h"
#include "framework/state/SharedVariableReference.h"

namespace Tarn {

namespace {

using namespace Testing;

class InputTest : public WorldTest {
protected:
    static Vector2 middle() { return Vector2(Screen::size()) / 2; }
    static Vector3 GroundAt(Vector2 point) { return input().GetGroundPositionFromInputPosition(point); }
};

TEST_F(InputTest, ADragKeepsTheGroundUnderTheFingerAndThenGlides) {
    const Vector3 grabbed = GroundAt(middle());
    Vector2 finger = middle();
    FingerDown(finger);
    for (int i = 0; i < 10; ++i)
        FingerMove(finger += Vector2(8, -5));
    // The finger has gone 80 pixels right and 50 down, and the ground point it first touched must
    // still be under it.
    EXPECT_LT(Apart(GroundAt(finger), grabbed), 0.01F);

    const Vector3 released = input().CurrentCameraGroundPosition();
    FingerUp(finger);
    StepSeconds(3);
    const Vector3 rested = input().CurrentCameraGroundPosition();
    // The product measures the glide along the line from the world's origin to the point of
    // release, so it has to carry the view more than one unit further out.
    EXPECT_GT(Vector3::Dot(rested - released, released.normalized()), 1);
    StepSeconds(1);
    // Exact equality shows that the glide has really ended and is not just very slow.
    EXPECT_EQ(input().CurrentCameraGroundPosition(), rested);
}

TEST_F(InputTest, TheViewIsPulledBackOverTheIsland) {
    // A move of 100 would leave the island far behind, but the view comes to rest at x 14. The 5
    // in height does not show in the ground point.
    input().MoveCameraBy({100, 5, 0});
    input().MoveCameraBy(Vector3::zero);
    EXPECT_LT(Vector3::Distance(input().CurrentCameraGroundPosition(), {14, 0, 0}), 0.01F);
}

TEST_F(InputTest, APinchZoomsAroundTheFingersWithinTheRange) {
    // The fingers work away from the middle of the screen, so a zoom around the middle would shift
    // the ground between them and be noticed.
    const Vector2 center = middle() + Vector2(150, 60);
    const Vector3 between = GroundAt(center);
    const float before = input().GetRawZoomValue();
    const auto spread = [&](float from, float to) {
        for (float half = from; half <= to; half += 2) {
            // The fingers move one after the other, so between the two calls their centre is off
            // by one pixel.
            FingerMove(center - Vector2(half, 0), 0);
            FingerMove(center + Vector2(half, 0), 1);
        }
    };
    FingerDown(center - Vector2(60, 0), 0);
    FingerDown(center + Vector2(60, 0), 1);
    spread(62, 90);
    // The distance between the fingers grows from 120 to 180 pixels, a factor of 1.5, and the zoom
    // value shrinks by the same factor: a smaller value is a closer view.
    EXPECT_NEAR(input().GetRawZoomValue(), before / 1.5F, 0.1);
    EXPECT_LT(Apart(GroundAt(center), between), 0.35F);

    // At 400 pixels the fingers ask for more than the range allows, so the zoom stops at its near
    // end, which is 0 when normalized.
    spread(92, 200);
    EXPECT_EQ(input().GetNormalizedZoom(), 0);
    FingerUp(center, 0);
    FingerUp(center, 1);
    EXPECT_FALSE(input().isPinching() || input().isPanning());
}

TEST_F(InputTest, ATapReachesWhatIsUnderItUnlessAGhostIsHeld) {
    const Ref<WorldInteractable> log = world().SpawnItem("log", kMeadow);
    const Vector2 onLog = ScreenPoint(kMeadow + kAbove * 0.3F);
    int taps = 0;
    std::vector<Ref<ITappable>> tapped;
    input().onTapAnywhere.Add([&](Vector2) { ++taps; });
    input().onTapObject.Add([&](ITappable& object) { tapped.emplace_back(object); });

    TapAt(onLog);
    TapAt(onLog + Vector2::right * 200);
    // Tapping stays disabled from here to the end, also while the ghost is held.
    input().setUserTappingEnabled(false);
    TapAt(onLog);
    world().SpawnGhost(*Assets::Load<SceneObject>("Log.template"), onLog);
    TapAt(onLog);
    // Of four taps three are told to onTapAnywhere, but just the first finds an object: the second
    // lands beside the log.
    EXPECT_EQ(taps, 3);
    EXPECT_THAT(tapped, testing::ElementsAre(log));
}

TEST_F(InputTest, AnItemThatGoesWhileItIsHeldEndsTheDragQuietly) {
    const Ref<WorldInteractable> log = world().SpawnItem("log", kMeadow);
    FingerDown(ScreenPoint(kMeadow + kAbove * 0.3F));
    // Holding still for this long is what turns the touch into a drag, and the assertion makes
    // sure that there is one to interrupt.
    StepSeconds(0.3);
    ASSERT_TRUE(input().IsDraggingObject());
    world().RemoveItem(*log);
    Step(2);
    FingerMove(middle() + Vector2::right * 100);
    FingerUp(middle() + Vector2::right * 100);
    EXPECT_FALSE(input().IsDraggingObject());
}

TEST_F(InputTest, AnAnimationTakesTheCameraFromThePlayerWhileItRuns) {
    input().MoveCameraTo(kIslet, 1, Ease::Linear);
    input().AnimateZoom(20, 1, Ease::Linear);
    // All three must be false, since one that is true would make the whole expression true.
    EXPECT_FALSE(input().CanPanCamera() || input().CanZoomCamera() || input().CanDragAndDrop());
    StepSeconds(1.1);
    EXPECT_LT(Apart(GroundAt(middle()), kIslet), 0.01F);
    EXPECT_EQ(input().GetRawZoomValue(), 20);
    EXPECT_TRUE(input().CanPanCamera());
}

TEST_F(CustomWorldTest, TheStoryUnlocksPanningAndZooming) {
    BeginIsland(
        {.content = {{"CameraLocks.variables", R"({ "variables": { "camera": false } })"},
                     {"Locked", R"({ "type": "CameraConfig", "_startingOrthoSize": 5, "_startingPosition": [0, 20, -35],
                                "_startingRotation": [30, 0, 0], "cameraMoveUnlock": "CameraLocks.camera",
                                "zoomConfigSettings": [{ "minZoomLevel": 3, "cameraZoomUnlock": "CameraLocks.camera" }] })"}},
         .configurations = {"Locked"}});
    // Half of 5 would be 2.5, but the variable is still false, so the zoom does not change.
    input().ScaleCameraZoom(0.5F, Vector2::zero);
    EXPECT_EQ(input().GetRawZoomValue(), 5);
    EXPECT_FALSE(input().CanPanCamera());

    SharedBoolReference("CameraLocks.camera").setValue(true);
    input().ScaleCameraZoom(0.5F, Vector2::zero);
    // The lock is read afresh, with no frame in between. The same request for 2.5 now gets through
    // and is held at the minimum of 3.
    EXPECT_EQ(input().GetRawZoomValue(), 3);
    EXPECT_TRUE(input().CanPanCamera());
}

TEST_F(CustomWorldTest, AScriptWaitsForItsZoomAndTheListenerFollows) {
    BeginIsland(
        {.content = {
             {"SingletonAssets/BrindleScriptChannelRegistry",
              R"({ "type": "BrindleScriptChannelRegistry", "_channels": [{ "_name": "Default" }, { "_name": "MAIN" }] })"},
             {"Shot.script", R"({ "steps": [
                                { "node": "MoveMainCamera", "duration": 5 },
                                { "node": "ZoomMainCamera", "cameraZoom": 15, "duration": 1, "ease": "Linear" },
                                { "node": "EnableCameraUserInput", "enable": false } ] })"}}});
    BrindleScriptService::current()->Begin(Assets::Load<BrindleScript>("Shot.script"),
                                           BrindleScriptChannelReference("Default"));
    StepSeconds(0.5);
    // The zoom runs although the five-second move before it is far from done, so the script does
    // not wait for that move. It does wait for the zoom, as the step that takes control away has
    // not run yet.
    EXPECT_TRUE(input().cameraIsAnimatingZoom() && input().cameraUserControlEnabled());
    StepSeconds(0.7);
    // The zoom of 15 lies at the far end of the range, hence 1.
    EXPECT_EQ(input().GetNormalizedZoom(), 1);
    EXPECT_FALSE(input().cameraUserControlEnabled());

    const Vector3 listener = SceneObject::Find("Audio Listener")->transform().position();
    EXPECT_NEAR(Vector3::Distance(listener, input().camera()->transform().position()), 25, 0.01);
}

TEST_F(CustomWorldTest, OnlyThePlayersFirstPanAndFirstZoomAreRecorded) {
    BeginIsland({.content = {{"Moves.variables", R"({ "variables": { "panned": true, "zoomed": true } })"}}});
    Spawn(R"({ "components": [{ "type": "CameraMovementDetection",
        "_hasPanned": "Moves.panned", "_hasZoomed": "Moves.zoomed" }] })");
    const SharedBoolReference panned("Moves.panned");
    const SharedBoolReference zoomed("Moves.zoomed");
    Step();
    // Both variables began as true, so the new component has cleared them.
    EXPECT_FALSE(panned.value() || zoomed.value());

    input().PanCamera({0, 40}, false, false);
    EXPECT_TRUE(panned.value());
    EXPECT_FALSE(zoomed.value());
    // Clearing the variable by hand would let a second recording show. Neither another pan nor a
    // camera move sets it again.
    panned.setValue(false);
    input().PanCamera({0, 40}, false, false);
    input().MoveCameraTo(input().CurrentCameraGroundPosition() + Vector3::right, 0.5F);
    StepSeconds(1);
    EXPECT_FALSE(panned.value());

    // The spent pan does not use up the zoom, which is recorded on its own.
    input().ScaleCameraZoom(0.9F, Vector2(Screen::size()) / 2);
    EXPECT_TRUE(zoomed.value());
}

} // namespace

} // namespace Tarn
