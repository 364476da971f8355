#include "WorldTest.h"
#include "engine/navigation/GridGraph.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/instancing/CameraService.h"
#include "framework/state/GameData.h"
#include "game/world/inventory/CostData.h"
#include "game/world/utility/CameraUtility.h"
#include "game/world/utility/Dictionaries.h"
#include "game/world/utility/GridVisualizer.h"
#include "game/world/utility/MathUtility.h"
#include "game/world/utility/PoolManager.h"
#include "game/world/utility/SharedBoolDependentLocalizedString.h"
#include "game/world/utility/TextUtility.h"
#include "game/world/utility/WorldInteractableUtility.h"
#include "support/TestDrawing.h"
#include "support/TestLog.h"

namespace Tarn {

namespace {

using namespace Testing;

template <class T>
T Read(std::string_view json) {
    // Starts from a default value and fills it in place, so fields that the JSON leaves out keep
    // their defaults.
    T value;
    Serialization::FromJson(Json::Parse(json), Instance::Of(value));
    return value;
}

TEST_F(EngineTest, APriceScalesAlongItsCurve) {
    CostData cost = Read<CostData>(R"({ "costAmount": 10, "maximumCostAmount": 100, "useCostScaling": true,
        "countUntilScalingStarts": 2, "countUntilMaxPrice": 8, "preScalingStartsCostAmount": 1 })");
    // Below count 2 the early price of 1 holds. From there the expected values fit a smooth S
    // curve from 10 to 100 over the next 8 counts: count 4 is a quarter of the way and gives 10 +
    // 90 * 0.15625, about 24, and count 6 is half way and gives 55. From count 10 on, the maximum
    // stays.
    for (const auto [count, price] : {std::pair(1, 1), {2, 10}, {4, 24}, {6, 55}, {10, 100}, {99, 100}})
        EXPECT_EQ(cost.GetActualCost(count), price) << count;
    // With no stretch to scale over, the price stays at the base amount of 10, even for a count of
    // 99, and does not jump to the maximum.
    cost.countUntilMaxPrice = 0;
    EXPECT_EQ(cost.GetActualCost(99), 10);

    // A price of 3 that names no currency makes the whole asset fail to load, with an error in the
    // log.
    AddContent({{"Bad", R"({ "type": "WorldToolItemData", "buyPrice": { "costAmount": 3 } })"}});
    EXPECT_FALSE(Assets::Load<Asset>("Bad"));
    ExpectError("has a currency unless it is 0");
}

TEST_F(EngineTest, DesignersDataHasItsShortAndItsStoredForms) {
    // Rows may differ in length. The longest sets the width, and cells missing from shorter rows
    // read as 0, as (2, 1) does here.
    Array2DPathfindingTag grid = Read<Array2DPathfindingTag>("[[1, 2, 3], [4]]");
    EXPECT_EQ(grid.gridSize(), Vector2Int(3, 2));
    EXPECT_EQ(grid.GetCell(2, 0), 3);
    EXPECT_EQ(grid.GetCell(2, 1), 0);
    // Writes the grid out and reads it back, so both forms must agree. The column comes first: (0,
    // 1) is the start of the second row.
    EXPECT_EQ(Read<Array2DPathfindingTag>(Serialization::ToJson(Instance::Of(grid)).ToString()).GetCell(0, 1), 4);
    EXPECT_EQ(Array2DPathfindingTag().GetCellRow(0), nullptr);

    // The stored form of a dictionary is two parallel lists, matched by index: "b" is second in
    // one, 2 is second in the other.
    EXPECT_EQ(Read<StringIntDictionary>(R"({ "m_keys": ["a", "b"], "m_values": [1, 2] })").at("b"), 2);
    IntData seven(7);
    EXPECT_EQ(Serialization::ToJson(Instance::Of(seven)), Json::Parse(R"({ "value": 7 })"));
}

TEST_F(EngineTest, ASingletonOutlivesItsDuplicateButIsNotMadeTwice) {
    // Asking for the instance is enough to create it. The copy spawned next must give way within a
    // frame and leave the first in place.
    const Ref<GridVisualizer> first = GridVisualizer::instance();
    EXPECT_EQ(first->name(), "Tarn.GridVisualizer (ComponentSingleton)");
    const Ref<GridVisualizer> second = SpawnComponent<GridVisualizer>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(GridVisualizer::instance(), first);

    // Once the singleton has been destroyed, asking again gives an unset handle and does not build
    // a new one, so callers have to be ready for that.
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
    // Two keys means that the entry of weight 0 was not drawn. This has to come before the next
    // line, since indexing the map adds a missing key.
    EXPECT_EQ(draws.size(), 2U);
    // A weight of 3 out of 4 gives 750 of 1000 draws on average. The standard deviation is about
    // 14, so a margin of 60 makes a chance failure very rare.
    EXPECT_NEAR(draws[&often], 750, 60);
    EXPECT_EQ(MathUtility::GetWeightedRandom(std::array{&never}), nullptr);
    // The input 15 is first held to the end of its range, 10, which maps to 0 on a target range
    // that runs downwards from 100.
    EXPECT_EQ(MathUtility::MapRangeClamped(15, 0, 10, 100, 0), 0);
}

TEST_F(IslandTest, PlaceholdersAreGreedyAndUnknownOnesStay) {
    BeginIsland({.content = {{"Letter.variables", R"({ "variables": { "name": "Ann" } })"}}});
    // Loose braces and names that cannot be found come out exactly as they went in.
    EXPECT_EQ(TextUtility::EvaluateVariables("Hi {Letter.name}! { {x {Nowhere.y}"), "Hi Ann! { {x {Nowhere.y}");
    // Written back to back, the two are read as one unknown placeholder, so even the name that
    // exists is left unfilled.
    EXPECT_EQ(TextUtility::EvaluateVariables("{Nowhere.a}{Letter.name}"), "{Nowhere.a}{Letter.name}");
}

TEST_F(IslandTest, AFinishedEffectGoesBackToItsPoolUntilTheCheckpoint) {
    BeginIsland();
    PoolManager& pools = manager<PoolManager>();
    const Ref<SceneObject> dust = Assets::Load<SceneObject>("world/effects/Dust.template");
    for (int round = 0; round < 2; ++round) {
        const Ref<SceneObject> effect = pools.ClaimInstanceForOneShotParticle(dust, kIslet);
        EXPECT_EQ(effect->transform().position(), kIslet);
        // A second is enough for the effect to finish. It is then switched off but still exists,
        // and the next round claims one again at the wanted place.
        StepSeconds(1);
        EXPECT_FALSE(effect->activeSelf());
    }
    // Unlike the one-shot effects above, this copy stays with its claimer until it is handed back.
    const Ref<SceneObject> effect = pools.ClaimInstance(dust, kIslet);
    pools.TeardownForCheckpoint();
    // What still holds the copy may hand it back as it is torn down itself, in the same frame.
    pools.ReturnInstance(effect);
    Step();
    // Both the copy and the object that held the pool are gone after the frame, yet the next claim
    // works: the manager sets up its pool anew after a teardown.
    EXPECT_FALSE(effect || SceneObject::Find("Dust pooled objects"));
    EXPECT_TRUE(pools.ClaimInstance(dust, kIslet));
}

TEST_F(IslandTest, TheGridOverlayFillsEachCellInItsTagsColourExceptTheGround) {
    BeginIsland();
    StartDrawing({1280, 720});
    GridVisualizer& grid = *GridVisualizer::instance();
    // The overlay is switched off first, so that the two pixels read below show the bare island
    // and can serve as references.
    grid.setEnabled(false);
    Step(2);
    const auto pixelAt = [](Vector3 place) {
        const Vector2 point = ScreenPoint(place);
        return ScreenPixel(static_cast<int>(point.x), static_cast<int>(point.y));
    };
    const Color32 water = pixelAt(kWater);
    const Color32 meadow = pixelAt(kMeadow);

    // Full opacity lets the tag's colour cover the tile completely. With less, the water would
    // shine through and the exact comparison would fail.
    grid.tileTagAlpha = 1;
    grid.setEnabled(true);
    Step(2);
    EXPECT_THAT(pixelAt(kWater), IsColor(Color32(GridGraph::TagColor(PathingUtility::TAG_WATER))));
    EXPECT_THAT(pixelAt(kMeadow), IsColor(meadow));
    grid.setEnabled(false);
    Step(2);
    EXPECT_THAT(pixelAt(kWater), IsColor(water));
}

TEST_F(IslandTest, AStandInLooksLikeItsKindAndAPointLeavesTheBlockingBuildingsThatItsShapeReaches) {
    BeginIsland(TestWorld::PlainKinds());
    SceneObject& holder = Spawn(R"({ "position": [-3.5, 0, -2.5] })");
    const Ref<SceneObject> copy = WorldInteractableUtility::CreateDummyWorldInteractable("log", &holder.transform());
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->GetComponent<WorldInteractable>()->enabled());
    EXPECT_TRUE(copy->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(copy->transform().position(), holder.transform().position());
    EXPECT_FALSE(WorldInteractableUtility::CreateDummyWorldInteractable("nothing", &holder.transform()));
    ExpectError("cant find object with nameID nothing");

    const Ref<WorldInteractable> hut = SpawnItem("Hut.template", kMeadow);
    const Ref<WorldInteractable> log = SpawnItem("Log.template", {-3.5, 0, 3.5});
    ASSERT_TRUE(hut && log);
    const Vector3 hutAt = hut->transform().position();
    const Vector3 logAt = log->transform().position();
    // The box stands far away from everything because only its shape matters; the place to test is
    // passed separately.
    const Collider* box =
        Spawn(R"({ "position": [20, 0, 20], "components": [ { "type": "BoxCollider" } ] })").GetComponent<Collider>();
    const Collider* capsule = Spawn(R"({ "components": [ { "type": "CapsuleCollider" } ] })").GetComponent<Collider>();
    Step(2);
    // This point lies to the right of the hut's centre and within reach of the box, so the way out
    // is along x, while z should hardly change.
    const Vector3 nearHut = hutAt + Vector3(0.8F, 0.75F, 0);
    const Vector3 pushed = WorldInteractableUtility::FindNonOverlappingPoint(nearHut, box);
    EXPECT_GT(pushed.x, nearHut.x + 0.1F) << "away from the building, by the square of the overlap";
    EXPECT_NEAR(pushed.z, nearHut.z, 1e-3);
    // One point is clear of everything, the other is right above the log. Loose items do not
    // block, so both come back exactly as given.
    for (const Vector3 free : {kIslet, logAt + Vector3::up * 0.5F})
        EXPECT_EQ(WorldInteractableUtility::FindNonOverlappingPoint(free, box), free);
    // A capsule or no collider at all means no push, even at a point where the box was moved.
    EXPECT_EQ(WorldInteractableUtility::FindNonOverlappingPoint(nearHut, capsule), nearHut);
    EXPECT_EQ(WorldInteractableUtility::FindNonOverlappingPoint(nearHut, nullptr), nearHut);
}

TEST_F(IslandTest, TheCameraHelpersFollowTheMainCamera) {
    BeginIsland({.content = {{"Letter.variables", R"({ "variables": { "open": false } })"},
                             {"test/Either", R"({ "type": "SharedBoolDependentLocalizedString",
                                 "_sharedBoolReference": "Letter.open",
                                 "_trueTextLocalizationReference": "SYS.ITEMS#weather_station",
                                 "_falseTextLocalizationReference": "SYS.ITEMS#weather_station_about" })"},
                             {"test/Half", R"({ "type": "SharedBoolDependentLocalizedString",
                                 "_sharedBoolReference": "Letter.open" })"}}});
    const auto* either = Assets::Load<SharedBoolDependentLocalizedString>("test/Either");
    // The text is chosen anew on each call. The asset is loaded once, and its answer follows the
    // shared value when that changes.
    EXPECT_EQ(either->GetLocalizedString(), "It is still taking readings.");
    SharedBoolReference("Letter.open").setValue(true);
    EXPECT_EQ(either->GetLocalizedString(), "Weather station");
    // Without its two texts the asset still loads. Asking it for a string gives an empty one and
    // logs an error.
    EXPECT_EQ(Assets::Load<SharedBoolDependentLocalizedString>("test/Half")->GetLocalizedString(), "");
    ExpectError("One or more references are null.");

    const Camera& camera = *CameraUtility::mainCamera();
    EXPECT_TRUE(CameraUtility::IsOnScreen(kMeadow));
    const Vector3 behind = camera.transform().position() - camera.transform().forward() * 5;
    EXPECT_FALSE(CameraUtility::IsOnScreen(behind, &camera)) << "straight behind it, in the middle of the view";

    SceneObject& panel = Spawn(R"({ "canvas": { "mode": "World" }, "components": [ { "type": "SetCanvasCamera" } ] })");
    Step(2);
    EXPECT_EQ(panel.GetComponent<Canvas>()->worldCamera(), &camera);
    SceneObject& other = Spawn(R"({ "components": [ { "type": "Camera" } ] })");
    // The old camera goes first, so the reference to it must not be used after this. The canvas
    // has to take over the new one within SetMainCamera, as no frame passes before the check.
    DestroyNow(camera.sceneObject());
    services().GetCameraService()->SetMainCamera(other);
    EXPECT_EQ(panel.GetComponent<Canvas>()->worldCamera(), other.GetComponent<Camera>());
}

} // namespace

} // namespace Tarn
