/*
 * Runs debug scripts on scene objects inside a live game and checks them through the managers, the
 * cheat flags and the log. Each test begins a game, creates the object or component, and steps
 * until it has acted. Movement is awaited with a limit, since the exact step on which a ball
 * starts or stops is not known.
 */
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/creatures/QuimbleManager.h"
#include "game/debug/DebugTestRigs.h"
#include "game/debug/DebugZoneSetupScript.h"
#include "game/debug/TarnDebugCheats.h"
#include "game/flow/AutoSaveManager.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldInteractable.h"
#include "support/TestLog.h"
#include "support/game/TestTarn.h"

namespace Testing {
namespace {

using namespace Tarn;

class DebugRigsTest : public TarnTest {};

TEST_F(DebugRigsTest, TheZoneSetupTurnsOnTheCheatsAndSpawnsTheSavedItemsAndCreatures) {
    // The template names the saved data by its path. One ball in the data and two creatures in the
    // template give the +1 and +2 checked at the end.
    AddContent({{"test/Saved", R"({ "type": "SavedWorldData", "worldItemsToSpawn": [
                    { "type": "WorldInteractableBallState", "nameId": "ball", "uid": "kept-ball",
                      "cachedPosition": [1.5, 0, 1.5], "kicksLeft": 3 } ] })"},
                {"test/Setup.template", R"({ "components": [
                    { "type": "DebugZoneSetupScript", "_saveData": "test/Saved", "_numQuimblesToSpawn": 2 } ] })"}});
    BeginGame();
    WorldManager& world = manager<WorldManager>();
    // The world has to be loaded before the script starts, which is why no line about waiting for
    // data is expected below.
    ASSERT_TRUE(world.allWorldInteractablesLoaded());
    const int balls = world.GetWorldInteractableCount("ball");
    const int quimbles = manager<QuimbleManager>().GetActiveCount();

    Instantiate(*Assets::Load<SceneObject>("test/Setup.template"));
    Step(3);
    ExpectInfo("Running Debug Zone Setup");
    ExpectInfo("debug setup - spawn saved items");
    ExpectInfo("debug setup waiting for data load", 0);
    EXPECT_TRUE(TarnDebugCheats::DISABLE_TUTORIALS && TarnDebugCheats::IGNORE_CURRENCY_COSTS &&
                TarnDebugCheats::DISABLE_CUTSCENES && TarnDebugCheats::TAP_TO_CONSTRUCT &&
                TarnDebugCheats::DISABLE_ITEM_MAX && TarnDebugCheats::TAP_TO_SPAWN_QUIMBLE);
    EXPECT_FALSE(manager<AutoSaveManager>().enabled());
    EXPECT_EQ(Time::targetFrameRate(), 120);
    EXPECT_EQ(world.GetWorldInteractableCount("ball"), balls + 1);
    EXPECT_TRUE(world.GetWorldInteractableByUid("kept-ball"));
    EXPECT_EQ(manager<QuimbleManager>().GetActiveCount(), quimbles + 2);
}

TEST_F(DebugRigsTest, TheKickerKicksOnlyOnceItsItemHasRested) {
    BeginGame();
    const Ref<WorldInteractable> ball = manager<WorldManager>().SpawnItem("ball", {1.5F, 0, 1.5F});
    ASSERT_TRUE(ball);
    // A freshly spawned ball may still be moving, and the kicker should meet it at rest.
    ASSERT_TRUE(StepUntil([&] { return !ball->isMoving(); }, 10));
    ball->sceneObject().AddComponent<AutoKickerScript>();
    ASSERT_TRUE(StepUntil([&] { return ball->isMoving(); }, 1));
    ASSERT_TRUE(StepUntil([&] { return !ball->isMoving(); }, 10));
    // The next kick waits for the delay.
    StepSeconds(1);
    // Still at rest after a second, yet moving before the next wait runs out: the delay lies
    // between the two.
    EXPECT_FALSE(ball->isMoving());
    EXPECT_TRUE(StepUntil([&] { return ball->isMoving(); }, 1));
}

TEST_F(DebugRigsTest, TheAnimationTesterKeepsTheStanceThatItsTogglesCallFor) {
    BeginGame();
    const Ref<Quimble> quimble = manager<QuimbleManager>().SpawnNew({0.5F, 0, 0.5F});
    ASSERT_TRUE(quimble);
    QuimbleAnimationTester& tester = SceneObject::Create("Tester").AddComponent<QuimbleAnimationTester>();
    Step();
    tester.SetIdle();
    tester.ToggleHappy();
    // Happiness leaves the idle stance alone, while fire ends it.
    EXPECT_TRUE(tester.isIdle());
    tester.ToggleFire();
    EXPECT_FALSE(tester.isIdle());
    // Without a camera clicks do nothing, and the target stays at the origin.
    EXPECT_EQ(tester.target(), Vector3::zero);

    DebugHelperScript& helper = SceneObject::Create("Helper").AddComponent<DebugHelperScript>();
    helper.DebugSearch();
    // The expected line is built from the actual result, so the test does not depend on how many
    // items the scene holds.
    ExpectInfo(Format("got {0} items", helper.output().size()));
    helper.DebugSearch2();
    ExpectInfo(Format("got {0} items", helper.output().size()));
}

} // namespace
} // namespace Testing
