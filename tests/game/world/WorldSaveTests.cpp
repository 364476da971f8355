/*
 * Checks what a world keeps across a save, a restart and a checkpoint, and how it treats records
 * that do not fit. The restart is a real one: a child process plays and saves, writes a
 * description of its world to a file, and this process loads the save and must arrive at the same
 * text. The other tests work in one process and hand records or currencies straight to the
 * managers. One more holds the number of engine objects per item to the figure that WorldManager
 * declares.
 */
#include "WorldTest.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/core/WorldManagerConfig.h"
#include "game/world/utility/ManagerConfigRegistry.h"
#include "support/TestProcess.h"
#include "support/game/TestTarn.h"

#include <fstream>

namespace Tarn {

namespace {

using namespace PathingUtility;
using namespace Testing;

/// An island whose scene holds a rock.
IslandSetup WithRock() {
    IslandSetup setup = TestWorld::PlainKinds(R"("quimblesPreferPaths": true,)");
    setup.scene = "Rocky.scene";
    // Replaces the template's tiles with a map of 8 by 5 cells whose origin is (-4, -2). The rock
    // belongs to the scene and is not spawned, so loading must match it with its saved record.
    setup.content.push_back({setup.scene, R"({ "objects": [
        { "extends": "world/templates/Island.template", "overrides": { "Tiles": { "components": [{ "type": "TileMap",
            "origin": [-4, -2], "rows": ["........", "........", "........", "........", "........"] }] } } },
        { "extends": "Rock.template", "position": [-3.5, 0, 0.5] } ] })"});
    return setup;
}

/// The same in every process that has the same world.
std::string DescribeWorld() {
    std::string text;
    // Only what is written into this text is compared after the restart. The order counts as well,
    // so items must come back in the order in which they were listed.
    for (const Shared<ISaveableData>& record : TestWorld::world().ToData())
        text += Serialization::ToJson(*record.As<Object>()).ToString();
    for (const Ref<WorldInteractable>& item : TestWorld::world().GetAllWorldInteractables())
        text += Format("{0} {1} {2}\n", item->name(), item->transform().position(),
                       TestWorld::TagAt(item->transform().position()));
    // The last tag is that of the node where the restart test records a pollution scar.
    return text + Format("{0} {1} {2} {3}", TestWorld::input().CurrentCameraGroundPosition(),
                         TestWorld::input().GetRawZoomValue(), TestWorld::inventory().gems()->value(),
                         TestWorld::TagAt({-1.5F, 0, -1.5F}));
}

TEST(WorldSaveTest, ARestartKeepsItemsTrailsCameraAndGems) {
    const std::string before = TemporaryFolder() + "/before.txt";
    // Nothing in memory passes from this block to the code after it. The save and the text file
    // are the only links, so a value that was not saved cannot go unnoticed.
    RunInProcess([&] {
        const TestEngine engine;
        TestWorld::BeginIsland(WithRock());
        WorldManager& world = TestWorld::world();
        EXPECT_TRUE(world.GetAllWorldInteractables().at(0)->isExistingSceneObject());
        world.SpawnItem("log", {-1.3F, 1, 1.2F});
        auto& hut = *world.SpawnItem("hut", TestWorld::kMeadow).As<WorldStructure>();
        hut.SetPolluted(true);
        // A single scrub leaves the hut polluted but partly cleaned, a state in between that the
        // save has to keep.
        hut.ApplyScrubAndRemoveIfClean();
        world.RecordPollutionScar(TestWorld::NodeAt({-1.5F, 0, -1.5F}));
        TestWorld::input().MoveCameraTo({2, 0, 1});
        TestWorld::input().AnimateZoom(8);
        // Five billion does not fit into 32 bits, so a narrower type anywhere between purse and
        // save would change the number.
        TestWorld::inventory().gems()->AddDelta(5'000'000'000);
        // The log starts in the air and must have come to rest, or the saved position and the one
        // described would differ.
        TestWorld::Settle();
        ASSERT_TRUE(TestWorld::SaveGame());
        WriteFile(before, DescribeWorld());
    });

    const TestEngine engine;
    TestWorld::LoadIsland(WithRock());
    // Gives the loaded world time to drift if anything were restored wrongly. It also outlasts the
    // 30 seconds after which the rate test below reads its figure, so loaded gems would show up in
    // the rate if they counted as a gain.
    TestEngine::StepSeconds(31);
    std::ifstream file(before);
    EXPECT_EQ(DescribeWorld(), std::string(std::istreambuf_iterator(file), {}));
    // The rock, the log and the hut. A fourth would mean that the scene's rock had also been
    // spawned from its record.
    EXPECT_EQ(FindAllInScenes<WorldInteractable>().size(), 3U);
    EXPECT_EQ(TestWorld::world()
                  .GetAllWorldInteractables()
                  .back()
                  ->GetComponentInChildren<SpriteRenderer>()
                  ->sprite()
                  ->name(),
              "dwelling_polluted");
    EXPECT_EQ(TestWorld::inventory().gemProductionRate(), 0);
}

/// An item that needs a record of its own.
class Ball final : public BaseWorldObject<WorldInteractableBallState> {
    REFLECTED(Ball, BaseWorldObject<WorldInteractableBallState>);
};

DESCRIBE(Ball) {}

TEST_F(TarnTest, AnItemTakesOnAverageNoMoreObjectsThanALoadCountsForIt) {
    BeginGame();
    const int objects = Lifetime::objectCount();
    int items = 0;
    for (const auto& [id, item] : ManagerConfigRegistry::instance()
                                      ->GetManagerConfiguration<WorldManagerConfig>()
                                      ->GetAllWorldInteractableTemplates())
        items += static_cast<bool>(manager<WorldManager>().SpawnItem(id, Vector3(3 + items % 8, 0, 3 + items / 8)));
    StepSeconds(1);
    // The limit is an average, so a costly item may be offset by cheap ones. That needs a fair
    // number of items to mean anything.
    ASSERT_GT(items, 40);
    EXPECT_LE(Lifetime::objectCount() - objects, items * static_cast<int>(WorldManager::kObjectsPerItem));
}

TEST_F(WorldTest, ARecordOfAnotherKindKeepsOnlyItsIdentity) {
    const Shared<WorldInteractableCorpseState> saved = MakeShared<WorldInteractableCorpseState>();
    saved->uid = "kept";
    saved->killTimer = 9;
    AddContent({{"Ball.template", R"({ "extends": "Log.template", "components": [{ "type": "Ball" }] })"}});

    // The item expects a ball's record but is handed a corpse's. It takes over the uid and starts
    // a fresh record, so the timer reads 0 and not 9, while the name id comes from the template.
    const Ref<WorldInteractable> ball = world().SpawnItem(*Assets::Load<SceneObject>("Ball.template"), kMeadow, saved);
    ExpectWarning("saved state WorldInteractableCorpseState does not match expected type WorldInteractableBallState");
    EXPECT_EQ(ball->uid(), "kept");
    EXPECT_EQ(ball->nameId(), "log");
    EXPECT_EQ(ball->GetStateDataForSaving()->killTimer, 0);
    // The template extends the log's, and its Ball must replace the inherited item component, not
    // join it.
    EXPECT_EQ(ball->GetComponents<WorldInteractable>().size(), 1U);
}

TEST_F(WorldTest, ACheckpointClearsTheIslandWithoutAWord) {
    const Ref<WorldInteractable> hut = world().SpawnItem("hut", kMeadow);
    const Ref<WorldInteractable> log = world().SpawnItem("log", kIslet + kAbove);
    // Clearing the island is not the loss of an item, so this listener fails the test if it is
    // called at all.
    world().onWorldInteractableDestroyed.Add([](WorldInteractable&) { ADD_FAILURE(); });
    world().TeardownForCheckpoint();
    StepSeconds(1);
    EXPECT_FALSE(hut || log || world().allWorldInteractablesLoaded());
    // One record is still written although no items are left.
    EXPECT_EQ(world().ToData().size(), 1U);
    EndGame();
}

TEST_F(WorldTest, GemsGainedButNotSpentMakeTheRate) {
    CurrencyItem& gems = *inventory().gems();
    gems.AddDelta(5);
    // Spending more than there is stops at 0. The rate after 30 seconds still shows the 5 gained,
    // with nothing taken off for the loss.
    gems.AddDelta(-30);
    EXPECT_EQ(gems.value(), 0);
    StepSeconds(30);
    EXPECT_EQ(inventory().gemProductionRate(), 5);
}

TEST_F(WorldTest, ACurrencyThatOnlyTheSaveKnowsIsKept) {
    const Own<CurrencyData> shells = Make<CurrencyData>();
    shells->nameId = "shells";
    shells->startingValue = 3;
    // The data names shells alone, yet two records come out afterwards: the currencies the
    // inventory already has are kept beside the one it learns from the save.
    inventory().SetData({MakeShared<CurrencyItem>(*shells)});
    EXPECT_EQ(inventory().GetCurrency("shells")->value(), 3);
    EXPECT_EQ(inventory().ToData().size(), 2U);
}

} // namespace

} // namespace Tarn
