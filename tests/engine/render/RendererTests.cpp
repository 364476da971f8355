/*
 * Draws small scenes and compares single pixels of the result with the colours they should have.
 * The tests place sprites, meshes and lines on the stage, call Step to draw a frame, and read a
 * world point back with ColorAt, so a change to a renderer is checked after the next Step. The
 * stage shows 8 units on 64 pixels, so a unit is 8 pixels wide and the origin falls on pixel (32,
 * 32). Some tests also read the number of draw calls, which tells whether sprites shared a batch.
 */
#include "engine/render/Batcher.h"
#include "engine/render/DebugShapes.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/StageTest.h"

namespace Testing {
namespace {

using RendererTest = StageTest;

// Both squares cover the origin, so the centre pixel tells which is drawn last. Each change gives
// the hidden square the lead in a key that outranks the ones used before it, so the steps depend
// on their order.
TEST_F(RendererTest, SortsByLayerThenOrderThenDepthThenAge) {
    SpriteRenderer& red = AddSquare(Color::red);
    SpriteRenderer& green = AddSquare(Color::green);
    const auto shown = [&] {
        Step();
        return ColorAt({});
    };

    // Layer, order and depth are all equal here, so the square made later wins.
    EXPECT_THAT(shown(), IsColor(Color::green));
    // The camera stands at z = -10, so z = -1 brings red nearer to it than green at 0.
    red.transform().setPosition({0, 0, -1});
    EXPECT_THAT(shown(), IsColor(Color::red));
    green.setSortingOrder(1);
    EXPECT_THAT(shown(), IsColor(Color::green));
    red.setSortingLayer(1);
    EXPECT_THAT(shown(), IsColor(Color::red));
    red.setEnabled(false);
    EXPECT_THAT(shown(), IsColor(Color::green));
}

TEST_F(RendererTest, DrawsASpriteUprightFlippedAndColoured) {
    Image image({2, 2}, Color::white);
    image.At(0, 0) = Color::red;
    // Two texels span two units, so the sprite covers -1 to 1 on both axes and texel (0, 0) fills
    // its lower left quarter.
    SpriteRenderer& renderer = AddSprite(image);
    Step();
    EXPECT_THAT(ColorAt({-0.5, -0.5, 0}), IsColor(Color::red));
    EXPECT_THAT(ColorAt({1.2, 0, 0}), IsColor(Color::black));

    renderer.setFlipX(true);
    renderer.setFlipY(true);
    renderer.setColor({1, 1, 0, 0.5});
    Step();
    // The two flips carry the red texel to the upper right. The colour multiplies the texel and
    // its alpha then blends over black: white becomes (1, 1, 0) and, at half strength, (0.5, 0.5,
    // 0).
    EXPECT_THAT(ColorAt({0.5, 0.5, 0}), IsColor(Color(0.5, 0, 0)));
    EXPECT_THAT(ColorAt({-0.5, -0.5, 0}), IsColor(Color(0.5, 0.5, 0)));
    EXPECT_EQ(renderer.bounds(), Bounds({}, {2, 2, 0}));
}

// A sprite's corners sit exactly where the whole transform puts them, rounded the same for every sprite of a frame.
TEST(SpriteCornersTest, LieWhereTheTransformPutsEachCorner) {
    // The cases cover uneven scale, rotation about one and about three axes, rects off centre, a
    // rect of negative width and a mirrored x axis.
    const struct {
        Matrix4 toWorld;
        Rect rect;
    } cases[] = {
        {Matrix4::TRS({3.7F, -12.3F, 0.4F}, Quaternion::Euler(0, 0, 33), {1.3F, 0.7F, 1}),
         {{-0.35F, -0.1F}, {0.7F, 1.3F}}},
        {Matrix4::TRS({-41.9F, 7.1F, 2}, Quaternion::Euler(10, 20, 117), {2.9F, 2.9F, 1}),
         {{0.3F, -0.45F}, {-0.6F, 0.9F}}},
        {Matrix4::TRS({0.1F, 0.2F, 0}, {}, {-1, 1, 1}), {{-0.5F, -0.5F}, {1, 1}}},
    };
    for (const auto& [toWorld, rect] : cases) {
        const std::array<Vector3, 4> corners = SpriteRenderer::CornersInWorld(toWorld, rect);
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vector3 expected =
                toWorld.MultiplyAffine(Vector3(rect.position() + Vector2::Scale(rect.size(), kQuadCorners[i])));
            // The comparison is exact on purpose: a faster way to compute the corners must round
            // just as MultiplyAffine does, and a tolerance would hide a difference in the last
            // bit.
            EXPECT_EQ(corners[i].x, expected.x) << i;
            EXPECT_EQ(corners[i].y, expected.y) << i;
            EXPECT_EQ(corners[i].z, expected.z) << i;
        }
    }
}

// Four sprites with different effects must still share one draw call, so each must carry its own
// properties within the batch.
TEST_F(RendererTest, OutlinesTintsShiftsAndDirtiesSpritesInOneBatch) {
    Image dot({4, 4});
    // A white core of 2 by 2 texels with an empty margin of one texel, which leaves the outline
    // room to appear. At 4 units wide, a texel is one unit.
    dot.Paste(Image({2, 2}, Color::white), {1, 1});
    Properties outlined;
    outlined.SetFloat("_Enable_Outline", 1);
    outlined.SetFloat("_Alpha_Outline", 1);
    outlined.SetColor("_OutlineColor", Color::yellow);
    outlined.SetFloat("_Enable_Tint", 1);
    outlined.SetColor("_TintColor", Color::cyan);
    AddSprite(dot, {-2, 2, 0}, 4).setProperties(outlined);
    // The same picture without properties shows whether the effects of its neighbour leak into it.
    AddSprite(dot, {2, 2, 0}, 4);

    Properties shifted;
    shifted.SetFloat("_EnableColorShift", 1);
    shifted.SetColor("_TintColor", Color::green);
    AddSquare(Color::red, {-2, -2, 0}).setProperties(shifted);

    Properties dirty;
    dirty.SetFloat("_DirtyAmount", 1);
    AddSprite(Image({16, 16}, Color::white), {2, -2, 0}).setProperties(dirty);
    Step();

    EXPECT_EQ(Graphics::statistics().drawCalls, 1);
    EXPECT_THAT(ColorAt({-2, 2, 0}), IsColor(Color::cyan));
    // This point lies in the margin beside the core. The corner of the margin touches the core
    // only diagonally and stays empty.
    EXPECT_THAT(ColorAt({-3.5, 2, 0}), IsColor(Color::yellow));
    EXPECT_THAT(ColorAt({-3.5, 3.5, 0}), IsColor(Color::black));
    EXPECT_THAT(ColorAt({2, 2, 0}), IsColor(Color::white));
    EXPECT_THAT(ColorAt({3.5, 2, 0}), IsColor(Color::black));
    EXPECT_THAT(ColorAt({-2, -2, 0}), IsColor(Color32(0, 139, 0)));

    // The dirty sprite has 16 texels on 2 units, or one texel to a pixel. Its centre (2, -2) falls
    // on pixel (48, 16), so it fills columns 40 to 55 of row 16. Dirt must change some of these
    // pixels but not all.
    const Image screen = Graphics::ReadScreen();
    const std::span<const Color32> row = screen.Row(16).subspan(40, 16);
    EXPECT_THAT(std::ranges::count(row, Color32(Color::white)), testing::AllOf(testing::Gt(0), testing::Lt(16)));
}

// Each square has a texture of its own, so 12 of them need more slots than one batch offers. The
// squares are 2 units wide and 2 apart, so they touch without overlapping.
TEST_F(RendererTest, StartsANewBatchWhenTheTextureSlotsAreFull) {
    for (int i = 0; i < 12; ++i)
        AddSquare(Color32(20 * i, 0, 255), {i % 4 * 2 - 3, i / 4 * 2 - 3, 0});
    Step();

    EXPECT_EQ(Graphics::statistics().drawCalls, 2);
    // The red part differs by 20 from square to square, which exposes a sprite that samples the
    // slot of another.
    for (int i = 0; i < 12; ++i)
        EXPECT_THAT(ColorAt({i % 4 * 2 - 3, i / 4 * 2 - 3, 0}), IsColor(Color32(20 * i, 0, 255)));
}

TEST_F(RendererTest, FollowsChangesToATexture) {
    Texture& texture = *AddSprite(Image({2, 2}, Color::red)).sprite()->texture();
    Step();
    // Only texel (1, 1) of the 2 by 2 texture lies under the pasted picture; the rest of it falls
    // outside and must be cut off. So the upper right turns green and the upper left stays red.
    texture.SetPixels(Image({5, 5}, Color::green), {1, 1});
    Step();
    EXPECT_THAT(ColorAt({0.5, 0.5, 0}), IsColor(Color::green));
    EXPECT_THAT(ColorAt({-0.5, 0.5, 0}), IsColor(Color::red));

    // This picture is larger than the one the texture was made with, and the sprite must show it
    // all the same.
    texture.SetPixels(Image({8, 8}, Color::blue));
    Step();
    EXPECT_THAT(ColorAt({-0.5, -0.5, 0}), IsColor(Color::blue));
}

TEST_F(RendererTest, TakesAPropertyFromTheRendererThenTheMaterialThenTheGlobals) {
    // The shader returns the property unchanged, so the pixel names the source that the value came
    // from.
    AddContent({{"Flat.glsl", "uniform vec4 _Fill; vec4 Shade() { return _Fill; }"},
                {"Flat.material", R"({ "shader": "Flat.glsl" })"}});
    Material& shared = *Assets::Load<Material>("Flat.material");
    SpriteRenderer& left = AddSquare(Color::white, {-2, 0, 0});
    SpriteRenderer& middle = AddSquare(Color::white);
    SpriteRenderer& right = AddSquare(Color::white, {2, 0, 0});
    for (SpriteRenderer* renderer : {&left, &middle, &right})
        renderer->setSharedMaterial(shared);

    Properties::global().SetColor("_Fill", Color::red);
    // Asking for the material gives this renderer one of its own. If it changed the shared one,
    // the left square would turn green as well.
    middle.material().SetColor("_Fill", Color::green);
    right.material().SetColor("_Fill", Color::green);
    // The right square has a value in all three places, and that of the renderer wins.
    Properties own;
    own.SetColor("_Fill", Color::blue);
    right.setProperties(own);
    Step();

    EXPECT_THAT(ColorAt({-2, 0, 0}), IsColor(Color::red));
    EXPECT_THAT(ColorAt({}), IsColor(Color::green));
    EXPECT_THAT(ColorAt({2, 0, 0}), IsColor(Color::blue));
}

TEST_F(RendererTest, ReportsAFaultyShaderOnceAndDrawsTheRest) {
    const Own<Shader> shader = Make<Shader>("Broken", "vec4 Shade() { return nonsense; }");
    AddSquare(Color::red).material().shader = shader;
    AddSquare(Color::green, {2, 0, 0});
    // Three frames use the broken shader, so a report for each frame would show up as more than
    // the one error expected.
    Step(3);

    ExpectError("The shader Broken does not compile");
    EXPECT_THAT(ColorAt({}), IsColor(Color::black));
    EXPECT_THAT(ColorAt({2, 0, 0}), IsColor(Color::green));
}

TEST_F(RendererTest, AnOpaqueMeshHidesWhatLiesBehindIt) {
    // Red lies behind the ball and green in front of it, each reaching over one half of it.
    AddSquare(Color::red, {-1, 0, 5});
    AddSquare(Color::green, {1, 0, -5});
    auto& ball = SpawnComponent<MeshRenderer>();
    ball.setShape(MeshShape::Sphere);
    ball.transform().setLocalScale(Vector3::one * 2);
    ball.material().blend = Blend::Opaque;
    ball.material().SetColor("_BaseColor", Color::blue);
    Step(2);

    EXPECT_THAT(ColorAt({-0.5, 0, 0}), IsColor(Color::blue));
    // This point is about 1.27 from the centre, outside the ball's radius of 1 but still on the
    // red square.
    EXPECT_THAT(ColorAt({-0.9, 0.9, 0}), IsColor(Color::red));
    EXPECT_THAT(ColorAt({0.5, 0, 0}), IsColor(Color::green));
}

TEST_F(RendererTest, LaysBlendShapesOverAMeshByTheirWeights) {
    Mesh& square = Assets::Create<Mesh>();
    std::vector<Vertex> corners(4);
    corners[0].position = {-1, -1, 0};
    corners[1].position = {-1, 1, 0};
    corners[2].position = {1, 1, 0};
    corners[3].position = {1, -1, 0};
    square.Add(corners, std::vector<VertexIndex>{0, 1, 2, 0, 2, 3});
    // One offset for each vertex: the two right corners move by 2 at full weight, the left ones
    // stay. A list of another length is refused.
    square.AddBlendShape("wide", {{}, {}, {2, 0, 0}, {2, 0, 0}});
    EXPECT_THROW(square.AddBlendShape("short", {{}}), InvalidArgument);
    EXPECT_EQ(square.GetBlendShapeIndex("wide"), 0);
    EXPECT_EQ(square.GetBlendShapeIndex("narrow"), -1);

    auto& face = SpawnComponent<SkinnedMeshRenderer>();
    face.setMesh(&square);
    face.material().SetColor("_BaseColor", Color::blue);
    // An index outside the mesh's shapes is ignored and reads back as 0.
    face.SetBlendShapeWeight(3, 100);
    EXPECT_EQ(face.GetBlendShapeWeight(3), 0) << "a shape that the mesh lacks";
    // The right edge lies at 1 + 2 * weight / 100, that is at 1, 2 and 3. The probes at 1.5 and
    // 2.5 tell the three apart.
    const std::pair<float, std::array<bool, 2>> cases[] = {
        {0, {false, false}}, {50, {true, false}}, {100, {true, true}}};
    for (const auto& [weight, covered] : cases) {
        face.SetBlendShapeWeight(0, weight);
        Step();
        EXPECT_EQ(ColorAt({1.5F, 0, 0}) == Color32(Color::blue), covered[0]) << weight;
        EXPECT_EQ(ColorAt({2.5F, 0, 0}) == Color32(Color::blue), covered[1]) << weight;
    }
    EXPECT_THAT(ColorAt({0, 0, 0}), IsColor(Color::blue));
}

TEST_F(RendererTest, DrawsALoopAndATrailThatFades) {
    // The loop closes the triangle along y = 0, so the origin is red only if the last point joins
    // the first. The inside at (0, 1) stays empty.
    Spawn(R"({ "components": [{ "type": "LineRenderer", "loop": true, "width": 0.5, "color": "#f00",
                                "positions": [[-3, 0, 0], [0, 3, 0], [3, 0, 0]] }] })");
    auto& trail = SpawnComponent<TrailRenderer>();
    trail.width = 0.5;
    // The trail takes its points from where the object is at each frame, so every move needs a
    // Step of its own.
    for (const int x : {-2, 0, 2}) {
        trail.transform().setPosition({x, -2, 0});
        Step();
    }
    EXPECT_THAT(ColorAt({}), IsColor(Color::red));
    EXPECT_THAT(ColorAt({0, 1, 0}), IsColor(Color::black));
    EXPECT_THAT(ColorAt({-1, -2, 0}), IsColor(Color::white));

    StepSeconds(1.1);
    EXPECT_THAT(ColorAt({-1, -2, 0}), IsColor(Color::black));
}

TEST_F(RendererTest, DrawsImmediateAndDebugShapesOverTheCamera) {
    AddSquare(Color::red);
    Graphics::onCameraDrawn().Add(
        [](Camera&, Batcher& batcher) { batcher.AddLine({-4, 0, 1}, {4, 0, 1}, Color::green, 2); });
    DebugShapes::setIsEnabled(true);
    DebugShapes::setColor(Color::blue);
    DebugShapes::DrawCube({2, 2, 0}, Vector3::one);
    // At x = -2.06 the line runs through the middle of column 15, since 1.94 * 8 = 15.52. At -2 it
    // would lie on the border of two columns.
    DebugShapes::DrawLine({-2.06, 1, 0}, {-2.06, 3, 0}, Color::cyan, 1);
    Step();
    EXPECT_THAT(ColorAt({}), IsColor(Color::green));
    EXPECT_THAT(ColorAt({0, 0.2, 0}), IsColor(Color::red));
    EXPECT_THAT(ColorAt({2, 2, 0}), IsColor(Color::blue));

    // The cube was given no duration and is gone after one frame; the line was given one second
    // and stays.
    Step();
    EXPECT_THAT(ColorAt({2, 2, 0}), IsColor(Color::black));
    EXPECT_THAT(ColorAt({-2.06, 2, 0}), IsColor(Color::cyan));
    StepSeconds(1);
    EXPECT_THAT(ColorAt({-2.06, 2, 0}), IsColor(Color::black));
}

/// A quad in the overlay that goes from black to red, of which a clip leaves the middle.
class ClippedRamp final : public Drawable {
    REFLECTED(ClippedRamp, Drawable);

    // Returning no key leaves the drawable out of that view, so the camera's own picture does not
    // contain it.
    std::optional<SortKey> Place(const View& view) override {
        return view.isOverlay() ? std::optional(SortKey()) : std::nullopt;
    }

    void Draw(Batcher& batcher) override {
        std::array<Vertex, 4> quad;
        for (std::size_t i = 0; i < quad.size(); ++i)
            quad[i] = {Vector3(kQuadCorners[i] * 40), {}, Color(kQuadCorners[i].x, 0, 0)};
        // The clip is given before the shift: the quad covers x from 10 to 50, and the clip leaves
        // x from 20 to 40 and y from 10 to 30.
        batcher.AddQuads({}, quad, {Matrix4::Translate({10, 0, 0}), Color::white, Rect(10, 10, 20, 20)});
    }
};

DESCRIBE(ClippedRamp) {}

TEST_F(RendererTest, ClipsInTheOverlayWithoutDistorting) {
    camera.setBackgroundColor(Color::blue);
    SpawnComponent<ClippedRamp>();
    Step();

    // These pixels lie just outside each of the four sides.
    for (const auto [x, y] : {Vector2Int(19, 20), {40, 20}, {30, 9}, {30, 30}})
        EXPECT_THAT(ScreenPixel(x, y), IsColor(Color::blue));
    // Pixel 20 has its centre at 20.5, which is 10.5 into a ramp of 40. Had the clip squeezed the
    // quad instead of cutting it, the ramp would start again at black here.
    EXPECT_THAT(ScreenPixel(20, 29), IsColor(Color(10.5F / 40, 0, 0)));
    EXPECT_THAT(ScreenPixel(39, 10), IsColor(Color(29.5F / 40, 0, 0)));
}

} // namespace
} // namespace Testing
