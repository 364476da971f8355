/*
 * Checks the camera's conversions, how it finds the main camera, what it reports as visible, and
 * what it draws. The CameraTest cases run without drawing, so they look at numbers and callbacks,
 * while the CameraDrawingTest cases place squares before the stage's camera, step a frame and read
 * colours back. Changes to cameras and renderers count from the next Step, except where a test
 * checks for an effect at once.
 */
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/StageTest.h"

namespace Testing {
namespace {

using CameraTest = EngineTest;
using CameraDrawingTest = StageTest;

TEST_F(CameraTest, ConversionsRaysAndFrustumAgreeWithTheProjection) {
    auto& camera = SpawnComponent<Camera>();
    camera.transform().SetPose({3, 20, -7}, Quaternion::Euler(30, 45, 0));
    // The point is 12 units in front of the camera by construction, which is the depth that the
    // screen point has to carry below, in both projections.
    const Vector3 point = camera.transform().TransformPoint({2, -1, 12});

    for (const bool isOrthographic : {true, false}) {
        camera.setIsOrthographic(isOrthographic);
        const Vector3 screen = camera.WorldToScreenPoint(point);
        const Vector3 clip = camera.MakeView(camera.pixelSize())->worldToClip.MultiplyPoint(point);
        // Clip space runs from -1 to 1, so adding 1 and multiplying by half of the 1280 by 720
        // surface gives pixels.
        EXPECT_NEAR(screen.x, (clip.x + 1) * 640, 0.01);
        EXPECT_NEAR(screen.y, (clip.y + 1) * 360, 0.01);
        EXPECT_NEAR(screen.z, 12, 1e-4);
        EXPECT_NEAR(Vector3::Distance(camera.ScreenToWorldPoint(screen), point), 0, 1e-4);

        const Ray ray = camera.ScreenPointToRay(screen.xy());
        // A ray from the point's pixel has to pass through the point. Going along it by the
        // distance from its origin must therefore end there, wherever the ray starts.
        EXPECT_NEAR(Vector3::Distance(ray.GetPoint(Vector3::Distance(ray.origin, point)), point), 0, 1e-3);

        // Viewport points lying on the planes in the order of frustumPlanes: left, right, bottom,
        // top, near and far. x and y run from 0 to 1 across the view, and z is the distance, 0.3
        // for the near plane and 1000 for the far one.
        const Vector3 onPlanes[] = {{0, 0.3, 9}, {1, 0.3, 9},     {0.3, 0, 9},
                                    {0.3, 1, 9}, {0.3, 0.3, 0.3}, {0.3, 0.3, 1000}};
        for (std::size_t i = 0; i < 6; ++i) {
            const Plane plane = camera.frustumPlanes()[i];
            EXPECT_NEAR(plane.SignedDistance(camera.ViewportToWorldPoint(onPlanes[i])), 0, 1e-3) << i;
            // The planes face inwards: a point in view is on the positive side of all six.
            EXPECT_GT(plane.SignedDistance(point), 0) << i;
        }
    }
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneWithTheTag) {
    SpawnComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    auto& tagged = SpawnComponent<Camera>();
    tagged.sceneObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), &tagged);
    DestroyNow(tagged.sceneObject());
    // The untagged camera is still there, as the count below shows, but it does not step in for
    // the main one.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::all().size(), 1U);
}

// Writes down the calls in the order they come, + for visible and - for invisible, so that a
// single string shows missing, repeated and swapped ones.
class Watcher final : public Component, public IVisibilityListener {
    REFLECTED(Watcher, Component, IVisibilityListener);

public:
    std::string heard;

    void OnBecameVisible() override { heard += '+'; }
    void OnBecameInvisible() override { heard += '-'; }
};

DESCRIBE(Watcher) {}

TEST_F(CameraTest, VisibilityIsReportedWithoutADeviceAndToDisabledListeners) {
    auto& camera = SpawnComponent<Camera>();
    auto& renderer = SpawnComponent<MeshRenderer>();
    auto& watcher = renderer.sceneObject().AddComponent<Watcher>();
    watcher.setEnabled(false);

    // 5 brings it into view, 6 changes nothing and so reports nothing, -5 is behind the camera,
    // and 5 brings it back: +-+.
    for (const int z : {5, 6, -5, 5}) {
        renderer.transform().setPosition({0, 0, z});
        Step();
    }
    EXPECT_EQ(watcher.heard, "+-+");

    camera.setCullingMask(~LayerMask::Of(0));
    Step();
    EXPECT_FALSE(renderer.isVisible());
    camera.setCullingMask(LayerMask::Everything());
    Step();
    // Disabling reports the loss at once: no Step comes before the check. The culling mask above
    // needed a frame to take effect.
    renderer.setEnabled(false);
    EXPECT_EQ(watcher.heard, "+-+-+-");
    EXPECT_FALSE(Graphics::isDrawing());
}

TEST_F(CameraDrawingTest, AnOverlayDrawsOnTopOnlyWhileItIsInAStack) {
    // Red is nearer to the camera than green, so green can show where they overlap only if the
    // overlay draws later and ignores the depth left by the base camera. They overlap at x = 0.5;
    // at -0.5 there is red alone.
    AddSquare(Color::red, {0, 0, -5});
    AddSquare(Color::green, {1, 0, 5}).sceneObject().setLayer(9);
    camera.setCullingMask(~LayerMask::Of(9));
    Camera& overlay = AddCamera();
    overlay.setIsOverlay(true);
    overlay.setCullingMask(LayerMask::Of(9));
    Step();
    EXPECT_THAT(ColorAt({0.5, 0, 0}), IsColor(Color::red));

    camera.stack().push_back(overlay);
    Step();
    EXPECT_THAT(ColorAt({0.5, 0, 0}), IsColor(Color::green));
    EXPECT_THAT(ColorAt({-0.5, 0, 0}), IsColor(Color::red));

    // The destroyed overlay is still in the stack's list here, and the base camera has to go on
    // drawing without it.
    Destroy(overlay.sceneObject());
    Step(2);
    EXPECT_THAT(ColorAt({0.5, 0, 0}), IsColor(Color::red));
}

TEST_F(CameraDrawingTest, WhatACameraDrawsIntoATextureIsShownInTheSameFrame) {
    const Own<RenderTexture> target = Make<RenderTexture>(Vector2Int(16, 8));
    Camera& second = AddCamera();
    second.setTargetTexture(target);
    second.setBackgroundColor(Color::blue);
    // Far off to the side, so that neither camera sees what is meant for the other.
    second.transform().setPosition({100, 0, -10});
    AddSquare(Color::red, {107, 3, 0});

    auto& display = SpawnComponent<MeshRenderer>();
    display.transform().setLocalScale({8, 8, 1});
    display.material().SetTexture("_MainTex", target);
    Step();

    // The display fills the screen's height with the texture, whose top right corner holds the red
    // square. Seeing it after a single Step means that the texture was drawn before the camera
    // that shows it.
    EXPECT_THAT(ScreenPixel(61, 60), IsColor(Color::red));
    EXPECT_THAT(ScreenPixel(61, 3), IsColor(Color::blue));
    EXPECT_THAT(Image::DecodePng(target->ReadPixels().EncodePng())->At(15, 7), IsColor(Color::red));

    second.setEnabled(false);
    // Releasing throws the drawn picture away, and reading the texture after that gives clear
    // pixels instead of failing.
    target->Release();
    EXPECT_THAT(target->ReadPixels().At(15, 7), IsColor(Color::clear));
}

TEST_F(CameraDrawingTest, UnusablePosesAndSizesDrawNothingAndBreakNothing) {
    const float nan = std::nanf("");
    SpriteRenderer& square = AddSquare(Color::red);
    const std::function<void()> faults[] = {
        [&] { camera.setOrthographicSize(0); },
        [&] { camera.setOrthographicSize(nan); },
        [&] { camera.transform().setPosition(Vector3::one * Math::Infinity); },
        [&] { camera.transform().setPosition({nan, 0, 0}); },
        [&] { square.transform().setPosition({0, nan, 0}); },
    };
    for (const auto& fault : faults) {
        fault();
        Step();
        // The result does not matter; the conversions just have to return while the camera is
        // unusable.
        camera.ScreenPointToRay(camera.WorldToScreenPoint({}).xy());
        EXPECT_EQ(Graphics::statistics().drawCalls, 0);

        // Undoes whichever fault was set, so that the next one is tested alone, and shows that no
        // bad value stays behind in the camera or the renderer.
        camera.setOrthographicSize(4);
        camera.transform().SetPose({0, 0, -10}, {});
        square.transform().setPosition({});
        Step();
        EXPECT_THAT(ColorAt({}), IsColor(Color::red));
    }
}

} // namespace
} // namespace Testing
