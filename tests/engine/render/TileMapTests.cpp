/*
 * Builds tile maps from rows of text and checks what they draw, how cells react to changes, and
 * which objects their tiles keep. The fixture adds a tiny tile sheet in which each sprite is one
 * pixel of its own colour, so the colour at a cell's centre names the sprite chosen for it. Maps
 * lie in the x-z plane: cell (x, y) has its centre at world (x + 0.5, 0, y + 0.5).
 */
#include "engine/render/Graphics.h"
#include "engine/render/StageTest.h"
#include "engine/render/TileMap.h"
#include "engine/scene/Instantiate.h"

namespace Testing {
namespace {

// An animated tile that also asks the map for an object in its cell. The base fills in the
// animation first, and the egg is then added to the same data.
class NestTile final : public AnimatedTile {
    REFLECTED(NestTile, AnimatedTile);

public:
    Ref<SceneObject> egg;

    void GetTileData(Vector3Int position, const TileMap& tileMap, TileData& tileData) const override {
        AnimatedTile::GetTileData(position, tileMap, tileData);
        tileData.instancedObject = egg;
    }
};

DESCRIBE(NestTile) {
    // This name is the key under which the Nest content below gives the egg.
    type.PublicField("egg", &NestTile::egg);
}

/// The stage seen from above, with tiles of one pixel.
class TileMapTest : public StageTest {
protected:
    TileMapTest() {
        // From left to right these are grass, sea, foam, shore_1 and shore_2, matching the rects
        // in the sheet.
        Image colors({5, 1});
        std::ranges::copy(std::array{Color::green, Color::blue, Color::cyan, Color::red, Color::yellow},
                          colors.pixels().begin());
        AddContent({
            {"tiles.png", colors.EncodePng()},
            {"tiles.sheet", R"({ "texture": "tiles.png", "pixelsPerUnit": 1, "filter": "Point",
                "sprites": { "grass": { "rect": [0, 0, 1, 1] }, "sea": { "rect": [1, 0, 1, 1] },
                             "foam": { "rect": [2, 0, 1, 1] }, "shore_1": { "rect": [3, 0, 1, 1] },
                             "shore_2": { "rect": [4, 0, 1, 1] } },
                "sequences": { "waves": { "frames": ["sea", "foam"], "fps": 1 } } })"},
            {"Grass", R"({ "type": "Tile", "sprite": "tiles.sheet#grass" })"},
            {"Sea", R"({ "type": "Tile", "variants": ["tiles.sheet#waves"], "edges": "tiles.sheet#shore" })"},
            {"Egg.template", "{}"},
            {"Nest", R"({ "type": "NestTile", "egg": "Egg.template", "fps": 1,
                          "frames": ["tiles.sheet#shore_1", "tiles.sheet#grass"] })"},
        });
        // The camera looks straight down, so world z runs up the screen and the map is seen face
        // on.
        camera.transform().SetPose({0, 10, 0}, Quaternion::Euler(90, 0, 0));
    }

    // The rows are a JSON array with the top row first, and the lowest row lies at y = -1. Doubled
    // braces stand for single ones in Format.
    static TileMap& SpawnMap(std::string_view rows) {
        return *Spawn(Format(R"({{ "components": [{{ "type": "TileMap", "origin": [-1, -1], "rows": {0},
                                   "legend": {{ ".": "Grass", "~": "Sea", "n": "Nest" }} }}] }})",
                             rows))
                    .GetComponent<TileMap>();
    }

    Color32 ColorOf(const TileMap& map, int x, int y) const { return ColorAt(map.CellCenterToWorld({x, y, 0})); }
};

TEST_F(TileMapTest, DrawsRowsWithEdgesAndAnimationsInOneCall) {
    const TileMap& map = SpawnMap(R"(["~~. ", "~~~", "~~~"])");
    Step();
    // The blank at the end of the first row is an empty cell and does not widen the bounds: 3
    // columns, not 4.
    EXPECT_EQ(map.cellBounds(), (BoundsInt{{-1, -1, 0}, {3, 3, 1}}));
    // The height of 3 is ignored, and the other two round down: x = -0.2 gives -1 and z = 1.7
    // gives 1.
    EXPECT_EQ(map.WorldToCell({-0.2, 3, 1.7}), Vector3Int(-1, 1, 0));
    EXPECT_THAT(ColorOf(map, 1, 1), IsColor(Color::green));
    EXPECT_THAT(ColorOf(map, 2, 1), IsColor(Color::black));
    // Grass on a side gives shore_1. Cell (0, 0) has grass only at its upper right corner and gets
    // shore_2. An empty neighbour makes no shore, as the blue cell shows.
    EXPECT_THAT(ColorOf(map, 1, 0), IsColor(Color::red));
    EXPECT_THAT(ColorOf(map, 0, 0), IsColor(Color::yellow));
    EXPECT_THAT(ColorOf(map, -1, -1), IsColor(Color::blue));

    // The waves run at one frame a second, so a second later the sea shows foam.
    StepSeconds(1);
    EXPECT_THAT(ColorOf(map, -1, -1), IsColor(Color::cyan));
    EXPECT_EQ(Graphics::statistics().drawCalls, 1);
}

TEST_F(TileMapTest, SettingClearingAndColouringACellAlsoMendsItsNeighbours) {
    TileMap& map = SpawnMap(R"(["~~~", "~~~"])");
    // The map is drawn once before the changes, so they must reach a map that is already built.
    Step();
    Tile* grass = Assets::Load<Tile>("Grass");
    map.SetTile({0, 0, 0}, grass);
    map.SetTile({1, 0, 0}, grass);
    map.SetColor({0, 0, 0}, Color::white.WithAlpha(0.5));
    map.SetTile({-1, 0, 0}, nullptr);
    // This cell lies outside the rows, so the map has to grow.
    map.SetTile({3, 3, 0}, grass);
    StepSeconds(1);

    EXPECT_EQ(map.GetTile({0, 0, 0}), grass);
    EXPECT_THAT(ColorOf(map, 0, 0), IsColor(Color(0, 0.5, 0)));
    EXPECT_THAT(ColorOf(map, 0, -1), IsColor(Color::red)) << "A corner next to a side does not count.";
    EXPECT_THAT(ColorOf(map, -1, 0), IsColor(Color::black));
    EXPECT_THAT(ColorOf(map, 3, 3), IsColor(Color::green));

    map.ClearAllTiles();
    Step();
    EXPECT_THAT(ColorOf(map, 3, 3), IsColor(Color::black));
}

TEST_F(TileMapTest, ATileKeepsAnObjectInItsCellForAsLongAsItIsThere) {
    // The single row lies at y = -1, which puts the nest in cell (0, -1).
    TileMap& map = SpawnMap(R"([".n"])");
    const Ref<SceneObject> egg = map.GetInstancedObject({0, -1, 0});
    ASSERT_TRUE(egg);
    EXPECT_EQ(egg->transform().position(), Vector3(0.5, 0, -0.5));
    // After 1.1 seconds the nest has moved from its first frame, red, to its second, green.
    StepSeconds(1.1);
    EXPECT_THAT(ColorOf(map, 0, -1), IsColor(Color::green));

    // The tile is fetched before its cell is cleared. The same tile in another cell gets an egg of
    // its own, so one child remains after the first egg goes.
    map.SetTile({2, 2, 0}, map.GetTile<NestTile>({0, -1, 0}));
    map.SetTile({0, -1, 0}, nullptr);
    Step();
    EXPECT_FALSE(egg);
    EXPECT_EQ(map.transform().childCount(), 1);
}

TEST_F(TileMapTest, ACopyOfALiveMapHasEachObjectOnce) {
    TileMap& map = SpawnMap(R"([".n"])");
    SceneObject::Create("Sign", &map.transform());
    const TileMap& copy = Instantiate(map);
    Step();
    // The two children are the sign and one egg. Copying the egg as a child and then making
    // another for its tile would give three.
    EXPECT_EQ(copy.transform().childCount(), 2);
    EXPECT_TRUE(copy.transform().Find("Sign"));
    EXPECT_EQ(copy.GetInstancedObject({0, -1, 0})->transform().parent(), &copy.transform());
}

TEST_F(TileMapTest, ASymbolThatTheLegendLacksIsAnError) {
    EXPECT_THROW(SpawnMap(R"([".?"])"), InvalidArgument);
    ExpectError(R"($.components[0]: the rows have a "?")");
}

} // namespace
} // namespace Testing
