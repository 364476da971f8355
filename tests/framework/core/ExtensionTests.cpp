/*
 * Checks the free helper functions for collections, rectangles, numbers, palettes, animators and
 * textures, mostly at their edges: empty lists, ranges without width, unknown names and null. The
 * pure helpers are called directly with tables of inputs and results. The animator and texture
 * tests use the engine fixture, and the animator one steps it before reading states.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/AnimationExtensions.h"
#include "framework/core/CollectionExtensions.h"
#include "framework/core/ColorPalettes.h"
#include "framework/core/DatabaseEntry.h"
#include "framework/core/MathExtensions.h"
#include "framework/core/TextureUtility.h"
#include "support/TestEngine.h"
#include "support/TestLog.h"

#include <set>

namespace BrindleTools {
namespace {

using namespace ArrayExtensions;
using namespace ListExtensions;
using namespace MathExtensions;
using testing::ElementsAre;
using Testing::EngineTest;

TEST(CollectionExtensions, AnEmptyListGivesDefaults) {
    std::vector<int> list{1, 2};
    Push(list, 3);
    // A braced list is evaluated from left to right, so the calls work on the same list in turn: 3
    // is popped, 1 leaves the front, and the last Pop takes the 2 and empties it.
    EXPECT_THAT((std::array{First(list), Peek(list), Pop(list), RemoveFirst(list), Pop(list)}),
                ElementsAre(1, 3, 3, 1, 2));
    EXPECT_THAT((std::array{First(list), Last(list), Pop(list), RemoveFirst(list)}), testing::Each(0));
    // There is nothing to choose from, and unlike the calls above this one throws instead of
    // giving a default.
    EXPECT_THROW(ChooseRandom(list), InvalidArgument);
    EXPECT_EQ(DictExtensions::TryGetValue(OrderedMap<std::string, int>{{"a", 1}}, "b"), 0);
}

TEST(CollectionExtensions, CleanUpResizeAndPrint) {
    std::vector<std::string> texts{"x", "null", "Null", "y"};
    // Only the exact text "null" counts as a null entry; "Null" stays.
    EXPECT_EQ(RemoveNullEntries(texts), 1);
    EXPECT_THAT(ToStringArray(SubArray(texts, 1, 2)), ElementsAre("Null", "y"));
    // Start 2 and length 2 reach past the three entries, which throws and does not shorten the
    // result.
    EXPECT_THROW(SubArray(texts, 2, 2), InvalidArgument);

    std::vector<Own<DatabaseEntry>> entries;
    // Growing fills the list with real objects, not nulls, which is why destroying one leaves
    // exactly one entry to remove.
    SyncListSizes(entries, texts);
    DestroyNow(entries[1]);
    EXPECT_EQ(RemoveNullEntries(entries), 1);
    // Shrinking drops entries from the end, so "y" goes.
    SyncListSizes(texts, entries);
    EXPECT_THAT(ToList(texts), ElementsAre("x", "Null"));

    std::vector values{Value(7), Value()};
    // An empty value still takes a numbered line, with nothing after the number.
    EXPECT_EQ(ToStringList(values), "Count: 2\n0. 7\n1. \n");
    EXPECT_EQ(RemoveNullEntries(values), 1);
}

TEST(CollectionExtensions, ShufflingReachesEveryOrder) {
    std::set<std::vector<int>> orders;
    // A fair shuffle misses one of the six orders in 200 tries with a chance of about 6 *
    // (5/6)^200, far below one in a billion, so a failure means a real bias.
    for (int i = 0; i < 200; ++i) {
        std::vector list{1, 2, 3};
        Shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6U);
}

TEST(MathExtensions, Rectangles) {
    const Rect square(0, 0, 10, 10);
    // Sizes count for both sides together: taking 4 off the width moves x by 2, and taking 14 off
    // a width of 10 stops at zero width in the centre. Grid cells count from 0, so column 1 of 4
    // in a width of 100 starts at 25. The GUI line starts at 2 * (3 + 0.5) = 7. AsInts cuts
    // towards zero, so -1.7 becomes -1.
    const std::pair<Rect, Rect> cases[] = {
        {ShrinkTowardsCenter(square, {4, 2}), {2, 1, 6, 8}},
        {ShrinkTowardsCenter(square, {14, 0}), {5, 0, 0, 10}},
        {ExpandFromCenter(square, {2, 0}), {-1, 0, 12, 10}},
        {ExpandToFit(square, {-5, 12}), {-5, 0, 15, 12}},
        {Shrink(square, 1, 2, 3, 4), {1, 4, 7, 3}},
        {GridRect({0, 0, 100, 50}, 1, 4, 1, 2), {25, 25, 25, 25}},
        {PositionRelativeTo({0, 0, 4, 2}, square, 1, 0.5F, 1, 0.5F), {6, 4, 4, 2}},
        {AsGUILine(square, 2, 1, 3, 0.5F), {1, 7, 9, 3}},
        {AsInts({1.7, -1.7, 2.2, 3.9}), {1, -1, 2, 3}},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual.ToString(), expected.ToString());
    // The source has no width, so x falls back to the target's left edge. In y, 15 of 10 is 1.5
    // and is not clamped: 1 + 1.5 * 2 = 4.
    EXPECT_EQ(Remap({3, 0, 0, 10}, {9, 15}, {1, 1, 2, 2}), Vector2(1, 4));
}

TEST(MathExtensions, PointsAndNumbers) {
    const Vector3 target(10, 0, 0);
    EXPECT_EQ(MoveToward({}, target, 15), target);
    // The last argument allows overshooting, so the point travels the full 15 instead of stopping
    // at 10.
    EXPECT_EQ(MoveToward({}, target, 15, true), Vector3(15, 0, 0));
    EXPECT_EQ(MoveToward({}, target, -3), Vector3());
    // Start and target are the same point and give no direction, so the point stays even where
    // overshooting is allowed.
    EXPECT_EQ(MoveToward(target, target, 3, true), target);
    // A point exactly on the surface counts as outside.
    EXPECT_FALSE(MathHelper::IsPointInsideEllipsoid(target, {}, {10, 1, 1}));

    // The range from 0.2 to 0.8 is stretched to 0 to 1 and the sign is kept: (0.5 - 0.2) / 0.6 =
    // 0.5. Smaller values give 0 and larger ones 1.
    for (const auto& [value, expected] : {std::pair(-0.5F, -0.5F), {0.1F, 0.0F}, {3.0F, 1.0F}})
        EXPECT_FLOAT_EQ(MovementWithDeadZone(value, 0.2F, 0.8F), expected);
    // Equal limits leave no range to divide by, and the answer is 0 even for an input above them.
    EXPECT_EQ(MovementWithDeadZone(1, 0.5F, 0.5F), 0);
    // A 64-bit integer is cut to its low 32 bits, so 2^32 + 1 gives 1. A 16-bit one is not
    // converted and gives 0.
    EXPECT_EQ(ParseFloat(Value((std::int64_t{1} << 32) + 1)), 1);
    EXPECT_EQ(ParseFloat(Value(std::int16_t{4})), 0);
    EXPECT_EQ(ParseFloat(Value(0.1)), 0.1F);
}

TEST(ColorPalettes, ListTheirFamiliesInOrder) {
    using namespace ColorPalettes;
    const std::vector<Shades> material = GetColors<MaterialColorPalette>();
    ASSERT_EQ(material.size(), 20U);
    EXPECT_EQ(material[0][5].ToHexRgba(), "F44336FF");
    EXPECT_EQ(material[1][11].ToHexRgb(), "FF4081");
    // Families differ in their number of shades, so an index that fits one may be out of range in
    // another.
    EXPECT_EQ(material[16].size(), 10U);
    EXPECT_THAT(material[19], ElementsAre(Color::white, Color::black));
    EXPECT_EQ(GetColors(TypeOf<FlatColorPalette>())->at(19).at(9).ToHexRgb(), "17202A");

    // The type of the colour names is not a palette and gives null, as does a colour one past the
    // last family.
    EXPECT_FALSE(GetColors(TypeOf<FlatColorType>()));
    EXPECT_FALSE(FlatColorPalette::GetColorGradient(FlatColorType{20}));
    Testing::ExpectError("Unknown flat color 20");
}

TEST_F(EngineTest, AnimatorHelpersCrossFadeOnANamedLayerAndFindTheFirstParameterOfAName) {
    using namespace AnimationExtensions;
    Testing::AddContent(
        {{"Test.animator", R"({ "parameters": { "Lit": "Bool", "Stage": "Int" }, "states": { "Idle": {} },
        "layers": [ { "name": "Face", "states": { "Blank": {}, "Smile": {} } } ] })"}});
    Animator& animator = *Spawn(R"({ "components": [ { "type": "Animator", "controller": "Test.animator" } ] })")
                              .GetComponent<Animator>();
    Step();
    SetAnimationLayerAndState(&animator, "Face", "Smile", 0);
    // An unknown layer name, a negative layer and a null animator must be ignored, so the states
    // checked below come from the first call and the default.
    SetAnimationLayerAndState(&animator, "Nowhere", "Idle", 0);
    SetAnimationLayerAndState(&animator, -1, "Idle", 0);
    SetAnimationLayerAndState(nullptr, "Face", "Blank", 0);
    Step(2);
    EXPECT_TRUE(animator.CurrentState(animator.GetLayerIndex("Face")).IsName("Smile"));
    EXPECT_TRUE(animator.CurrentState(0).IsName("Idle"));

    EXPECT_TRUE(HasParameter(animator, "Lit"));
    EXPECT_TRUE(HasParameter(animator, "Stage", AnimatorParameterType::Int));
    // When a type is given it has to match too; the name alone is not enough.
    EXPECT_FALSE(HasParameter(animator, "Lit", AnimatorParameterType::Int));
    EXPECT_FALSE(HasParameter(animator, Animator::Hash("Nothing")));
}

TEST_F(EngineTest, ASingleColourTextureCanBeRepainted) {
    const Own<Texture> texture = TextureUtility::MakeTex(3, 2, Color::red);
    EXPECT_EQ(texture->size(), Vector2Int(3, 2));
    EXPECT_EQ(texture->pixels().At(2, 1), Color32(Color::red));
    // Repaints in place and returns the same texture, so the caller still owns just the one.
    EXPECT_EQ(&TextureUtility::FillWithColor(*texture, Color::blue), texture.Get());
    EXPECT_EQ(texture->pixels().At(0, 0), Color32(Color::blue));
}

} // namespace
} // namespace BrindleTools
