/*
 * Plays short scripts written inline as JSON and checks what their nodes do to the items of the
 * world. Positions reach a script as named slots. Each test waits up to a second for the player to
 * end and then steps one more frame, so that handles to destroyed items read as empty.
 */
#include "WorldTest.h"
#include "support/game/TestScripts.h"

namespace Tarn {
namespace {

using namespace Testing;

using WorldNodeTest = WorldTest;

TEST_F(WorldNodeTest, ARangeTakesItsRadiusAsTheEdgeOfItsBox) {
    std::vector<Ref<WorldInteractable>> inside;
    std::vector<Ref<WorldInteractable>> outside;
    // An edge of 4 reaches 2 units each way from the centre. The outer logs are nearer than 4
    // units, so they would vanish if the number were taken as a true radius.
    for (const Vector3 place : {Vector3(1.5F, 0, 0.5F), Vector3(0.5F, 0, -0.5F)})
        inside.push_back(world().SpawnItem("log", place));
    for (const Vector3 place : {Vector3(3.5F, 0, 0.5F), Vector3(0.5F, 0, 3.5F), Vector3(-2.5F, 0, 0.5F)})
        outside.push_back(world().SpawnItem("log", place));
    Settle();
    const BrindleScriptPlayer& player = PlayScript(
        "Clear", R"([ { "node": "DeleteWorldInteractablesInRange", "centerPos": { "slot": "center" }, "radius": 4 } ])",
        {{"center", kMeadow}});
    ASSERT_TRUE(StepUntil([&] { return Ended(player); }, 1));
    Step();
    for (const Ref<WorldInteractable>& log : inside)
        EXPECT_FALSE(log);
    for (const Ref<WorldInteractable>& log : outside)
        EXPECT_TRUE(log);
}

TEST_F(WorldNodeTest, AnItemSpawnedByAScriptTakesThePlaceOfWhatItCovers) {
    const Ref<WorldInteractable> old = world().SpawnItem("log", {2.5F, 0, 0.5F});
    // The old log has to be at rest on its node before the rock is spawned on the same spot.
    Settle();
    const BrindleScriptPlayer& player = PlayScript(
        "Drop",
        R"([ { "node": "SpawnWorldInteractableNode", "template": "Rock.template", "spawnPos": { "slot": "at" } } ])",
        {{"at", {2.5F, 0, 0.5F}}});
    ASSERT_TRUE(StepUntil([&] { return Ended(player); }, 1));
    Step();
    EXPECT_FALSE(old);
    // The lookup gives null when no rock exists, so this must stop the test before the list is
    // dereferenced below.
    ASSERT_NE(world().TryGetWorldInteractablesByNameId("rock"), nullptr);
    EXPECT_LT(Apart(world().TryGetWorldInteractablesByNameId("rock")->front()->transform().position(), {2.5F, 0, 0.5F}),
              0.01F);
}

} // namespace
} // namespace Tarn
