/*
 * Tests the order and switching of render passes, the blending of volumes, the surface's size, the
 * frame's statistics and the quality levels. A small fade effect is defined here for it: a volume
 * component holds the amount, a pass filters the picture by that amount, and a feature hands the
 * pass to the cameras. Volumes are blended into one shared component that the pass reads, so
 * changing a volume changes the picture without touching the pass.
 */
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/StageTest.h"
#include "engine/render/Volume.h"

namespace Testing {
namespace {

using PipelineTest = StageTest;
using QualityTest = EngineTest;
using VolumeTest = EngineTest;

class FadeVolume final : public VolumeComponent {
    REFLECTED(FadeVolume, VolumeComponent);

public:
    // The three numbers are the default, the lowest and the highest value; a default stays in
    // force where no volume overrides it.
    ClampedFloat amount{0, 0, 1};
    ClampedInt mode{1, 0, 3};
};

// The names given here are the ones that a profile's JSON uses.
DESCRIBE(FadeVolume) {
    type.PublicField("amount", &FadeVolume::amount).PublicField("mode", &FadeVolume::mode);
}

/// Takes the volume's amount off the picture's green.
class FadePass final : public RenderPass {
    REFLECTED(FadePass, RenderPass);

    void Execute(PassContext& context) override {
        // Without an amount no filter is drawn at all, which the count of draw calls in the
        // pipeline test relies on.
        if (_volume->amount.value() <= 0)
            return;
        Properties::global().SetFloat("_Amount", _volume->amount.value());
        context.Filter(*_material);
    }

    // Fetched once and kept, because the stack blends into the same object from frame to frame.
    Ref<FadeVolume> _volume = VolumeStack::Get<FadeVolume>();
    Own<Shader> _shader = Make<Shader>(
        "Fade", "uniform float _Amount; vec4 Shade() { return texture(_MainTex, uv) - vec4(0, _Amount, 0, 0); }");
    Own<Material> _material = Make<Material>(_shader);
};

DESCRIBE(FadePass) {}

class FadeFeature final : public RenderFeature {
    REFLECTED(FadeFeature, RenderFeature);

    // The pass, with its shader and material, is made once here, and AddPasses then adds this same
    // one to a camera's list.
    void Create() override {
        _pass = Make<FadePass>();
        _pass->order = RenderPass::kBeforePostProcessing;
    }
    void AddPasses(const Camera&, std::vector<Ref<RenderPass>>& passes) override { passes.push_back(_pass); }

    Own<RenderPass> _pass;
};

DESCRIBE(FadeFeature) {}

Volume& AddVolume(std::string_view settings, float priority) {
    // The key is made from the settings, so different settings do not overwrite each other's
    // profile.
    const std::string key = Format("Volume{0}.profile", StringHash(settings));
    AddContent({{key, Format(R"({{ "components": [{{ "type": "FadeVolume", {0} }}] }})", settings)}});
    auto& volume = TestEngine::SpawnComponent<Volume>();
    volume.profile = Assets::Load<VolumeProfile>(key);
    volume.priority = priority;
    return volume;
}

TEST_F(VolumeTest, BlendsWhatIsOverriddenByPriorityAndWeight) {
    Volume& high = AddVolume(R"("amount": 0)", 10);
    Volume& low = AddVolume(R"("amount": 7, "mode": 3)", 1);
    high.weight = 0.25;
    const FadeVolume& blended = VolumeStack::Get<FadeVolume>();
    // 7 is clamped to 1. The lower priority goes first and gives 1, then the higher one pulls it a
    // quarter of the way to 0: 0.75. It does not mention mode, so that stays as the lower one set
    // it.
    EXPECT_FLOAT_EQ(blended.amount.value(), 0.75);
    EXPECT_EQ(blended.mode.value(), 3);

    low.weight = 0.5;
    high.setEnabled(false);
    // Outside a frame the stack has to be told to blend again before the changes show.
    VolumeStack::Refresh();
    EXPECT_FLOAT_EQ(blended.amount.value(), 0.5);
    // An integer is not mixed: halfway from 1 to 3 would be 2, but the override applies in full.
    EXPECT_EQ(blended.mode.value(), 3);

    DestroyNow(low);
    VolumeStack::Refresh();
    EXPECT_EQ(blended.amount.value(), 0);
    EXPECT_EQ(blended.mode.value(), 1);
}

TEST_F(PipelineTest, PassesRunInTheirOrderAndAreSwitchedByVolumesFlagsAndCameras) {
    // Swap exchanges red and green. The null in the list of features has to be passed over.
    AddContent({{"Swap.glsl", "uniform float _Gain; vec4 Shade() { return MainTexture(uv).grba * _Gain; }"},
                {"Swap.material", R"({ "shader": "Swap.glsl", "properties": { "_Gain": 1 } })"},
                {"Graphics", R"({ "type": "GraphicsSettings", "features": [
                    { "type": "FullScreenPassFeature", "name": "Swap", "passMaterial": "Swap.material" },
                    null, { "type": "FadeFeature" } ] })"}});
    AddSquare(Color::green, {0, 2, 0});
    const auto shown = [&] {
        Step();
        return ColorAt({0, 2, 0});
    };

    EXPECT_THAT(shown(), IsColor(Color::green));
    camera.setHasPostProcessing(true);
    EXPECT_THAT(shown(), IsColor(Color::red));
    Volume& volume = AddVolume(R"("amount": 0.5)", 0);
    // Fade runs first although it is listed last: green 1 - 0.5 = 0.5 is then swapped into red.
    // The other way round, Fade would find no green to take away and the square would stay fully
    // red.
    EXPECT_THAT(shown(), IsColor(Color(0.5, 0, 0)));
    Graphics::features().front()->isActive = false;
    EXPECT_THAT(shown(), IsColor(Color(0, 0.5, 0)));
    volume.setEnabled(false);
    EXPECT_THAT(shown(), IsColor(Color::green));
    // The square is the one draw: switched off, neither feature costs a filter.
    EXPECT_EQ(Graphics::statistics().drawCalls, 1);
}

TEST_F(PipelineTest, TheSurfaceFollowsTheResolutionAndIsClearedWithoutACamera) {
    AddSquare(Color::red);
    Screen::SetResolution({32, 16});
    Step();
    EXPECT_EQ(Graphics::ReadScreen().size(), Vector2Int(32, 16));
    EXPECT_THAT(ScreenPixel(16, 8), IsColor(Color::red));

    camera.setEnabled(false);
    Step();
    // With no camera left the frame must still be cleared, or the red square of the last one would
    // stay on the screen.
    EXPECT_THAT(ScreenPixel(16, 8), IsColor(Color::black));
}

TEST_F(PipelineTest, OwnTimeIsPartOfTheFrameAndLeavesTheDriversCallsOut) {
    for (int i = 0; i < 50; ++i)
        AddSquare(Color::red, {0, static_cast<float>(i % 5), 0});
    // A first frame is run before measuring, so that work done once is not part of the measured
    // one.
    Step();
    const double start = Platform::threadSeconds();
    Step();
    const double frame = Platform::threadSeconds() - start;
    const DrawStatistics statistics = Graphics::statistics();
    EXPECT_GT(statistics.ownSeconds, 0);
    EXPECT_GT(statistics.driverThreadSeconds, 0);
    // The two times must not overlap: if the driver's calls were counted in the engine's own time
    // as well, the sum could exceed the whole frame.
    EXPECT_LE(statistics.ownSeconds + statistics.driverThreadSeconds, frame);
}

TEST_F(QualityTest, LevelsStartAtTheHighestAndAreClamped) {
    EXPECT_EQ(Graphics::qualityNames()[Graphics::qualityLevel()], "High");
    Graphics::setQualityLevel(-2);
    EXPECT_EQ(Graphics::qualityLevel(), 0);
    Graphics::setQualityLevel(99);
    // There are three levels, so the last index is 2.
    EXPECT_EQ(Graphics::qualityLevel(), 2);
}

} // namespace
} // namespace Testing
