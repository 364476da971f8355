/*
 * Builds small UI trees, draws them and reads single pixels back to check blending, custom meshes,
 * materials, text and debug labels. Show makes the tree from JSON, a step runs the frame that
 * draws it, and ScreenPixel reads the result, so each change needs a step before its pixel is
 * checked. The last test starts no drawing and counts the triangles of a text's mesh instead.
 */
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UITest.h"
#include "support/TestDrawing.h"

namespace Engine {
namespace {

using namespace Testing;

/// The lower left half of its rectangle.
class Wedge final : public Graphic {
    REFLECTED(Wedge, Graphic);

    void BuildMesh(UIMesh& mesh) override {
        const Rect rect = rectTransform().rect();
        const int corner = mesh.AddVertex(rect.min(), color());
        const int top = mesh.AddVertex({rect.xMin(), rect.yMax()}, color());
        // The slanted edge runs from top left to bottom right. In a square of 50 the point (10,
        // 10) is inside, since 10 + 10 < 50, and (40, 40) is outside until the square grows to
        // 100.
        mesh.AddTriangle(corner, top, mesh.AddVertex({rect.xMax(), rect.yMin()}, color()));
    }
};

DESCRIBE(Wedge) {}

class UIDrawingTest : public UITest {
protected:
    UIDrawingTest() { StartDrawing({200, 200}); }
};

TEST_F(UIDrawingTest, GroupsAndCrossFadesMultiplyAndAHiddenCanvasDrawsNothing) {
    Show(R"({"name": "Back", "image": "#000000"},
            {"name": "Panel", "canvas": {}, "group": {"alpha": 0.5}, "children": [{"name": "A", "image": "#ff0000"}]})");
    // The group halves the red over black: 255 * 0.5 rounds to 128.
    EXPECT_THAT(ScreenPixel(100, 100), IsColor({128, 0, 0}));

    At<UIImage>("Panel/A").CrossFadeAlpha(0, 0.4f);
    // Half of the 0.4 second fade has passed, so the image's own 0.5 multiplies the group's 0.5:
    // 255 * 0.25 rounds to 64.
    StepSeconds(0.2);
    EXPECT_THAT(ScreenPixel(100, 100), IsColor({64, 0, 0}));

    At<Canvas>("Panel").setEnabled(false);
    Step();
    EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::black));
}

TEST_F(UIDrawingTest, ACustomMeshFollowsSizeAndColourOnACameraCanvas) {
    Show(R"({"name": "A", "rect": {"anchor": "BottomLeft", "size": [50, 50]}, "components": [{"type": "Wedge"}]})");
    _root->GetComponent<Canvas>()->setMode(CanvasMode::Camera);
    _root->GetComponent<Canvas>()->setWorldCamera(&SpawnComponent<Camera>());
    Step();
    EXPECT_THAT(ScreenPixel(10, 10), IsColor(Color::white));
    EXPECT_THAT(ScreenPixel(40, 40), IsColor(Color::black));

    At("A").setSizeDelta({100, 100});
    At<Wedge>("A").setColor(Color::green);
    Step();
    EXPECT_THAT(ScreenPixel(40, 40), IsColor(Color::green));
}

TEST_F(UIDrawingTest, AnImageDrawsWithItsOwnMaterialAndItsProperties) {
    Show(R"({"name": "A", "image": "#ffffff"})");
    const Own<Shader> shader = Make<Shader>("Tinted", "uniform vec4 _Mult;\nvec4 Shade() { return color * _Mult; }");
    const Own<Material> material = Make<Material>(Ref<Shader>(shader));
    material->SetColor("_Mult", Color::green);
    At<UIImage>("A").setMaterial(material.Get());
    Step();
    EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::green));

    material->SetColor("_Mult", Color::blue);
    Step();
    EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::blue));
    At<UIImage>("A").setMaterial(nullptr);
    Step();
    EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::white));
}

TEST_F(UIDrawingTest, MagnifiedTextHasSharpEdgesAndSurvivesAClearedCache) {
    Show(R"({"name": "Back", "image": "#000000"},
            {"name": "A", "scale": 20, "text": {"text": "I", "size": 10, "align": "Center"}})");
    // The text has already been laid out with the old glyphs, so the next frame must get them
    // again.
    Font::ClearGlyphCache();
    Step();
    int solid = 0;
    int blurred = 0;
    for (int x = 0; x < 200; ++x) {
        const int red = ScreenPixel(x, 100).r;
        solid += red == 255;
        // A pixel between black and full red lies on an edge of the stem. Two are allowed, one for
        // each side.
        blurred += red > 0 && red < 255;
    }
    EXPECT_NEAR(solid, 19, 2);
    EXPECT_LE(blurred, 2);
}

TEST_F(UIDrawingTest, DebugLabelsLastOneFrameAndGoOverEverything) {
    Show(R"({"name": "Back", "image": "#000000"})");
    // The handler stays registered and calls the labels anew each frame. Once it is cleared, the
    // next frame shows the black image again.
    DebugGui::onDraw().Add([] {
        DebugGui::BeginHorizontal();
        DebugGui::Space(100);
        DebugGui::BeginVertical({.background = Color::blue});
        DebugGui::Label("one");
        DebugGui::Label("two");
        DebugGui::EndGroup();
        DebugGui::EndGroup();
        // Label rectangles count y from the top and ScreenPixel from the bottom, so y 150 to 200
        // on a screen 200 high covers pixel (25, 25).
        DebugGui::Label({0, 150, 50, 50}, "", {.background = Color::red});
    });
    Step();
    EXPECT_THAT(ScreenPixel(101, 165), IsColor(Color::blue));
    EXPECT_THAT(ScreenPixel(98, 165), IsColor(Color::black));
    EXPECT_THAT(ScreenPixel(25, 25), IsColor(Color::red));

    DebugGui::onDraw().Clear();
    Step();
    EXPECT_THAT(ScreenPixel(25, 25), IsColor(Color::black));
}

using TextTest = UITest;

TEST_F(TextTest, TransparentTextTakesItsRoomAndAddsNoTriangles) {
    Show(R"({"name": "A", "text": "Wave AVA"})");
    Text& text = At<Text>("A");
    const float width = text.preferredWidth();
    text.setText("Wave A<color=#0000>VA</color>");
    EXPECT_EQ(text.preferredWidth(), width);
    // Five visible letters, W, a, v, e and A, take two triangles each. The space and the two
    // transparent letters add none.
    EXPECT_EQ(text.mesh().triangleCount(), 10);

    text.setUnderlayColor(Color::red);
    EXPECT_EQ(text.mesh().triangleCount(), 20);
    // The underlay doubles the triangles and comes first in the mesh, so the letters are drawn
    // over it.
    EXPECT_EQ(text.mesh().vertices().front().color, Color32(Color::red));
}

} // namespace
} // namespace Engine
