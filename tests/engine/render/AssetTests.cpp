#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tile.h"
#include "engine/scene/SceneObject.h"
#include "support/TestDrawing.h"
#include "support/TestEngine.h"

namespace Testing {
namespace {

using namespace Engine;

class DrawingAssetTest : public EngineTest {
protected:
    DrawingAssetTest() {
        image.At(1, 7) = Color32(10, 20, 30, 40);
        AddContent({{"a.png", image.EncodePng()}});
    }

    Image image{{16, 8}, Color::red};
};

TEST_F(DrawingAssetTest, ASheetCountsFromTheTopAndItsSpritesFromTheBottom) {
    AddContent({{"a.sheet", R"({ "texture": "a.png", "pixelsPerUnit": 2, "pivot": [0.5, 0], "filter": "Point",
        "sprites": { "top": { "rect": [0, 0, 4, 2] }, "low": { "rect": [8, 4, 8, 4], "pivot": [1, 1] } },
        "sequences": { "once": { "frames": ["top", "low"], "fps": 2, "loop": false } } })"}});
    const Sprite& top = *Assets::Load<Sprite>("a.sheet#top");
    const Sprite& low = *Assets::Load<Sprite>("a.sheet#low");

    EXPECT_EQ(top.rect(), Rect(0, 6, 4, 2));
    EXPECT_EQ(top.localRect(), Rect(-1, 0, 2, 1));
    EXPECT_EQ(low.uvRect(), Rect(0.5, 0, 0.5, 0.5));
    EXPECT_EQ(low.localRect(), Rect(-4, -2, 4, 2));
    EXPECT_EQ(top.texture()->filter, TextureFilter::Point);

    const SpriteSequence& once = *Assets::Load<SpriteSequence>("a.sheet#once");
    EXPECT_EQ(once.FrameAt(-1), &top);
    EXPECT_EQ(once.FrameAt(1.2), &low);
}

TEST_F(DrawingAssetTest, ATextureLoadsItsPixelsAgainAfterARelease) {
    const Texture& texture = *Assets::Load<Texture>("a.png");
    EXPECT_EQ(texture.pixels().At(1, 7), image.At(1, 7));
    Assets::Release(texture);
    EXPECT_EQ(texture.pixels().At(1, 7), image.At(1, 7));
}

// A picture is checked whole as it loads, though it is decoded only when it is drawn. What is made of a damaged one
// loads without it, and says nothing more.
TEST_F(DrawingAssetTest, ADamagedPictureIsOneErrorAsItLoads) {
    const std::string whole = image.EncodePng();
    std::string flipped = whole;
    flipped[whole.size() - 20] ^= 1;
    const std::array<std::string, 2> cases[] = {
        {"no picture", "it does not begin as a PNG does"},
        {whole.substr(0, 20), "it ends within the chunk at byte 8: the file is cut short"},
        {whole.substr(0, whole.size() - 16), "it ends within the chunk at byte 33: the file is cut short"},
        {whole.substr(0, whole.size() - 12), "it ends before its last chunk: the file is cut short"},
        {flipped, "the chunk at byte 33 is damaged"},
    };
    for (int i = 0; const auto& [bytes, reason] : cases) {
        const std::string name = Format("p{0}", i++);
        AddContent(
            {{name + ".png", bytes},
             {name + ".sheet", Format(R"({{ "texture": "{0}.png", "sprites": {{ "s": {{ "rect": [0, 0, 4, 4] }} }},
                        "sequences": {{ "q": {{ "frames": ["s"] }} }} }})",
                                      name)},
             {name + "-tile", Format(R"({{ "type": "Tile", "edges": "{0}.sheet#s" }})", name)},
             {name + ".template",
              Format(R"({{ "components": [ {{ "type": "SpriteRenderer", "sprite": "{0}.sheet#s" }} ] }})", name)}});
        EXPECT_EQ(Assets::Load<Texture>(name + ".png"), nullptr) << reason;
        EXPECT_EQ(Assets::Load<SpriteSequence>(name + ".sheet#q"), nullptr) << reason;
        EXPECT_EQ(Assets::Load<SceneObject>(name + ".template")->GetComponent<SpriteRenderer>()->sprite(), nullptr);
        EXPECT_TRUE(Assets::Load<Tile>(name + "-tile")) << reason;
        ExpectError(Format("{0}.png: the file is not a whole PNG image: {1}", name, reason));
    }
}

TEST_F(DrawingAssetTest, AMaterialReadsEveryKindOfProperty) {
    AddContent({{"a.material", R"({ "shader": "Tinted", "blend": "Additive",
        "properties": { "_F": 2, "_V": [1, 2], "_BaseColor": "#ff0000", "_MainTex": "a.png" } })"}});
    const Material& material = *Assets::Load<Material>("a.material");
    EXPECT_EQ(material.shader, Material::tinted().shader);
    EXPECT_EQ(material.blend, Blend::Additive);
    EXPECT_EQ(material.GetFloat("_F"), 2);
    EXPECT_EQ(material.GetVector("_V"), Vector4(1, 2, 0, 0));
    EXPECT_EQ(material.GetColor("_BaseColor"), Color::red);
    EXPECT_EQ(material.GetTexture("_MainTex"), Assets::Load<Texture>("a.png"));
}

TEST_F(DrawingAssetTest, BadFilesGiveOneErrorWithTheirPlace) {
    const std::array<const char*, 3> cases[] = {
        {"a.sheet", R"({ "texture": "b.png" })", "no texture \"b.png\""},
        {"b.sheet", R"({ "texture": "a.png", "sprites": { "s": { "rect": [9, 0, 8, 8] } } })", "$.sprites.s: the rect"},
        {"c.sheet", R"({ "texture": "a.png", "sequences": { "q": { "frames": ["x"] } } })", "$.sequences.q: there is"},
        {"d.sheet", R"({ "texture": "a.png", "sprite": {} })", "$.sprite"},
        {"a.material", R"({ "shader": "Unheard" })", "no shader \"Unheard\""},
        {"b.material", R"({ "properties": { "_V": [1, 2, 3, 4, 5] } })", "$.properties._V"},
        {"a.mesh", R"({ "positions": [[0, 0, 0]], "triangles": [0, 0, 1] })", "three indices"},
        {"a.target", R"({ "size": [0, 8] })", "each side"},
    };
    for (const auto& [key, text, error] : cases) {
        AddContent({{key, text}});
        EXPECT_EQ(Assets::Load<Asset>(key), nullptr) << key;
        ExpectError(error);
    }
}

} // namespace
} // namespace Testing
