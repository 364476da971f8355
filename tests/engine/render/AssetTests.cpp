/*
 * Loads textures, sheets, materials and other drawing assets from content made up in memory, and
 * checks both the values read and the errors given. The fixture adds one 16 by 8 picture as a.png,
 * and the tests add the files that refer to it, then load them by key, with a part of a sheet
 * named after a #. Pictures that the engine's own encoder would not write are put together byte by
 * byte in MakePng. Content has to be added before the load that needs it.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tile.h"
#include "engine/scene/SceneObject.h"
#include "support/TestDrawing.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

#include <array>

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

class DrawingAssetTest : public EngineTest {
protected:
    DrawingAssetTest() {
        // One pixel unlike the rest, in the top row and partly transparent, shows up a picture
        // that is flipped or whose colours were changed by their alpha.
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

    // The file's y of 0 with a height of 2 becomes 8 - 0 - 2 = 6 from the bottom.
    EXPECT_EQ(top.rect(), Rect(0, 6, 4, 2));
    // At 2 pixels per unit 4 by 2 pixels are 2 by 1 units, and the sheet's pivot of (0.5, 0) moves
    // them left by half their width.
    EXPECT_EQ(top.localRect(), Rect(-1, 0, 2, 1));
    EXPECT_EQ(low.uvRect(), Rect(0.5, 0, 0.5, 0.5));
    // This sprite's own pivot replaces the sheet's: its top right corner is the origin, so the 4
    // by 2 units lie below and to the left.
    EXPECT_EQ(low.localRect(), Rect(-4, -2, 4, 2));
    EXPECT_EQ(top.texture()->filter, TextureFilter::Point);

    const SpriteSequence& once = *Assets::Load<SpriteSequence>("a.sheet#once");
    // Times outside the sequence are held at its ends when it does not loop: -1 gives the first
    // frame, and 1.2 s * 2 fps = 2.4 lies past the last index, 1, so the last frame stays.
    EXPECT_EQ(once.FrameAt(-1), &top);
    EXPECT_EQ(once.FrameAt(1.2), &low);
}

TEST_F(DrawingAssetTest, ATextureLoadsItsPixelsAgainAfterARelease) {
    const Texture& texture = *Assets::Load<Texture>("a.png");
    EXPECT_EQ(texture.pixels().At(1, 7), image.At(1, 7));
    // Release drops what was loaded but leaves the texture object usable, so the reference taken
    // above stays valid and the next call to pixels reads the picture again.
    Assets::Release(texture);
    EXPECT_EQ(texture.pixels().At(1, 7), image.At(1, 7));
}

/// A PNG of the given header, chunks before its pixels, and rows, each already led by its filter byte, kept in a
/// stored deflate block. `split` cuts the pixels into two chunks.
std::string MakePng(std::string_view header, const std::vector<std::pair<std::string, std::string>>& before,
                    const std::string& rows, bool split = false) {
    const auto bigEndian = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    // A chunk is the length of its data, its name, the data and a CRC. The CRC covers the name and
    // the data but not the length. It starts from all ones, takes the bits lowest first and is
    // inverted at the end.
    const auto chunk = [&](std::string_view name, const std::string& data) {
        std::uint32_t crc = 0xFFFFFFFFU;
        for (const char byte : std::string(name) + data) {
            crc ^= static_cast<std::uint8_t>(byte);
            for (int k = 0; k < 8; ++k)
                crc = crc & 1 ? 0xEDB88320U ^ (crc >> 1) : crc >> 1;
        }
        return bigEndian(static_cast<std::uint32_t>(data.size())) + std::string(name) + data + bigEndian(~crc);
    };
    // These two sums are the Adler-32 checksum that closes a zlib stream. It covers the rows as
    // they are before compression, and b goes into the upper half.
    std::uint32_t a = 1, b = 0;
    for (const char byte : rows) {
        a = (a + static_cast<std::uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block holds its length in 16 bits, so the rows must stay below 65536 bytes.
    const auto length = static_cast<std::uint16_t>(rows.size());
    // Two bytes of zlib header come first, then the byte that marks a last, stored block. The
    // length and its complement follow with their low byte first, unlike the checksum, which is
    // big-endian.
    const std::string stored = std::string("\x78\x01\x01", 3) + static_cast<char>(length) +
                               static_cast<char>(length >> 8) + static_cast<char>(~length) +
                               static_cast<char>(~length >> 8) + rows + bigEndian(b << 16 | a);
    std::string png = std::string("\x89PNG\r\n\x1A\n") + chunk("IHDR", std::string(header));
    for (const auto& [name, data] : before)
        png += chunk(name, data);
    // Five bytes end just after the block's length and before its complement, so a reader that
    // takes the chunks one at a time instead of as one stream fails here.
    if (split)
        png += chunk("IDAT", stored.substr(0, 5)) + chunk("IDAT", stored.substr(5));
    else
        png += chunk("IDAT", stored);
    return png + chunk("IEND", "");
}

// Any kind of PNG that the decoder reads passes the check as it loads: palettes, 16 bits, interlacing, pixels in
// several chunks, chunks of other programs and bytes after the end.
TEST_F(DrawingAssetTest, EveryKindOfWholePictureLoads) {
    using namespace std::string_literals;
    // Headers of 2 by 2 pictures: width, height, bits, colour type, compression, filter and interlacing.
    const std::string gray = "\0\0\0\2\0\0\0\2\x08\0\0\0\0"s;
    // Each row is a filter byte of 0, for no filter, and two pixels. The s suffix keeps the zero
    // bytes, at which a plain C string would end.
    const std::string grayRows = "\0\x10\x20\0\x30\x40"s;
    const std::string interlaced = "\0\0\0\2\0\0\0\2\x08\0\0\0\1"s;
    // Adam7 sends the top left pixel in its first pass, the top right in its sixth and the bottom row in its seventh.
    const std::string interlacedRows = "\0\x10\0\x20\0\x30\x40"s;
    const std::string palette = "\0\0\0\2\0\0\0\2\x08\3\0\0\0"s;
    const std::string deep = "\0\0\0\2\0\0\0\2\x10\0\0\0\0"s;
    // Samples of 16 bits have their high byte first, so 0x10 0x00 comes out as 0x10 in 8 bits.
    const std::string deepRows = "\0\x10\0\x20\0\0\x30\0\x40\0"s;
    // The cases hold the same four greys, so one check fits them all. The palette lists the greys
    // in order and its rows are the indices 0 to 3; its tRNS chunk gives an alpha to the first two
    // entries and leaves out the others, which PNG allows.
    const std::string cases[] = {
        MakePng(gray, {}, grayRows),
        MakePng(interlaced, {}, interlacedRows),
        MakePng(palette, {{"PLTE", "\x10\x10\x10\x20\x20\x20\x30\x30\x30\x40\x40\x40"s}, {"tRNS", "\xFF\xFF"s}},
                "\0\0\1\0\2\3"s),
        MakePng(deep, {}, deepRows),
        MakePng(gray, {{"tEXt", "Comment\0made here"s}, {"zzZz", "a chunk of nobody's"s}}, grayRows, true),
        MakePng(gray, {}, grayRows) + "bytes after the end",
    };
    for (int i = 0; const std::string& bytes : cases) {
        const std::string name = Format("kind{0}.png", i++);
        AddContent({{name, bytes}});
        const Texture* texture = Assets::Load<Texture>(name);
        ASSERT_NE(texture, nullptr) << name;
        ASSERT_EQ(texture->pixels().size(), Vector2Int(2, 2)) << name;
        // The image's rows run from the bottom.
        const Image& pixels = texture->pixels();
        // Row 1 is the top one, so this reads the pixels in the order in which the file lists
        // them.
        EXPECT_THAT((std::array{pixels.At(0, 1).r, pixels.At(1, 1).r, pixels.At(0, 0).r, pixels.At(1, 0).r}),
                    ElementsAre(0x10, 0x20, 0x30, 0x40))
            << name;
    }
}

// A picture is checked whole as it loads, though it is decoded only when it is drawn. What is made of a damaged one
// loads without it, and says nothing more.
TEST_F(DrawingAssetTest, ADamagedPictureIsOneErrorAsItLoads) {
    const std::string whole = image.EncodePng();
    std::string flipped = whole;
    // The last 12 bytes are the IEND chunk and the 4 before them the CRC of the pixel chunk. 20
    // from the end is therefore still inside that chunk's data, and its CRC no longer fits.
    flipped[whole.size() - 20] ^= 1;
    // Byte 8 is where the first chunk begins, after the signature. That chunk takes 4 + 4 + 13 + 4
    // = 25 bytes, so the next begins at 33. Cutting 16 bytes takes away that chunk's CRC as well
    // as the end, while cutting 12 leaves whole chunks with only the last one missing.
    const std::array<std::string, 2> cases[] = {
        {"no picture", "it does not begin as a PNG does"},
        {whole.substr(0, 20), "it ends within the chunk at byte 8: the file is cut short"},
        {whole.substr(0, whole.size() - 16), "it ends within the chunk at byte 33: the file is cut short"},
        {whole.substr(0, whole.size() - 12), "it ends before its last chunk: the file is cut short"},
        {flipped, "the chunk at byte 33 is damaged"},
    };
    for (int i = 0; const auto& [bytes, reason] : cases) {
        const std::string name = Format("p{0}", i++);
        // The sheet needs the picture, and the sequence, the tile and the template need the
        // sheet's sprite, so one damaged file is reached along several paths.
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
        // The object and its renderer are still made; the renderer just has no sprite.
        EXPECT_EQ(Assets::Load<SceneObject>(name + ".template")->GetComponent<SpriteRenderer>()->sprite(), nullptr);
        EXPECT_TRUE(Assets::Load<Tile>(name + "-tile")) << reason;
        // Looked for after the loads above, with the picture's name in the text rather than that
        // of the sheet, tile or template that asked for it.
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
    // A vector given with fewer than four numbers is filled up with zeros.
    EXPECT_EQ(material.GetVector("_V"), Vector4(1, 2, 0, 0));
    EXPECT_EQ(material.GetColor("_BaseColor"), Color::red);
    // Pointers are compared: loading the same key again gives the same texture.
    EXPECT_EQ(material.GetTexture("_MainTex"), Assets::Load<Texture>("a.png"));
}

TEST_F(DrawingAssetTest, BadFilesGiveOneErrorWithTheirPlace) {
    // Each entry is a key, its text and a piece of the expected error. In b.sheet the rect ends at
    // 9 + 8 = 17, beyond the 16 pixels of width; in d.sheet a misspelt member is refused, not
    // ignored; in a.mesh index 1 has no vertex, as there is one position.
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
        // Loading as the base type Asset lets one loop serve sheets, materials, meshes and
        // targets.
        EXPECT_EQ(Assets::Load<Asset>(key), nullptr) << key;
        ExpectError(error);
    }
}

} // namespace
} // namespace Testing
