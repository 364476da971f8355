/*
 * Tests the picture-in-picture frames: what their camera sees, how taps pass through them and who
 * owns their textures. The plain and the glitchy frame belong to one manager, with one camera and
 * one shown or hidden state, while the console has a manager of its own. Most checks come after
 * some stepping, because a frame opens over time.
 */
#include "game/ui/pip/PipPanels.h"
#include "support/TestDrawing.h"
#include "support/TestLog.h"
#include "support/TestUI.h"
#include "support/game/TestStage.h"

namespace Tarn {
namespace {

using namespace Testing;

class PipTest : public StageTest {
protected:
    void SetUp() override { BeginStage(); }

    static PipFrameManager& pip() { return manager<PipFrameManager>(); }
};

// Counts the taps that reach an object in the world, to tell whether the frame passed them on.
class TapCounter final : public Component, public ITappable {
    REFLECTED(TapCounter, Component, ITappable);

public:
    int taps = 0;

    bool CanTap() override { return true; }
    void OnTap(const RaycastHit&) override { ++taps; }
};

DESCRIBE(TapCounter) {}

TEST_F(PipTest, TheTextureShowsWhatIsTracked) {
    StartDrawing({1280, 720});
    SceneObject& target = Spawn(R"({ "rotation": [30, 45, 0], "position": [4, 0, -3], "scale": 3, "components": [
        { "type": "SpriteRenderer", "sprite": "art/ui/widgets.sheet#white", "color": "#FF00FF" } ] })");
    pip().EnablePip(&target);
    // The target moves after tracking has begun, so the camera has to follow it. Its rotation and
    // scale are there to make the view less trivial.
    target.transform().setPosition({-3, 0, 2});
    StepSeconds(0.5);
    KeepPicture("pip");

    const Image picture = pip().renderTexture()->ReadPixels();
    ASSERT_EQ(picture.size(), Vector2Int(600, 300));
    EXPECT_THAT(picture.At(300, 152), IsColor({255, 0, 255, 255}));
}

TEST_F(PipTest, ATapReachesThePictureOnlyOnceItHasOpened) {
    SceneObject& target = Spawn(R"({ "position": [4, 0.2, -3], "components": [ { "type": "SphereCollider" } ] })");
    const TapCounter& counter = target.AddComponent<TapCounter>();
    auto& frame = panel<PipCameraUIPanel>();
    frame.setInputPassthroughEnabled(true);
    pip().EnablePip(&target);
    // After a single step the frame is still opening, and a tap on its picture must not get
    // through to the target.
    Step();
    TapOn(*frame.GetComponentInChildren<RawImage>());
    EXPECT_EQ(counter.taps, 0);

    StepSeconds(0.5);
    TapOn(*frame.GetComponentInChildren<RawImage>());
    EXPECT_EQ(counter.taps, 1);

    pip().DisablePip();
    StepSeconds(0.5);
    // Closing the frame also turns the passthrough off, so it has to be enabled again for the next
    // opening.
    EXPECT_FALSE(frame.inputPassthroughEnabled());
}

TEST_F(PipTest, BothFramesShareOneStateAndOneCamera) {
    // Collects one sign per event. Enabling both frames adds a single "+", the teardown a single
    // "-", and disabling the glitchy frame after that adds nothing.
    std::string heard;
    pip().onPipShown.Add([&] { heard += "+"; });
    pip().onPipHidden.Add([&] { heard += "-"; });
    pip().EnablePip();
    pip().EnableGlitchPip();
    pip().SetPipZoomLevel(0, 1);
    StepSeconds(1.1);
    EXPECT_EQ(pip().cameraComponent()->orthographicSize(), 1.25F);

    pip().TeardownForCheckpoint();
    pip().DisableGlitchPip();
    EXPECT_EQ(heard, "+-");
    EXPECT_FALSE(panel<PipCameraUIPanel>().IsVisible() || panel<GlitchyPipPanel>().IsVisible());
    // Opening the frame again starts from the default zoom; the 1.25 from before the teardown is
    // not kept.
    pip().EnablePip();
    EXPECT_EQ(pip().cameraComponent()->orthographicSize(), pip().cameraHelper()->defaultZoom());
}

TEST_F(PipTest, TheConsolesWindowReplacesOnlyTheTexturesThatItMade) {
    ConsolePipManager& window = manager<ConsolePipManager>();
    // References turn null when their texture is destroyed. That tells the texture that came with
    // the manager, which must survive, from those that the manager made.
    const Ref<RenderTexture> asset = window.renderTexture();
    window.EnablePip(nullptr, {}, 450);
    const Ref<RenderTexture> made = window.renderTexture();
    EXPECT_EQ(made->size(), Vector2Int(450, 300));

    window.EnablePip(nullptr, {10, 10}, 450);
    // Neither call changes the size of 450 by 300, a width of 0 leaving the width as it is, so the
    // same texture stays in use.
    window.ResizeRenderTexture(0, 300);
    EXPECT_EQ(window.renderTexture(), made);

    window.EnablePipFullScreen(nullptr);
    EXPECT_TRUE(asset);
    EXPECT_FALSE(made);
    EXPECT_EQ(window.cameraComponent()->targetTexture(), window.renderTexture().Get());
}

} // namespace
} // namespace Tarn
