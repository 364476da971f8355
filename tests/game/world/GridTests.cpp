#include "WorldTest.h"
#include "engine/render/TileMap.h"
#include "game/world/core/WorldLocationCacheManager.h"

namespace Tarn {

namespace {

using namespace PathingUtility;
using namespace Testing;

/// A globally visible building of one cell, which claims whatever tag it is given.
class Post final : public WorldStructure {
    REFLECTED(Post, WorldStructure);

public:
    int tag = TAG_BLOCKING_STRUCTURE;

    int primaryGridTag() const override { return tag; }
    bool isGloballyVisible() const override { return true; }
};

DESCRIBE(Post) {}

// The tag is set before the post is returned, and claiming the cell is left to the caller, who can
// thus choose the order of claims.
Post& MakePost(Vector3 position, int tag) {
    Post& post = TestEngine::SpawnComponent<Post>();
    post.transform().setPosition(position);
    post.tag = tag;
    return post;
}

using GridTest = WorldTest;

TEST_F(GridTest, TheTilesGiveTheFirstTags) {
    EXPECT_EQ(TagAt(kMeadow), TAG_GROUND);
    EXPECT_EQ(TagAt(kIslet), TAG_GROUND);
    EXPECT_EQ(TagAt(kWater), TAG_WATER);
    EXPECT_EQ(TagAt(kHole), TAG_VOID);
    // Tile map indices may be negative, and they must lead to the same node as the world position
    // does.
    EXPECT_EQ(GetGridNodeByTileMapIndex(-8, 4), NodeAt(kHole));
}

TEST_F(GridTest, ANodesTagFollowsItsClaimsAndComesBack) {
    struct Case {
        Vector3 place;
        int first, second, withBoth, withSecond;
    };
    // The stronger tag wins whatever the order: a blocking structure beats TAG_QUIMBLE both when
    // it comes second, in the first row, and when it comes first, in the second. In the last row a
    // bridge covers the water, but TAG_QUIMBLE alone cannot, so the cell is water again while that
    // claim still stands.
    for (const Case& claims :
         {Case{kMeadow, TAG_QUIMBLE, TAG_BLOCKING_STRUCTURE, TAG_BLOCKING_STRUCTURE, TAG_BLOCKING_STRUCTURE},
          {kMeadow, TAG_BLOCKING_STRUCTURE, TAG_QUIMBLE, TAG_BLOCKING_STRUCTURE, TAG_QUIMBLE},
          {kMeadow, TAG_PASSABLE_ITEM, TAG_QUIMBLE, TAG_PASSABLE_ITEM, TAG_QUIMBLE},
          {kMeadow, TAG_DOORWAY, TAG_QUIMBLE, TAG_DOORWAY, TAG_QUIMBLE},
          {kMeadow, TAG_QUIMBLE, TAG_OBSCURED_TILE, TAG_QUIMBLE, TAG_OBSCURED_TILE},
          {kMeadow, TAG_BLOCKING_STRUCTURE, TAG_BRIDGE, TAG_BLOCKING_STRUCTURE, TAG_BRIDGE},
          {kWater, TAG_BRIDGE, TAG_QUIMBLE, TAG_BRIDGE, TAG_WATER}}) {
        SCOPED_TRACE(Format("{0} then {1}", claims.first, claims.second));
        const int original = TagAt(claims.place);
        Post& first = MakePost(claims.place, claims.first);
        Post& second = MakePost(claims.place, claims.second);
        world().AddBlockingNodes(first);
        world().AddBlockingNodes(second);
        EXPECT_EQ(TagAt(claims.place), claims.withBoth);
        // The older claim goes first, so putting back a tag saved at claiming time would not do.
        // The cell has to be worked out anew from the claims that remain.
        world().RemoveBlockingNodes(first);
        EXPECT_EQ(TagAt(claims.place), claims.withSecond);
        world().RemoveBlockingNodes(second);
        EXPECT_EQ(TagAt(claims.place), original);
    }
}

TEST_F(GridTest, AFloodStopsAtWaterUntilABridgeCrossesIt) {
    WorldLocationCacheManager& cache = *world().locationCache();
    const auto stepsFrom = [&](Vector3 place) {
        std::vector<WorldInteractablePathResult> results;
        cache.GetReachableNodesFromPosition(place, results);
        // Here -1 means that no interaction position can be reached, and otherwise the distance of
        // the first result counts.
        return results.empty() ? -1 : results.front().distance;
    };
    Post& bench = MakePost(kMeadow + Vector3::forward, TAG_BLOCKING_STRUCTURE);
    cache.RegisterInteractionPosition(NodeAt(kMeadow), bench);
    cache.RegisterInteractionPosition(NodeAt(kWater), bench);
    // Registering does not answer at once; the distances are there after the steps that follow.
    EXPECT_EQ(stepsFrom(kMeadow), -1);
    Step(2);
    EXPECT_EQ(stepsFrom(kMeadow + Vector3::left * 4), 4);
    EXPECT_EQ(stepsFrom(kIslet), -1);
    EXPECT_FALSE(IsPathReachable(kMeadow, kIslet));

    for (const float x : {6.5F, 7.5F, 8.5F})
        world().AddBlockingNodes(MakePost({x, 0, -1.5F}, TAG_BRIDGE));
    Step(3);
    EXPECT_EQ(stepsFrom(kIslet), 12);
    EXPECT_TRUE(IsPathReachable(kMeadow, kIslet));

    // The last of these three calls counts, even though they all come within one frame. The bridge
    // and the registration on kWater remain, but a position in the water gives the islet nothing
    // to reach.
    cache.UnregisterInteractionPosition(NodeAt(kMeadow), bench);
    cache.RegisterInteractionPosition(NodeAt(kMeadow), bench);
    cache.UnregisterInteractionPosition(NodeAt(kMeadow), bench);
    Step(2);
    EXPECT_EQ(stepsFrom(kIslet), -1);
    EXPECT_FALSE(cache.IsRecalculating());
}

TEST_F(GridTest, PointsAndFootprintsSnapToCells) {
    // Cell centres lie on halves. On a border between two cells x goes up, from 1 to 1.5, while z
    // goes down, from 1 to 0.5, and the height is kept.
    EXPECT_EQ(SnapToGrid({1, 2, 1}), Vector3(1.5F, 2, 0.5F));
    EXPECT_EQ(SnapToGrid({-1.5F, 0, -1.4F}), Vector3(-1.5F, 0, -1.5F));

    for (const Vector3 size : {Vector3(2, 1, 3), Vector3(1, 1, 4)}) {
        for (const Vector3 far : {Vector3(99, 0, 99), Vector3(-99, 0, -99)}) {
            const Bounds placed(SnapToGrid(Vector3::zero, {Vector3::zero, size}, far), size);
            // The footprint is pushed back until its outer edges lie on the grid's border at 16.
            // Two cells wide gives a centre at x 15, one cell wide gives 15.5. Negating min() lets
            // the opposite corner be compared with the same numbers.
            EXPECT_EQ((far.x > 0 ? placed.max() : -placed.min()).xz(), Vector2(16, 16));
        }
    }
    // A footprint of 2 by 3 cells has 2 + 2 + 3 + 3 = 10 neighbours along its sides; the four
    // corners are left out.
    EXPECT_EQ(GetOrthogonallyAdjacentPositions({{1, 0, 0.5F}, {2, 1, 3}}).size(), 10U);
}

TEST_F(GridTest, WalksFindRingsAndTheNearest) {
    EXPECT_THAT(GetNodesAtExactTileDistance(kMeadow, 0), testing::ElementsAre(NodeAt(kMeadow)));
    // Diagonal steps count as one, so the ring is a square: 5 * 5 - 3 * 3 = 16 cells.
    EXPECT_EQ(GetNodesAtExactTileDistance(kMeadow, 2).size(), 16U);
    EXPECT_TRUE(GetNodesInRange({99, 0, 0}, 0, kEveryTag).empty());
    EXPECT_EQ(GetWalkableNodesInRange(kWater, 2).size(), 10U);

    const auto isWater = [](const GridNode& node) { return node.tag() == TAG_WATER; };
    EXPECT_FALSE(GetNearest(NodeAt(kMeadow), 3, isWater));
    EXPECT_TRUE(isWater(GetNearest(NodeAt(kMeadow), 8, isWater)));
    EXPECT_EQ(GetRandomPositionsInSquare(5, {Vector3::zero, Vector3::one}, 10).size(), 5U);

    bool hasHeardOfNoPath = false;
    const std::array ends{NodeAt(kWater)};
    // With no way to the water there is no path to wait for: the call returns null and tells the
    // callback before it returns, as no frame is stepped before the check.
    EXPECT_EQ(IsAnyPathReachableAsync(kMeadow, ends, [&](Path* path) { hasHeardOfNoPath = !path; }), nullptr);
    EXPECT_TRUE(hasHeardOfNoPath);
}

TEST_F(GridTest, BoundsLooseItemCellsAndRandomPointsStayOnTheGrid) {
    EXPECT_TRUE(IsInsideBounds(kMeadow));
    EXPECT_FALSE(IsInsideBounds(Vector3(999, 0, 0)));
    EXPECT_TRUE(IsInsideBounds(Bounds(kMeadow, {2, 50, 2}))) << "whatever its height";
    EXPECT_FALSE(IsInsideBounds(Bounds(kMeadow, {2, 1, 9999})));

    const GridNode loose = GetNearestValidWorldInteractableNodeLoose(kWater);
    ASSERT_TRUE(loose);
    EXPECT_TRUE(IsInMask(loose.tag(), CreateTagMask({TAG_GROUND, TAG_PATH, TAG_QUIMBLE, TAG_PASSABLE_ITEM})));

    for (int draw = 0; draw < 20; ++draw) {
        const Vector3 point = GetRandomPointInRange(kMeadow, 3);
        EXPECT_LE((point - kMeadow).xz().magnitude(), 3 + 1.5F);
        EXPECT_TRUE(IsInMask(NodeAt(point).tag(), CreateTagMaskQuimbleOccupyStrict()));
    }
}

TEST_F(CustomWorldTest, TrailsAppearAndFadeButScarsStay) {
    BeginIsland(
        PlainKinds(R"("minTraversalCountBeforePathAppears": 2, "maxTraversalCount": 6, "quimblesPreferPaths": true,
        "desirePathsDecay": true, "desirePathDecayTickRate": 1, "desirePathDecayAmount": 2,)"));
    const TileMap& map = *SceneObject::Find("PathMap")->GetComponent<TileMap>();
    const auto opacityAt = [&](Vector3 place) {
        return map.GetTile(map.WorldToCell(place)) ? map.GetColor(map.WorldToCell(place)).a : 0;
    };
    const Vector3 underLog = kMeadow + Vector3::left;
    const Ref<WorldInteractable> log = world().SpawnItem("log", underLog);
    world().RecordPollutionScar(NodeAt(kIslet));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(opacityAt(kMeadow), 0);
        for (const Vector3 place : {kMeadow, underLog, kWater, kIslet})
            world().RecordTileTraversed(NodeAt(place));
    }
    // Opacity runs from the minimum count to the maximum: three passes give (3 - 2) / (6 - 2) =
    // 0.25, while two passes still gave 0, as the check inside the loop showed.
    EXPECT_EQ(opacityAt(kMeadow), 0.25F);
    EXPECT_EQ(opacityAt(kWater), 0);
    EXPECT_EQ(TagAt(underLog), TAG_PASSABLE_ITEM);
    // Passes are counted under the log too, though its own tag hides the path until it is removed.
    world().RemoveItem(*log);
    EXPECT_EQ(TagAt(underLog), TAG_PATH);

    // One decay tick takes 2 from the count of 3. The 1 that is left is below the minimum, so the
    // path and its tag both go.
    StepSeconds(1.1);
    EXPECT_EQ(opacityAt(kMeadow), 0);
    EXPECT_EQ(TagAt(kMeadow), TAG_GROUND);
    EXPECT_EQ(opacityAt(kIslet), 1);
}

} // namespace

} // namespace Tarn
