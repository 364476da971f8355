#include "WorldTest.h"
#include "framework/state/GameData.h"
#include "game/world/inventory/CostData.h"
#include "game/world/utility/Dictionaries.h"
#include "game/world/utility/GridVisualizer.h"
#include "game/world/utility/MathUtility.h"
#include "game/world/utility/PoolManager.h"
#include "game/world/utility/TextUtility.h"

namespace Tarn {

namespace {

using namespace Testing;

template <class T>
T Read(std::string_view json) {
    T value;
    Serialization::FromJson(Json::Parse(json), Instance::Of(value));
    return value;
}

TEST_F(EngineTest, APriceScalesAlongItsCurve) {
    CostData cost = Read<CostData>(R"({ "costAmount": 10, "maximumCostAmount": 100, "useCostScaling": true,
        "countUntilScalingStarts": 2, "countUntilMaxPrice": 8, "preScalingStartsCostAmount": 1 })");
    for (const auto [count, price] : {std::pair(1, 1), {2, 10}, {4, 24}, {6, 55}, {10, 100}, {99, 100}})
        EXPECT_EQ(cost.GetActualCost(count), price) << count;
    cost.countUntilMaxPrice = 0;
    EXPECT_EQ(cost.GetActualCost(99), 10);

    AddContent({{"Bad", R"({ "type": "WorldToolItemData", "buyPrice": { "costAmount": 3 } })"}});
    EXPECT_FALSE(Assets::Load<Asset>("Bad"));
    ExpectError("has a currency unless it is 0");
}

TEST_F(EngineTest, DesignersDataHasItsShortAndItsStoredForms) {
    Array2DPathfindingTag grid = Read<Array2DPathfindingTag>("[[1, 2, 3], [4]]");
    EXPECT_EQ(grid.gridSize(), Vector2Int(3, 2));
    EXPECT_EQ(grid.GetCell(2, 0), 3);
    EXPECT_EQ(grid.GetCell(2, 1), 0);
    EXPECT_EQ(Read<Array2DPathfindingTag>(Serialization::ToJson(Instance::Of(grid)).ToString()).GetCell(0, 1), 4);
    EXPECT_EQ(Array2DPathfindingTag().GetCellRow(0), nullptr);

    EXPECT_EQ(Read<StringIntDictionary>(R"({ "m_keys": ["a", "b"], "m_values": [1, 2] })").at("b"), 2);
    IntData seven(7);
    EXPECT_EQ(Serialization::ToJson(Instance::Of(seven)), Json::Parse(R"({ "value": 7 })"));
}

TEST_F(EngineTest, ASingletonOutlivesItsDuplicateButIsNotMadeTwice) {
    const Ref<GridVisualizer> first = GridVisualizer::instance();
    EXPECT_EQ(first->name(), "Tarn.GridVisualizer (ComponentSingleton)");
    const Ref<GridVisualizer> second = SpawnComponent<GridVisualizer>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(GridVisualizer::instance(), first);

    DestroyNow(first->sceneObject());
    EXPECT_FALSE(GridVisualizer::instance().IsSet());
}

TEST_F(EngineTest, AWeightedDrawNeverTakesWhatWeighsNothing) {
    struct Entry final : IWeightedListEntry {
        explicit Entry(int value) : value(value) {}
        int weight() const override { return value; }
        int value;
    };
    const Entry never(0), often(3), seldom(1);
    std::map<const Entry*, int> draws;
    for (int i = 0; i < 1000; ++i)
        ++draws[MathUtility::GetWeightedRandom(std::array{&never, &often, &seldom})];
    EXPECT_EQ(draws.size(), 2U);
    EXPECT_NEAR(draws[&often], 750, 60);
    EXPECT_EQ(MathUtility::GetWeightedRandom(std::array{&never}), nullptr);
    EXPECT_EQ(MathUtility::MapRangeClamped(15, 0, 10, 100, 0), 0);
}

TEST_F(IslandTest, PlaceholdersAreGreedyAndUnknownOnesStay) {
    BeginIsland({.content = {{"Letter.variables", R"({ "variables": { "name": "Ann" } })"}}});
    EXPECT_EQ(TextUtility::EvaluateVariables("Hi {Letter.name}! { {x {Nowhere.y}"), "Hi Ann! { {x {Nowhere.y}");
    EXPECT_EQ(TextUtility::EvaluateVariables("{Nowhere.a}{Letter.name}"), "{Nowhere.a}{Letter.name}");
}

TEST_F(IslandTest, AFinishedEffectGoesBackToItsPoolUntilTheCheckpoint) {
    BeginIsland();
    PoolManager& pools = manager<PoolManager>();
    const Ref<SceneObject> dust = Assets::Load<SceneObject>("world/effects/Dust.template");
    for (int round = 0; round < 2; ++round) {
        const Ref<SceneObject> effect = pools.ClaimInstanceForOneShotParticle(dust, kIslet);
        EXPECT_EQ(effect->transform().position(), kIslet);
        StepSeconds(1);
        EXPECT_FALSE(effect->activeSelf());
    }
    const Ref<SceneObject> effect = pools.ClaimInstance(dust, kIslet);
    pools.TeardownForCheckpoint();
    Step();
    EXPECT_FALSE(effect || SceneObject::Find("Dust pooled objects"));
    EXPECT_TRUE(pools.ClaimInstance(dust, kIslet));
}

} // namespace

} // namespace Tarn
