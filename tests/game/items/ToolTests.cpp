/*
 * Tries the tools on what they are meant for and on what they must leave alone. A tool is held
 * over its target as a ghost for some frames and let go, and after a wait the tests look at what
 * was removed, what it yielded and which creatures live. Some tests offer the same target through
 * two colliders, or replace a creature while bugs are at work, to show that an effect lands once
 * and on the right one.
 */
#include "ThingTest.h"
#include "engine/physics/Collider.h"
#include "game/creatures/QuimbleCharacteristics.h"

namespace Tarn {
namespace {

TEST_F(ThingTest, EachToolTakesItsOwnTargetsOnce) {
    struct Use {
        std::string_view tool;
        std::string_view target;
        bool isRemoved;
        // A row that names no yield checks that no wood appears.
        std::string_view yield = "wood";
        int amount = 0;
    };
    const Use uses[] = {
        {"axe", "tree", true, "wood", 2},
        {"axe", "rock", false},
        {"chainsaw", "pine", true, "wood", 2},
        {"chainsaw", "apple", false},
        {"hammer", "stump", true, "wood", 1},
        {"hammer", "bath", true},
        {"hammer", "tree", false},
        {"jackhammer", "stump", true, "wood", 1},
        {"jackhammer", "monolith", false},
        {"bug", "corpse", true, "bones", 1},
        {"bug", "ball", false},
        {"super_bug", "corpse", true, "bones", 1},
        {"water_bucket", "fire", true},
        {"water_bucket", "apple", false},
        {"mop", "pollution", true},
        {"sponge", "pollution", false},
        {"ineffable", "apple", false},
    };
    for (const Use& use : uses) {
        SCOPED_TRACE(Format("{0} on {1}", use.tool, use.target));
        const Ref<WorldInteractable> target = Place(use.target);
        // With this added collider a tool can touch the same target twice. The yield has to stay
        // single all the same: a felled tree gives 2 wood, not 4.
        target->sceneObject().AddComponent<SphereCollider>().setIsTrigger(true);
        UseTool(use.tool, target->transform().position(), 12);
        // Some tools finish their work only after they have been let go, so the result is read
        // three seconds later.
        StepSeconds(3);
        EXPECT_EQ(!target, use.isRemoved);
        EXPECT_EQ(Count(use.yield), use.amount);
        // The yield and any spared target are cleared away, as the next row counts items from
        // zero.
        for (const Ref<WorldInteractable>& item : WorldManager::Items(world().GetAllWorldInteractables()))
            world().RemoveItem(*item);
        Step();
    }
}

TEST_F(ThingTest, TheVacuumLiftsEachItemOnceAndNoCreature) {
    // The wood gets an extra collider so that it can be found twice. The expected 2 are the wood
    // once and the apple once, with the creature left on the ground.
    Place("wood")->sceneObject().AddComponent<SphereCollider>().setIsTrigger(true);
    Place("apple", {1.5, 0, 0.5});
    SpawnWaitingQuimble({0.5, 0, 1.5});
    UseTool("vacuum");
    EXPECT_EQ(input().GetDraggingObjectCount(), 2);
}

TEST_F(ThingTest, SharpToolsAndBugsKillCreatures) {
    for (const std::string_view tool : {"axe", "chainsaw", "bug", "super_bug"}) {
        SCOPED_TRACE(tool);
        SpawnWaitingQuimble();
        StepSeconds(1);
        UseTool(tool, kMeadow + Vector3::up * 0.2F);
        StepSeconds(3);
        EXPECT_EQ(quimbles().GetActiveCount(), 0);
        // What the dead creature leaves behind must not lie in the way of the next tool.
        for (const Ref<WorldInteractable>& item : WorldManager::Items(world().GetAllWorldInteractables()))
            world().RemoveItem(*item);
    }
}

TEST_F(ThingTest, RubbingASpongeOverACreatureCleansIt) {
    Quimble& quimble = SpawnWaitingQuimble();
    // Few clean points make the creature dirty, which gives the sponge something to do.
    quimble.characteristics().cleanPoints()->SetValue(20);
    int successes = 0;
    world().onWorldToolCompletedSuccess.Add([&](WorldTool&) { ++successes; });

    const Vector2 middle = ScreenPoint(kMeadow);
    world().SpawnGhost(*Assets::Load<SceneObject>("world/tools/sponge.template"), middle);
    // The sign flips before each update, so the finger goes to -20, +20, -20 and so on around the
    // middle. The sponge has to be moved to work, which is why the helper that holds a tool still
    // is not used.
    float side = 20;
    ASSERT_TRUE(StepUntil(
        [&] {
            side = -side;
            world().UpdateGhost(middle + Vector2(side, 0));
            return successes > 0;
        },
        5));
    EXPECT_TRUE(world().ghost()) << "It stays in the hand.";
    // The success comes before the creature is fully clean, so the rest is given up to five more
    // seconds.
    EXPECT_TRUE(StepUntil([&] { return !quimble.IsDirty(); }, 5));
}

TEST_F(ThingTest, BugsSpareACreatureBornFromTheirVictim) {
    Quimble& victim = SpawnWaitingQuimble();
    UseTool("super_bug");
    StepSeconds(1);
    // The bugs are already on their victim when it is taken away. The new creature on the islet
    // may be born from it, so the bugs must not carry on with that one.
    quimbles().DeleteQuimble(victim, false);
    SpawnWaitingQuimble(kIslet);
    StepSeconds(3);
    EXPECT_EQ(quimbles().GetActiveCount(), 1);
    // The bugs still finish with a single yield, although their victim was removed under them.
    EXPECT_EQ(Count("bones"), 1);
}

} // namespace
} // namespace Tarn
